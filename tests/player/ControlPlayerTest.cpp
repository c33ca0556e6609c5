// The player controller in the grey-box room, on the real character capsule, ray casts and triggers:
// walking speeds, crouching and the ceiling, ladders, floor-dependent footsteps, contacts, docking, and the
// hypnosis that narrows the view.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/InputManager.h"
#include "player/Salud.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::GreyBox;
using testing::PlayerTestWorld;

// Parameterised cases are named by their `name`.
template <class C>
std::string CaseName(const ::testing::TestParamInfo<C>& param) {
    return param.param.name;
}

// Leaves out the vertical part, so settling onto the floor does not disturb the comparison.
float HorizontalSpeed(const engine::CharacterController& capsule) {
    const engine::Vec3 v = capsule.velocity();
    return std::hypot(v.x, v.z);
}

// Walks the whole recorded call list. An entry counts only if it is a Play of exactly this sound
// at the object named Player, so stops and sounds from elsewhere are skipped.
int FootstepsOf(PlayerTestWorld& tw, const std::string& sound) {
    int n = 0;
    for (const engine::AudioCall& call : tw->GetSystem<engine::AudioSystem>()->Calls())
        n += call.kind == engine::AudioCallKind::Play && call.name == sound && call.at == "Player" ? 1 : 0;
    return n;
}

// [SECTION] Walking speeds

struct SpeedCase {
    const char* name;
    engine::Vec2 stick;  // joystick (horizontal, vertical)
    // Runs after the room has loaded and before the stick is moved, so a crouch or freeze is in
    // place when walking begins. May be null.
    std::function<void(PlayerTestWorld&, GreyBox&)> setUp;
    float expected;  // m/s across the floor
};

class WalkingSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(WalkingSpeed, TheCapsuleCrossesTheFloorAtTheExpectedSpeed) {
    const SpeedCase& c = GetParam();
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    if (c.setUp) c.setUp(tw, room);
    tw.SetAxis("Horizontal", c.stick.x);
    tw.SetAxis("Vertical", c.stick.y);
    // The speed is then read from the moving capsule and not from a controller field, so it is
    // what the player really covers after half a second of walking.
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(HorizontalSpeed(*room.capsule), c.expected, 0.05f);
}

// Leaves the button held: the controller toggles on the press, so holding it does not stand him up
// again. The helper returns void because ASSERT_TRUE can only be used in such a function.
void Crouch(PlayerTestWorld& tw, GreyBox& room) {
    tw.SetButton("Crouch", true);
    tw.Step(3);
    ASSERT_TRUE(room.controller->isSit());
}

// Walking straight back, crouching and the spray each halve the usual 4 m/s. The diagonal stick
// (1, 1) has a length of about 1.41 and would give some 5.7 m/s if it were not cut to length 1.
INSTANTIATE_TEST_SUITE_P(
    Player, WalkingSpeed,
    ::testing::Values(SpeedCase{"Forward", {0.f, 1.f}, nullptr, 4.f},
                      SpeedCase{"StraightBackwards", {0.f, -1.f}, nullptr, 2.f},
                      SpeedCase{"Sideways", {1.f, 0.f}, nullptr, 4.f},
                      SpeedCase{"DiagonalStickIsCutToFullDeflection", {1.f, 1.f}, nullptr, 4.f},
                      SpeedCase{"CrouchedForward", {0.f, 1.f}, Crouch, 2.f},
                      SpeedCase{"CrouchedSideways", {1.f, 0.f}, Crouch, 2.f},
                      SpeedCase{"HoldingRunStillWalks",
                                {0.f, 1.f},
                                [](PlayerTestWorld& tw, GreyBox&) { tw.SetButton("Run", true); },
                                4.f},
                      SpeedCase{"ExtremeDifficultyWalksTheSame",
                                {0.f, 1.f},
                                [](PlayerTestWorld&, GreyBox& room) { room.controller->dificil = 3; },
                                4.f},
                      SpeedCase{"UnderSprayAttack",
                                {0.f, 1.f},
                                [](PlayerTestWorld&, GreyBox& room) { room.controller->BajoSprayAtaque(); },
                                2.f},
                      SpeedCase{"MovementDisabledHoldsStill",
                                {0.f, 1.f},
                                [](PlayerTestWorld&, GreyBox& room) { room.controller->disableMovement(); },
                                0.f},
                      SpeedCase{"FrozenHoldsStill",
                                {0.f, 1.f},
                                [](PlayerTestWorld&, GreyBox& room) { room.controller->playerFrozen = true; },
                                0.f}),
    CaseName<SpeedCase>);

