// The camera rig and its effects in the grey-box room: sensitivity, drag turning and its clamps, following
// the eye point, the stare of a capture, the blow sequence, shakes, the glitch flash, the menu glide and the
// cinematic glue.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/GlitchEffect.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "player/AssignCam.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/LerpCamera.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::GreyBox;
using testing::PlayerTestWorld;

// Steps a simulated room frame by frame and checks how the camera rig turns drags, captures and
// blows into look angles, rotation, physics state and field of view. Drag calls change the desired
// angles at once, while the docked clamps, the body's turn and the smoothed view need a frame
// step, so those tests set fields, step, then read. Further cases cover shakes of the eye marker,
// timed menu glides between views and the binding of a cinematic's camera track. Each test builds
// its own world, and preferences are stored before the room loads so that the rig picks them up.
template <class C>
std::string CaseName(const ::testing::TestParamInfo<C>& param) {
    // GoogleTest builds the test's full name from this, so case names must be unique within a
    // suite and free of spaces and punctuation.
    return param.param.name;
}

// Maps the angle to half turns either side of zero, so 350 degrees reads as -10 and can be
// compared with the rig's signed angles.
float Yaw(const engine::Object& o) {
    return engine::math::SignedAngle180(o.EulerAngles().y);
}

// [SECTION] Sensitivity

struct SensitivityCase {
    const char* name;
    float stored;  // < 0: nothing stored
    float expected;
};

class RigSensitivity : public ::testing::TestWithParam<SensitivityCase> {};

TEST_P(RigSensitivity, TooLowAStoredValueFallsBackBeforeTheFirstFrame) {
    const SensitivityCase& c = GetParam();
    PlayerTestWorld tw;
    // A negative value leaves the key absent, which exercises the default instead of a stored
    // number.
    if (c.stored >= 0.f) tw.prefs().SetFloat("looksensitivity", c.stored);
    GreyBox room = tw.LoadGreyBox();
    EXPECT_FLOAT_EQ(room.rig->sensivityValue, c.expected);
}

// The floor itself is valid: 0.5 is kept, while 0.3 is replaced by the default 10.5 and not raised
// to 0.5.
INSTANTIATE_TEST_SUITE_P(Rig, RigSensitivity,
                         ::testing::Values(SensitivityCase{"BelowTheFloor", 0.3f, 10.5f},
                                           SensitivityCase{"AtTheFloor", 0.5f, 0.5f},
                                           SensitivityCase{"Stored", 6.f, 6.f},
                                           SensitivityCase{"NothingStored", -1.f, 10.5f}),
                         CaseName<SensitivityCase>);

// [SECTION] Drags and clamps

struct DragCase {
    const char* name;
    bool driving;
    // Positive dy is an upward drag and lowers the pitch, since a negative pitch looks up.
    float dx, dy;  // px of one drag step
    float yaw, pitch;
};

class RigDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(RigDrag, ADragStepTurnsTheLookAnglesWithinTheirLimits) {
    const DragCase& c = GetParam();
    PlayerTestWorld tw;
    tw.prefs().SetFloat("looksensitivity", 6.f);
    GreyBox room = tw.LoadGreyBox();
    CamController& rig = *room.rig;
    rig.driving = c.driving;
    rig.OnStartOrbit();
    // The turn is pixels times sensitivity times frame time: 60 px * 6 / 60 gives 6 degrees. 1000
    // px would give 100, which the pitch limit cuts to 85 and the car view to 30.
    rig.DoOrbit(c.dx, c.dy);
    EXPECT_NEAR(rig.desiredX, c.yaw, 1e-3f);
    EXPECT_NEAR(rig.desiredY, c.pitch, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rig, RigDrag,
                         ::testing::Values(DragCase{"RightTurnsByPixelsTimesSensitivityTimesFrameTime", false,
                                                    60.f, 0.f, 6.f, 0.f},
                                           DragCase{"UpLooksUp", false, 0.f, 60.f, 0.f, -6.f},
                                           DragCase{"FarUpStopsAt85", false, 0.f, 1000.f, 0.f, -85.f},
                                           DragCase{"FarDownStopsAt85", false, 0.f, -1000.f, 0.f, 85.f},
                                           DragCase{"YawIsFree", false, 1000.f, 0.f, 100.f, 0.f},
                                           DragCase{"CarViewYawStopsAt30", true, 1000.f, 0.f, 30.f, 0.f},
                                           DragCase{"CarViewPitchStopsAt30", true, 0.f, 1000.f, 0.f, -30.f}),
                         CaseName<DragCase>);

TEST(RigDragLifecycle, StepsOutsideADragAreIgnored) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // No drag has started yet, so the angle must stay put; the same step is tried again once a
    // drag has finished.
    room.rig->DoOrbit(100.f, 100.f);
    EXPECT_EQ(room.rig->desiredX, 0.f);
    room.rig->OnStartOrbit();
    room.rig->OnFinishOrbit({1.f, 1.f});
    room.rig->DoOrbit(100.f, 100.f);
    EXPECT_EQ(room.rig->desiredX, 0.f);
    EXPECT_FALSE(room.rig->draging);
}

