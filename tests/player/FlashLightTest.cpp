// The flashlight on the camera rig and its HUD button: switching by tap and by key, what a press does with
// no battery or where it may not be used, and the battery count on the button and in the stored preferences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/FlashLight.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::PlayerTestWorld;

// A HUD touch panel with the flashlight button (its cool-down fill and battery label as children, the label's
// holder hidden) and a rig carrying the flashlight, its light a hidden child.
constexpr const char* kScene = R"({"objects": [
  {"name": "HUD", "components": [
     {"type": "Canvas"}, {"type": "RectTransform"},
     {"type": "TouchActions", "fields": {"btnImageFlashLight": "/HUD/Flash", "flashGreyCoutdown": "/HUD/Flash/Cool",
                                         "txtBatery": "/HUD/Flash/Count/Label"}}],
   "children": [
     {"name": "Flash", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
      "children": [{"name": "Cool", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Count", "active": false, "children": [
                     {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]},
  {"name": "Rig", "components": [
     {"type": "FlashLight", "fields": {"obFlash": "/Rig/Light", "videoLanter": "video", "lanterBatery": "battery"}}],
   "children": [{"name": "Light", "active": false, "components": [{"type": "Light"}]}]}
]})";

// Every test starts with the set-up done, the flashlight off, ten batteries in hand and an empty
// call list, so the expected call lists hold only what the test itself causes.
class FlashLightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tw.LoadSceneText(kScene);
        // The HUD link is set before any time runs; until then HudObject() would answer null
        // during the set-up.
        tw.links().hud = tw->Find("HUD");
        // The observer is in place before the set-up and prefWrites is not cleared after it, so a
        // test that compares the whole list also shows that the set-up writes no preference. A
        // save is noted as "save " because its key is empty.
        tw.prefs().SetObserver([this](std::string_view what, std::string_view key, const std::string&) {
            prefWrites.push_back(std::string(what) + " " + std::string(key));
        });
        tw.RunFor(0.3);  // past the set-up
        tw.links().calls.clear();
    }
    [[nodiscard]] FlashLight& Flash() { return *tw->Find("Rig")->GetComponent<FlashLight>(); }
    [[nodiscard]] bool Shining() { return tw->Find("Rig/Light")->activeSelf(); }
    [[nodiscard]] engine::Image& Icon() { return *tw->Find("HUD/Flash")->GetComponent<engine::Image>(); }
    [[nodiscard]] std::string Count() {
        return tw->Find("HUD/Flash/Count/Label")->GetComponent<engine::Text>()->text;
    }
    // Presses the button directly, with no pointer event, then runs one frame so that anything
    // deferred to the update has happened before the test looks.
    void Tap() {
        tw->Find("HUD/Flash")->GetComponent<engine::Button>()->Press();
        tw.Step();
    }
    // Takes two frames, one with the key down and one with it up, so that a following Key() is a
    // new press and not a continued hold.
    void Key() {
        tw->GetSystem<engine::InputSystem>()->SetKey("F", true);
        tw.Step();
        tw->GetSystem<engine::InputSystem>()->SetKey("F", false);
        tw.Step();
    }

    PlayerTestWorld tw;
    std::vector<std::string> prefWrites;  // "<what> <key>" of every preference write
};

// Both ways of switching share one state: the tap turns the light on and the key turns the same
// light off. Each switch clicks first and then tells the robot, blind = false when the light comes
// on and true when it goes off.
TEST_F(FlashLightTest, TapAndKeySwitchItOnAndOffAndTheRobotSeesOnlyWhileItShines) {
    Tap();
    EXPECT_TRUE(Flash().linterOn);
    EXPECT_TRUE(Shining());
    Key();
    EXPECT_FALSE(Flash().linterOn);
    EXPECT_FALSE(Shining());
    EXPECT_EQ(tw.links().Names(), (std::vector<std::string>{"SoundSonido(flashlight)", "CyborgCiego(false)",
                                                            "SoundSonido(flashlight)", "CyborgCiego(true)"}));
    EXPECT_EQ(Flash().qtBatery, 10) << "switching spends no battery";
}

// The fixture has already run the set-up once. If the second one added another listener to the
// button, a single tap would switch on and straight off again, and linterOn would end false.
TEST_F(FlashLightTest, ASecondSetUpDoesNotMakeOneTapSwitchTwice) {
    Flash().SetUp();
    Tap();
    EXPECT_TRUE(Flash().linterOn);
}

// Uses a second world because the fixture's own is already past the set-up; this one gets a single
// step before the key goes down.
TEST_F(FlashLightTest, TheKeyDoesNothingBeforeTheSetUpNorWithoutTheFlashlight) {
    PlayerTestWorld fresh;
    fresh.LoadSceneText(kScene);
    fresh.links().hud = fresh->Find("HUD");
    fresh.Step();
    fresh->GetSystem<engine::InputSystem>()->SetKey("f", true);
    fresh.Step();
    EXPECT_FALSE(fresh->Find("Rig")->GetComponent<FlashLight>()->linterOn) << "before the set-up";

    Flash().tengoFlashLight = false;
    Key();
    EXPECT_FALSE(Flash().linterOn);
    // Without the flashlight there is not even a click, unlike the refused presses below, which do
    // click.
    EXPECT_EQ(tw.links().calls.size(), 0u);
}

// One reason for refusing a press: the state that causes it and the call that must follow the
// click.
struct RefusedPress {
    const char* name;
    bool puedeUsarla;
    int qtBatery;
    const char* answer;  // the call after the click sound
};

class RefusedPressTest : public FlashLightTest, public ::testing::WithParamInterface<RefusedPress> {};

