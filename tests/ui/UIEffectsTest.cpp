// Fades of an opacity group on the frame clock.

#include "apps/setup/FrameSetup.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/TestWorld.h"
#include "ui/UIEffects.h"

namespace umbravox::testing {
namespace {

// Puts an opacity group and its fader on one panel. The world owns both components, so the two
// pointers hold only as long as tw does.
class UIEffectsTest : public ::testing::Test {
  public:
    void SetUp() override {
        FrameSetup().With(EngineModule::Ui).With(GameTypes::Ui).Install(tw.world());
        tw.world().CreateScene("Fade");
        engine::Object& panel = tw.world().CreateObject("FadeBackBlack");
        group = panel.AddComponent<engine::CanvasGroup>();
        fade = panel.AddComponent<UIEffects>();
        // One frame lets the components start before a test asks for a fade.
        tw.Step();
    }
    engine::testing::TestWorld tw;
    engine::CanvasGroup* group = nullptr;
    UIEffects* fade = nullptr;
};

TEST_F(UIEffectsTest, AFadeInReachesOpaqueAfterHalfASecondAndBlocksTouches) {
    fade->DoFadeIn();
    // The start alpha and the touch blocking are set by the call itself, before a frame has run.
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_TRUE(group->blocksRaycasts);
    tw.StepSeconds(0.25f);
    // The ramp is linear: 0.25 s of 0.5 s is half way. The tolerance leaves room for the frame
    // step, while the end value below must be exact.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    tw.StepSeconds(0.25f);
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->interactable);
}

TEST_F(UIEffectsTest, AFadeOutEndsClearAndNotInteractable) {
    fade->DoFadeOut();
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_FALSE(group->blocksRaycasts);
    tw.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_FALSE(group->interactable);
}

// Fades count scaled time. Two seconds at scale 0 add nothing, so the full half second is still
// due once the scale is back at 1.
TEST_F(UIEffectsTest, AFadeStandsStillWhileThePauseLasts) {
    tw.world().SetTimeScale(0.f);
    fade->DoFadeIn();
    tw.StepSeconds(2.f);
    EXPECT_EQ(group->alpha(), 0.f);
    tw.world().SetTimeScale(1.f);
    tw.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 1.f);
}

TEST_F(UIEffectsTest, AFadeOfNoDurationEndsAtOnce) {
    fade->DoCustomFade(0.2f, 0.8f, 0.f, false);
    EXPECT_EQ(group->alpha(), 0.8f);
    EXPECT_TRUE(group->interactable);
    // Further frames show that no leftover fade moves alpha away from its end value.
    tw.Step(3);
    EXPECT_EQ(group->alpha(), 0.8f);
}

// Out-of-range ends are clamped: -1 starts at 0 and 3 finishes at 1. Extra CreaFadeMan calls after
// the end must not push alpha past 1.
TEST_F(UIEffectsTest, AlphaStaysWithinZeroAndOne) {
    fade->DoCustomFade(-1.f, 3.f, 0.5f, true);
    EXPECT_EQ(group->alpha(), 0.f);
    tw.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 1.f);
    for (int i = 0; i < 5; ++i)
        fade->CreaFadeMan();
    EXPECT_EQ(group->alpha(), 1.f);
}

TEST_F(UIEffectsTest, TotalBlackStopsTheRunningFade) {
    fade->DoFadeOut();
    tw.StepSeconds(0.1f);
    fade->TotalBlack();
    // Long enough for the half-second fade-out to have reached 0 had it survived, so an alpha of 1
    // proves it was stopped.
    tw.StepSeconds(1.f);
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(UIEffectsTest, TheShortCustomFadeLeavesARunningFadeGoing) {
    fade->DoFadeIn();
    fade->DoCustomFade(0.f, 0.f, 0.2f);  // both run; the longer one has the last word
    EXPECT_FALSE(group->interactable);
    // The 0.2 s fade ends first and the 0.5 s one outlasts it by 0.3 s, so the final alpha and
    // interactable come from the fade-in.
    tw.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->interactable);
}

TEST_F(UIEffectsTest, AnInvisibleStartIsClearAndLetsTouchesThrough) {
    engine::Object& panel = tw.world().CreateObject("Cover");
    panel.SetActive(false);
    auto* cover = panel.AddComponent<engine::CanvasGroup>();
    // Set while the panel is inactive, because the flag is to act at the start; the fixture's own
    // panel has already started by now.
    panel.AddComponent<UIEffects>()->desactiva = true;
    panel.SetActive(true);
    tw.Step();
    EXPECT_EQ(cover->alpha(), 0.f);
    EXPECT_FALSE(cover->blocksRaycasts);
    EXPECT_FALSE(cover->interactable);
}

}  // namespace
}  // namespace umbravox::testing