struct DockClampCase {
    const char* name;
    bool useClamp;
    float yaw, pitch;
};

class RigDocked : public ::testing::TestWithParam<DockClampCase> {};

TEST_P(RigDocked, DockedLookAnglesAreHeldWithinTheClamps) {
    const DockClampCase& c = GetParam();
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    CamController& rig = *room.rig;
    rig.docked = true;
    rig.useClamp = c.useClamp;
    rig.clampX = {-10.f, 20.f};
    rig.clampY = {-5.f, 5.f};
    // Both angles start outside either set of limits, and one frame must pull them in: yaw 100
    // becomes 40 or 20, pitch -70 becomes -40 or -5.
    rig.desiredX = 100.f;
    rig.desiredY = -70.f;
    tw.Step();
    EXPECT_FLOAT_EQ(rig.desiredX, c.yaw);
    EXPECT_FLOAT_EQ(rig.desiredY, c.pitch);
}

INSTANTIATE_TEST_SUITE_P(Rig, RigDocked,
                         ::testing::Values(DockClampCase{"WithoutClampsForty", false, 40.f, -40.f},
                                           DockClampCase{"WithTheScenesClamps", true, 20.f, -5.f}),
                         CaseName<DockClampCase>);

// [SECTION] Following and turning

TEST(RigFollow, TheRigSitsOnTheEyesTurnsTowardTheLookAnglesAndTurnsTheBody) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    CamController& rig = *room.rig;
    rig.desiredX = 90.f;
    tw.Step();
    EXPECT_NEAR(Yaw(*room.player), 90.f, 1e-3f);  // the body turns at once
    const float firstStep = Yaw(rig.object());
    // The two bounds together show easing: after one frame the view has begun to turn but has not
    // jumped to 90.
    EXPECT_GT(firstStep, 1.f);
    EXPECT_LT(firstStep, 89.f);  // the view follows over a few frames
    tw.StepSeconds(1.f);
    EXPECT_NEAR(Yaw(rig.object()), 90.f, 0.01f);
    EXPECT_LT(glm::distance(rig.object().Position(), tw->Find("Player/Eyes")->Position()), 1e-4f);
}

TEST(RigFollow, WithoutLookNothingFollows) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.rig->canLook = false;
    const engine::Vec3 at = room.rig->object().Position();
    // Changes both things the rig would follow, the player's place and the desired yaw, so a rig
    // that still followed either would show it.
    room.player->SetPosition({2.f, 0.95f, 2.f});
    room.rig->desiredX = 90.f;
    tw.Step(5);
    EXPECT_EQ(room.rig->object().Position(), at);
    EXPECT_NEAR(Yaw(room.rig->object()), 0.f, 1e-3f);
}

TEST(RigFollow, TheLookAnglesTakeTheCurrentRotationWrappedToHalfTurns) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // The first Euler component is pitch and goes to desiredY, the second is yaw and goes to
    // desiredX. 350 wraps to -10 and 270 to -90; unwrapped, 350 would lie far outside the
    // 85-degree pitch limit.
    room.rig->object().SetEulerAngles({350.f, 270.f, 0.f});
    room.rig->UpdateCameraToCurrentRotation();
    EXPECT_NEAR(room.rig->desiredX, -90.f, 1e-3f);
    EXPECT_NEAR(room.rig->desiredY, -10.f, 1e-3f);
}

// [SECTION] Captures and the blow

