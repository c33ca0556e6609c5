// Activation by fire type and by item requirement: in the hand, in the inventory, or either.

#include <string>

#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Object.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

using Mode = OrvInteraccionActivar::eInventoryRequirementMode;
using Items = InventoryManagerScript::eInventoryItems;

// Checks when an activatable runs its event lists and what becomes of the items it asks for. Each
// row of the table describes one lock, the items at hand and what must be left after a single
// press; the later tests cover fire types, toggles and the deferred set-up. Recorders wired to the
// events count the calls, so outcomes are read from their hits. An activatable is not ready at
// once, so the tests that press a key first step 0.3 s and aim at the object.
struct RequirementCase {
    const char* name;
    Mode mode;
    int required;  // requiredInventoryQuantity
    bool removeOnUse;
    bool holdMatching;  // a matching item in the hand
    bool holdOther;     // an item of another type in the hand
    int stored;         // matching items in the inventory
    bool activates;
    bool heldAfter;  // the held item is still in the hand
    int storedAfter;
};

class ActivationRequirementTest : public InteractionFixture,
                                  public ::testing::WithParamInterface<RequirementCase> {};

TEST_P(ActivationRequirementTest, RequirementDecidesActivation) {
    const RequirementCase& c = GetParam();
    Recorder& activated = MakeRecorder("Activated");
    Recorder& failed = MakeRecorder("Failed");
    OrvInteraccionActivar& lock = MakeActivatable("Lock", {0.f, 1.5f, 1.2f});
    lock.requiereObjetoInventario = true;
    lock.requiredItemType = Items::Fuse;
    lock.requiredInventoryQuantity = c.required;
    lock.requiredToBeInHand = c.mode;
    lock.removeOnUse = c.removeOnUse;
    lock.eventFireType = GenericEvent::eEventFireType::EVERYTIME;
    lock.failedInteractionString = "Locked";
    Wire(lock.ActivationEvent, activated);
    Wire(lock.ActivationFailureEvent, failed);
    // The hand holds one item, so asking for more in a mode that accepts the hand is reported as
    // an error. It is announced here, before the steps in which the lock sets itself up. In the
    // table this applies to the "Either" row with quantity 3, which activates all the same.
    if (c.required > 1 && c.mode != Mode::IN_INVENTORY)
        tw.ExpectError("is configured to require more than one");

    // Stored through the manager directly, without a pick-up, and placed well away from the lock
    // so that they do not get in the way of the aim.
    for (int i = 0; i < c.stored; ++i)
        manager->putObjectIntoInventory(
            &MakeItem("Stored " + std::to_string(i), {4.f, 0.2f, 4.f}, Items::Fuse));
    engine::Object* held = nullptr;
    // At most one item is held. A matching one is a Fuse, the other a KeyTool, and no row asks for
    // both.
    if (c.holdMatching || c.holdOther) {
        held = &MakeItem("Held", {-3.f, 0.2f, 3.f}, c.holdMatching ? Items::Fuse : Items::KeyTool).object();
        manager->holdObjectFromGameLoad(held);
    }
    // Covers the deferred set-up; until then the lock reads as static.
    StepSeconds(0.3f);

    AimAt(lock.object());
    Step();
    Press("Interact");
    Step();

    // One press runs exactly one of the two lists, so a refused activation must show up as a
    // failure and not just as silence.
    EXPECT_EQ(activated.hits, c.activates ? 1 : 0);
    EXPECT_EQ(failed.hits, c.activates ? 0 : 1);
    if (!c.activates) {
        EXPECT_EQ(lock.interactionString, "Locked");
    }
    // Rows that start with an empty hand say nothing about the held item, so only the inventory is
    // checked for them.
    if (held != nullptr) {
        EXPECT_EQ(Held() != nullptr, c.heldAfter);
    }
    // Counts stored items only, not the one in the hand. With 3 stored, 2 required and removal on,
    // 1 is left; when either place will do, the held fuse is used up first and the stored one
    // stays.
    EXPECT_EQ(inventory->inventoryQuantity(Items::Fuse), c.storedAfter);
}

