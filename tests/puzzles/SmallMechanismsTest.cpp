// The small level mechanisms on their clocks: a glass gone 3 s after each time it is enabled (an earlier
// enabling's timer does not cut a later one short), and an object held at (-90, 0, 0) every second from 1 s
// after CheckMe until CancelMe.

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "puzzles/FixRotation.h"
#include "tests/core/CoreFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

class SmallMechanismsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const Json objects = Json::array(
            {{{"name", "Glass"}, {"active", false}, {"components", {{{"type", "DisableCristal"}}}}},
             {{"name", "Sign"}, {"components", {{{"type", "FixRotation"}}}}}});
        tw.LoadSceneText(Json({{"objects", objects}}).dump());
        tw.Step();
    }
    engine::Object& Glass() { return *tw->Find("Glass"); }
    engine::Object& Sign() { return *tw->Find("Sign"); }
    float AngleFromFixed() {
        return glm::degrees(
            glm::angle(Sign().Rotation() * glm::inverse(engine::math::Euler({-90.f, 0.f, 0.f}))));
    }
    void Tilt() { Sign().SetRotation(engine::math::Euler({0.f, 30.f, 0.f})); }

    CoreWorld tw;
};

TEST_F(SmallMechanismsTest, AGlassGoesThreeSecondsAfterEachEnabling) {
    Glass().SetActive(true);
    tw.StepSeconds(2.f);
    Glass().SetActive(false);
    Glass().SetActive(true);  // enabled again 2 s in: the first timer must not end it at 3 s
    tw.StepSeconds(2.f);
    EXPECT_TRUE(Glass().activeSelf());
    tw.StepSeconds(1.1f);
    EXPECT_FALSE(Glass().activeSelf());
}

TEST_F(SmallMechanismsTest, AFixedObjectIsStraightenedEverySecondUntilCancelled) {
    Tilt();
    Sign().GetComponent<FixRotation>()->CheckMe();
    tw.StepSeconds(0.9f);
    EXPECT_GT(AngleFromFixed(), 1.f) << "not before 1 s";
    tw.StepSeconds(0.2f);
    EXPECT_LT(AngleFromFixed(), 0.01f);
    Tilt();
    tw.StepSeconds(1.f);
    EXPECT_LT(AngleFromFixed(), 0.01f) << "and again a second later";
    Sign().GetComponent<FixRotation>()->CancelMe();
    Tilt();
    tw.StepSeconds(2.f);
    EXPECT_GT(AngleFromFixed(), 1.f);
}

}  // namespace
}  // namespace umbravox::testing