TEST(RigCapture, ACaptureStaresAtItsTargetAndWithoutOneLeavesTheView) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    CamController& rig = *room.rig;
    engine::Object* crate = tw->Find("Room/Crate");
    rig.PrePreJump();
    EXPECT_FALSE(rig.canLook);
    EXPECT_EQ(rig.mCamera->fieldOfView, 60.f);

    rig.target = crate;
    tw.Step();
    // Both directions have unit length, so a small distance between them means a small angle.
    const engine::Vec3 toCrate = glm::normalize(crate->Position() - rig.object().Position());
    EXPECT_LT(glm::distance(rig.object().Forward(), toCrate), 1e-3f);

    // The in-game menu raises the flag with nothing to stare at, and a target may be destroyed.
    rig.target = nullptr;
    const engine::Quat held = rig.object().Rotation();
    tw.Step();
    EXPECT_EQ(rig.object().Rotation(), held);
    rig.target = crate;
    // The test does not clear rig.target, so the rig itself has to notice that the crate is gone
    // and hold its rotation.
    tw->Destroy(crate);
    tw.Step(2);
    EXPECT_EQ(rig.object().Rotation(), held);
}

TEST(RigCapture, TheBlowLetsTheCameraFallShakesItAndGivesTheViewBack) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    CamController& rig = *room.rig;
    auto* body = tw->Find("Rig")->GetComponent<engine::Rigidbody>();
    auto* shake = tw->Find("Rig")->GetComponent<CameraShake>();
    auto* part = tw->Find("Rig/Body1")->GetComponent<engine::BoxCollider>();
    rig.PrePreJump();
    rig.PrevJump();
    // PrevJump only starts the sequence; the body stays kinematic until frames are stepped.
    EXPECT_TRUE(body->isKinematic);

    tw.StepSeconds(0.05f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(part->enabled());
    EXPECT_FALSE(rig.canLook);
    EXPECT_FALSE(rig.jumpscare);
    EXPECT_FALSE(shake->IsRunning("CameraShake"));
    tw.StepSeconds(0.25f);
    EXPECT_TRUE(shake->IsRunning("CameraShake"));
    const float fallenFrom = 1.55f;
    EXPECT_LT(rig.object().Position().y, fallenFrom);

    // Narrowed on purpose, so that finding 60 at the end proves a reset and not an untouched
    // value.
    rig.mCamera->fieldOfView = 45.f;
    tw.StepSeconds(2.f);
    EXPECT_FALSE(rig.canLook);
    tw.StepSeconds(0.1f);
    EXPECT_TRUE(rig.canLook);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(part->enabled());
    EXPECT_EQ(rig.mCamera->fieldOfView, 60.f);
}

TEST(RigEffects, TheGlitchFlashesForAFewTenthsOfASecond) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    auto* glitch = tw->Find("Rig/View")->GetComponent<engine::GlitchEffect>();
    room.rig->TiemBla();
    EXPECT_TRUE(glitch->enabled());
    // The flash has to end between 0.4 and 0.45 s after the call.
    tw.StepSeconds(0.4f);
    EXPECT_TRUE(glitch->enabled());
    tw.StepSeconds(0.05f);
    EXPECT_FALSE(glitch->enabled());
}

// [SECTION] Shakes

struct ShakeCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the cases capture nothing.
    void (*start)(CameraShake&);
    // Must outlast the whole shake, since the test requires it to have finished by then.
    float runFor;  // s
};

class Shakes : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(Shakes, TheEyeMarkerJittersAndEndsExactlyAtRest) {
    const ShakeCase& c = GetParam();
    PlayerTestWorld tw;
    tw.LoadGreyBox();
    engine::Object& marker = *tw->Find("Rig/View");
    // Kept away from the origin, so a shake that ended by zeroing the local position would fail.
    marker.SetLocalPosition({0.f, 0.05f, 0.1f});
    const engine::Vec3 rest = marker.localPosition();
    auto* shake = tw->Find("Rig")->GetComponent<CameraShake>();

    c.start(*shake);
    bool moved = false;
    for (float t = 0.f; t < c.runFor; t += tw.frameTime) {
        tw.Step();
        // Gathered over all frames, because by the end the marker is back at rest and shows no
        // trace of the jitter.
        moved = moved || marker.localPosition() != rest;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shake->IsRunning("CameraShake"));
    EXPECT_EQ(marker.localPosition(), rest);
}

INSTANTIATE_TEST_SUITE_P(
    Rig, Shakes,
    ::testing::Values(ShakeCase{"ShortNormalShake", [](CameraShake& s) { s.ShakeCaller(1.f, 0.05f); }, 0.3f},
                      ShakeCase{"StrongShakeOfABlow", [](CameraShake& s) { s.ShakeJump(); }, 2.8f},
                      ShakeCase{"StrongShakeDuringANormalOne",
                                [](CameraShake& s) {
                                    // The strong shake starts before the normal one has finished.
                                    // The marker must still end where it was before either, not at
                                    // some jittered point taken as a new rest position.
                                    s.ShakeCaller(1.f, 1.f);
                                    s.ShakeJump();
                                },
                                2.8f}),
    CaseName<ShakeCase>);

