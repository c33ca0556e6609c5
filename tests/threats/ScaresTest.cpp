// The scripted scares on a bare floor: the gas vent's rhythm by difficulty, the corner figure that hides once
// and is gone, and the waking cyborg's blink and rise.

#include <gtest/gtest.h>

#include <string>

#include "ai/GestorIA.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "player/FlashLight.h"
#include "tests/core/CoreFixture.h"
#include "threats/CyborgActivate.h"
#include "threats/RandomGas.h"
#include "threats/SustoEsquina.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// GoogleTest builds a new fixture, and with it a new tw, for every test. Scenes are written as
// Json in the test, and the fixtures derived from this one load theirs through the same Load.
class ScaresTest : public ::testing::Test {
  protected:
    // Wraps the array as the "objects" of a scene and hands it over as text, so test scenes pass
    // through the text loader.
    void Load(Json objects) { tw.LoadSceneText(Json({{"objects", std::move(objects)}}).dump()); }

    // A vent puffing for `tmpOff` s, with its volume and sound on the first child.
    static Json Vent(int tmpOff) {
        // The trigger collider sits on the child Volume and not on the vent itself. Puffing looks
        // it up by that path, so the names here and there must stay the same.
        return {{"name", "Vent"},
                {"components",
                 {{{"type", "ParticleSystem"}}, {{"type", "RandomGas"}, {"fields", {{"tmpOff", tmpOff}}}}}},
                {"children",
                 {{{"name", "Volume"},
                   {"layer", 2},
                   {"components",
                    {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                     {{"type", "AudioSource"}, {"fields", {{"playOnAwake", false}}}}}}}}}};
    }
    // Takes the collider's enabled flag as the sign of a puff. There is no null check: a scene
    // with Vent/Volume must be loaded first.
    [[nodiscard]] bool Puffing() {
        return tw->Find("Vent/Volume")->GetComponent<engine::Collider>()->enabled();
    }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
};

// The component's field names run the other way round: tmpOff is how long the vent puffs, and
// tmpOn, compared with offTime, is how long it rests.
struct VentCase {
    int difficulty;
    float offTime;  // s of quiet between puffs
};

class GasVentTest : public ScaresTest, public ::testing::WithParamInterface<VentCase> {};

TEST_P(GasVentTest, PuffsThenRestsForTheDifficultysOffTimeAndPuffsAgain) {
    const VentCase c = GetParam();
    // Set before the scene loads, because the rest time read after the very first step must
    // already follow the difficulty.
    tw->GetSystem<engine::Preferences>()->SetInt("Dificil", c.difficulty);
    Load(Json::array({Vent(2)}));
    tw.Step();  // the cycle starts
    // Read after the step that starts the cycle, so the times below count from that start and not
    // from the loading of the scene.
    const double start = tw->time().time;
    EXPECT_FLOAT_EQ(tw->Find("Vent")->GetComponent<RandomGas>()->tmpOn, c.offTime);

    tw.RunUntil(start + 1.95);
    EXPECT_TRUE(Puffing());
    tw.RunUntil(start + 2.05);
    EXPECT_FALSE(Puffing());
    tw.RunUntil(start + 2.0 + c.offTime - 0.05);
    EXPECT_FALSE(Puffing());
    tw.RunUntil(start + 2.0 + c.offTime + 0.05);
    EXPECT_TRUE(Puffing());
    tw.RunUntil(start + 4.0 + c.offTime + 0.05);
    EXPECT_FALSE(Puffing()) << "the cycle repeats";
}

// Only the rest shrinks with the difficulty, from 1.7 s to 1.1 s; the 2 s puff is the same in all
// four cases.
INSTANTIATE_TEST_SUITE_P(ByDifficulty, GasVentTest,
                         ::testing::Values(VentCase{0, 1.7f}, VentCase{1, 1.4f}, VentCase{2, 1.2f},
                                           VentCase{3, 1.1f}));

// With both waits at zero the vent has to give up the frame after each switch; a cycle that ran on
// without waiting would never return from Step.
TEST_F(ScaresTest, AVentWithNoWaitsAlternatesEveryFrameInsteadOfHanging) {
    tw->GetSystem<engine::Preferences>()->SetInt("Dificil", 9);  // no off time outside 0..3
    Load(Json::array({Vent(0)}));
    tw.Step();
    EXPECT_FLOAT_EQ(tw->Find("Vent")->GetComponent<RandomGas>()->tmpOn, 0.f);
    // Which phase the first step leaves is not fixed here; only the change on each later step is.
    const bool first = Puffing();
    tw.Step();
    EXPECT_NE(Puffing(), first);
    tw.Step();
    EXPECT_EQ(Puffing(), first);
}