// Loads the scene directly and clears playerFrozen by hand, so that canPlay is left as the thing
// holding him back. It must turn true between 0.2 and 0.4 s of stepped time.
TEST(PlayerStart, NothingMovesBeforeTheControllerIsPlayable) {
    PlayerTestWorld tw;
    tw.data().LoadScene("GreyBox");
    auto* controller = tw->Find("Player")->GetComponent<ControlPlayer>();
    controller->playerFrozen = false;
    tw.SetAxis("Vertical", 1.f);
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(controller->canPlay);
    EXPECT_NEAR(tw->Find("Player")->Position().z, 0.f, 1e-4f);
    tw.StepSeconds(0.2f);
    EXPECT_TRUE(controller->canPlay);
    EXPECT_GT(tw->Find("Player")->Position().z, 0.1f);
}

// [SECTION] Crouching

TEST(PlayerCrouch, TheCrouchButtonTogglesAndTheCapsuleShrinksWithTheFeetOnTheFloor) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    const float standing = room.capsule->height;
    const engine::Object& eyes = *tw->Find("Player/Eyes");
    const float eyeHeight = eyes.localPosition().y;
    tw.SetButton("Crouch", true);
    tw.StepSeconds(1.f);
    EXPECT_TRUE(room.controller->isSit());
    EXPECT_NEAR(room.capsule->height, standing / 2.2f, 0.01f);
    // The position is the capsule's centre, so the feet are half its height below. Shrinking the
    // capsule without lowering its centre would leave them hanging above the floor.
    const float feet = room.player->Position().y - room.capsule->height / 2.f;
    EXPECT_NEAR(feet, 0.f, 0.1f);
    EXPECT_LT(eyes.localPosition().y, eyeHeight - 0.1f);

    // One frame with the button up gives the next press a new down edge; without it the input
    // would see a single long press and nothing would toggle.
    tw.SetButton("Crouch", false);
    tw.Step();
    tw.SetButton("Crouch", true);
    tw.StepSeconds(1.f);
    EXPECT_FALSE(room.controller->isSit());
    EXPECT_NEAR(room.capsule->height, standing, 0.01f);
    EXPECT_NEAR(eyes.localPosition().y, eyeHeight, 0.01f) << "standing still, the view rises with him";
}

struct CeilingCase {
    const char* name;
    // Only x and z are used; the height is taken from the crouched player.
    engine::Vec3 where;  // where the crouched player tries to stand
    bool staysDown;
};

class StandingUp : public ::testing::TestWithParam<CeilingCase> {};

TEST_P(StandingUp, TheCeilingTestDecidesWhetherACrouchedPlayerStands) {
    const CeilingCase& c = GetParam();
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // He crouches in the open first, so both cases reach the place under test in the same state
    // and only the ceiling there decides the result.
    tw.PlacePlayer(room, {-10.f, 0.95f, 4.f});
    tw.SetButton("Crouch", true);
    tw.StepSeconds(1.f);
    tw.SetButton("Crouch", false);
    ASSERT_TRUE(room.controller->isSit());
    // Keeps his present height, because a crouched capsule's centre is lower than the standing
    // 0.95 and that value would lift him off the floor.
    tw.PlacePlayer(room, {c.where.x, room.player->Position().y, c.where.z});

    // The ceiling test is asked before the button is pressed, then compared with what the press
    // does: where it reports a touch, he must stay down.
    EXPECT_EQ(room.controller->TocaCabeza(), c.staysDown);
    tw.SetButton("Crouch", true);
    tw.StepSeconds(0.5f);
    EXPECT_EQ(room.controller->isSit(), c.staysDown);
}

