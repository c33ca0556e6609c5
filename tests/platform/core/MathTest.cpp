// Rotation conventions: Euler degrees Z, X, then Y; left-handed, +Z forward.

#include "platform/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Pins down the rotation conventions and the edge cases of the small math helpers. Angles go from
// Euler degrees to a quaternion and back, then a few known turns are checked against the axis
// vectors, and the helpers are called with zero vectors, limits and overshooting steps.
TEST(MathTest, EulerAnglesRoundTripAndReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}},   {{0, -90, 0}, {0, 270, 0}},     {{30, 45, 10}, {30, 45, 10}},
        {{0, 0, -15}, {0, 0, 345}}, {{-20, 200, 0}, {340, 200, 0}}, {{0, 720, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 got = math::EulerAngles(math::Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            // Compares around the circle: 359.99 read for an expected 0 differs by 359.99, which
            // the next line takes as 0.01.
            float d = std::fmod(std::fabs(got[i] - c.out[i]), 360.f);
            EXPECT_LT(std::min(d, 360.f - d), 1e-2f) << "axis " << i << " of (" << c.in.x << ", " << c.in.y
                                                     << ", " << c.in.z << ") read " << got[i];
        }
    }
}

TEST(MathTest, AYawOfNinetyTurnsForwardToTheRight) {
    Vec3 f = math::Euler({0, 90, 0}) * math::Forward();
    EXPECT_TRUE(math::Approximately(f, math::Right(), 1e-5f));
    Vec3 down = math::Euler({90, 0, 0}) * math::Forward();  // positive pitch looks down
    EXPECT_TRUE(math::Approximately(down, -math::Up(), 1e-5f));
    Quat look = math::LookRotation(Vec3(1, 0, 0));
    // Looking along +X is the same yaw of 90 degrees, reached from a direction instead of an
    // angle.
    EXPECT_NEAR(math::EulerAngles(look).y, 90.f, 1e-3f);
}

TEST(MathTest, SmallHelpersAtTheirEdges) {
    EXPECT_FLOAT_EQ(math::SignedAngle180(270.f), -90.f);
    // 180 stays positive, so a half turn has a single reading.
    EXPECT_FLOAT_EQ(math::SignedAngle180(180.f), 180.f);
    EXPECT_FLOAT_EQ(math::NormalizeAngle(-30.f), 330.f);
    // A zero vector has no direction; it comes back as zero instead of being divided by its
    // length.
    EXPECT_EQ(math::SafeNormalize(Vec3(0.f)), Vec3(0.f));
    EXPECT_FLOAT_EQ(math::Angle(Vec3(0.f), Vec3(1, 0, 0)), 0.f);
    EXPECT_TRUE(math::Approximately(math::MoveTowards(Vec3(0.f), Vec3(10, 0, 0), 3.f), Vec3(3, 0, 0)));
    // The step of 3 is longer than the distance of 1, so the move stops at the target.
    EXPECT_TRUE(math::Approximately(math::MoveTowards(Vec3(0.f), Vec3(1, 0, 0), 3.f), Vec3(1, 0, 0)));
    // A factor of 2 is held at 1 and gives the end value, not 20.
    EXPECT_FLOAT_EQ(math::Lerp(0.f, 10.f, 2.f), 10.f);
}

}  // namespace
}  // namespace engine
