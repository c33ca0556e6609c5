// The pieces that stage short scenes: the cinema bars, the forced look and the subtitles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BandasCine.h"
#include "core/CineHari.h"
#include "core/ForceLookMe.h"
#include "core/GestorCutScn.h"
#include "core/GestorFrases.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "player/CamController.h"
#include "player/TouchActions.h"
#include "tests/core/SessionFixture.h"

namespace umbravox {
namespace {

using Bars = BandasCine::eLetterBoxState;

// Bars 600 units above and below the centre; the default slide brings them to 475.
constexpr const char* kBarsScene = R"({"objects": [
  {"name": "Bars", "components": [{"type": "Canvas", "enabled": false}, {"type": "RectTransform"},
                                  {"type": "BandasCine"}],
   "children": [{"name": "TopBox", "position": [0, 600, 0], "components": [{"type": "RectTransform"}]},
                {"name": "BottomBox", "position": [0, -600, 0], "components": [{"type": "RectTransform"}]}]}]})";

class CinemaBarsTest : public ::testing::Test {
  protected:
    // tw is already built when this runs, so the engine's types are known before the game's are
    // declared, and both before the scene text names them. One frame then runs before a test makes
    // its first call.
    void SetUp() override {
        testing::DeclareGameTypes();
        tw.frameTime = 0.1f;
        tw.LoadSceneText(kBarsScene);
        tw.Step();
    }
    // This method shares its name with the enum alias above. Name lookup before :: ignores
    // functions, so Bars::IN still means the state while Bars() means the component.
    BandasCine& Bars() { return *tw->Find("Bars")->GetComponent<BandasCine>(); }
    float TopY() { return tw->Find("Bars/TopBox")->localPosition().y; }
    float BottomY() { return tw->Find("Bars/BottomBox")->localPosition().y; }
    bool Shown() {
        return tw->Find("Bars")->GetComponent<engine::Canvas>()->enabled() &&
               tw->Find("Bars/TopBox")->activeSelf();
    }

    testing::CoreWorld tw;
};

// The slide covers 125 units, from 600 to 475, in one second: five frames of 0.1 s bring the top
// bar to 600 - 62.5 = 537.5.
TEST_F(CinemaBarsTest, BarsSlideInWithinTheTransitionTimeAndOutToHidden) {
    Bars().moveInLetterBox();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Bars().currentLetterBoxState, Bars::MOVING_IN);
    tw.Step(5);  // half the slide
    EXPECT_NEAR(TopY(), 537.5f, 0.5f);
    EXPECT_NEAR(BottomY(), -537.5f, 0.5f);
    // Eleven frames make 1.1 s, one frame past the slide's end, so rounding in the summed time
    // cannot leave it unfinished.
    tw.Step(6);
    EXPECT_EQ(Bars().currentLetterBoxState, Bars::IN);
    EXPECT_FLOAT_EQ(TopY(), 475.f) << "snapped to the viewed position, not past it";
    EXPECT_FLOAT_EQ(BottomY(), -475.f);

    Bars().moveOutLetterBox();
    EXPECT_EQ(Bars().currentLetterBoxState, Bars::MOVING_OUT);
    tw.Step(11);
    EXPECT_EQ(Bars().currentLetterBoxState, Bars::OUT);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(TopY(), 600.f);
    EXPECT_FLOAT_EQ(BottomY(), -600.f);
}

TEST_F(CinemaBarsTest, SlidingOutFromHalfWayStartsAtTheViewedPositionsAndCancelHidesAtOnce) {
    Bars().moveInLetterBox();
    tw.Step(5);
    // The top bar stands near 537.5 here, yet sliding out begins from 475: the call itself puts
    // the bars at their viewed positions, before any step.
    Bars().moveOutLetterBox();
    EXPECT_FLOAT_EQ(TopY(), 475.f);
    tw.Step(3);
    Bars().cancelLetterBox();
    EXPECT_EQ(Bars().currentLetterBoxState, Bars::OUT);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(TopY(), 600.f) << "the next slide in starts from home";
    tw.Step(12);
    EXPECT_EQ(Bars().currentLetterBoxState, Bars::OUT);
}

TEST(CinemaBarsSetUpTest, AMissingBarIsReportedAndTheCallsDoNothing) {
    testing::CoreWorld tw;  // the engine's types first, then the game's
    testing::DeclareGameTypes();
    // The scene has a TopBox but no BottomBox. The expected error is announced before loading, so
    // it is in place whenever the component looks for its bars.
    tw.ExpectError("DemoLetterbox:: Could not find one of the letterbox canvas elements on object 'Bars'");
    tw.LoadSceneText(R"({"objects": [{"name": "Bars", "components": [{"type": "Canvas", "enabled": false},
        {"type": "BandasCine"}], "children": [{"name": "TopBox"}]}]})");
    tw.Step();
    auto& bars = *tw->Find("Bars")->GetComponent<BandasCine>();
    bars.moveInLetterBox();
    tw.Step(3);
    EXPECT_EQ(bars.currentLetterBoxState, Bars::OUT);
    EXPECT_FALSE(tw->Find("Bars")->GetComponent<engine::Canvas>()->enabled());
}

