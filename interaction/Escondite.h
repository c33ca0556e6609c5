#pragma once
// A place that docks the player and hands the view back to him: hiding places and seats. Its operations are
// bound to the dock's event lists in the scene, each to one moment of the dock sequence.
//
// - PuedeMirar (dock finished): the player faces the dock's focus from where he now sits and may look
//   around within the current dock's limits.
// - LiberaPlayer (undock finished): the rig is released and the player is visible again; the view is free
//   again even when the player stood up before the dock's look was granted (unless a capture has it).

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class Escondite : public engine::Component {
  public:
    void PuedeMirar();
    void LiberaPlayer();
    void ShowHari(const std::string& /*msg*/) {}  // kept for scene lists; shows nothing
};

}  // namespace umbravox
