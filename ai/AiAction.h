#pragma once
// Something a state does to one enemy every AI tick while it is the enemy's current state.
//
// - Abstract data asset; the concrete actions are assets under data/assets/ai/ named by type.
// - Shared by every enemy whose states name it, like Decision: its own fields are common memory.

#include "platform/core/Asset.h"

namespace umbravox {

class StateController;

class AiAction : public engine::Asset {
  public:
    virtual void Act(StateController& controller) = 0;
};

}  // namespace umbravox