// The session scene with two objects to look at, 5 m ahead and to the side of the start.
class ForcedLookTest : public testing::SessionTest {
  protected:
    // This override replaces the base SetUp, so it must call it to have the journal cleared. Both
    // looks start disabled and wait for a test to start them.
    void SetUp() override {
        testing::SessionTest::SetUp();
        tw.frameTime = 0.05f;
        Load(testing::SessionSceneText([](engine::Json& objects) {
            objects.push_back(
                engine::Json::parse(R"({"name": "Cutscenes", "components": [{"type": "GestorCutScn"}]})"));
            objects.push_back(engine::Json::parse(
                R"({"name": "Radio", "position": [4, 1.6, 4], "components": [{"type": "ForceLookMe", "enabled": false}]})"));
            objects.push_back(engine::Json::parse(
                R"({"name": "Bell", "position": [-4, 1.6, 4], "components": [{"type": "ForceLookMe", "enabled": false}]})"));
        }));
        tw.StepSeconds(2.f);
    }
    GestorCutScn& Cutscenes() { return *Find("Cutscenes")->GetComponent<GestorCutScn>(); }
    ForceLookMe& Look(const char* name) { return *Find(name)->GetComponent<ForceLookMe>(); }
    // Horizontal angle between the camera's forward and the way to `name`, in degrees.
    float AngleTo(const char* name) {
        const engine::Object& cam = CamController::instance->object();
        engine::Vec3 to = Find(name)->Position() - cam.Position();
        engine::Vec3 fwd = cam.Forward();
        // Dropping the height leaves only the turn to the side. The object must not be straight
        // above or below the camera, as the flattened vector would then have no length to
        // normalize.
        to.y = fwd.y = 0.f;
        // Rounding can bring the dot product of two unit vectors just above 1, where acos gives no
        // number; the clamp keeps it in range.
        return glm::degrees(
            std::acos(glm::clamp(glm::dot(glm::normalize(to), glm::normalize(fwd)), -1.f, 1.f)));
    }
};

// The call itself takes look control away and suspends interaction, before any frame. Then the
// 0.25 s delay and the 2 s gaze run, so the look ends 2.25 s after the call; the checks at 0.2,
// 1.2 and 2.4 s fall into the delay, the gaze and the time after it.
TEST_F(ForcedLookTest, ANoiseTurnsTheViewAfterTheDelayEndsByItselfAndPlaysOncePerScene) {
    const float before = AngleTo("Radio");
    Cutscenes().CutsceneRuidoso(Find("Radio"));
    EXPECT_TRUE(Cutscenes().cutsceneHasPlayed);
    EXPECT_TRUE(Look("Radio").enabled());
    EXPECT_FALSE(CamController::instance->canLook);
    EXPECT_EQ(InteractionManagerScript::Instance->currentInteractionState,
              InteractionManagerScript::eInteractionState::SUSPENDED);

    tw.StepSeconds(0.2f);
    EXPECT_NEAR(AngleTo("Radio"), before, 0.01f) << "nothing turns during the delay";
    tw.StepSeconds(1.0f);
    EXPECT_LT(AngleTo("Radio"), 2.f) << "the focus has reached the object";
    EXPECT_TRUE(Look("Radio").enabled());

    Cutscenes().CutsceneRuidoso(Find("Bell"));
    EXPECT_FALSE(Look("Bell").enabled()) << "a second look in the same scene does nothing";

    tw.StepSeconds(1.2f);  // 2.4 s after the call: the 0.25 s delay and the 2 s gaze have run out
    EXPECT_FALSE(Look("Radio").enabled());
    EXPECT_FLOAT_EQ(Look("Radio").gazeCounter, 0.f);
    EXPECT_FALSE(CamController::instance->canLook) << "look control is given back by the caller";
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Info, "GameGestor::FinCutScene"));
}

TEST_F(ForcedLookTest, AnObjectWithoutALookIsWarnedAboutAndLeavesTheSceneUnplayed) {
    // This object has a GestorCutScn but no ForceLookMe, so the call finds no look to start and
    // leaves the flag unset.
    Cutscenes().CutsceneRuidoso(Find("Cutscenes"));
    EXPECT_FALSE(Cutscenes().cutsceneHasPlayed);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "GestorCutScn::CutsceneRuidoso"));
    // Starting a look directly takes the gaze time from the caller, here 1 s, while the delay is
    // still 0.25 s. Both counters are read before any frame, so they hold their full values.
    Cutscenes().startMyCutscene(&Look("Bell"), 1.f);
    EXPECT_TRUE(Look("Bell").enabled());
    EXPECT_FLOAT_EQ(Look("Bell").gazeCounter, 1.f);
    EXPECT_FLOAT_EQ(Look("Bell").delayCounter, 0.25f);
}

