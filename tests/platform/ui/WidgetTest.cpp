// Buttons, toggles, sliders, scroll lists, images, labels and opacity groups: values, clamping and the
// events they raise.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// The scene's own calls and the listeners added in code are kept apart: the first run before the
// second, and removing listeners leaves them alone.
TEST_F(UiTest, AButtonRunsItsSceneCallsFirstThenItsListenersInOrder) {
    Load(CanvasObject("Menu", 0,
                      Widget("Go", 0, 0, 200, 100,
                             R"({"type": "Button", "fields": {"onClick": [
                                   {"target": "/Menu/Go", "component": "UiTarget", "op": "Add", "arg": 1},
                                   {"target": "/Menu/Go", "component": "UiTarget", "op": "Mark", "arg": "second"}]}},
                                 {"type": "UiTarget"})")));
    auto* button = Get("Menu/Go").GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    Ref<Object> missing;
    missing.SetFieldName("door");
    button->AddListener([] { UiLog().push_back("listener:1"); });
    // The reference is never assigned, so this listener raises an error when the button is
    // pressed. It sits between two that log, to show that the third still runs.
    button->AddListener([&] { missing->SetActive(true); });
    const int third = button->AddListener([] { UiLog().push_back("listener:3"); });
    // Announced before the tap, because the tap is what raises the error.
    tw.ExpectError("'door' is not assigned");
    Tap(0, {100, 50}, {100, 50});
    EXPECT_EQ(TakeLog(), (Log{"target:add1", "target:second", "listener:1", "listener:3"}));

    button->RemoveListener(third);
    button->interactable = false;
    // Both ways in are tried, a call from code and a tap, and interactable has to stop each of
    // them.
    button->Press();
    Tap(0, {100, 50}, {100, 50});
    EXPECT_TRUE(TakeLog().empty()) << "a non-interactable button does not click";
    button->interactable = true;
    // This also drops the failing listener, so the next press raises no second error.
    button->RemoveAllListeners();
    button->Press();
    EXPECT_EQ(TakeLog(), (Log{"target:add1", "target:second"})) << "run-time listeners go, scene calls stay";
}

TEST_F(UiTest, AToggleNotifiesOnlyRealChangesUnlessToldToStaySilent) {
    Load(CanvasObject("Menu", 0,
                      Widget("Fog", 0, 0, 100, 100,
                             R"({"type": "Toggle", "fields": {"isOn": true, "graphic": "/Menu/Fog/Check",
                                   "onValueChanged": [{"target": "/Menu/Fog", "component": "UiTarget",
                                                       "op": "Mark", "arg": "changed"}]}},
                                 {"type": "UiTarget"})",
                             Widget("Check", 0, 0, 50, 50, R"({"type": "Image"})"))));
    auto* toggle = Get("Menu/Fog").GetComponent<Toggle>();
    auto* check = Get("Menu/Fog/Check").GetComponent<Image>();
    std::vector<bool> heard;
    toggle->AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());

    // From on, this call changes nothing and is not heard. The silent call turns the toggle off
    // unheard but still hides the check mark. The tap turns it on and the last call turns it off,
    // which gives the two notices, true and then false.
    toggle->SetIsOn(true);  // no change
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    // The point lies above the 50 x 50 check mark, so the tap lands on the toggle itself.
    Tap(0, {20, 80}, {20, 80});  // on again, by a click
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The scene call passes its fixed argument and not the new state, so both entries read the
    // same.
    EXPECT_EQ(TakeLog(), (Log{"target:changed", "target:changed"}));
    toggle->interactable = false;
    Tap(0, {20, 80}, {20, 80});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiTest, ASliderKeepsItsValueInRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers round, so 3.6 gives 4, and 11 still stops at 10. With the bounds reversed, 10
    // to 2, setting 0 gives 2. NAN leaves 2, which is both the minimum and the value set just
    // before it.
    const Case cases[] = {
        {0.f, 1.f, false, 0.4f, 0.4f}, {0.f, 1.f, false, 7.f, 1.f},   {0.f, 1.f, false, -2.f, 0.f},
        {0.f, 10.f, true, 3.6f, 4.f},  {0.f, 10.f, true, 11.f, 10.f}, {10.f, 2.f, false, 0.f, 2.f},
        {2.f, 20.f, false, NAN, 2.f},
    };
    Load(CanvasObject("Menu", 0, Widget("S", 0, 0, 200, 20, R"({"type": "Slider"})")));
    auto* s = Get("Menu/S").GetComponent<Slider>();
    for (const Case& c : cases) {
        // One slider serves all the cases, so its value is reset before the bounds change, and set
        // to the new minimum after, to give each case a known start.
        s->SetValueWithoutNotify(0.f);
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.min);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
    // This warning comes from the NAN case.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "not a number"));
}

