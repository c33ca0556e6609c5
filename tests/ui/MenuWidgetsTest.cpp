// The menus' own widgets: buttons that click only when highlighted, toggles, the sliding panel and the
// busy spinner.

#include <gtest/gtest.h>

#include <string>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"
#include "ui/MenuToggle.h"
#include "ui/OrvMenuButton.h"
#include "ui/PanelMove.h"
#include "ui/UISpinner.h"

namespace umbravox::testing {
namespace {

// A row of three buttons; a click on "A" disables "Target", so a click is seen on it.
constexpr const char* kRow = R"({"objects": [
  {"name": "Row", "children": [
    {"name": "A", "components": [{"type": "Image"}, {"type": "OrvMenuButton", "fields": {"OnClickEvent": [
      {"target": "/Target", "component": "OrvMenuButton", "op": "disableButton"}]}}]},
    {"name": "B", "components": [{"type": "Image"}, {"type": "OrvMenuButton"}]},
    {"name": "Switch", "components": [{"type": "Image"}, {"type": "MenuToggle", "fields": {
       "toggleOnImage": "on", "toggleOffImage": "off",
       "ToggleOnEvent": [{"target": "/Target", "component": "OrvMenuButton", "op": "disableButton"}],
       "ToggleOffEvent": [{"target": "/Target", "component": "OrvMenuButton", "op": "enableButton"}]}}],
     "children": [{"name": "ToggleIcon", "components": [{"type": "Image"}]}]}]},
  {"name": "Target", "components": [{"type": "Image"}, {"type": "OrvMenuButton"}]},
  {"name": "Spinner", "components": [{"type": "UISpinner"}]}
]})";

// Each test gets the scene in kRow anew and plays the pointer's part by calling the widgets'
// handlers directly. Clicks are observed from outside, through the events that disable or enable
// the Target button.
class MenuWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameSetup().With(EngineModule::Ui).With(EngineModule::Audio).With(GameTypes::Ui).Install(tw.world());
        tw.LoadSceneText(kRow);
        tw.Step();
    }
    // Dereferences without a check, so the path must exist and its object must carry a T.
    template <class T = OrvMenuButton>
    T& Get(const char* path) {
        return *tw->Find(path)->GetComponent<T>();
    }
    // Reads a lasting state, not a single click: once Target is disabled it stays so until
    // something enables it. That is why a test has to check its cases without a click before the
    // one with a click.
    bool Clicked() { return !Get("Target").IsInteractable(); }

    engine::testing::TestWorld tw;
    engine::PointerEventData pointer;
};

TEST_F(MenuWidgetsTest, AReleaseClicksOnlyAButtonThePointerIsOver) {
    OrvMenuButton& a = Get("Row/A");
    a.OnPointerUp(pointer);  // pressed elsewhere, released here without entering
    EXPECT_FALSE(Clicked());

    a.OnPointerEnter(pointer);
    a.OnPointerExit(pointer);  // slid off before letting go
    a.OnPointerUp(pointer);
    EXPECT_FALSE(Clicked());

    a.OnPointerEnter(pointer);
    a.OnPointerUp(pointer);
    EXPECT_TRUE(Clicked());
}

TEST_F(MenuWidgetsTest, HighlightingOneButtonOfARowUnhighlightsTheOthers) {
    Get("Row/A").OnPointerEnter(pointer);
    // A gets no OnPointerExit, so its highlight can only be taken away by B, its neighbour under
    // Row. The image colours are checked too, since the flag alone would not show that A was
    // redrawn.
    Get("Row/B").OnPointerEnter(pointer);
    EXPECT_FALSE(Get("Row/A").highlighted);
    EXPECT_TRUE(Get("Row/B").highlighted);
    EXPECT_EQ(tw->Find("Row/A")->GetComponent<engine::Image>()->color, Get("Row/A").regularColor);
    EXPECT_EQ(tw->Find("Row/B")->GetComponent<engine::Image>()->color, Get("Row/B").highlightColor);
}

TEST_F(MenuWidgetsTest, ADisabledButtonIsGreyAndCannotBeHighlighted) {
    OrvMenuButton& b = Get("Row/B");
    b.disableButton();
    b.OnPointerEnter(pointer);
    // Both ways to highlight, by pointer and by force, must be refused while the button is
    // disabled. Once it is enabled again, the same forced call works.
    b.ForceHighlight();
    EXPECT_FALSE(b.highlighted);
    EXPECT_EQ(tw->Find("Row/B")->GetComponent<engine::Image>()->color, b.disabledColor);
    b.enableButton();
    b.ForceHighlight();
    EXPECT_TRUE(b.highlighted);
}

TEST_F(MenuWidgetsTest, AToggleFlipsOnEachClickAndAForcedStateRaisesNothing) {
    auto& toggle = Get<MenuToggle>("Row/Switch");
    const auto& icon = *tw->Find("Row/Switch/ToggleIcon")->GetComponent<engine::Image>();
    toggle.OnPointerEnter(pointer);
    toggle.OnPointerUp(pointer);
    EXPECT_TRUE(toggle.toggledOn);
    EXPECT_EQ(icon.sprite, "on");
    EXPECT_TRUE(Clicked()) << "switching on raises its on event";
    // No new OnPointerEnter comes before this release, so the first click must have left the
    // toggle highlighted.
    toggle.OnPointerUp(pointer);
    EXPECT_FALSE(toggle.toggledOn);
    EXPECT_EQ(icon.sprite, "off");
    EXPECT_FALSE(Clicked()) << "switching off raises its off event";

    // Target is enabled at this point. If forcing the state on raised ToggleOnEvent, Target would
    // be disabled and Clicked() would turn true, so the last check proves that just the icon and
    // state changed.
    toggle.ForceToggleState(true);
    EXPECT_EQ(icon.sprite, "on");
    EXPECT_FALSE(Clicked());
}

TEST_F(MenuWidgetsTest, TheSpinnerTurnsOnGameTimeOnly) {
    engine::Object& spinner = *tw->Find("Spinner");
    // The starting angle is read after SetUp's step, because the spinner may have turned in that
    // frame already.
    const float start = spinner.LocalEulerAngles().z;
    // At time scale 0 a full second of stepping must leave the angle alone. At scale 1, half a
    // second at -150 degrees a second gives -75.
    tw->SetTimeScale(0.f);
    tw.StepSeconds(1.f);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, start, 1e-3f);
    tw->SetTimeScale(1.f);
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, start - 75.f, 1e-2f) << "-150 degrees a second";
}

// Uses a world of its own instead of the fixture, because the panel needs the Animation module and
// an Animator.
TEST(PanelMoveTest, ASecondPressWithinTwoSecondsMovesThePanelOnce) {
    engine::testing::TestWorld tw;
    FrameSetup().With(EngineModule::Animation).With(EngineModule::Ui).With(GameTypes::Ui).Install(tw.world());
    tw.LoadSceneText(R"({"objects": [{"name": "Panel", "components": [{"type": "Animator"},
        {"type": "PanelMove", "fields": {"mAnim": "/Panel"}}]}]})");
    tw.Step();
    auto& panel = *tw->Find("Panel")->GetComponent<PanelMove>();
    panel.Mueve();
    // Had this second press counted, bajado would have flipped back to false.
    panel.Mueve();
    EXPECT_TRUE(panel.bajado);
    // Waits just past the two seconds in which presses are ignored, so the third press is accepted
    // and turns bajado to false.
    tw.StepSeconds(2.1f);
    panel.Mueve();
    EXPECT_FALSE(panel.bajado) << "after the move, the next press moves it back";
}

}  // namespace
}  // namespace umbravox::testing
