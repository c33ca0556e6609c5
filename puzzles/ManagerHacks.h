#pragma once
// The hacking panel: the player picks a hack from one of its sub-groups and uses it on an enemy robot. Each
// hack has a level; only hacks up to the level earned so far (preference "HackLevel", kept across runs)
// work. A hack freezes the robot in a pose for a short or a long time, or stops it for good with smoke at
// its neck.
//
// - One panel in the game scene. The level's events open it on a robot (OpenHacks with the robot's object,
//   which carries its StateController) and raise the level (HackEarned, from the USB sticks' pick-ups).
// - Panel closed -> open on a robot -> sub-group chosen -> hack pressed -> refused (the panel stays open,
//   the message box says so) or done (message, closed 3 s later). After a hack the panel still counts as
//   working on that robot until it is opened again, so a hack pressed within those 3 s runs too.
// - The level only grows: HackEarned never lowers it, in the panel or in the stored preference.
// - Level titles: red while locked, cyan once earned (title 0 from level 1, 1 from 4, 2 from 7, 3 above 9),
//   set when the panel is enabled or opened (both read "HackLevel" first) and after every HackEarned.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace umbravox {

class StateController;

class ManagerHacks : public engine::Component {
  public:
    static constexpr float kCloseDelay = 3.f;   // s from a done hack to the panel closing
    static constexpr float kShortPose = 0.91f;  // s: hack 1
    static constexpr float kLongPose = 59.91f;  // s: hacks 3 and 4
    static inline const engine::Color kLocked{150.f, 0.f, 0.f, 1.f};    // above 1: shows as full red
    static inline const engine::Color kEarned{0.f, 255.f, 255.f, 1.f};  // above 1: shows as full cyan

    engine::Ref<engine::Object> panelHacks;              // scene, hidden // the panel
    engine::Ref<engine::Object> wdNotAvailable;          // scene, hidden // the message box
    engine::Ref<engine::Text> txtMsg;                    // scene // the message box's text
    std::vector<engine::Ref<engine::Object>> subGrupos;  // scene // one shown at a time
    std::vector<engine::Ref<engine::Image>> titleHack;   // scene // four level titles
    bool hacking = false;                                // = false // working on a robot
    engine::Ref<StateController> robotHacked;            // = none // the robot being hacked
    int levelHack = 0;                                   // = preference "HackLevel"
    engine::TemplateRef humoHack;                        // scene // smoke of hack 2
    engine::Ref<engine::Object> humoActivo;              // = none // its live copy

    void OpenHacks(engine::Object* robot);
    void CloseHacks();
    void OpenSubs(int grupo);
    void PressHack(int cual);
    void HackEarned(int lvHack);
    void CantHack(bool estado);
    void StopRobot();
    void SonidoEmite(const std::string& sonido);
    void DestroyTemp();  // removes the smoke copy

  protected:
    void OnEnable() override;

  private:
    void ReadLevel();  // `levelHack` from "HackLevel", then the titles
    void ColorSet();
    void HideSubGroups();
    void ShowMessage(const std::string& key);
    void PoseRobot(float seconds);
    void SmokeRobot();
};

}  // namespace umbravox
