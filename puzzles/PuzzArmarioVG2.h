#pragma once
// The lever cabinet of wagon 2: three levers report their positions; when all three are right (lever 1 at
// 1, lever 2 at 0, where it starts, lever 3 at 2) the cabinet opens: `TrigerRobot` enabled, the window's
// "Open" trigger, "PuzzleOK" and hint "Intro1". A later report that keeps all three right opens it again.
//
// - Levers report through SendPalanca (mandaPos1..3), which their scene events call.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace umbravox {

class PuzzArmarioVG2 : public engine::Component {
  public:
    static constexpr int kRight1 = 1;
    static constexpr int kRight2 = 0;
    static constexpr int kRight3 = 2;

    int pos1int = 0;  // the levers' last positions
    int pos2int = 0;
    int pos3int = 0;
    bool pos1ok = false;                          // = false: lever 1 is right
    bool pos2ok = true;                           // = true: lever 2 starts right
    bool pos3ok = false;                          // = false
    engine::Ref<engine::Animator> contrlVentana;  // scene: the cabinet window
    engine::Ref<engine::Object> TrigerRobot;      // scene: enabled when the cabinet opens

    void Pos1(int pos);
    void Pos2(int pos);
    void Pos3(int pos);
    void OpenFactory();

  private:
    void Judge();
};

}  // namespace umbravox