TEST(RigShake, StoppingLeavesTheMarkerWhereItIs) {
    PlayerTestWorld tw;
    tw.LoadGreyBox();
    engine::Object& marker = *tw->Find("Rig/View");
    auto* shake = tw->Find("Rig")->GetComponent<CameraShake>();
    shake->ShakeJump();
    tw.Step(5);
    const engine::Vec3 where = marker.localPosition();
    // A shake that runs out returns the marker to rest, but a stopped one does not: five more
    // frames may neither bring it back nor jitter it further.
    shake->DetenSahke();
    tw.Step(5);
    EXPECT_EQ(marker.localPosition(), where);
}

// [SECTION] Menu glide

TEST(MenuGlide, TheCameraGlidesTowardTheViewThenSnapsOntoItsFinalView) {
    PlayerTestWorld tw;
    tw.data().LoadScene("MenuCamera");
    tw.Step();
    engine::Object& camera = *tw->Find("MenuCamera");
    const engine::Object& play = *tw->Find("Views/Play");
    EXPECT_EQ(camera.Position(), play.Position());

    camera.GetComponent<LerpCamera>()->LerpToSettings();
    // Being near the midpoint after 0.25 s fits a glide of about half a second.
    tw.StepSeconds(0.25f);
    const engine::Vec3 halfway = glm::mix(play.Position(), tw->Find("Views/Settings")->Position(), 0.5f);
    EXPECT_LT(glm::distance(camera.Position(), halfway), 0.15f);

    // By 0.55 s the glide is over, and the camera stands exactly on SettingsClose, a separate
    // object from the Settings view it was heading for.
    tw.StepSeconds(0.3f);
    const engine::Object& close = *tw->Find("Views/SettingsClose");
    EXPECT_EQ(camera.Position(), close.Position());
    EXPECT_EQ(camera.Rotation(), close.Rotation());
}

TEST(MenuGlide, ANewGlideReplacesTheOneRunning) {
    PlayerTestWorld tw;
    tw.data().LoadScene("MenuCamera");
    tw.Step();
    auto* glide = tw->Find("MenuCamera")->GetComponent<LerpCamera>();
    glide->LerpToSettings();
    // Short of the first glide's end, so the second call interrupts it in mid-course and its own
    // close view must be the final place.
    tw.StepSeconds(0.2f);
    glide->LerpToMision();
    tw.StepSeconds(1.f);
    EXPECT_EQ(tw->Find("MenuCamera")->Position(), tw->Find("Views/MissionClose")->Position());
}

// [SECTION] Cinematic glue

TEST(CinematicGlue, CameraTracksAreBoundToTheRigAndSubtitlesCountUp) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // Added before the intro is loaded, so the view already carries the component whenever
    // AssignCam does its binding.
    tw->Find("Rig/View")->AddComponent<engine::CameraBlend>();
    tw.LoadSceneText(R"({"objects": [{"name": "Intro", "components": [
        {"type": "Director", "fields": {"asset": "cinematics/Intro"}},
        {"type": "AssignCam"}]}]})");
    tw.StepSeconds(0.15f);
    auto* director = tw->Find("Intro")->GetComponent<engine::Director>();
    EXPECT_EQ(director->GetBinding("Camera Track"), tw->Find("Rig/View"));
    EXPECT_EQ(director->GetBinding("Props"), nullptr);

    auto* glue = tw->Find("Intro")->GetComponent<AssignCam>();
    // Two game-over calls go from endqm71 to endqm72, yet the intro line that follows still ends
    // in 0, so the two sequences are counted separately.
    glue->FraseGameOver();
    glue->FraseGameOver();
    glue->FrasesIntro();
    glue->FinVideo();
    EXPECT_EQ(tw.links().Count("SacaTexto(Cutscene/endqm71)"), 1);
    EXPECT_EQ(tw.links().Count("SacaTexto(Cutscene/endqm72)"), 1);
    EXPECT_EQ(tw.links().Count("SacaTexto(Cutscene/introQM0)"), 1);
    EXPECT_EQ(tw.links().Count("ComunFinCinematic"), 1);
    (void)room;
}

}  // namespace
}  // namespace umbravox
