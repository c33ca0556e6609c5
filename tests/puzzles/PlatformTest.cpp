// A platform moved by its switch: a move takes `tiempo` seconds and lands exactly (at once for no time at
// all), a press during a move only sounds, a platform without a way back moves out once, one with it
// alternates out and back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "puzzles/ActivadorPlataforma.h"
#include "puzzles/MoverPlataforma.h"
#include "tests/core/CoreFixture.h"
#include "tests/puzzles/MechanismFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// Away from the origin, so that a distance can be told from a position: the ejeZ of 2 set in Load
// is added to z = 2 and gives 4, whereas taken as a coordinate it would leave the platform where
// it is.
constexpr engine::Vec3 kStart{1.f, 0.f, 2.f};
constexpr engine::Vec3 kOut{1.f, 0.f, 4.f};  // two metres along z

// Sets up one platform and the switch wired to it, with the travel time and the way back chosen by
// each test. Moves are started through the switch, as in play, so its sounds and the platform's
// handling of a busy press are tested together.
class PlatformTest : public ::testing::Test {
  protected:
    void Load(float tiempo, bool retorno) {
        Json objects = MessageObjects();
        objects.push_back({{"name", "Platform"},
                           {"position", {kStart.x, kStart.y, kStart.z}},
                           {"components",
                            {{{"type", "MoverPlataforma"},
                              {"fields", {{"tiempo", tiempo}, {"ejeZ", 2.f}, {"retorno", retorno}}}}}}});
        objects.push_back(
            {{"name", "Switch"},
             {"components",
              {{{"type", "ActivadorPlataforma"}, {"fields", {{"myPlataforma", "/Platform"}}}}}}});
        tw.LoadSceneText(Json({{"objects", objects}}).dump());
        tw.StepSeconds(0.3f);
    }
    void Press() { tw->Find("Switch")->GetComponent<ActivadorPlataforma>()->ActivaPlataforma(); }
    engine::Vec3 At() { return tw->Find("Platform")->localPosition(); }
    MoverPlataforma& Platform() { return *tw->Find("Platform")->GetComponent<MoverPlataforma>(); }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
};

// Compares by distance, within a tenth of a millimetre if units are metres, so float rounding at
// the end of a move does not fail the test.
MATCHER_P(Near, v, "") {
    return glm::length(arg - v) < 1e-4f;
}

TEST_F(PlatformTest, APressDuringAMoveSoundsButNeitherRestartsNorReversesIt) {
    Load(1.f, true);
    Press();
    tw.StepSeconds(0.5f);
    const engine::Vec3 halfway = At();
    // Half of the 1 s move should put z near 3; the two bounds accept 2.8 to 3.2.
    EXPECT_GT(halfway.z, kStart.z + 0.8f);
    EXPECT_LT(halfway.z, kOut.z - 0.8f);
    // The way back is enabled here, so a press that got through would have somewhere to send the
    // platform.
    Press();
    // One play for each press, the ignored one included. Plays matches names exactly, letter case
    // too.
    EXPECT_EQ(Plays(tw, "PuzzleOk"), 2);
    EXPECT_EQ(Plays(tw, "Pressure_Release"), 2);
    // Brings the total to 1.05 s since the first press. A move restarted at 0.5 s would still be
    // under way, and a reversed one would be heading for the start.
    tw.StepSeconds(0.55f);
    EXPECT_THAT(At(), Near(kOut)) << "the first move ends on time, on its own target";
    EXPECT_FALSE(Platform().ocupado);
}

TEST_F(PlatformTest, NoTimeAtAllLandsAtOnce) {
    Load(0.f, false);
    Press();
    // A single frame must both place the platform and clear ocupado.
    tw.Step();
    EXPECT_THAT(At(), Near(kOut));
    EXPECT_FALSE(Platform().ocupado);
}

struct TripCase {
    const char* name;
    bool retorno;
    // Three presses are needed to tell alternating from a single return: with a way back, the
    // third must go out again.
    engine::Vec3 afterEachPress[3];
};

class PlatformTripTest : public PlatformTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(PlatformTripTest, EachPressAfterAMoveLandsWhereTheWayBackAllows) {
    Load(0.5f, GetParam().retorno);
    for (const engine::Vec3& expected : GetParam().afterEachPress) {
        Press();
        // Longer than the 0.5 s move, so each press finds the platform at rest and is not ignored.
        tw.StepSeconds(0.6f);
        EXPECT_THAT(At(), Near(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Trips, PlatformTripTest,
                         ::testing::Values(TripCase{"OutOnceWithoutAWayBack", false, {kOut, kOut, kOut}},
                                           TripCase{"OutAndBackWithOne", true, {kOut, kStart, kOut}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace umbravox::testing