INSTANTIATE_TEST_SUITE_P(Player, StandingUp,
                         ::testing::Values(CeilingCase{"UnderTheLowCeiling", {-10.f, 0.f, 0.f}, true},
                                           CeilingCase{"InTheOpen", {-10.f, 0.f, 3.5f}, false}),
                         CaseName<CeilingCase>);

TEST(PlayerCrouch, WalkingIntoATunnelCrouchesThePlayerAndEnemiesLoseHim) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // Turned by 180 degrees, a full forward stick walks him toward negative z. At 4 m/s, 0.6 s
    // takes him up to 2.4 m.
    tw.PlacePlayer(room, {-10.f, 0.95f, -3.f}, 180.f);
    tw.SetAxis("Vertical", 1.f);
    tw.StepSeconds(0.6f);
    EXPECT_TRUE(room.controller->isSit());
    // The test never presses this button, so its state can only come from the crouch that the
    // tunnel forced.
    EXPECT_TRUE(room.input->GetButton(eInput::INPUT_CROUCH));
    // The crouch button's edge may stand him once more at the mouth; the next touch crouches him for good.
    EXPECT_GE(tw.links().Count("PierdePlayer"), 1);
    tw.StepSeconds(0.5f);
    EXPECT_TRUE(room.controller->isSit());
}

// [SECTION] Ladders

TEST(PlayerLadder, SteppingIntoTheLadderVolumeClimbsWhereTheCameraLooks) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    tw.PlacePlayer(room, {0.f, 0.95f, -2.f}, 180.f);
    // Climbing at 4 m/s along a view 60 degrees up rises 4 * sin 60, about 3.5 m, in a second, so
    // the 2 m demanded below leaves a wide margin.
    room.rig->desiredY = -60.f;  // looking up the ladder
    tw.SetAxis("Vertical", 1.f);
    tw.StepSeconds(0.6f);
    ASSERT_TRUE(room.controller->climbing);
    const float startY = room.player->Position().y;
    tw.StepSeconds(1.f);
    EXPECT_GT(room.player->Position().y, startY + 2.f);  // 4 m/s at 60 degrees up, no gravity

    tw.SetAxis("Vertical", 0.f);
    const float heldY = room.player->Position().y;
    // Free fall over this half second would drop him by more than a metre, so the millimetre
    // allowed below shows that gravity is off.
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(room.player->Position().y, heldY, 1e-3f);  // a climber does not fall

    // Moved out of the volume in one jump, without walking through its edge; the climb still has
    // to end within three frames.
    room.player->SetPosition({0.f, 0.95f, 2.f});
    tw.Step(3);
    EXPECT_FALSE(room.controller->climbing);
}

// [SECTION] Footsteps and contacts

struct FloorCase {
    const char* name;
    engine::Vec3 start;
    const char* sound;
    int floorType;
};

class Footsteps : public ::testing::TestWithParam<FloorCase> {};

TEST_P(Footsteps, WalkingPlaysTheSoundOfTheFloorUnderThePlayer) {
    const FloorCase& c = GetParam();
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    tw.PlacePlayer(room, c.start);
    // Two seconds sideways at 4 m/s cover up to 8 m along x, for example from -3 to 5. Each start
    // needs that much of one floor beside it, or another floor's sound would be heard and
    // tipoSuelo could differ.
    tw.SetAxis("Horizontal", 1.f);
    tw.StepSeconds(2.f);
    EXPECT_EQ(room.controller->tipoSuelo, c.floorType);
    EXPECT_GE(FootstepsOf(tw, c.sound), 2);
    for (const char* other : {"footstep_wood_1", "cesped", "ppiedra4"}) {
        // Building a std::string compares the text; two char pointers would compare addresses.
        if (std::string(other) == c.sound) continue;
        EXPECT_EQ(FootstepsOf(tw, other), 0) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Player, Footsteps,
                         ::testing::Values(FloorCase{"Wood", {-3.f, 0.95f, 0.f}, "footstep_wood_1", 1},
                                           FloorCase{"Grass", {-3.f, 0.95f, 10.f}, "cesped", 2},
                                           FloorCase{"Stone", {7.f, 0.95f, -2.f}, "ppiedra4", 3}),
                         CaseName<FloorCase>);

TEST(PlayerFootsteps, NoFootstepPlaysWhileCrouched) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    tw.SetButton("Crouch", true);
    tw.Step(3);
    tw.SetAxis("Vertical", 1.f);
    tw.StepSeconds(2.f);
    // Shows that he really walked, up to 4 m at the crouched speed, since silence from a player
    // standing still would prove nothing.
    EXPECT_GT(room.player->Position().z, 2.f);
    EXPECT_EQ(FootstepsOf(tw, "footstep_wood_1"), 0);
}

