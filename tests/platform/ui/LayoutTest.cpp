// Rectangles laid out by anchors, pivot, size, position, scale and rotation, scaled by the root canvas.

#include <gtest/gtest.h>

#include "platform/core/DataError.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiTest {
  protected:
    // The canvas has no parent, so it is the one that sets the scale. A match of 1 takes the scale
    // from the screen's height alone, and on the default 1920 x 1080 screen one unit is one pixel.
    Object& Root(float match = 1.f) {
        Object& o = tw->CreateObject("Canvas");
        o.AddComponent<RectTransform>();
        o.AddComponent<Canvas>()->matchWidthOrHeight = match;
        return o;
    }
    // Adds a child with every layout input set. All of them share the name "Widget", so tests keep
    // the returned reference and do not look them up by path.
    RectTransform& Place(Object& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
                         Vec2 position) {
        Object& o = tw->CreateObject("Widget", &parent);
        auto* rt = o.AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return *rt;
    }
};

void ExpectRect(const Rect& r, Vec2 min, Vec2 size, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, size.y, 1e-3f) << what;
}

TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size, position;
        Vec2 screenMin, screenSize;
    };
    // Size is the anchor span times the parent's size, plus the size given. The pivot sits at the
    // anchor point plus the position, and the corner is the pivot less its share of the size. For
    // the top-right case, x is 1920 - 10 - 200 = 1710 and y is 1080 - 10 - 100 = 970. With the
    // margin, the width is 1920 - 20 = 1900 and the left edge is 960 - 950 = 10.
    const Case cases[] = {
        {"centred by default",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 0},
         {910, 490},
         {100, 100}},
        {"moved by its position",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {40, -20},
         {950, 470},
         {100, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10}, {1900, 1060}},
        {"pinned to the top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {200, 100},
         {-10, -10},
         {1710, 970},
         {200, 100}},
        {"a bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0}, {0, 0}, {1920, 80}},
    };
    Object& canvas = Root();
    for (const Case& c : cases) {
        RectTransform& rt = Place(canvas, c.anchorMin, c.anchorMax, c.pivot, c.size, c.position);
        ExpectRect(rt.ScreenRect(), c.screenMin, c.screenSize, c.name);
    }
}

TEST_F(LayoutTest, TheRootCanvasScalesUnitsToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float expectedScale;
    };
    // The scale compares the screen with 1920 x 1080: match 0 uses the width, match 1 the height.
    // At 0.5 the two ratios blend as a geometric mean: 3840 / 1920 = 2 and 1080 / 1080 = 1 give
    // the square root of 2, not 1.5.
    const Case cases[] = {{1920, 1080, 1.f, 1.f},
                          {960, 540, 1.f, 0.5f},
                          {1920, 540, 1.f, 0.5f},
                          {1920, 540, 0.f, 1.f},
                          {3840, 1080, 0.5f, 1.41421356f}};
    for (const Case& c : cases) {
        // Each case gets its own world, so no resolution or canvas carries over. The UI has to be
        // installed by hand here, as the fixture does that just for its own world.
        TestWorld w;
        InstallUi(w.world());
        w->GetSystem<Screen>()->SetResolution(c.width, c.height);
        Object& root = w->CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        auto* canvas = root.AddComponent<Canvas>();
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.expectedScale, 1e-4f) << c.width << "x" << c.height;
        ExpectRect(canvas->ScreenRect(), {0, 0}, {float(c.width), float(c.height)},
                   "the canvas fills the screen");
        Object& child = w->CreateObject("Box", &root);
        auto* rt = child.AddComponent<RectTransform>();
        // No size is set on the box, so this also pins the default width of 100 units.
        EXPECT_NEAR(rt->ScreenRect().size.x, 100.f * c.expectedScale, 1e-3f);
    }
}

TEST_F(LayoutTest, ScaleAndRotationTurnTheRectangleAboutItsPivotForHitTestsToo) {
    Object& canvas = Root();
    RectTransform& parent = Place(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    parent.object().SetLocalScale({2.f, 2.f, 1.f});
    RectTransform& fill = Place(parent.object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The child stretches over the parent's 100 x 100 units, and the parent's scale of 2 doubles
    // that about the centre: 960 - 100 = 860 and 540 - 100 = 440.
    ExpectRect(fill.ScreenRect(), {860, 440}, {200, 200}, "a child of a scaled parent");

    RectTransform& bar = Place(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0});
    // The bar covers x 860 to 1060 and y 530 to 550. After the quarter turn it covers x 950 to 970
    // and y 440 to 640, so (1040, 545) falls outside and (965, 620) inside.
    EXPECT_TRUE(bar.ContainsScreenPoint({960 + 80, 545}));
    bar.object().SetLocalEulerAngles({0.f, 0.f, 90.f});
    EXPECT_FALSE(bar.ContainsScreenPoint({960 + 80, 545}));
    EXPECT_TRUE(bar.ContainsScreenPoint({965, 540 + 80}));
    bar.object().SetLocalScale({0.f, 0.f, 1.f});
    EXPECT_FALSE(bar.ContainsScreenPoint({960, 540})) << "a collapsed widget catches nothing";
    Vec2 local;
    // A zero scale cannot be inverted, so no local point exists, even for the pivot itself.
    EXPECT_FALSE(bar.ScreenPointToLocalPoint({960, 540}, local));
}

TEST_F(LayoutTest, AnEventListNamingAnUnknownOperationIsALoadErrorNamingTheScene) {
    try {
        auto scene = tw.data().ReadSceneText(
            "{\"objects\": [" +
                CanvasObject("Menu", 0,
                             Widget("Go", 0, 0, 10, 10, R"({"type": "Button", "fields": {"onClick": [
                    {"target": "/Menu", "component": "Canvas", "op": "Explode"}]}})")) +
                "]}",
            "menu.json", "Menu");
        // Reached just when nothing was thrown. The bad operation has to fail while the scene is
        // read, before any click.
        ADD_FAILURE() << "the scene loaded";
    } catch (const DataError& e) {
        // The message has to carry both the file name and the operation, so whoever wrote the
        // scene can find the entry.
        EXPECT_NE(std::string(e.what()).find("menu.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Explode"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine::testing
