// The EventSystem routes each pointer to the topmost widget under it, in order, for several pointers.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class RoutingTest : public UiTest {
  protected:
    // A covers x 100 to 300 and B x 500 to 700, both y 100 to 200, which leaves a gap between them
    // and empty space around them for the paths to cross.
    void LoadTwoButtons() {
        Load(CanvasObject("HUD", 0,
                          Widget("A", 100, 100, 200, 100, Probe("TapProbe", "A")) + "," +
                              Widget("B", 500, 100, 200, 100, Probe("TapProbe", "B"))));
    }
};

TEST_F(RoutingTest, EnterComesBeforeDownAndAClickNeedsTheReleaseOverThePressedWidget) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        Log expected;
    };
    // The release always goes to the widget that was pressed, even when the pointer is over B, but
    // only a release over that widget adds a click. The closing exit comes because a lifted
    // pointer no longer hovers. A press on nothing gives the widget under the release an enter and
    // an exit, without down or up.
    const Case cases[] = {
        {"released where pressed",
         {{150, 150}, {160, 140}},
         {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        {"released over another widget",
         {{150, 150}, {550, 150}},
         {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}},
        {"left and came back before the release",
         {{150, 150}, {900, 900}, {200, 120}},
         {"A:enter", "A:down", "A:exit", "A:enter", "A:up", "A:click", "A:exit"}},
        {"pressed on nothing, released on a widget", {{900, 900}, {150, 150}}, {"A:enter", "A:exit"}},
    };
    LoadTwoButtons();
    for (const Case& c : cases) {
        // Reading the log also empties it, so each case starts clean.
        TakeLog();
        input().PointerDown(0, c.path.front());
        tw.Step();
        // Covers only the points between the first and the last, so a path of two points makes no
        // move here: its last point arrives with the release. Stepping after each event lets every
        // position be routed by itself.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            input().PointerMove(0, c.path[i]);
            tw.Step();
        }
        input().PointerUp(0, c.path.back());
        tw.Step();
        EXPECT_EQ(TakeLog(), c.expected) << c.name;
    }
}

TEST_F(RoutingTest, TheMouseHoversWithoutPressing) {
    LoadTwoButtons();
    input().PointerMove(InputSystem::kMousePointer, {150, 150});
    tw.Step();
    input().PointerMove(InputSystem::kMousePointer, {550, 150});
    tw.Step();
    EXPECT_EQ(TakeLog(), (Log{"A:enter", "A:exit", "B:enter"}));
    // The mouse keeps hovering without a press, unlike a lifted touch, so B is still the hovered
    // widget after the last frame.
    EXPECT_EQ(events().HoveredBy(InputSystem::kMousePointer), &Get("HUD/B"));
}

TEST_F(RoutingTest, AWidgetThatAppearsUnderAStillPointerIsEntered) {
    LoadTwoButtons();
    input().PointerDown(0, {150, 150});
    tw.Step();
    // Deactivating the widget ends the hover without a call. When it returns, the pointer has not
    // moved, so the second enter must come from checking what lies under it in each frame, not
    // from input. The press is not repeated.
    Get("HUD/A").SetActive(false);
    tw.Step();
    Get("HUD/A").SetActive(true);
    tw.Step();
    EXPECT_EQ(TakeLog(), (Log{"A:enter", "A:down", "A:enter"})) << "an inactive widget hears no exit";
}