// The vent has neither particles nor the child with volume and sound. A 1 s puff and the longest
// listed rest, 1.7 s, make a cycle of 2.7 s, so 4 s takes it past a whole cycle without those
// parts.
TEST_F(ScaresTest, AVentMissingItsPartsWarnsAndStillRuns) {
    Load(Json::array(
        {{{"name", "Vent"}, {"components", {{{"type", "RandomGas"}, {"fields", {{"tmpOff", 1}}}}}}}}));
    tw.StepSeconds(4.f);
    EXPECT_TRUE(tw.log().Contains("RandomGas: 'Vent' lacks"));
}

// The figure at the origin, the player `distance` m away.
Json CornerScene(float distance, bool withAnimator) {
    // The Animator belongs to the child Figure, while SustoEsquina sits on the parent. Leaving it
    // out gives the scene for the error case.
    Json figure = {{"name", "Figure"}};
    if (withAnimator)
        figure["components"] = {
            {{"type", "Animator"}, {"fields", {{"controller", "scares/CornerFigureAnimator"}}}}};
    return Json::array(
        {{{"name", "Walker"}, {"id", "walker"}, {"position", {0, 0, distance}}},
         {{"name", "Corner"},
          {"components",
           {{{"type", "SustoEsquina"}, {"fields", {{"_desiredDis", 3.0}, {"_player", "walker"}}}}}},
          {"children", {figure}}}});
}

// The trigger distance is 3 m: 5 m leaves the figure alone and 2.5 m sets it off.
TEST_F(ScaresTest, TheCornerFigureHidesOnceWhenThePlayerComesNearAndIsGoneASecondLater) {
    Load(CornerScene(5.f, true));
    tw.StepSeconds(0.5f);
    // Points into Corner, which is removed by the end of the test, so it must not be used after
    // that.
    auto* scare = tw->Find("Corner")->GetComponent<SustoEsquina>();
    EXPECT_FALSE(scare->done) << "still too far";

    tw->Find("Walker")->SetPosition({0.f, 0.f, 2.5f});
    tw.Step();
    EXPECT_TRUE(scare->done);
    // One more step, so that the animator has entered Hide before its state is read.
    tw.Step();
    EXPECT_EQ(tw->Find("Corner/Figure")->GetComponent<engine::Animator>()->CurrentStateName(), "Hide");
    // Together with the next wait this brackets the removal: still there about 0.8 s after hiding,
    // gone by about 1.1 s.
    tw.StepSeconds(0.8f);
    EXPECT_NE(tw->Find("Corner"), nullptr);
    tw.StepSeconds(0.3f);
    EXPECT_EQ(tw->Find("Corner"), nullptr);
}

// The player stands at 1 m, well within the 3 m trigger distance, so the missing animator alone
// keeps the scare from firing.
TEST_F(ScaresTest, ACornerFigureWithoutAnAnimatorSaysSoOnceAndNeverFires) {
    tw.ExpectError("SustoEsquina: 'Corner' has no animator");
    Load(CornerScene(1.f, false));
    tw.StepSeconds(2.f);
    EXPECT_FALSE(tw->Find("Corner")->GetComponent<SustoEsquina>()->done);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "has no animator"), 1);
}

