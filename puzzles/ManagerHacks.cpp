/*
 * Drives a hacking session: opening binds a robot and reloads the stored level, a pressed hack is
 * checked against that level and applied to the robot's state controller, and a delayed call
 * closes the panel. The level lives both in the levelHack field and in the preference, and the
 * title colours are recomputed whenever the field is set. Camera look and the game menu are
 * switched off on opening and back on when the panel closes.
 */
#include "puzzles/ManagerHacks.h"

#include <algorithm>

#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "interaction/InteractionHelpers.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "settings/PrefKeys.h"

namespace umbravox {

namespace {
// The level each title needs: titles 0 to 2 from their level on, title 3 only above it.
struct TitleRule {
    int level;
    bool strictlyAbove;
};
// Indexed like titleHack. At level 9 titles 0 to 2 are earned, but 9 > 9 fails, so title 3 waits
// for level 10.
constexpr TitleRule kTitles[] = {{1, false}, {4, false}, {7, false}, {9, true}};

void SetCanLook(bool on) {
    if (CamController* rig = CamController::instance.TryGet()) rig->canLook = on;
}
}  // namespace

void ManagerHacks::OnEnable() {
    ReadLevel();
}

void ManagerHacks::ReadLevel() {
    levelHack = pref::Get(world(), pref::HackLevel);
    ColorSet();
}

void ManagerHacks::ColorSet() {
    for (std::size_t i = 0; i < titleHack.size(); ++i) {
        engine::Image* title = titleHack[i].TryGet();
        if (title == nullptr) continue;
        bool earned = false;
        // An image beyond the table has no rule and stays locked.
        if (i < std::size(kTitles))
            earned = kTitles[i].strictlyAbove ? levelHack > kTitles[i].level : levelHack >= kTitles[i].level;
        title->color = earned ? kEarned : kLocked;
    }
}

// Takes the highest of field, preference and argument, since the field may be older than the
// preference. With field 2, stored 4 and a stick of 3 the result is 4: the field catches up and
// nothing is saved.
void ManagerHacks::HackEarned(int lvHack) {
    // A stick of a lower level picked up later must not take back what was earned.
    const int earned = std::max({levelHack, pref::Get(world(), pref::HackLevel), lvHack});
    levelHack = earned;
    if (pref::Get(world(), pref::HackLevel) != earned) {
        pref::Set(world(), pref::HackLevel, earned);
        pref::Save(world());
    }
    ColorSet();
}

void ManagerHacks::OpenHacks(engine::Object* robot) {
    SetCanLook(false);
    // Without a StateController the reference is empty; the panel still opens, and PoseRobot and
    // SmokeRobot then return without touching a robot.
    robotHacked = robot != nullptr ? robot->GetComponent<StateController>() : nullptr;
    if (!robotHacked)
        engine::Log::Warning("ManagerHacks: OpenHacks on '" + std::string(robot ? robot->name() : "nothing") +
                             "', which is no robot; its hacks will do nothing");
    hacking = true;
    ReadLevel();  // the panel shows as it is enabled: with the level stored now
    wdNotAvailable->SetActive(false);
    HideSubGroups();
    SonidoEmite("circuit");
    panelHacks->SetActive(true);
    if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->CVControlMenu(false);
}

// Leaves hacking and robotHacked as they are; the next OpenHacks replaces the robot.
void ManagerHacks::CloseHacks() {
    panelHacks->SetActive(false);
    if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->CVControlMenu(true);
    SetCanLook(true);
}

void ManagerHacks::OpenSubs(int grupo) {
    wdNotAvailable->SetActive(false);
    SonidoEmite("boton1");
    // Hidden before the range check, so a bad index leaves no sub-group showing.
    HideSubGroups();
    if (grupo >= 0 && grupo < static_cast<int>(subGrupos.size()))
        subGrupos[static_cast<std::size_t>(grupo)]->SetActive(true);
    else
        engine::Log::Warning("ManagerHacks: no sub-group " + std::to_string(grupo));
    SonidoEmite("Open");
}

// `cual` both selects the hack and is the level it needs: at level 3, hack 3 runs and hack 4 is
// refused.
void ManagerHacks::PressHack(int cual) {
    if (!hacking) return;
    SonidoEmite("boton1");
    if (levelHack < cual) {
        SonidoEmite("hack1");
        ShowMessage("Hint/hackFail2");
        return;
    }
    switch (cual) {
        case 1:
            PoseRobot(kShortPose);
            break;
        case 2:
            SmokeRobot();
            break;
        case 3:
        case 4:
            PoseRobot(kLongPose);
            break;
        default:
            break;
    }
    hacking = true;
    SonidoEmite("hackOk");
    ShowMessage("Hint/hackEnd");
    HideSubGroups();
    // Drops a close still pending from an earlier hack. Hacks at 0 s and 2 s thus close the panel
    // at 5 s, not at 3 s.
    CancelInvoke("CloseHacks");
    Invoke("CloseHacks", kCloseDelay);
}

// Old smoke is removed even if the robot is gone. The pose length is set before the transition, so
// it is in place when the pose state is entered.
void ManagerHacks::PoseRobot(float seconds) {
    DestroyTemp();
    StateController* robot = robotHacked.TryGet();
    if (robot == nullptr) return;
    robot->aiActive = true;
    robot->waitInPose = seconds;
    robot->TransitionToState(robot->StPose.TryGet());
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->StopSound("BuggyRobot");
}

void ManagerHacks::SmokeRobot() {
    StateController* robot = robotHacked.TryGet();
    if (robot == nullptr) return;
    robot->SoloCinematico();
    // humoActivo tracks a single copy, so the previous one must go before the reference is
    // overwritten below.
    DestroyTemp();
    // A robot with no `cuello` linked smokes at its own position instead.
    const engine::Vec3 neck = robot->cuello ? robot->cuello->Position() : robot->object().Position();
    humoActivo = world().Instantiate(humoHack, neck, engine::Quat(1.f, 0.f, 0.f, 0.f));
    if (SoundManager* sound = SoundManager::Instance.TryGet()) {
        sound->SoundSonido3D("BuggyRobot", &robot->object());
        sound->CambioSeguro(false);
    }
}

// Plays the failure sound whether `estado` shows or hides the box, and leaves the box's text
// unchanged.
void ManagerHacks::CantHack(bool estado) {
    SonidoEmite("11RobotFail");
    wdNotAvailable->SetActive(estado);
}

void ManagerHacks::StopRobot() {
    robotHacked->SoloCinematico();
    SonidoEmite("hackOk");
}

void ManagerHacks::SonidoEmite(const std::string& sonido) {
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido(sonido);
}

// Clearing the reference makes a repeated call harmless.
void ManagerHacks::DestroyTemp() {
    if (engine::Object* smoke = humoActivo.TryGet()) world().Destroy(smoke);
    humoActivo = nullptr;
}

void ManagerHacks::HideSubGroups() {
    for (const auto& group : subGrupos)
        if (engine::Object* g = group.TryGet()) g->SetActive(false);
}

void ManagerHacks::ShowMessage(const std::string& key) {
    wdNotAvailable->SetActive(true);
    txtMsg->SetText(Localize(world(), key));
}

}  // namespace umbravox
