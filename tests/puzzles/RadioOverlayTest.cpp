// The shipped radio overlay: each dial locks only when it rests strictly inside its own band, a locked dial
// stops dragging, and the second lock (in either order) solves it once: "PuzzleOK", the exit button hidden
// and the completion button shown, the overlay still open.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "player/DragRotate.h"
#include "puzzles/MiniGame.h"
#include "tests/core/CoreFixture.h"
#include "tests/puzzles/MechanismFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// Loads the radio overlay from its game template and works it in two ways: Turn plays a finger's
// drag through DragRotate, while the band tests hand angles straight to MiniGame. Both end in the
// same two lock flags and the same pair of buttons. The scene adds a sound manager, and the
// success sound is counted from the audio calls.
class RadioOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const Json objects = Json::array({{{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}},
                                          {{"template", "puzzles/RadioOverlay"}, {"name", "RadioOverlay"}}});
        tw.LoadSceneText(Json({{"objects", objects}}).dump());
        tw.StepSeconds(0.1f);
    }

    engine::Object& Dial(int n) { return *tw->Find("RadioOverlay/Dial" + std::to_string(n)); }
    MiniGame& Game() { return *tw->Find("RadioOverlay")->GetComponent<MiniGame>(); }
    // Counts from the creation of this test's world, so 1 means once in the whole test.
    int PuzzleOks() { return Plays(tw, "PuzzleOK"); }
    // True only when both buttons have changed over; a single changed button still reads as
    // unsolved.
    bool Solved() {
        return tw->Find("RadioOverlay/CompletedBtn")->activeSelf() &&
               !tw->Find("RadioOverlay/ExitBtn")->activeSelf();
    }

    // The finger presses the dial 60 px right of its centre and sweeps `degrees` about it, then lifts.
    void Turn(int n, float degrees) {
        // Calls the drag handlers directly, in the order a real drag would: down, moves, end.
        auto& drag = *Dial(n).GetComponent<DragRotate>();
        const engine::Vec2 centre = Dial(n).GetComponent<engine::RectTransform>()->ScreenCenter();
        auto at = [&](float deg) {
            const float r = glm::radians(deg);
            return engine::Vec2(centre.x + 60.f * std::cos(r), centre.y + 60.f * std::sin(r));
        };
        engine::PointerEventData e;
        e.position = at(0.f);
        drag.OnPointerDown(e);
        // Splits the sweep into six equal moves, the last one exactly at the full angle. For 100
        // degrees that is about 16.7 per move.
        for (int i = 1; i <= 6; ++i) {
            e.position = at(degrees * static_cast<float>(i) / 6.f);
            drag.OnDrag(e);
        }
        drag.OnEndDrag(e);
    }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
};

TEST_F(RadioOverlayTest, BothDialsTurnedIntoTheirBandsSolveItOnceAndTheOverlayStays) {
    Turn(2, 100.f);  // dial 2 first
    // 100 lies between dial 2's edges of 90 and 160, and the 45 used next lies between dial 1's
    // edges of 30 and 60.
    EXPECT_TRUE(Game().circle2Set);
    EXPECT_FALSE(Dial(2).GetComponent<DragRotate>()->enabled()) << "a locked dial stops dragging";
    EXPECT_FALSE(Solved());
    Turn(1, 45.f);
    EXPECT_TRUE(Game().circle1Set);
    EXPECT_TRUE(Solved());
    EXPECT_EQ(PuzzleOks(), 1);
    EXPECT_TRUE(tw->Find("RadioOverlay")->activeSelf());
    // Goes to MiniGame directly because the locked dial's DragRotate is disabled. The angle is
    // inside the band, so only the existing lock keeps the sound from playing again.
    Game().RadioGrado(45.f, Dial(1));  // a late report of a locked dial
    EXPECT_EQ(PuzzleOks(), 1);
}

// One angle handed to the game for one dial, as if that dial had come to rest there.
struct Report {
    int dial;
    float degrees;
};

// The reports run in order on the same overlay, and the two flags give the state after the last
// one.
struct BandCase {
    const char* name;
    std::vector<Report> reports;
    bool dial1Locked;
    bool dial2Locked;
};

class RadioBandTest : public RadioOverlayTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(RadioBandTest, ADialLocksOnlyStrictlyInsideItsOwnBand) {
    // Skipping the drag keeps the angles exact, which the edge cases need: the rounding in Turn's
    // sines and cosines could push a 30 just over the edge.
    for (const Report& r : GetParam().reports)
        Game().RadioGrado(r.degrees, Dial(r.dial));
    EXPECT_EQ(Game().circle1Set, GetParam().dial1Locked);
    EXPECT_EQ(Game().circle2Set, GetParam().dial2Locked);
    EXPECT_EQ(Solved(), GetParam().dial1Locked && GetParam().dial2Locked);
}

// The edges themselves, 30 and 60 or 90 and 160, must not lock, while 30.5 and 159.5 must.
// Swapping the angles, 45 for dial 2 and 100 for dial 1, shows that the dials do not share a band.
// In the last case a miss at 200 does not stop a later 59 from locking.
INSTANTIATE_TEST_SUITE_P(Bands, RadioBandTest,
                         ::testing::Values(BandCase{"EdgesOfBothBands",
                                                    {{1, 30.f}, {1, 60.f}, {2, 90.f}, {2, 160.f}},
                                                    false,
                                                    false},
                                           BandCase{"Dial2AtDial1sAngle", {{2, 45.f}}, false, false},
                                           BandCase{"Dial1AtDial2sAngle", {{1, 100.f}}, false, false},
                                           BandCase{"JustInside", {{1, 30.5f}, {2, 159.5f}}, true, true},
                                           BandCase{"OutThenIn", {{1, 200.f}, {1, 59.f}}, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace umbravox::testing
