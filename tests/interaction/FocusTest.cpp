// What the view ray focuses: distance limits, looking at the sky or a wall, and docking transitions.

#include <functional>

#include "interaction/InteractableDockScript.h"
#include "interaction/InteractablePickupScript.h"
#include "platform/core/Object.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

// What each case can aim at or dock in. The world owns the objects, and these pointers are set
// anew for every case.
struct Room {
    engine::Object* nearPickup;  // 1.5 m ahead: within the default 2 m
    engine::Object* farPickup;   // about 3.6 m away: beyond it
    engine::Object* wall;        // no interactable
    InteractableDockScript* dock;
};

// The action runs in a room that has already been stepped once, and does its own aiming and
// stepping. The focus is compared by object name after it returns.
struct FocusCase {
    const char* name;
    std::function<void(InteractionFixture&, Room&)> act;
    const char* expectedFocus;  // object name, "" for none
};

class FocusTest : public InteractionFixture, public ::testing::WithParamInterface<FocusCase> {};

// An empty string means that the fixture's frame does not differ from the program's.
TEST_F(InteractionFixture, TheRoomRunsTheProgramsFrameWithoutTheModulesItNeedsNot) {
    EXPECT_EQ(FrameDifferenceFromProgram(world()), "");
}

TEST_P(FocusTest, FocusFollowsTheViewRay) {
    Room room;
    room.nearPickup = &MakePickup("Near", {0.f, 1.5f, 1.5f}).object();
    room.farPickup = &MakePickup("Far", {2.f, 1.5f, 3.f}).object();
    room.wall = &MakeBox("Wall", {-2.f, 1.5f, 1.5f}, {0.5f, 3.f, 0.5f}, kWallsLayer);
    room.dock = &MakeDock("Chair", {6.f, 0.5f, 6.f});
    // One frame with everything in place before the case acts, so the objects have started.
    Step();
    GetParam().act(*this, room);
    engine::Object* focus = Focus();
    // No focus becomes an empty name, which lets one comparison cover both kinds of case.
    EXPECT_EQ(focus != nullptr ? focus->name() : std::string(), GetParam().expectedFocus);
}

const FocusCase kFocusCases[] = {
    {"AnInteractableWithinItsDistanceIsFocused",
     [](InteractionFixture& t, Room& r) {
         t.AimAt(*r.nearPickup);
         t.Step();
     },
     "Near"},
    {"AnInteractableBeyondItsDistanceIsNotFocused",
     [](InteractionFixture& t, Room& r) {
         t.AimAt(*r.farPickup);
         t.Step();
     },
     ""},
    {"LookingBeyondTheDistanceDropsTheOldFocus",
     [](InteractionFixture& t, Room& r) {
         // The near pickup is focused first, so an empty result shows that the focus was dropped
         // and not that it was never gained.
         t.AimAt(*r.nearPickup);
         t.Step();
         t.AimAt(*r.farPickup);
         t.Step();
     },
     ""},
    {"TheSkyKeepsTheLastFocus",
     [](InteractionFixture& t, Room& r) {
         t.AimAt(*r.nearPickup);
         t.Step();
         // The ray points almost straight up and meets nothing. The focus must survive three such
         // frames, unlike in the next case, where the ray does hit something, but a thing without
         // an interactable.
         t.Aim({0.f, 100.f, 0.5f});
         t.Step(3);
     },
     "Near"},
    {"AWallClearsTheFocus",
     [](InteractionFixture& t, Room& r) {
         t.AimAt(*r.nearPickup);
         t.Step();
         t.AimAt(*r.wall);
         t.Step();
     },
     ""},
    {"ADockingTransitionDropsTheFocus",
     [](InteractionFixture& t, Room& r) {
         t.AimAt(*r.nearPickup);
         t.Step();
         t.manager->DockForced(r.dock);
         // Aims at the pickup again after docking begins, so the lost focus comes from the
         // transition and not from the view having moved off it.
         t.AimAt(*r.nearPickup);
         t.Step();
     },
     ""},
};

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, FocusTest, ::testing::ValuesIn(kFocusCases),
                         [](const ::testing::TestParamInfo<FocusCase>& param) { return param.param.name; });

TEST_F(InteractionFixture, FocusingAnObjectMarksItDiscovered) {
    auto& pickup = MakePickup("Vase", {0.8f, 1.5f, 1.2f});
    // A frame with the pickup present but not aimed at: being in the room is not enough to
    // discover it.
    Step();
    EXPECT_FALSE(pickup.hasBeenDiscovered);
    AimAt(pickup.object());
    Step();
    EXPECT_TRUE(pickup.hasBeenDiscovered);
}

}  // namespace
}  // namespace umbravox::testing
