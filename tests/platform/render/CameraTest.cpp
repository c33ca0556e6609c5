// Camera projections, the screen they take their aspect from, and which camera is the main one.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Projection checks compare a camera's world, viewport, screen and ray conversions with
// hand-worked points and with each other. The fixture owns one world, and MakeCamera adds posed,
// tagged cameras to it. The screen system in the same world supplies the aspect and pixel size, so
// resizing it changes what an existing camera returns. The last test switches components and
// objects on and off and asks the world again for its main camera.
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallRender(tw.world()); }
    Camera& MakeCamera(const Vec3& position, const Vec3& euler, const char* tag = "MainCamera") {
        Object& o = tw->CreateObject("Camera");
        o.SetTag(tag);
        o.SetPosition(position);
        o.SetEulerAngles(euler);
        return *o.AddComponent<Camera>();
    }
    testing::TestWorld tw;
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(CameraTest, KnownPointsLandWhereThePerspectiveSaysTheyDo) {
    Camera& cam = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    const float top = std::tan(glm::radians(30.f)) * 10.f;  // half of 60 degrees, 10 m away
    // Half the width is half the height times the aspect: 5.774 * 1920 / 1080 = 10.264 m. This
    // relies on the screen starting out at 16:9.
    const float right = top * 1920.f / 1080.f;
    struct Case {
        const char* name;
        Vec3 world;
        Vec3 viewport;
    };
    // Viewport x and y run from 0 at the bottom left to 1 at the top right, while z stays in world
    // units of depth. Nothing is clamped: a point two half-widths to the right gives 0.5 + 2 * 0.5
    // = 1.5.
    const Case cases[] = {
        {"straight ahead", {0.f, 0.f, 10.f}, {0.5f, 0.5f, 10.f}},
        {"top edge", {0.f, top, 10.f}, {0.5f, 1.f, 10.f}},
        {"bottom-left corner", {-right, -top, 10.f}, {0.f, 0.f, 10.f}},
        {"right of the screen", {2.f * right, 0.f, 10.f}, {1.5f, 0.5f, 10.f}},
    };
    for (const Case& c : cases)
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport, 1e-4f, c.name);
    EXPECT_LT(cam.WorldToViewportPoint({0.f, 0.f, -3.f}).z, 0.f) << "behind the camera";
}

TEST_F(CameraTest, ProjectionsRoundTripFromAnyPose) {
    struct Pose {
        Vec3 position;
        Vec3 euler;
    };
    const Pose poses[] = {{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
                          {{3.f, 1.7f, -4.f}, {0.f, 90.f, 0.f}},
                          {{-2.f, 5.f, 8.f}, {35.f, 210.f, 0.f}},
                          {{0.f, 0.f, 0.f}, {-20.f, 45.f, 10.f}}};
    const Vec3 viewports[] = {{0.5f, 0.5f, 2.f}, {0.1f, 0.9f, 15.f}, {0.97f, 0.03f, 0.5f}};
    for (const Pose& p : poses) {
        Camera& cam = MakeCamera(p.position, p.euler);
        for (const Vec3& v : viewports) {
            const Vec3 world = cam.ViewportToWorldPoint(v);
            ExpectNear(cam.WorldToViewportPoint(world), v, 1e-3f, "viewport -> world -> viewport");
            ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(world)), world, 1e-3f,
                       "world -> screen -> world");
            // The ray through the viewport point passes through the world point, from the near plane.
            const Ray ray = cam.ViewportPointToRay(v);
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            const Vec3 toPoint = world - ray.origin;
            // With a unit direction, the cross product's length is the point's distance from the
            // ray. Scaling the tolerance by the distance to the point makes it a limit on the
            // angle.
            EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.f, 1e-3f * glm::length(toPoint));
            // Viewport z is depth along the view axis, not length along the ray, so off-centre
            // rays start at the near plane's depth too.
            EXPECT_NEAR(cam.WorldToViewportPoint(ray.origin).z, cam.nearClipPlane, 1e-4f);
            const Ray screenRay = cam.ScreenPointToRay(cam.ViewportToScreenPoint(v));
            ExpectNear(screenRay.direction, ray.direction, 1e-5f, "screen ray = viewport ray");
        }
        // Takes the camera out before the next pose adds its own; cam must not be used after this.
        tw->DestroyImmediate(&cam.object());
    }
}

TEST_F(CameraTest, TheAspectFollowsTheScreen) {
    Camera& cam = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(cam.aspect(), 1920.f / 1080.f);
    Screen& screen = *tw->GetSystem<Screen>();
    EXPECT_TRUE(screen.SetResolution(1000, 1000));
    EXPECT_FLOAT_EQ(cam.aspect(), 1.f);
    EXPECT_EQ(cam.pixelWidth(), 1000);
    EXPECT_EQ(cam.WorldToScreenPoint({0.f, 0.f, 5.f}), Vec3(500.f, 500.f, 5.f));
    EXPECT_FALSE(screen.SetResolution(0, 1080));
    EXPECT_FALSE(screen.SetResolution(20000, 10));
    EXPECT_EQ(screen.width(), 1000);
    // Each refused size logs one warning and leaves the 1000 x 1000 resolution in place.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "is not a screen size"), 2);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(tw.world()), nullptr);
    // Created ahead of the tagged cameras, so picking by creation order alone would return the
    // wrong one.
    Camera& untagged = MakeCamera({}, {}, "Untagged");
    Camera& first = MakeCamera({}, {});
    Camera& second = MakeCamera({}, {});
    (void)untagged;
    EXPECT_EQ(Camera::Main(tw.world()), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(tw.world()), &second);
    second.object().SetActive(false);
    EXPECT_EQ(Camera::Main(tw.world()), nullptr);
    // The second camera's object is still inactive, so the answer must come from the present state
    // and not from an earlier lookup.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(tw.world()), &first);
}

}  // namespace
}  // namespace engine