TEST(PlayerFootsteps, TheFirstDirectionalKeyPressPlaysAStepAtOnce) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // Presses the button but leaves the axis at zero, so the step comes from the key press itself
    // and not from distance walked.
    tw.SetButton("Horizontal", true);
    tw.Step(2);  // sampled, then its down edge is seen
    EXPECT_TRUE(room.controller->movementStarted);
    EXPECT_EQ(FootstepsOf(tw, "footstep_wood_1"), 1);
    // The next step is due one full interval from zero, so the step played at once also restarts
    // the cycle and is not followed closely by another.
    EXPECT_FLOAT_EQ(room.controller->nextStepInCycle, room.controller->stepInterval);
}

TEST(PlayerContacts, TouchingALiveRailElectrocutesThePlayer) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    tw.PlacePlayer(room, {10.f, 0.95f, 2.5f});
    tw.SetAxis("Vertical", 1.f);
    tw.StepSeconds(1.f);
    // The stick is held forward for the whole second, yet the cutscene and the sound happen
    // exactly once; the controller ends up disabled, so walking on cannot trigger them again.
    EXPECT_EQ(tw.links().Count("BeginCutscene"), 1);
    EXPECT_EQ(tw.links().Count("SoundSonido(electrocuted)"), 1);
    EXPECT_TRUE(room.controller->playerFrozen);
    EXPECT_FALSE(room.controller->enabled());
}

TEST(PlayerContacts, WalkingIntoALightBodyPushesIt) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    engine::Object* crate = tw->Find("Room/Crate");
    tw.PlacePlayer(room, {3.f, 0.95f, 1.5f});
    // Read after the player is placed and before he walks, so only movement during the walk
    // counts.
    const float crateZ = crate->Position().z;
    tw.SetAxis("Vertical", 1.f);
    tw.StepSeconds(1.f);
    EXPECT_GT(crate->Position().z, crateZ + 0.3f);
}

// [SECTION] Docking

struct DockCase {
    const char* name;
    bool smoothDock;
    bool undock;  // then undock
    // Ignored when undock is false.
    bool smoothUndock;
};

class Docking : public ::testing::TestWithParam<DockCase> {};

