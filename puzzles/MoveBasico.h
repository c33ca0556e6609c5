#pragma once
// The factory wagon's camera rail: docked at the robot line, the player watches the robot assembled from a
// camera hung on a guide and slides it between two side positions with two buttons. The wagon-2 script and
// the dock's scene events call it.
//
// - EnganceCamara docks the camera on the guide and couples the factory camera to its path; 0.2 s later the
//   robot starts its first move, and 4.2 s later the rail's controls come up (EnableControles).
// - RotandoZ / RotandoX slide the camera's local x to the first / second side position over 1 s. A press
//   toward the side it is already at, or any press while a slide runs, does nothing.
// - DesacoplaCamara gives the camera back to the player: the steps still pending are dropped and a held
//   carriage button is let go.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class CamControlFactory;
class PuzzVagon2;

class MoveBasico : public engine::Component {
  public:
    static constexpr float kAdjustDelay = 0.2f;    // s from docking to the robot's first move
    static constexpr float kControlsDelay = 4.2f;  // s from docking to the rail's controls
    static constexpr float kSlideTime = 1.f;       // s of a side slide

    engine::Ref<engine::Object> CamaraGuia;         // scene: the guide the camera hangs from
    engine::Ref<engine::Object> cvMoveCam;          // scene: the rail's on-screen controls
    engine::Ref<CamControlFactory> mCamCtrl;        // scene: the factory camera on its path
    bool usandoCamFactory = false;                  // = false // the rail is in use
    engine::Ref<engine::Object> GruaTransform;      // scene: where the camera hangs in crane view
    engine::Ref<PuzzVagon2> puzVg2;                 // scene: the wagon-2 script
    engine::Ref<engine::Object> positionToMoveTo;   // scene: the first side position
    engine::Ref<engine::Object> positionToMoveTo2;  // scene: the second side position
    bool toLeft = false;                            // = false // at or going to the first position
    bool toRight = false;                           // = false // at or going to the second position
    bool busy = false;                              // = false // a slide runs

    void EnganceCamara(bool estado);
    void EnableControles();
    void DisableControl();
    void EngancheGrua();
    void DesacoplaCamara();
    void RotandoZ(bool pressed);
    void RotandoX(bool pressed);

  protected:
    void OnUpdate() override;

  private:
    void Ajusta();
    void Slide(engine::Object* target);
    void ShowControls(bool on);

    float slideTarget_ = 0.f;  // m: local x the camera slides to
    float slideLeft_ = 0.f;    // s left of the slide
};

}  // namespace umbravox
