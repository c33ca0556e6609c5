#pragma once
// One item's state across reloads of a level: a data asset shared by every holder.
//
// - Data assets keep their values for the whole run, so the game clears `usado` whenever a game scene starts
//   (the level flow at creation, the sound manager when the game scene has loaded).

#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace umbravox {

class itemStatus : public engine::Asset {
  public:
    std::string nombreItem;
    bool usado = false;         // = false // the item has been used in this play
    bool activado = false;      // = false
    engine::Vec3 posinit{0.f};  // m
    std::string canal;
    engine::Vec3 objectPosition{0.f};  // m
};

}  // namespace umbravox
