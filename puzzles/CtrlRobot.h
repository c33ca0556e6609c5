#pragma once
// The finished robot of the factory wagon, which the player drives on the floor from a camera on its back.
// The wagon-2 script places it (MyOnEnable) and docks the player; the robot panel's scene events start the
// driving (TomaControlRomba) or the crane view (ControlaGrua).
//
// - While `canUSeRobot`, each frame reads the drive axis "CamControl2" and the turn axis "CamControl"
//   (swapped with `invertido`). Only in driving mode does the robot turn and take a new drive vector along
//   its own x axis; in crane mode the last drive vector stays.
// - Each physics step: the motor sound "12RobotMove" starts when the robot begins to move and stops when
//   it stands still (once each); the camera faces the driving direction; the body moves by its rotation
//   applied to `movement`.
// - Disabled (the player leaves it), it stops reading the stick, stands still and silences its motor.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class CtrlRobot : public engine::Component {
  public:
    static constexpr float kPlaceAgain = 0.2f;    // s: the height is set once more after placing
    static constexpr float kDriveFollowUp = 1.f;  // s from TomaControlRomba to the controls
    static constexpr float kCraneFollowUp = 2.f;  // s from ControlaGrua to the controls

    float speed = 10.f;                              // = 10 // m/s at full stick
    float rotationSpeed = 100.f;                     // = 100 // degrees per second at full stick
    bool invertido = false;                          // = false // swap the stick axes
    bool canUSeRobot = false;                        // = false // input is read
    float translation = 0.f;                         // = 0 // this frame's drive amount
    float rotation = 0.f;                            // = 0 // this frame's turn amount, degrees per second
    engine::Ref<engine::Object> posMaked;            // scene: where the robot is placed
    engine::Vec3 movement{0.f};                      // = 0 // m/s in the robot's own frame
    bool sonando = false;                            // = false // the motor sound is playing
    bool controlRomba = true;                        // = true // driving mode; false: crane mode
    engine::Ref<engine::Rigidbody> mBody;            // scene: the robot's body; none moves this object
    engine::Vec3 camOffset{0.184f, 0.86f, -0.063f};  // m: the camera's place on the robot
    float altura = 0.65f;                            // = 0.65 // m: world y the robot stands at when placed

    void MyOnEnable();
    void TomaControlRomba();
    void ControlaGrua();

  protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

  private:
    void AttachCamera(const engine::Vec3& localDegrees);
    void FollowUp();
    void SetHeight();
};

}  // namespace umbravox