// The dormant cyborg 4 m in front of a camera, the player and his flashlight (its light off) `near` or far.
class CyborgTest : public ScaresTest {
  protected:
    // Hides the base Load, which is why the call below names ScaresTest. The tolerated errors are
    // registered before the scene is loaded, so start-up is covered too.
    void Load(bool near, float distancia = 20.f) {
        tw.TolerateError("OrvPlayer.StartPlacement");                       // no core to place the player
        tw.TolerateError("Missing reference in CyborgActivate.StopBlink");  // no cyborg enemy in this scene
        tw.TolerateError("field 'GameGestor::Instance'");                   // nor a message line
        ScaresTest::Load(
            Json::array({{{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}},
                         {{"name", "Director"}, {"components", {{{"type", "GestorIA"}}}}},
                         {{"name", "Eye"}, {"position", {0, 1, -4}}, {"components", {{{"type", "Camera"}}}}},
                         {{"name", "Player"},
                          {"position", {0, 0, near ? -3 : -30}},
                          {"components", {{{"type", "OrvPlayer"}}}}},
                         {{"name", "Flash"}, {"id", "flash"}, {"components", {{{"type", "FlashLight"}}}}},
                         {{"name", "Cyborg"},
                          {"id", "cyborg"},
                          {"position", {0, 1, 0}},
                          {"components",
                           {{{"type", "Renderer"}},
                            {{"type", "CyborgActivate"},
                             {"fields",
                              {{"skinnedMeshRenderer", "cyborg"},
                               {"playerFlash", "flash"},
                               {"distancia", distancia}}}}}}}}));
    }
    [[nodiscard]] CyborgActivate& Cyborg() { return *tw->Find("Cyborg")->GetComponent<CyborgActivate>(); }
    // Compares with the component's own emission colour, so the check holds whatever that colour
    // is.
    [[nodiscard]] bool EyesLit() {
        return tw->Find("Cyborg")->GetComponent<engine::Renderer>()->GetColor("_EmissionColor") ==
               Cyborg().materialWithEmission;
    }
    void Lamp(bool on) { tw->Find("Flash")->GetComponent<FlashLight>()->linterOn = on; }
};

// One condition is withheld at a time: first the time, at 9.5 s with the lamp on, then the lamp,
// at 11.5 s with scanning allowed.
TEST_F(CyborgTest, ItCannotWakeInTheFirstTenSecondsNorWithTheLampOff) {
    Load(true);
    Lamp(true);
    tw.StepSeconds(9.5f);
    EXPECT_TRUE(Cyborg().checkVisible) << "on screen";
    EXPECT_FALSE(Cyborg().activado) << "too early";
    // Switched off before the tenth second passes; left on, the cyborg could wake during the next
    // wait.
    Lamp(false);
    tw.StepSeconds(2.f);
    EXPECT_TRUE(Cyborg().canScan);
    EXPECT_FALSE(Cyborg().activado) << "the lamp is off";
}

struct ReachCase {
    bool near;        // the player 3 m away, else 30 m
    float distancia;  // m, its wake-up distance
};

class CyborgReachTest : public CyborgTest, public ::testing::WithParamInterface<ReachCase> {};

// The lamp is lit only at 10.5 s, when scanning is already allowed, so distance is the condition
// left to hold the cyborg back.
TEST_P(CyborgReachTest, ItCannotWakeFromBeyondItsWakeUpDistance) {
    const ReachCase c = GetParam();
    if (c.near)
        tw.ExpectError("CyborgActivate.CheckLight: field 'GameGestor::Instance'");  // its hint repeats
    Load(c.near, c.distancia);
    tw.StepSeconds(10.5f);
    Lamp(true);
    tw.StepSeconds(1.f);
    EXPECT_FALSE(Cyborg().activado);
    EXPECT_FALSE(Cyborg().isBlinking);
}

// The player is 30 m away against a reach of 20 m, then 3 m away against a reach of 2 m.
INSTANTIATE_TEST_SUITE_P(Reach, CyborgReachTest,
                         ::testing::Values(ReachCase{false, 20.f}, ReachCase{true, 2.f}));

// Counted from lighting the lamp at 10.1 s, the eyes are dark at 0.25 s, lit at 0.75 s and dark at
// 1.65 s; by 2.35 s the blinking is over and they are lit.
TEST_F(CyborgTest, ShoneAtFromNearItBlinksDarkLitDarkThenRisesWithItsEyesLit) {
    Load(true);
    tw.StepSeconds(10.1f);
    Lamp(true);
    tw.StepSeconds(0.25f);
    // Stops the test here if the cyborg did not wake, since the checks of the blink would then
    // mean nothing.
    ASSERT_TRUE(Cyborg().activado);
    EXPECT_TRUE(Cyborg().isBlinking);
    EXPECT_FALSE(EyesLit());
    tw.StepSeconds(0.5f);
    EXPECT_TRUE(EyesLit());
    tw.StepSeconds(0.9f);
    EXPECT_FALSE(EyesLit());
    EXPECT_TRUE(Cyborg().isBlinking);
    tw.StepSeconds(0.7f);
    EXPECT_FALSE(Cyborg().isBlinking) << "risen";
    EXPECT_TRUE(EyesLit());
}

}  // namespace
}  // namespace umbravox::testing
