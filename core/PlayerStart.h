#pragma once
// The movable start point where OrvCore.Reload puts the player, and the three markers it can move to.
//
// - MoveInit(0) level start, (1) engine wagon, (2) back to the cab; any other number (puzzles pass 4 and 7)
//   leaves the start point where it is. Every MoveInit then reloads the player there.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class PlayerStart : public engine::Component {
  public:
    engine::Ref<engine::Object> posInicial;   // level start
    engine::Ref<engine::Object> posVagon2;    // engine wagon
    engine::Ref<engine::Object> posBackInit;  // back in the cab

    void MoveInit(int vagon);
};

}  // namespace umbravox
