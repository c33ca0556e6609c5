// The on-screen stick feeds named axes while a finger drags it and releases them to 0.

#include <gtest/gtest.h>

#include "platform/ui/VirtualJoystick.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Every test drives the stick through the input system and steps the world, so the press, the axis
// values and the knob are checked together.
class JoystickTest : public UiTest {
  protected:
    // The stick's corner is at (100, 100) and it is 200 px across, so its rim lies 100 px from the
    // centre. The tests' finger positions rest on that.
    void SetUp() override {
        // A 200 x 200 stick with its centre at (200, 200), a knob, and a look zone on the right.
        Load(CanvasObject(
            "HUD", 0,
            Widget("Stick", 100, 100, 200, 200,
                   R"({"type": "VirtualJoystick", "fields": {"deadZone": 0.2, "handle": "/HUD/Stick/Knob"}})",
                   R"({"name": "Knob", "components": [{"type": "RectTransform"}, {"type": "Image"}]})") +
                "," + Widget("Look", 1000, 0, 900, 1000, Probe("DragProbe", "Look"))));
        stick = Get("HUD/Stick").GetComponent<VirtualJoystick>();
    }
    // The axes are read by name from the input system. The scene sets no axis names, so these are
    // the ones the stick feeds by default.
    Vec2 Axes() { return {input().GetAxis("Horizontal"), input().GetAxis("Vertical")}; }
    VirtualJoystick* stick = nullptr;
};

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST_F(JoystickTest, AFingerFeedsTheAxesWithADeadZoneAndFullDeflectionAtTheRim) {
    struct Case {
        const char* name;
        Vec2 finger;
        Vec2 axes;
    };
    // Deflection is the distance from (200, 200) over the 100 px radius. (210, 210) gives about
    // 0.14, under the dead zone. (260, 200) gives (0.6 - 0.2) / (1 - 0.2) = 0.5. (800, 800) is cut
    // to length 1, leaving 0.7071 on each axis.
    const Case cases[] = {
        {"inside the dead zone", {210, 210}, {0.f, 0.f}},
        {"past the dead zone", {260, 200}, {0.5f, 0.f}},  // 0.6 deflection, rescaled past the 0.2 dead zone
        {"at the rim, down", {200, 100}, {0.f, -1.f}},
        {"far beyond the rim keeps the direction", {200 + 600, 200 + 600}, {0.70710678f, 0.70710678f}},
    };
    input().PointerDown(0, {200, 200});
    tw.Step();
    for (const Case& c : cases) {
        input().PointerMove(0, c.finger);
        tw.Step();
        ExpectNear(Axes(), c.axes, c.name);
        ExpectNear(stick->value(), c.axes, c.name);
    }
    // This relies on the last case leaving the finger far out on the diagonal: 100 px of travel
    // times 0.7071 on each axis.
    const Vec2 knob = Get("HUD/Stick/Knob").GetComponent<RectTransform>()->anchoredPosition();
    ExpectNear(knob, {70.710678f, 70.710678f}, "the knob stops at the rim");
    input().PointerUp(0, {900, 900});
    tw.Step();
    ExpectNear(Axes(), {0.f, 0.f}, "released");
    ExpectNear(Get("HUD/Stick/Knob").GetComponent<RectTransform>()->anchoredPosition(), {0.f, 0.f},
               "knob home");
}

TEST_F(JoystickTest, TheStickAndTheLookZoneTakeOneFingerEach) {
    input().PointerDown(0, {200, 200});
    input().PointerDown(1, {1500, 500});
    tw.Step();
    input().PointerMove(0, {300, 200});
    input().PointerMove(1, {1530, 500});
    input().PointerDown(2, {250, 250});  // a second finger on the stick is ignored
    tw.Step();
    // Finger 2 goes to the lower left, so an axis that followed it would turn negative.
    input().PointerMove(2, {100, 100});
    tw.Step();
    ExpectNear(Axes(), {1.f, 0.f}, "first finger");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Look:begin#1", "Look:drag#1"}));
    input().PointerUp(2, {100, 100});
    tw.Step();
    ExpectNear(Axes(), {1.f, 0.f}, "the ignored finger lifting changes nothing");
    input().PointerUp(0, {300, 200});
    tw.Step();
    ExpectNear(Axes(), {0.f, 0.f}, "released");
    EXPECT_TRUE(input().Pointer(1)->pressed);
}

TEST_F(JoystickTest, DisablingTheStickReleasesItsAxes) {
    input().PointerDown(0, {200, 300});
    tw.Step();
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), 1.f);
    // No step runs between this call and the checks, so the axis has to drop inside SetEnabled and
    // not on the next frame.
    stick->SetEnabled(false);
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), 0.f);
    EXPECT_FALSE(stick->isHeld());
}

}  // namespace
}  // namespace engine::testing