TEST_F(RoutingTest, TheTopmostWidgetTakesThePointer) {
    // "Front" comes first in the hierarchy but is drawn above by its sorting order; inside a canvas, later
    // siblings are drawn above earlier ones; a nested canvas without override sorts with its parent.
    Load(CanvasObject("Front", 5, Widget("Popup", 300, 300, 200, 200, Probe("TapProbe", "Popup"))) + "," +
         CanvasObject("Back", 0,
                      Widget("Low", 0, 0, 400, 400, Probe("TapProbe", "Low")) + "," +
                          Widget("High", 100, 100, 100, 100, Probe("TapProbe", "High")) + "," +
                          Widget("Nested", 350, 350, 100, 100,
                                 R"({"type": "Canvas", "fields": {"sortingOrder": 99}}, )" +
                                     Probe("TapProbe", "Nested"))));
    struct Case {
        Vec2 point;
        const char* expected;  // nullptr: nothing
    };
    // The points (320, 320) and (380, 380) lie on Low too, and the latter also on Nested, yet
    // Popup wins there because its canvas has order 5 against 0. Nested's own order of 99 has no
    // effect while it does not override sorting.
    const Case cases[] = {{{50, 50}, "Low"},     {{150, 150}, "High"},  {{320, 320}, "Popup"},
                          {{380, 380}, "Popup"}, {{450, 450}, "Popup"}, {{1000, 1000}, nullptr}};
    for (const Case& c : cases) {
        Object* hit = events().Raycast(c.point);
        EXPECT_EQ(hit != nullptr ? hit->name() : "(none)", c.expected != nullptr ? c.expected : "(none)")
            << c.point.x << ", " << c.point.y;
    }
    // With the override on, Nested's 99 beats Popup's 5. All three widgets under the point,
    // Nested, Popup and Low, are still reported by RaycastAll.
    Get("Back/Nested").GetComponent<Canvas>()->overrideSorting = true;
    EXPECT_EQ(events().Raycast({380, 380}), &Get("Back/Nested"));
    EXPECT_EQ(events().RaycastAll({380, 380}).size(), 3u);
}

TEST_F(RoutingTest, OpacityGroupsBlockOrLetThePointerThrough) {
    struct Case {
        const char* name;
        const char* group;  // fields of the cover's group
        Log expected;
    };
    // The cover is the later sibling, so it lies above Under, and its group decides for the Veil
    // and the Tab inside it. Turning off interactable still shields Under, and the tap is lost;
    // turning off blocksRaycasts takes the whole cover out of the search.
    const Case cases[] = {
        {"an interactable cover takes the tap",
         R"({"interactable": true})",
         {"Cover:enter", "Cover:down", "Cover:up", "Cover:click", "Cover:exit"}},
        {"a non-interactable cover blocks and hears nothing", R"({"interactable": false})", {}},
        {"a cover that does not block lets the tap through",
         R"({"blocksRaycasts": false})",
         {"Under:enter", "Under:down", "Under:up", "Under:click", "Under:exit"}},
    };
    for (const Case& c : cases) {
        Load(CanvasObject("Screen" + std::string(c.name), 0,
                          Widget("Under", 0, 0, 400, 400, Probe("TapProbe", "Under")) + "," +
                              Widget("Cover", 0, 0, 400, 400,
                                     std::string(R"({"type": "CanvasGroup", "fields": )") + c.group + "}",
                                     Widget("Veil", 0, 0, 400, 400, R"({"type": "Image"})", "") + "," +
                                         Widget("Tab", 0, 0, 400, 400, Probe("TapProbe", "Cover")))));
        TakeLog();
        Tap(0, {200, 200}, {200, 200});
        EXPECT_EQ(TakeLog(), c.expected) << c.name;
        // Removed at once, so that this case's screen cannot lie over or under the next one and
        // take its tap.
        tw->DestroyImmediate(tw->Find("Screen" + std::string(c.name)));
    }
}

TEST_F(RoutingTest, ADisabledCanvasHidesItsWidgetsButNotThoseOfANestedCanvas) {
    Load(CanvasObject("HUD", 0,
                      Widget("Plain", 0, 0, 100, 100, R"({"type": "Image"})") + "," +
                          Widget("Touch", 200, 0, 100, 100, R"({"type": "Canvas"}, {"type": "Image"})")));
    // This disables the canvas component and leaves the object active. Plain is drawn by that
    // canvas and vanishes for pointers and drawing alike, while Touch has a canvas of its own and
    // keeps working.
    Get("HUD").GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(events().Raycast({50, 50}), nullptr);
    EXPECT_EQ(events().Raycast({250, 50}), &Get("HUD/Touch"));
    EXPECT_FALSE(Get("HUD/Plain").GetComponent<Image>()->IsDrawn());
    EXPECT_TRUE(Get("HUD/Touch").GetComponent<Image>()->IsDrawn());
}

