#pragma once
// The flashlight the player carries: a light under the camera rig, switched with the HUD's flashlight button
// or the F key, with a battery count shown on the button.
//
// - A scene component on the camera rig; `obFlash` is the light object. 0.25 s after the first frame it
//   takes the HUD's flashlight button, its image and the battery label from the touch panel
//   (TouchActions.btnImageFlashLight, txtBatery) and binds SwitchFlash to the button's click.
// - Switching does not spend batteries: scene events pick them up (PickBatery, TengoBateria) and spend them
//   (OnlyIncreaseBatery, a device that takes one). With none left a press asks for the rewarded video of
//   kind 6 and the light stays as it is.
// - On, the robot enemy can see the player; off, it is blind again (the AI director's CyborgCiego). At every
//   death the game manager calls ApagaFlash, which leaves the robot alone.
// - The count is stored under "qtBatery" on every pick-up and spend and never read back: each game scene
//   starts with the initial count.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace umbravox {

class FlashLight : public engine::Component {
  public:
    static constexpr float kSetUpDelay = 0.25f;  // s after the first frame before the HUD is taken
    static constexpr int kRewardKind = 6;        // the rewarded video asked for with no battery
    static constexpr const char* kKey = "f";     // the keyboard key that switches it
    static constexpr const char* kSound = "flashlight";
    static constexpr const char* kHintNotHere = "Hint/isNot";

    bool puedeUsarla = true;                    // = true // false: a press only shows kHintNotHere
    engine::Ref<engine::Button> flashLightBtn;  // the HUD's flashlight button, taken at set-up
    engine::Ref<engine::Image> imgFlash;        // its image (sprite and fill), taken at set-up
    engine::Ref<engine::Object> obFlash;        // scene // the light itself
    bool linterOn = false;                      // = false // the flashlight is on
    std::string videoLanter;                    // scene // button sprite with no battery (watch a video)
    std::string lanterBatery;                   // scene // button sprite with a battery
    bool tengoFlashLight = true;                // = true // the player has it; the F key works only then
    int qtBatery = 10;                          // = 10 // batteries
    engine::Ref<engine::Text> txtBatery;        // the battery label, taken at set-up
    bool canPlay = false;                       // = false // set kSetUpDelay s after the first frame

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetUp();               // timed: takes the HUD button, image and label
    void SwitchFlash();         // the HUD button and the F key
    virtual void ApagaFlash();  // the game manager at every death: light off, robot untouched
    void CogeFlashLight();      // scene events: the flashlight picked up, with a full count
    void PickBatery();          // scene events: a battery picked up; stored and saved at once
    void TengoBateria();        // scene events: one more battery, marked off (the light is left)
    void OnlyIncreaseBatery();  // scene events: a device spends one battery; nothing at 0
    void NoBateria();           // the empty look: light off, video icon

  private:
    void ShowLight(bool on);
    void ShowCount();
    void SetIcon(const std::string& sprite, bool fill);  // fill: the whole button, no cool-down left
    void ShowLabelHolder();

    int clickListener_ = -1;  // id of SwitchFlash on flashLightBtn
};

}  // namespace umbravox
