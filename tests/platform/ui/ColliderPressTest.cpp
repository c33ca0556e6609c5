// Presses on the world through the main camera: what a tap no widget takes lands on, and what shields the
// world from it.

#include <gtest/gtest.h>

#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/ui/ColliderPress.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Writes "<label>:press" into the shared log.
class PressProbe : public Component, public IColliderPressHandler {
  public:
    std::string label;
    void OnColliderPress(const ColliderPressData&) override { UiLog().push_back(label + ":press"); }
};

class ColliderPressTest : public UiTest {
  protected:
    ColliderPressTest() {
        UVX_ONCE({ DeclareComponent<PressProbe>("PressProbe").Field("label", &PressProbe::label); });
        InstallPhysics(tw.world());
    }

    // A camera at the origin looking down +z at two boxes: one straight ahead, one to the right.
    static std::string World(const std::string& extra = "") {
        return R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                  {"name": "Ahead", "position": [0, 0, 5], "components": [
                     {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
                     {"type": "PressProbe", "fields": {"label": "ahead"}}]},
                  {"name": "Right", "position": [3, 0, 5], "components": [
                     {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
                     {"type": "PressProbe", "fields": {"label": "right"}}]})" +
               extra;
    }
    static constexpr Vec2 kCentre{960.f, 540.f};
};

TEST_F(ColliderPressTest, ATapNoWidgetTakesLandsOnTheColliderUnderIt) {
    Load(World());
    Tap(1, kCentre, kCentre);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ahead:press"}));

    // Off to the side of the view, over the right-hand box; and into empty space.
    Tap(2, {1521.f, 540.f}, {1521.f, 540.f});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"right:press"}));
    Tap(3, {100.f, 1000.f}, {100.f, 1000.f});
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ColliderPressTest, AButtonOverTheColliderTakesTheTapButADragOnlyZoneDoesNot) {
    Load(World() + "," +
         CanvasObject("HUD", 0,
                      Widget("LookZone", 0, 0, 1920, 1080, Probe("DragProbe", "look")) + "," +
                          Widget("Button", 900, 500, 120, 80, Probe("TapProbe", "button"))));
    Tap(1, kCentre, kCentre);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"button:enter", "button:down", "button:up", "button:click",
                                                   "button:exit"}));
    Tap(2, {960.f, 440.f}, {960.f, 440.f});  // below the button, still on the box, under the look zone
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ahead:press"}));
}

TEST_F(ColliderPressTest, NothingIsPickedThroughADisabledColliderOrWithoutAMainCamera) {
    Load(World());
    Get("Ahead").GetComponent<Collider>()->SetEnabled(false);
    tw.Step();
    Tap(1, kCentre, kCentre);
    EXPECT_TRUE(TakeLog().empty());

    Get("Ahead").GetComponent<Collider>()->SetEnabled(true);
    Get("Eye").SetActive(false);
    tw.Step();
    EXPECT_FALSE(PickCollider(tw.world(), kCentre).has_value());
    Tap(2, kCentre, kCentre);
    EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
}  // namespace engine::testing