TEST_F(UiTest, ASliderRaisesChangesExceptWhenSetSilentlyAndFollowsThePointer) {
    Load(CanvasObject("Menu", 0,
                      Widget("Volume", 100, 0, 200, 20,
                             R"({"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "value": 25,
                                   "onValueChanged": [{"target": "/Menu/Volume", "component": "UiTarget",
                                                       "op": "Mark", "arg": "moved"}]}},
                                 {"type": "UiTarget"})")));
    auto* s = Get("Menu/Volume").GetComponent<Slider>();
    EXPECT_FLOAT_EQ(s->value(), 10.f) << "data is brought into range";
    std::vector<float> heard;
    s->AddListener([&](float v) { heard.push_back(v); });
    // The silent call moves the value to 3 unheard, so setting 3 again is no change. The first
    // notice is the 5.
    s->SetValueWithoutNotify(3.f);
    s->SetValue(3.f);
    s->SetValue(5.f);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    // The slider starts at x 100 and is 200 px wide: (150 - 100) / 200 = 0.25, and 0.25 of 10 is
    // 2.5. The press alone sets the value.
    input().PointerDown(0, {150, 10});  // a quarter along
    tw.Step();
    // The right end is at x 300, so 400 is held at the maximum of 10.
    input().PointerMove(0, {400, 10});  // past the end, at once: no threshold
    tw.Step();
    input().PointerUp(0, {400, 10});
    tw.Step();
    EXPECT_EQ(heard, (std::vector<float>{5.f, 2.5f, 10.f}));
    // The scene call ran as often as the listener, so neither bringing 25 down to 10 at load nor
    // the silent call ran it.
    EXPECT_EQ(TakeLog().size(), 3u);
}

TEST_F(UiTest, AScrollListClampsItsPositionAndMovesItsContent) {
    Load(CanvasObject("Win", 0,
                      Widget("List", 0, 0, 400, 300,
                             R"({"type": "ScrollRect", "fields": {"content": "/Win/List/Content"}})",
                             R"({"name": "Content", "components": [{"type": "RectTransform", "fields": {
                                   "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 900]}}]})")));
    auto* list = Get("Win/List").GetComponent<ScrollRect>();
    auto* content = Get("Win/List/Content").GetComponent<RectTransform>();
    std::vector<Vec2> heard;
    list->AddListener([&](Vec2 p) { heard.push_back(p); });
    // 1 is the top of the content and 0 the bottom, so a new list starts at the top.
    EXPECT_EQ(list->normalizedPosition(), Vec2(0.f, 1.f));
    list->SetVerticalNormalizedPosition(-3.f);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.f);
    // The content is 900 px tall in a 300 px view, which leaves 600 px to scroll. Its offset is (1
    // - position) * 600: 600 at 0 and 300 at 0.5.
    EXPECT_EQ(content->anchoredPosition(), Vec2(0.f, 600.f)) << "the bottom of the content shows";
    list->SetNormalizedPosition({5.f, 0.5f});
    // The horizontal 5 is clamped to 1 and kept as the position, even though there is no width to
    // scroll.
    EXPECT_EQ(list->normalizedPosition(), Vec2(1.f, 0.5f));
    EXPECT_EQ(content->anchoredPosition(), Vec2(0.f, 300.f)) << "no wider than the view: no sideways move";
    input().PointerDown(0, {200, 150});
    tw.Step();
    input().PointerMove(0, {200, 270});  // drag up 120 px = 0.2 of the 600 px beyond the view
    tw.Step();
    input().PointerUp(0, {200, 270});
    tw.Step();
    // The offset goes from 300 to 420, and 1 - 420 / 600 = 0.3. The full 120 px count, with
    // nothing lost to a drag threshold.
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.3f, 1e-4f);
    // The two calls and the one drag step notify once each; the press and the release add nothing.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UiTest, ImagesAndGroupsKeepTheirAmountsInRange) {
    Load(CanvasObject(
        "HUD", 0,
        Widget("Fade", 0, 0, 100, 100, R"({"type": "CanvasGroup", "fields": {"alpha": 1.8}})",
               Widget("Ring", 0, 0, 100, 100,
                      R"({"type": "Image", "fields": {"fillAmount": -0.5, "color": [1, 1, 1, 0.5]}})"))));
    auto* group = Get("HUD/Fade").GetComponent<CanvasGroup>();
    auto* ring = Get("HUD/Fade/Ring").GetComponent<Image>();
    // Limits hold for loaded data as well as for the setters: 1.8 comes in as 1, and the fill of
    // -0.5 as 0.
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.f);
    ring->SetFillAmount(0.75f);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.75f);
    ring->SetFillAmount(3.f);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.f);
    group->SetAlpha(0.4f);
    // The group's alpha multiplies that of the image beneath it: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(ring->EffectiveColor().a, 0.2f);
    group->SetAlpha(-1.f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

TEST(RichTextTest, StrippingLeavesWhatTheReaderSees) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // Known tags go whatever their case and with their values, and quad goes without a closing
    // tag. An unknown tag, a tag with no closing bracket and loose comparison signs stay as text.
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>Day</b> 2", "Day 2"},
        {"<color=#ff0000>100</color> km", "100 km"},
        {"<SIZE=40><i>big</i></size>", "big"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<b", "<b"},
        {"x<quad material=1 size=20/>y", "xy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripRichText(c.text), c.plain) << c.text;
}

TEST_F(UiTest, ALabelGivesItsPlainTextUnlessRichTextIsOff) {
    Load(CanvasObject(
        "HUD", 0, Widget("Hint", 0, 0, 100, 100, R"({"type": "Text", "fields": {"text": "<b>Go</b>"}})")));
    auto* label = Get("HUD/Hint").GetComponent<Text>();
    EXPECT_EQ(label->PlainText(), "Go");
    // The flag is a plain field read when the text is asked for, so the change shows on the next
    // call without a reload.
    label->richText = false;
    EXPECT_EQ(label->PlainText(), "<b>Go</b>");
}

}  // namespace
}  // namespace engine::testing