TEST_P(RefusedPressTest, EveryPressClicksAndAnswersButTheLightStaysAsItWas) {
    const RefusedPress& c = GetParam();
    // The light goes on while use is still allowed, since the refusing state set below would block
    // this tap too.
    Tap();  // on
    tw.links().calls.clear();
    Flash().puedeUsarla = c.puedeUsarla;
    Flash().qtBatery = c.qtBatery;
    Tap();
    Key();
    EXPECT_TRUE(Flash().linterOn);
    EXPECT_TRUE(Shining());
    // The exact list matters because two presses are made: if both wrongly switched the light, it
    // would end on again and the checks above would pass, but CyborgCiego calls would appear here.
    EXPECT_EQ(tw.links().Names(), (std::vector<std::string>{"SoundSonido(flashlight)", c.answer,
                                                            "SoundSonido(flashlight)", c.answer}));
}

// The last row meets both reasons at once and still expects the hint, which fixes the order of the
// checks: the place first, the battery second. The name of each row becomes the suffix of its
// test.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedPressTest,
    ::testing::Values(RefusedPress{"NotHere", false, 10, "SacaTexto(Hint/isNot)"},
                      RefusedPress{"NoBattery", true, 0, "PideVideoRew(6)"},
                      RefusedPress{"NotHereBeatsNoBattery", false, 0, "SacaTexto(Hint/isNot)"}),
    [](const ::testing::TestParamInfo<RefusedPress>& param) { return std::string(param.param.name); });

// The count goes from 10 to 11. The label's holder starts hidden in the scene, so finding it
// active shows that the pick-up revealed it. The value must be set before the save, or the save
// would store the old count.
TEST_F(FlashLightTest, PickedUpBatteriesShowOnTheButtonAndAreStoredAndSavedAtOnce) {
    Icon().SetFillAmount(0.3f);
    Flash().PickBatery();
    tw.Step();
    EXPECT_EQ(Flash().qtBatery, 11);
    EXPECT_EQ(Count(), "11");
    EXPECT_TRUE(tw->Find("HUD/Flash/Count")->activeSelf());
    EXPECT_EQ(Icon().sprite, "battery");
    EXPECT_EQ(tw.prefs().GetInt("qtBatery"), 11);
    EXPECT_EQ(prefWrites, (std::vector<std::string>{"set qtBatery", "save "}));
}

// Despite its name, OnlyIncreaseBatery takes a battery away: 2, then 1, then 0. The third call
// finds 0 and must neither go negative nor write a preference, which is why the recorded writes
// are cleared just before it.
TEST_F(FlashLightTest, ADeviceSpendsOneBatteryAtATimeAndNothingOnceNoneIsLeft) {
    Flash().qtBatery = 2;
    Icon().SetFillAmount(0.3f);
    Flash().OnlyIncreaseBatery();
    Flash().OnlyIncreaseBatery();
    EXPECT_EQ(Flash().qtBatery, 0);
    EXPECT_EQ(Count(), "0");
    EXPECT_FLOAT_EQ(Icon().fillAmount(), 1.f);
    EXPECT_EQ(tw.prefs().GetInt("qtBatery"), 0);
    prefWrites.clear();
    Flash().OnlyIncreaseBatery();
    EXPECT_EQ(Flash().qtBatery, 0);
    EXPECT_TRUE(prefWrites.empty()) << "nothing stored at 0";
}

// TengoBateria clears linterOn without touching the light, so flag and light disagree for a while.
// The next tap sees "off" and sets the flag, leaving the light lit; only the tap after that puts
// it out.
TEST_F(FlashLightTest, ABatteryGivenWhileShiningMarksItOffSoTheNextPressOnlyMarksItOnAgain) {
    Tap();
    Flash().TengoBateria();
    EXPECT_FALSE(Flash().linterOn);
    EXPECT_TRUE(Shining()) << "the light is left as it was";
    EXPECT_EQ(Flash().qtBatery, 11);
    Tap();
    EXPECT_TRUE(Flash().linterOn);
    EXPECT_TRUE(Shining());
    Tap();
    EXPECT_FALSE(Shining());
}

// ApagaFlash puts out the light without the click and without CyborgCiego(true), the two calls an
// ordinary switch-off makes.
TEST_F(FlashLightTest, AtDeathTheLightGoesOffAndTheRobotIsLeftAlone) {
    Tap();
    tw.links().calls.clear();
    Flash().ApagaFlash();
    EXPECT_FALSE(Flash().linterOn);
    EXPECT_FALSE(Shining());
    EXPECT_TRUE(tw.links().calls.empty());
}

// Count, ownership and icon are first set to the opposite of what is expected, and the scene
// starts with the cool-down and the label's holder hidden, so each check sees a real change.
TEST_F(FlashLightTest, TakingTheFlashlightFillsTheCountAndShowsTheCoolDownAndTheLabel) {
    Flash().qtBatery = 0;
    Flash().tengoFlashLight = false;
    Icon().SetEnabled(false);
    Flash().CogeFlashLight();
    EXPECT_EQ(Flash().qtBatery, 10);
    EXPECT_TRUE(Flash().tengoFlashLight);
    EXPECT_TRUE(tw->Find("HUD/Flash/Cool")->activeSelf());
    EXPECT_TRUE(tw->Find("HUD/Flash/Count")->activeSelf());
    EXPECT_TRUE(Icon().enabled());
    // Changes the icon to the sprite named in videoLanter, as a pick-up changes it to the one in
    // lanterBatery.
    Flash().NoBateria();
    EXPECT_EQ(Icon().sprite, "video");
}

}  // namespace
}  // namespace umbravox
