#pragma once
// A yes/no question a state's transition asks about one enemy every AI tick.
//
// - Abstract data asset; the concrete decisions are assets under data/assets/ai/ named by type.
// - One asset is shared by every enemy whose states name it: whatever a decision remembers is the asset's,
//   so two enemies using one sight asset share its remembered sightings.

#include "platform/core/Asset.h"

namespace umbravox {

class StateController;

class Decision : public engine::Asset {
  public:
    [[nodiscard]] virtual bool Decide(StateController& controller) = 0;
};

}  // namespace umbravox