// clang-format off
const RequirementCase kRequirementCases[] = {
    // name                                  mode                        qty  remove hand  other stored act   heldAfter storedAfter
    {"InHandWithTheItemActivates",           Mode::IN_HAND,               1, false, true,  false, 0, true,  true,  0},
    {"InHandConsumesTheHeldItem",            Mode::IN_HAND,               1, true,  true,  false, 0, true,  false, 0},
    {"InHandIgnoresTheInventory",            Mode::IN_HAND,               1, false, false, false, 2, false, false, 2},
    {"InHandWithAnotherItemFails",           Mode::IN_HAND,               1, false, false, true,  0, false, true,  0},
    {"InInventoryWithEnoughActivates",       Mode::IN_INVENTORY,          2, false, false, false, 2, true,  false, 2},
    {"InInventoryWithTooFewFails",           Mode::IN_INVENTORY,          2, true,  false, false, 1, false, false, 1},
    {"InInventoryRemovesExactlyTheQuantity", Mode::IN_INVENTORY,          2, true,  false, false, 3, true,  false, 1},
    {"InInventoryIgnoresTheHand",            Mode::IN_INVENTORY,          1, false, true,  false, 0, false, true,  0},
    {"EitherTakesTheHandFirst",              Mode::IN_HAND_OR_INVENTORY,  1, true,  true,  false, 1, true,  false, 1},
    {"EitherFallsBackOnTheInventory",        Mode::IN_HAND_OR_INVENTORY,  1, true,  false, true,  1, true,  true,  0},
    {"EitherHandCountsWhateverTheQuantity",  Mode::IN_HAND_OR_INVENTORY,  3, false, true,  false, 0, true,  true,  0},
    {"EitherWithNeitherFails",               Mode::IN_HAND_OR_INVENTORY,  1, false, false, false, 0, false, false, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ActivationRequirementTest, ::testing::ValuesIn(kRequirementCases),
                         [](const ::testing::TestParamInfo<RequirementCase>& p) { return p.param.name; });

class ActivationTest : public InteractionFixture {
  public:
    // Returns a lever that has not been set up yet: callers may still change its fields, and must
    // step 0.3 s themselves before they aim and press. Both recorders are wired for every fire
    // type, so that an unexpected deactivation is counted too.
    OrvInteraccionActivar& Lever(GenericEvent::eEventFireType type, Recorder& on, Recorder& off) {
        OrvInteraccionActivar& lever = MakeActivatable("Lever", {0.f, 1.5f, 1.2f});
        lever.eventFireType = type;
        lever.toggleOnInteractionString = "Switch on";
        lever.toggleOffInteractionString = "Switch off";
        Wire(lever.ActivationEvent, on);
        Wire(lever.DeactivationEvent, off);
        return lever;
    }
};

TEST_F(ActivationTest, AnActivatableReadsAsStaticUntilItsDeferredSetUp) {
    OrvInteraccionActivar& lever = MakeActivatable("Lever", {0.f, 1.5f, 1.2f});
    // One step is not enough for the set-up; by 0.3 s the type and the layer have both changed.
    Step();
    EXPECT_EQ(lever.getInteractionType(), eInteractionType::STATIC);
    StepSeconds(0.3f);
    EXPECT_EQ(lever.getInteractionType(), eInteractionType::ACTIVATE);
    EXPECT_EQ(lever.object().layer(), kMechanicsLayer);
}

TEST_F(ActivationTest, FireTypesDecideHowOftenTheListsRun) {
    struct Case {
        GenericEvent::eEventFireType type;
        int on;
        int off;
    };
    // Expected hits after three activations. ONCE ignores the second and third, EVERYTIME runs the
    // list each time, and TOGGLE goes on, off, on, which makes 2 and 1.
    const Case cases[] = {
        {GenericEvent::eEventFireType::ONCE, 1, 0},
        {GenericEvent::eEventFireType::EVERYTIME, 3, 0},
        {GenericEvent::eEventFireType::TOGGLE, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FireTypeName(c.type));
        Recorder& on = MakeRecorder("On");
        Recorder& off = MakeRecorder("Off");
        OrvInteraccionActivar& lever = Lever(c.type, on, off);
        // Called directly, without aim, key press or item, so that the fire type alone decides the
        // counts.
        for (int i = 0; i < 3; ++i)
            lever.activate();
        EXPECT_EQ(on.hits, c.on);
        EXPECT_EQ(off.hits, c.off);
        // Removed at once because the next pass puts another "Lever" in the same spot.
        world().DestroyImmediate(&lever.object());
    }
}

// A fitted fuse box must not eat the next fuse: the items go only when the activation takes place.
TEST_F(ActivationTest, AOnceActivatableThatHasFiredTakesNoMoreItems) {
    for (Mode mode : {Mode::IN_HAND, Mode::IN_INVENTORY}) {
        SCOPED_TRACE(mode == Mode::IN_HAND ? "in hand" : "in inventory");
        Recorder& activated = MakeRecorder("Activated");
        Recorder& failed = MakeRecorder("Failed");
        OrvInteraccionActivar& box = MakeActivatable("Box", {0.f, 1.5f, 1.2f});
        box.requiereObjetoInventario = true;
        box.requiredItemType = Items::Fuse;
        box.requiredToBeInHand = mode;
        box.removeOnUse = true;
        box.eventFireType = GenericEvent::eEventFireType::ONCE;
        Wire(box.ActivationEvent, activated);
        Wire(box.ActivationFailureEvent, failed);
        StepSeconds(0.3f);
        AimAt(box.object());
        // The first fuse fires the box and is used up. The second is offered to a box that has
        // already fired, so whatever is held or stored afterwards is that second fuse.
        for (int attempt = 0; attempt < 2; ++attempt) {
            InteractableInventoryItemScript& fuse =
                MakeItem("Fuse" + std::to_string(attempt), {4.f, 0.2f, 4.f}, Items::Fuse);
            if (mode == Mode::IN_HAND)
                manager->holdObjectFromGameLoad(&fuse.object());
            else
                manager->putObjectIntoInventory(&fuse);
            Step();
            Press("Interact");
            Step();
        }
        // Two presses but one activation, and no failure: the requirement was met both times, and
        // the second press simply does nothing.
        EXPECT_EQ(activated.hits, 1);
        EXPECT_EQ(failed.hits, 0) << "a fired box is not a failed one";
        if (mode == Mode::IN_HAND)
            EXPECT_NE(Held(), nullptr) << "the second fuse stays in the hand";
        else
            EXPECT_EQ(inventory->inventoryQuantity(Items::Fuse), 1) << "the second fuse stays stored";
        // The second fuse is still in the hand or the inventory here. Both are emptied and the box
        // removed, or the next mode would start with a leftover item and two boxes in one place.
        manager->DropToDestroy();
        inventory->clearInventoryItems();
        tw.world().Destroy(&box.object());
        Step();
    }
}

TEST_F(ActivationTest, AToggleSwitchedOnAtStartShowsTheToggleOnLabelUntilUsed) {
    Recorder& on = MakeRecorder("On");
    Recorder& off = MakeRecorder("Off");
    OrvInteraccionActivar& lever = Lever(GenericEvent::eEventFireType::TOGGLE, on, off);
    // Set before the first step, because the set-up acts on it: the activation list runs once
    // without any call to activate().
    lever.toggleOnAtStart = true;
    StepSeconds(0.3f);
    EXPECT_TRUE(lever.IsToggledOn());
    EXPECT_EQ(on.hits, 1);
    // Being switched on at start does not change the label. From the first use on, the label
    // offers the opposite of the current state: off shows "Switch on", on again shows "Switch
    // off".
    EXPECT_EQ(lever.interactionString, "Switch on");
    lever.activate();
    EXPECT_FALSE(lever.IsToggledOn());
    EXPECT_EQ(lever.interactionString, "Switch on");
    lever.activate();
    EXPECT_EQ(lever.interactionString, "Switch off");
}

TEST_F(ActivationTest, SwitchingAToggleOffCanRequireTheItemToo) {
    Recorder& on = MakeRecorder("On");
    Recorder& off = MakeRecorder("Off");
    OrvInteraccionActivar& lever = Lever(GenericEvent::eEventFireType::TOGGLE, on, off);
    // Only the way back is bound to the item, as the general requirement is not set on this lever;
    // that is why the first press succeeds with an empty inventory.
    lever.toggleOffRequiresInventory = true;
    lever.requiredItemType = Items::Palanca;
    lever.requiredToBeInHand = Mode::IN_INVENTORY;
    StepSeconds(0.3f);
    AimAt(lever.object());
    Step();
    Press("Interact");
    EXPECT_TRUE(lever.IsToggledOn()) << "switching on needs nothing";
    // A refused press must leave the toggle on and must not run the deactivation list; the single
    // hit on "Off" at the end confirms the latter.
    Press("Interact");
    EXPECT_TRUE(lever.IsToggledOn()) << "switching off needs the lever handle";
    // Put into the inventory, not the hand, because the mode is IN_INVENTORY. Nothing else changes
    // between the refused press and the one that works.
    manager->putObjectIntoInventory(&MakeItem("Handle", {4.f, 0.2f, 4.f}, Items::Palanca));
    Press("Interact");
    EXPECT_FALSE(lever.IsToggledOn());
    EXPECT_EQ(off.hits, 1);
}

}  // namespace
}  // namespace umbravox::testing