// Checks each dock twice, right after the call and again after two seconds. The first look tells a
// smooth move, which passes through DOCKING or UNDOCKING, from an instant one, which is IDLE at
// once; the second requires the same end state from both.
TEST_P(Docking, ThePlayerReachesTheDockAndReturnsWhereHeStood) {
    const DockCase& c = GetParam();
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    ControlPlayer& cp = *room.controller;
    engine::Object* seat = tw->Find("Room/DockSeat");
    const engine::Vec3 stood = room.player->Position();

    cp.dockThePlayer(seat, tw->Find("Room/DockFocus")->Position(), c.smoothDock);
    // He counts as docked from the call on, even while a smooth dock is still moving him;
    // currentDockingState tells the two apart.
    EXPECT_TRUE(cp.isDocked());
    EXPECT_EQ(cp.currentDockingState, c.smoothDock ? ControlPlayer::ePlayerDockingState::DOCKING
                                                   : ControlPlayer::ePlayerDockingState::IDLE);
    // The view faces the focus point at once in both modes, before any frame has been stepped.
    EXPECT_NEAR(
        glm::distance(room.rig->object().Forward(),
                      glm::normalize(tw->Find("Room/DockFocus")->Position() - room.rig->object().Position())),
        0.f, 1e-3f);
    tw.StepSeconds(2.f);
    EXPECT_EQ(cp.currentDockingState, ControlPlayer::ePlayerDockingState::IDLE);
    EXPECT_LT(glm::distance(room.player->Position(), seat->Position()), 0.2f);
    EXPECT_TRUE(cp.isSit());
    EXPECT_NEAR(tw->Find("Player/Eyes")->localPosition().y, 0.28f, 1e-4f);
    // Docking stores the place where he stood, and undocking uses it as the destination, so it
    // must not change while he is seated.
    EXPECT_LT(glm::distance(cp.previousWorldPosition, stood), 1e-3f);
    if (!c.undock) return;

    cp.unDockThePlayer(c.smoothUndock);
    EXPECT_EQ(cp.currentDockingState, c.smoothUndock ? ControlPlayer::ePlayerDockingState::UNDOCKING
                                                     : ControlPlayer::ePlayerDockingState::IDLE);
    // An instant undock clears the docked flag in the call; a smooth one keeps it until he has
    // arrived.
    EXPECT_EQ(cp.isDocked(), c.smoothUndock);
    tw.StepSeconds(2.f);
    EXPECT_EQ(cp.currentDockingState, ControlPlayer::ePlayerDockingState::IDLE);
    EXPECT_FALSE(cp.isDocked());
    // Height is left out because he stood before docking and comes back crouched, with the
    // capsule's centre lower.
    EXPECT_LT(engine::math::HorizontalDistance(room.player->Position(), stood), 0.05f);
    EXPECT_TRUE(cp.isSit());  // a dock leaves him crouched; the crouch button stands him up
}

INSTANTIATE_TEST_SUITE_P(Player, Docking,
                         ::testing::Values(DockCase{"SmoothDock", true, false, false},
                                           DockCase{"InstantDock", false, false, false},
                                           DockCase{"SmoothDockThenSmoothUndock", true, true, true},
                                           DockCase{"SmoothDockThenInstantUndock", true, true, false},
                                           DockCase{"InstantDockThenSmoothUndock", false, true, true}),
                         CaseName<DockCase>);

TEST(PlayerDocking, UndockingAPlayerWhoIsNotDockedDoesNothing) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    const engine::Vec3 at = room.player->Position();
    // A false return point, well away from him, so an undock that skipped the docked check would
    // visibly carry him there.
    room.controller->previousWorldPosition = {5.f, 0.95f, 5.f};
    room.controller->unDockThePlayer(true);
    EXPECT_EQ(room.controller->currentDockingState, ControlPlayer::ePlayerDockingState::IDLE);
    tw.StepSeconds(1.f);
    EXPECT_LT(glm::distance(room.player->Position(), at), 0.05f);
}

// [SECTION] Hypnosis

TEST(PlayerHypnosis, TheViewNarrowsUntilThePlayerDiesOfIt) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    engine::Camera& camera = *room.controller->m_Camera;
    ASSERT_FLOAT_EQ(camera.fieldOfView, 60.f);
    room.controller->hipnotizado = true;

    tw.Step(100);
    // Each frame closes one percent of the gap to 20 degrees. From 60, a hundred frames leave 20 +
    // 40 * 0.366, about 34.6.
    EXPECT_NEAR(camera.fieldOfView, 20.f + 40.f * std::pow(0.99f, 100.f), 0.05f);
    EXPECT_FLOAT_EQ(room.controller->m_WalkSpeedStanding, 2.f);
    EXPECT_FLOAT_EQ(tw.links().blackAlpha, 0.99f);
    // Started once, not again on each of the hundred frames.
    EXPECT_EQ(tw.links().Count("SoundSonido(Latidos)"), 1);
    EXPECT_FALSE(room.controller->playerFrozen);

    // By the same formula the view passes 28 degrees near frame 161, where 0.99^n falls below 0.2,
    // so 120 more frames are enough to reach the end.
    tw.StepSeconds(2.f);
    EXPECT_LT(camera.fieldOfView, 28.f);
    EXPECT_TRUE(room.controller->playerFrozen);
    EXPECT_EQ(tw.links().Count("HidePlayer(true)"), 1);
    EXPECT_EQ(tw.links().Count("MuertoQuitaControl"), 1);
    // The later events are timed from this call, so the exact frame on which the view closes does
    // not matter. The text must follow after 1 s and the death after 4 s, each within one and a
    // half frames.
    const double closed = tw.links().FirstTime("MuertoQuitaControl");
    tw.StepSeconds(4.5f);
    EXPECT_NEAR(tw.links().FirstTime("SacaTexto(hipnoDead)") - closed, 1.0, 1.5 / 60.0);
    EXPECT_NEAR(tw.links().FirstTime("Muerto") - closed, 4.0, 1.5 / 60.0);
    // Counts the whole name, so MuertoQuitaControl is not included.
    EXPECT_EQ(tw.links().Count("Muerto"), 1);
}

