// Renderers become visible and invisible as they enter and leave the view of the enabled cameras.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Visibility is worked out once per world step, and components on the renderer's object hear only
// the changes. SightLog records each callback with its frame number, so a test can check both the
// order and the frame. The fixture sets a camera at the origin looking along +z and a prop 10 m in
// front of it. Tests then move, scale, relayer or switch off the parts, step the world, and
// compare the log or isVisible().
class SightLog : public Component {
  public:
    std::vector<std::string> events;
    void OnBecameVisible() override {
        events.push_back("visible@" + std::to_string(world().time().frameCount));
    }
    void OnBecameInvisible() override {
        events.push_back("invisible@" + std::to_string(world().time().frameCount));
    }
};

class VisibilityTest : public ::testing::Test {
  protected:
    // The world owns the objects and components; the fixture keeps plain pointers to them. Nothing
    // has been stepped yet, so the first Step in a test is frame 1.
    void SetUp() override {
        InstallRender(tw.world());
        Object& c = tw->CreateObject("Eye");
        c.SetTag("MainCamera");
        camera = c.AddComponent<Camera>();
        prop = &tw->CreateObject("Prop");
        prop->SetPosition({0.f, 0.f, 10.f});
        renderer = prop->AddComponent<Renderer>();
        log = prop->AddComponent<SightLog>();
    }
    std::vector<std::string> Events() const { return log->events; }
    testing::TestWorld tw;
    Camera* camera = nullptr;
    Object* prop = nullptr;
    Renderer* renderer = nullptr;
    SightLog* log = nullptr;
};

TEST_F(VisibilityTest, MovingOutOfAndBackIntoTheViewRaisesEachChangeOnce) {
    tw.Step(2);                             // frames 1, 2: seen from the first frame
    prop->SetPosition({0.f, 0.f, -10.f});   // behind the camera
    tw.Step(2);                             // frames 3, 4
    prop->SetPosition({40.f, 0.f, 10.f});   // beside the view
    tw.Step();                              // 5
    prop->SetPosition({0.f, 0.f, 2000.f});  // beyond the far plane
    tw.Step();                              // 6
    prop->SetPosition({0.f, 0.f, 10.f});
    tw.Step();  // 7
    // The prop is out of view from frame 3 to frame 6 for three different reasons, yet that counts
    // as one change.
    EXPECT_EQ(Events(), (std::vector<std::string>{"visible@1", "invisible@3", "visible@7"}));
    EXPECT_TRUE(renderer->isVisible());
}

TEST_F(VisibilityTest, ABoxPartlyInsideTheViewIsSeen) {
    prop->SetPosition({0.f, 0.f, 0.2f});  // centre inside the near plane
    // A 1 m box centred at 0.2 reaches from -0.3 to 0.7 in depth, so part of it lies beyond the
    // near plane.
    renderer->boundsSize = Vec3(1.f);
    tw.Step();
    EXPECT_TRUE(renderer->isVisible());
    // Scale applies to the bounds: the box is now 0.1 m deep, from 0.15 to 0.25.
    prop->SetLocalScale(Vec3(0.1f));  // now wholly between the eye and the near plane
    tw.Step();
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(VisibilityTest, AnyEnabledCameraWhoseMaskHasTheLayerCounts) {
    tw.Step();
    Object& back = tw->CreateObject("BackEye");
    back.SetEulerAngles({0.f, 180.f, 0.f});
    Camera* rear = back.AddComponent<Camera>();
    // The prop passes from one camera's view to the other's between two frames, so no change is
    // raised.
    prop->SetPosition({0.f, 0.f, -10.f});
    tw.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"visible@1"})) << "the rear camera sees it now";
    // All bits but bit 5 are set, so this camera skips the layer the prop moves to next.
    rear->cullingMask = ~(1 << 5);
    prop->SetLayer(5);
    tw.Step();
    // The mask takes in all layers again, so only the disabled camera can keep the prop hidden in
    // frame 4.
    rear->cullingMask = -1;
    rear->SetEnabled(false);
    tw.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"visible@1", "invisible@3"}));
}

TEST_F(VisibilityTest, DisablingTheRendererOrItsObjectCountsAsInvisible) {
    tw.Step();
    renderer->SetEnabled(false);
    tw.Step();  // 2
    renderer->SetEnabled(true);
    tw.Step();  // 3
    EXPECT_EQ(Events(), (std::vector<std::string>{"visible@1", "invisible@2", "visible@3"}));
    prop->SetActive(false);
    tw.Step();  // 4: the object's components are inactive and hear nothing
    prop->SetActive(true);
    tw.Step();  // 5
    // A new "visible" shows that deactivation reset the renderer's state, even though no
    // "invisible" was heard in frame 4.
    EXPECT_EQ(Events().back(), "visible@5");
    camera->SetEnabled(false);
    tw.Step();  // 6
    EXPECT_EQ(Events().back(), "invisible@6");
}

TEST_F(VisibilityTest, AMissingReferenceInACallbackIsLoggedAndTheOthersStillHearIt) {
    struct Careless : Component {
        Ref<Object> target;
        void OnBecameVisible() override { target->SetActive(false); }
    };
    Object& o = tw->CreateObject("Second");
    o.SetPosition({0.f, 0.f, 5.f});
    // The reference stays empty, and the name given here is the one the logged error quotes.
    o.AddComponent<Careless>()->target.SetFieldName("target");
    auto* heard = o.AddComponent<SightLog>();
    o.AddComponent<Renderer>();
    tw.ExpectError("'target' is not assigned");
    tw.Step();
    // The throw ends only that component's callback; its neighbour on the same object is still
    // told in the same frame.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"visible@1"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "OnBecameVisible"));
}

TEST_F(VisibilityTest, ALineIsSeenByItsPointsAndNotWithoutThem) {
    Object& o = tw->CreateObject("Path");
    auto* line = o.AddComponent<LineRenderer>();
    tw.Step();
    EXPECT_FALSE(line->isVisible());
    // At 10 m deep the view reaches only about 10.3 m to each side, so the whole line lies
    // outside.
    line->SetPositions({{-50.f, 0.f, 10.f}, {-40.f, 0.f, 10.f}});  // left of the view
    tw.Step();
    EXPECT_FALSE(line->isVisible());
    line->SetPosition(1, {0.f, 0.f, 10.f});
    tw.Step();
    EXPECT_TRUE(line->isVisible());
    // The line has points 0 and 1, so index 2 is refused with a warning. Reading index 7 warns as
    // well and gives zero, which makes two.
    line->SetPosition(2, {});
    EXPECT_EQ(line->GetPosition(7), Vec3(0.f));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "LineRenderer:"), 2);
}

}  // namespace
}  // namespace engine
