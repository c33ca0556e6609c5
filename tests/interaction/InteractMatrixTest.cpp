// The interact button by what the hand holds and what the view focuses.

#include <string>

#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

// A static object that counts how often it was interacted with.
class CountingStatic : public InteractableStaticScript {
  public:
    // Goes up by one per interact() call, and nothing else happens because the override does not
    // call the base class.
    int interacts = 0;
    void interact() override { ++interacts; }
};

enum class HeldKind { Nothing, Pickup, Item };
enum class TargetKind {
    Nothing,
    Static,
    RefusingStatic,
    Pickup,
    Activatable,
    RefusingActivatable,
    Item,
    Dock
};

// Both Name overloads feed the generated test names, so they return plain letters with no spaces
// or punctuation, which GoogleTest requires. A pickup in the hand and a dock in view give
// "HoldingPickup_Dock". The return after the switch covers a value outside the enum.
const char* Name(HeldKind h) {
    switch (h) {
        case HeldKind::Nothing:
            return "EmptyHand";
        case HeldKind::Pickup:
            return "HoldingPickup";
        case HeldKind::Item:
            return "HoldingItem";
    }
    return "?";
}

const char* Name(TargetKind t) {
    switch (t) {
        case TargetKind::Nothing:
            return "Nothing";
        case TargetKind::Static:
            return "Static";
        case TargetKind::RefusingStatic:
            return "RefusingStatic";
        case TargetKind::Pickup:
            return "Pickup";
        case TargetKind::Activatable:
            return "Activatable";
        case TargetKind::RefusingActivatable:
            return "RefusingActivatable";
        case TargetKind::Item:
            return "Item";
        case TargetKind::Dock:
            return "Dock";
    }
    return "?";
}

// One row of the table: the first two fields set the scene up, the rest are the state expected
// after a single press of the button.
struct InteractCase {
    HeldKind held;
    TargetKind target;
    // Compared as a string with the name of the held object; an empty hand reads as the empty
    // string, so a row must use "" and not a null pointer.
    const char* heldAfter;  // name of the object in the hand afterwards, "" for none
    // Checked just for rows that start with something in the hand. With HeldKind::Nothing there is
    // no earlier object and the value has no effect.
    bool firstThrown;       // the object held before was thrown into the world
    int interacts;          // static interact calls
    int activations;        // activation list raised
    bool docked;
};

class InteractMatrixTest : public InteractionFixture, public ::testing::WithParamInterface<InteractCase> {};

// Builds the two objects a row asks for, takes the first one with the same button that is under
// test, then turns to the target, presses once more and compares hand, world and counters with the
// row.
TEST_P(InteractMatrixTest, InteractActsOnTheFocus) {
    const InteractCase& c = GetParam();
    // Both spots lie at eye height, 1.2 ahead and 0.6 to either side, about 27 degrees left and
    // right of straight ahead. The view ray toward one therefore passes clear of the other, and of
    // neither object when looking straight on.
    const engine::Vec3 heldSpot{-0.6f, 1.5f, 1.2f};
    const engine::Vec3 targetSpot{0.6f, 1.5f, 1.2f};

    engine::Object* first = nullptr;
    if (c.held == HeldKind::Pickup) first = &MakePickup("FirstPickup", heldSpot).object();
    if (c.held == HeldKind::Item) first = &MakeItem("FirstItem", heldSpot, eInventoryItems::Fuse).object();

    // Made for every row, even without a lever, so that hits can be compared at the end and simply
    // reads 0.
    Recorder& recorder = MakeRecorder("Recorder");
    CountingStatic* counting = nullptr;
    engine::Object* target = nullptr;
    switch (c.target) {
        case TargetKind::Nothing:
            break;
        case TargetKind::Static:
        case TargetKind::RefusingStatic: {
            engine::Object& o = MakeBox("Sign", targetSpot, engine::Vec3(0.4f), 0);
            counting = o.AddComponent<CountingStatic>();
            // The two static kinds differ in this flag alone. The table expects one interact call
            // from both even with a pickup in the hand, whereas the same flag on a lever does
            // block the activation.
            counting->canInteractWithWhileHoldingObject = c.target == TargetKind::Static;
            target = &o;
            break;
        }
        case TargetKind::Pickup:
            target = &MakePickup("Target", targetSpot).object();
            break;
        case TargetKind::Activatable:
        case TargetKind::RefusingActivatable: {
            OrvInteraccionActivar& act = MakeActivatable("Lever", targetSpot);
            // MakeActivatable returns an object that is already active, so the fire type, the flag
            // and the wiring are set afterwards, before the first frame runs.
            act.eventFireType = GenericEvent::eEventFireType::EVERYTIME;
            act.canInteractWithWhileHoldingObject = c.target == TargetKind::Activatable;
            Wire(act.ActivationEvent, recorder);
            target = &act.object();
            break;
        }
        case TargetKind::Item:
            target = &MakeItem("TargetItem", targetSpot, eInventoryItems::KeyTool).object();
            break;
        case TargetKind::Dock:
            target = &MakeDock("Chair", targetSpot).object();
            break;
    }
    StepSeconds(0.3f);  // activatables become ACTIVATE

    // An assertion stops the row here if the first object did not reach the hand; the later
    // expectations would mean nothing without it.
    if (first != nullptr) {
        AimAt(*first);
        Press("Interact");
        ASSERT_EQ(Held(), first);
    }
    if (target != nullptr) {
        AimAt(*target);
    } else {
        Aim({0.f, 1.5f, 10.f});  // the backdrop: nothing to interact with
    }
    // One frame passes at the new aim before the button goes down, so the press does not coincide
    // with the turn of the view.
    Step();
    Press("Interact");

    engine::Object* held = Held();
    EXPECT_EQ(held != nullptr ? held->name() : std::string(), c.heldAfter);
    if (first != nullptr) {
        // Thrown means three things at once: no parent, the PickupObjects layer and a body moved
        // by physics. The objects start out kinematic, so one that was never released cannot pass
        // as thrown by merely lacking a parent.
        bool thrown = first->parent() == nullptr && first->layer() == LayerOf("PickupObjects") &&
                      !first->GetComponent<engine::Rigidbody>()->isKinematic;
        EXPECT_EQ(thrown, c.firstThrown);
    }
    // Without a static target there is no counter and the result counts as 0, which is what those
    // rows list.
    EXPECT_EQ(counting != nullptr ? counting->interacts : 0, c.interacts);
    EXPECT_EQ(recorder.hits, c.activations);
    // The dock reference is reduced to set or not set; which dock it refers to is not compared.
    EXPECT_EQ(static_cast<bool>(manager->currentDock), c.docked);
}