TEST(PlayerHypnosis, LookingAwayRecoversTheViewAndTheRecoveryEnds) {
    PlayerTestWorld tw;
    tw.prefs().SetFloat("looksensitivity", 6.f);
    GreyBox room = tw.LoadGreyBox();
    engine::Camera& camera = *room.controller->m_Camera;
    room.controller->hipnotizado = true;
    // Sixty frames bring the view to about 42 degrees: clearly narrowed, but well short of the
    // point where he is frozen.
    tw.Step(60);
    room.controller->hipnotizado = false;
    tw.Step();
    EXPECT_EQ(tw.links().Count("StopSound(Latidos)"), 1);
    EXPECT_FLOAT_EQ(room.controller->m_WalkSpeedStanding, 4.2f);
    EXPECT_LT(camera.fieldOfView, 60.f);

    tw.StepSeconds(30.f);
    // Closing one percent of the gap per frame would stall just short of 60 in float arithmetic,
    // so the exact comparison requires a final snap.
    EXPECT_EQ(camera.fieldOfView, 60.f);  // arrives, not just creeps toward it
    EXPECT_EQ(tw.links().blackAlpha, 0.f);
    EXPECT_EQ(room.rig->sensivityValue, 6.f);

    // Once home, the recovery leaves the cover and the sensitivity to others.
    tw.links().blackAlpha = 1.f;
    // Neither this nor the cover value set above is what the recovery leaves behind, which is 6
    // and 0, so any further write by it would show.
    room.rig->sensivityValue = 9.f;
    tw.Step(10);
    EXPECT_EQ(tw.links().blackAlpha, 1.f);
    EXPECT_EQ(room.rig->sensivityValue, 9.f);
    EXPECT_EQ(tw.links().Count("StopSound(Latidos)"), 1);
}

TEST(PlayerHypnosis, AnyNarrowViewOutsideHypnosisCreepsBackToSixty) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.controller->m_Camera->fieldOfView = 40.f;
    tw.Step();
    // One percent of the 20-degree gap is 0.2, hence 40.2 after a single frame. hipnotizado was
    // never set here, so the narrow view alone is enough to start the return.
    EXPECT_NEAR(room.controller->m_Camera->fieldOfView, 40.2f, 1e-3f);
    EXPECT_FLOAT_EQ(room.controller->m_WalkSpeedStanding, 4.2f);
}

TEST(PlayerHypnosis, NothingNarrowsWhileTheGameIsPaused) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.controller->hipnotizado = true;
    tw.Step(30);
    const float fov = room.controller->m_Camera->fieldOfView;
    tw->SetTimeScale(0.f);
    // Frames still run at time scale zero. Six hundred narrowing frames would take the view from
    // about 49.6 almost to 20 and kill him, so an unchanged value shows that the narrowing waits
    // for game time.
    tw.Step(600);
    EXPECT_EQ(room.controller->m_Camera->fieldOfView, fov);
    EXPECT_FALSE(room.controller->playerFrozen);
    EXPECT_EQ(tw.links().Count("MuertoQuitaControl"), 0);
    tw->SetTimeScale(1.f);
    // A single frame is enough to show that the narrowing picks up again from where it stopped.
    tw.Step();
    EXPECT_LT(room.controller->m_Camera->fieldOfView, fov);
}

}  // namespace
}  // namespace umbravox