TEST_F(RoutingTest, TwoPointersDragTwoWidgetsAtOnce) {
    Load(CanvasObject("HUD", 0,
                      Widget("Stick", 0, 0, 400, 400, Probe("DragProbe", "Stick")) + "," +
                          Widget("Look", 1000, 0, 900, 1000, Probe("DragProbe", "Look"))));
    input().PointerDown(0, {200, 200});
    input().PointerDown(1, {1400, 500});
    tw.Step();
    // Pointer 1 is moved first here and second in the next frame. The expected log follows that
    // order, so events are handled as they came in, not sorted by pointer.
    input().PointerMove(1, {1420, 500});
    input().PointerMove(0, {200, 230});
    tw.Step();
    input().PointerMove(0, {200, 260});
    input().PointerMove(1, {1440, 480});
    tw.Step();
    input().PointerUp(0, {200, 260});
    input().PointerUp(1, {1440, 480});
    tw.Step();
    EXPECT_EQ(TakeLog(), (Log{"Look:begin#1", "Look:drag#1", "Stick:begin#0", "Stick:drag#0", "Stick:drag#0",
                              "Look:drag#1", "Stick:end#0", "Look:end#1"}));
    // The travel counts from the press, including the part that crossed the threshold: 30 + 30 px
    // up for pointer 0, and (1440, 480) - (1400, 500) = (40, -20) for pointer 1.
    EXPECT_EQ(Get("HUD/Stick").GetComponent<DragProbe>()->travelled, Vec2(0, 60));
    EXPECT_EQ(Get("HUD/Look").GetComponent<DragProbe>()->travelled, Vec2(40, -20));
}

TEST_F(RoutingTest, ADragBeginsOnlyPastTheThresholdAndTakesThePressFromAButtonInside) {
    Load(CanvasObject("HUD", 0,
                      Widget("List", 0, 0, 400, 800, Probe("DragProbe", "List"),
                             Widget("Item", 0, 0, 400, 100, Probe("TapProbe", "Item")))));
    input().PointerDown(0, {100, 50});
    tw.Step();
    input().PointerMove(0, {100, 56});  // under 10 px: still a tap
    tw.Step();
    EXPECT_EQ(TakeLog(), (Log{"Item:enter", "Item:down"}));
    // Now 30 px from the press, past the threshold. Item gets its up before List begins the drag,
    // and no click follows. Its exit waits for the release, as y = 80 is still inside its height
    // of 100.
    input().PointerMove(0, {100, 80});
    tw.Step();
    input().PointerUp(0, {100, 80});
    tw.Step();
    EXPECT_EQ(TakeLog(), (Log{"Item:up", "List:begin#0", "List:drag#0", "List:end#0", "Item:exit"}));
}

TEST_F(RoutingTest, APressSelectsItsWidgetAndTheSubmitButtonPressesTheSelection) {
    Load(CanvasObject(
        "Menu", 0,
        Widget("Play", 0, 0, 200, 100,
               R"({"type": "Button", "fields": {"onClick": [
                                   {"target": "/Menu/Play", "component": "UiTarget", "op": "Mark", "arg": "play"}]}},
                                 {"type": "UiTarget"})") +
            "," +
            Widget("Quit", 300, 0, 200, 100, R"({"type": "Button", "fields": {"interactable": false}})")));
    Tap(0, {100, 50}, {100, 50});
    EXPECT_EQ(events().currentSelected(), &Get("Menu/Play"));
    EXPECT_TRUE(Get("Menu/Play").GetComponent<Button>()->hasSelection());
    input().SetButton("Submit", true);
    tw.Step();
    // One mark comes from the click of the tap and the other from Submit acting on the selected
    // button.
    EXPECT_EQ(TakeLog(), (Log{"target:play", "target:play"}));
    Tap(0, {400, 50}, {400, 50});
    EXPECT_EQ(events().currentSelected(), nullptr) << "a non-interactable button takes no selection";
    EXPECT_FALSE(Get("Menu/Play").GetComponent<Button>()->hasSelection());
    // With nothing selected there is nothing to press, so the call reports false. The Submit
    // button set above is still held down, and the empty log shows that holding it does not press
    // again.
    EXPECT_FALSE(events().Submit());
    EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
}  // namespace engine::testing