class SubtitlesTest : public testing::SessionTest {
  protected:
    void SetUp() override {
        testing::SessionTest::SetUp();
        tw.frameTime = 0.1f;
        // Start comes before the lookup below because the manager exists only once the scene is
        // loaded; the subtitle component is then added to the running scene.
        Start();
        frases = Find("Manager")->AddComponent<GestorFrases>();
        frases->category = "";
        frases->fraseSumada = "intro";
    }
    std::string Hint() { return widget::Text(Panel().pistas); }
    std::string Dialogue() { return widget::Text(Manager().myTouchHud->pistas2); }

    GestorFrases* frases = nullptr;
};

// Both lines draw on one counter: the prefix gives intro1 on the hint line, then intro2 on the
// dialogue line. After the reset the next key is intro1 again.
TEST_F(SubtitlesTest, NumberedKeysFollowOneAnotherOnEitherLineAndResetStartsAgain) {
    frases->TMLFrase();
    EXPECT_EQ(Hint(), "Find the engine");
    frases->TMLFraseBaja();
    EXPECT_EQ(Dialogue(), "intro2") << "a key with no text shows as itself";
    EXPECT_TRUE(Manager().myTouchHud->fondoHari->activeSelf());
    EXPECT_EQ(Hint(), "Find the engine") << "the dialogue line leaves the hint line alone";
    frases->ResetFrase();
    frases->TMLFrase();
    EXPECT_EQ(frases->fraseEnd1, 1);
    EXPECT_EQ(Hint(), "Find the engine");
}

constexpr const char* kDialogueScene = R"({"objects": [
  {"name": "Dialogue", "components": [{"type": "CineHari", "fields": {
      "frase": "/Dialogue/Danee/frase", "fraseHari": "/Dialogue/Hari/fraseHari", "animHari": "/Dialogue/Hari",
      "aSource": "/Dialogue", "danel": "danel", "parteDanee": "/Dialogue/Danee", "parteHari": "/Dialogue/Hari",
      "textFin": "/Dialogue/Fin"}},
                                     {"type": "AudioSource", "fields": {"playOnAwake": false}}],
   "children": [
     {"name": "Danee", "active": false, "children": [{"name": "frase", "components": [{"type": "Text"}]}]},
     {"name": "Hari", "active": false, "components": [{"type": "Animator"}],
      "children": [{"name": "fraseHari", "components": [{"type": "Text"}]}]},
     {"name": "Fin", "active": false}]}]})";

TEST(ClosingDialogueTest, TheTwoVoicesTakeTurnsOnTheirTimesAndTheClosingTextEndsIt) {
    // Only one text is stored in this world, so the other lines show as their keys, which tells
    // the looks which line is up.
    testing::CoreWorld tw{{{"Cutscene/vagon7cut1", "Who is there?"}}};
    testing::DeclareGameTypes();
    tw.frameTime = 0.1f;
    tw.LoadSceneText(kDialogueScene);
    tw.Step();
    auto& dialogue = *tw->Find("Dialogue")->GetComponent<CineHari>();
    dialogue.SacaFrases();
    EXPECT_EQ(widget::Text(dialogue.frase), "Cutscene/vagon6st10");
    dialogue.AnimaCambiaSprite();

    struct Look {
        double at;  // s after the dialogue started
        const char* first;
        const char* second;
        bool firstPanel, secondPanel, closing;
    };
    // The voices hand over by emptying the other's text: at 15.5 the second panel is open while
    // the first line stays, and at 18.5 the first text is empty and the second speaks. At the end
    // both panels are hidden, but the last text stays in the second one.
    const std::vector<Look> looks = {
        {1.0, "", "", false, false, false},
        {5.5, "Who is there?", "", true, false, false},
        {10.5, "Cutscene/vagon7Prev2", "", true, false, false},
        {15.5, "Cutscene/vagon7Prev2", "", true, true, false},
        {18.5, "", "Cutscene/vagon7Prev3", true, true, false},
        {30.5, "Cutscene/vagon7Prev4", "", true, true, false},
        {38.5, "", "Cutscene/vagon7Prev5", true, true, false},
        {50.5, "Cutscene/vagon7Prev7", "", true, true, false},
        {58.5, "", "Cutscene/vagon7Prev8", true, true, false},
        {70.5, "", "Cutscene/vagon7Prev8", false, false, true},
    };
    // No frame has run since AnimaCambiaSprite, so this is the moment the dialogue started.
    // RunUntil takes world time, which the step after loading has already moved on, so the looks
    // are offset by it.
    const double start = tw->time().time;
    for (const Look& look : looks) {
        SCOPED_TRACE(look.at);
        tw.RunUntil(start + look.at);
        EXPECT_EQ(widget::Text(dialogue.frase), look.first);
        EXPECT_EQ(widget::Text(dialogue.fraseHari), look.second);
        EXPECT_EQ(dialogue.parteDanee->activeSelf(), look.firstPanel);
        EXPECT_EQ(dialogue.parteHari->activeSelf(), look.secondPanel);
        EXPECT_EQ(dialogue.textFin->activeSelf(), look.closing);
    }
}

}  // namespace
}  // namespace umbravox
