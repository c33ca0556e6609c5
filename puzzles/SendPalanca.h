#pragma once
// On each lever of the wagon-2 cabinet: forwards the lever's positions, reported by its scene events, to
// the cabinet.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "puzzles/PuzzArmarioVG2.h"

namespace umbravox {

class SendPalanca : public engine::Component {
  public:
    engine::Ref<PuzzArmarioVG2> miPuss;  // scene: the cabinet

    void mandaPos1(int pos) { miPuss->Pos1(pos); }
    void mandaPos2(int pos) { miPuss->Pos2(pos); }
    void mandaPos3(int pos) { miPuss->Pos3(pos); }
};

}  // namespace umbravox