// clang-format off
const InteractCase kInteractCases[] = {
    // held           target                        in hand after  thrown interacts activations docked
    {HeldKind::Nothing, TargetKind::Nothing,               "",            false, 0, 0, false},
    {HeldKind::Nothing, TargetKind::Static,                "",            false, 1, 0, false},
    {HeldKind::Nothing, TargetKind::RefusingStatic,        "",            false, 1, 0, false},
    {HeldKind::Nothing, TargetKind::Pickup,                "Target",      false, 0, 0, false},
    {HeldKind::Nothing, TargetKind::Activatable,           "",            false, 0, 1, false},
    {HeldKind::Nothing, TargetKind::RefusingActivatable,   "",            false, 0, 1, false},
    {HeldKind::Nothing, TargetKind::Item,                  "TargetItem",  false, 0, 0, false},
    {HeldKind::Nothing, TargetKind::Dock,                  "",            false, 0, 0, true},
    {HeldKind::Pickup,  TargetKind::Nothing,               "FirstPickup", false, 0, 0, false},
    {HeldKind::Pickup,  TargetKind::Static,                "FirstPickup", false, 1, 0, false},
    {HeldKind::Pickup,  TargetKind::RefusingStatic,        "FirstPickup", false, 1, 0, false},
    {HeldKind::Pickup,  TargetKind::Pickup,                "Target",      true,  0, 0, false},
    {HeldKind::Pickup,  TargetKind::Activatable,           "FirstPickup", false, 0, 1, false},
    {HeldKind::Pickup,  TargetKind::RefusingActivatable,   "FirstPickup", false, 0, 0, false},
    {HeldKind::Pickup,  TargetKind::Item,                  "TargetItem",  true,  0, 0, false},
    {HeldKind::Pickup,  TargetKind::Dock,                  "FirstPickup", false, 0, 0, true},
    {HeldKind::Item,    TargetKind::Nothing,               "FirstItem",   false, 0, 0, false},
    {HeldKind::Item,    TargetKind::Static,                "FirstItem",   false, 1, 0, false},
    {HeldKind::Item,    TargetKind::Pickup,                "Target",      true,  0, 0, false},
    {HeldKind::Item,    TargetKind::Activatable,           "FirstItem",   false, 0, 1, false},
    {HeldKind::Item,    TargetKind::RefusingActivatable,   "FirstItem",   false, 0, 0, false},
    {HeldKind::Item,    TargetKind::Item,                  "TargetItem",  true,  0, 0, false},
    {HeldKind::Item,    TargetKind::Dock,                  "FirstItem",   false, 0, 0, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, InteractMatrixTest, ::testing::ValuesIn(kInteractCases),
                         [](const ::testing::TestParamInfo<InteractCase>& p) {
                             // Joins the two names, as in "EmptyHand_Static". Test names must be
                             // unique within the suite, so a second row with the same pair would
                             // need another part in its name.
                             return std::string(Name(p.param.held)) + "_" + Name(p.param.target);
                         });

}  // namespace
}  // namespace umbravox::testing
