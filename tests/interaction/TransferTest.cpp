// Moving objects between hand, inventory and world: parent, physics and layer change together; the focus
// and the put-back target never outlive their object's place.

#include "ai/GestorIA.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

// Moves pickups and inventory items between the world, the hand, the inventory and put-back
// places, and checks that parent, physics flags, layer and the manager's records agree afterwards.
// The usual path is to aim, step once so the manager finds a focus or a put-back target, then
// press a button or call the manager or inventory directly. Hand, focus and put-back target are
// separate records, so several cases look for one that stayed behind after its object moved. The
// blocked cases put a panel right in front of the player. The last test compares names and needs
// no world.
bool AllCollidersTrigger(const engine::Object& o, bool trigger) {
    for (auto* c : o.GetComponentsInChildren<engine::Collider>(true))
        if (c->isTrigger != trigger) return false;
    // An object without colliders also ends here, so the result is true for either value of
    // trigger.
    return true;
}

// The object must carry a Rigidbody, because the lookup's result is dereferenced without a check.
bool Kinematic(const engine::Object& o) {
    return o.GetComponent<engine::Rigidbody>()->isKinematic;
}

// Remembers the noises reported to the AI director.
class ListeningDirector : public GestorIA {
  public:
    int noises = 0;
    // Replaces the director's own reaction with a count. The position is ignored, so the tests can
    // tell that a noise was reported but not where.
    void Investigando(engine::Vec3 /*quienPos*/) override { ++noises; }
};

class TransferTest : public InteractionFixture {
  public:
    // Takes an object the way a player does, so it must be in view and within reach. A failed
    // ASSERT leaves this helper but not the calling test, which then carries on with the wrong
    // object in hand, or with none.
    void TakeInHand(engine::Object& o) {
        AimAt(o);
        Step();
        Press("Interact");
        ASSERT_EQ(Held(), &o);
    }
};

TEST_F(TransferTest, AnObjectInTheHandIsKinematicTriggerAndOnTheExamineLayer) {
    auto& pickup = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    TakeInHand(pickup.object());
    engine::Object& o = pickup.object();
    EXPECT_EQ(o.parent(), manager->interactionObjectPickupLocation.TryGet());
    EXPECT_TRUE(Kinematic(o));
    // Trigger colliders do not push other bodies, so the object can be carried through the scene
    // without shoving things.
    EXPECT_TRUE(AllCollidersTrigger(o, true));
    EXPECT_EQ(o.layer(), LayerOf("ExamineObjects"));
    EXPECT_TRUE(pickup.pickedUp);
    EXPECT_EQ(Focus(), nullptr);
    // Further steps show that the object stays at the hand's position, not just that it was placed
    // there once.
    Step(5);
    EXPECT_LT(glm::distance(o.Position(), manager->interactionObjectPickupLocation->Position()), 1e-3f);
}

TEST_F(TransferTest, AThrownObjectFliesLandsAndAlertsTheDirector) {
    auto* director = world().CreateObject("Director").AddComponent<ListeningDirector>();
    auto& pickup = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    pickup.esKinematic = false;
    StepSeconds(4.5f);  // sounds armed and impacts allowed
    TakeInHand(pickup.object());
    engine::Object& o = pickup.object();

    Press("Drop");
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_FALSE(Kinematic(o));
    EXPECT_TRUE(AllCollidersTrigger(o, false));
    EXPECT_EQ(o.layer(), LayerOf("PickupObjects"));
    EXPECT_FALSE(pickup.pickedUp);

    // Read straight after the drop, before any flight, so the later difference is the distance
    // thrown along z, the direction the player faces.
    float startZ = o.Position().z;
    StepSeconds(2.f);
    EXPECT_GT(o.Position().z, startZ + 0.5f) << "it flew forward";
    EXPECT_LT(o.Position().y, 0.5f) << "it lies on the floor";
    // A landing can bounce and report more than one noise, so the exact number is left open.
    EXPECT_GE(director->noises, 1);
}

TEST_F(TransferTest, AnEarlyThrowAlertsNobody) {
    auto* director = world().CreateObject("Director").AddComponent<ListeningDirector>();
    auto& pickup = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    pickup.esKinematic = false;
    TakeInHand(pickup.object());
    Press("Drop");
    // The flight is as long as in the test above, but without the 4.5 seconds of waiting first, so
    // the impact falls before noises are allowed.
    StepSeconds(2.f);
    EXPECT_EQ(director->noises, 0);
}

TEST_F(TransferTest, StoringTheFocusedItemClearsTheFocusSoItCannotBeTakenTwice) {
    auto& item = MakeItem("Key", {0.f, 1.5f, 1.2f}, eInventoryItems::KeyTool);
    AimAt(item.object());
    Step();
    ASSERT_EQ(Focus(), &item.object());
    Press("Put In Inventory");
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_EQ(manager->GetHUDData().lookedAtType, eInteractionType::NULL_TYPE);

    Aim({0.f, 100.f, 0.5f});  // the sky: a stale focus would survive here
    Step();
    Press("Interact");
    EXPECT_EQ(Held(), nullptr);
    // Still one entry: the second press neither took the key out of the inventory nor stored it
    // again.
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_FALSE(item.object().activeSelf());
}

TEST_F(TransferTest, AFocusThatIsSwitchedOffOrDestroyedIsForgotten) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; they get
        // the world and the object as arguments.
        void (*vanish)(engine::World&, engine::Object&);
    };
    const Case cases[] = {
        {"deactivated", [](engine::World&, engine::Object& o) { o.SetActive(false); }},
        {"destroyed", [](engine::World& w, engine::Object& o) { w.Destroy(&o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switched-off vase from the first round stays in the world, so the second round uses
        // another name for its own.
        auto& vase = MakePickup(std::string("Vase ") + c.name, {0.f, 1.5f, 1.2f});
        AimAt(vase.object());
        Step();
        ASSERT_EQ(Focus(), &vase.object());
        // The object goes away behind the manager's back, through neither the hand nor the
        // inventory, so the manager has to notice by itself.
        c.vanish(world(), vase.object());
        Aim({0.f, 100.f, 0.5f});
        Step();
        EXPECT_EQ(Focus(), nullptr);
        EXPECT_EQ(manager->GetHUDData().lookedAtType, eInteractionType::NULL_TYPE);
        Press("Interact");
        EXPECT_EQ(Held(), nullptr);
    }
}

TEST_F(TransferTest, StoringTheHeldItemEmptiesTheHand) {
    auto& item = MakeItem("Key", {0.f, 1.5f, 1.2f}, eInventoryItems::KeyTool);
    TakeInHand(item.object());
    manager->putObjectIntoInventory(&item);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(manager->getHeldObjectType(), eInteractionType::NULL_TYPE);
    EXPECT_EQ(item.object().parent(), manager->interactionInventoryLocation.TryGet());
    EXPECT_FALSE(item.object().activeSelf());
    // A stored item keeps the layer it had in the hand; it does not return to the layer of objects
    // lying in the world.
    EXPECT_EQ(item.object().layer(), LayerOf("ExamineObjects"));
}

TEST_F(TransferTest, TheStoreButtonStoresTheHeldItemOrTheFocusedOne) {
    // The two items stand a metre apart, at x -0.5 and 0.5, so that aiming at one cannot pick the
    // other.
    auto& held = MakeItem("Key", {-0.5f, 1.5f, 1.2f}, eInventoryItems::KeyTool);
    auto& other = MakeItem("Fuse", {0.5f, 1.5f, 1.2f}, eInventoryItems::Fuse);
    TakeInHand(held.object());

    AimAt(other.object());
    Step();
    // With one item in hand and another in focus, the button acts on the focus first.
    Press("Put In Inventory");
    EXPECT_EQ(Held(), &held.object()) << "a focused item goes in, the held one stays";
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Fuse), 1);

    // Points between the two starting places into empty space. With no focus left, the same button
    // falls back to the item in hand.
    Aim({0.f, 1.5f, 10.f});
    Step();
    Press("Put In Inventory");
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyTool), 1);
}

TEST_F(TransferTest, AnItemTakenOutLandsInTheHandActiveAndKinematic) {
    auto& item = MakeItem("Key", {0.f, 1.5f, 1.2f}, eInventoryItems::KeyTool);
    manager->putObjectIntoInventory(&item);
    // Returns 0 when the item reaches the hand; the blocked swap further down returns 1.
    EXPECT_EQ(inventory->holdItemFromInventory(item.object().instanceId()), 0);
    EXPECT_EQ(Held(), &item.object());
    // Storing switched the item off, so taking it out has to switch it on again, not just change
    // its parent.
    EXPECT_TRUE(item.object().activeInHierarchy());
    EXPECT_TRUE(Kinematic(item.object()));
    EXPECT_EQ(item.object().parent(), manager->interactionObjectPickupLocation.TryGet());
}

TEST_F(TransferTest, AWallCloseAheadBlocksTheThrowAndKeepsTheObjectInHand) {
    MakeBox("Wardrobe", {0.f, 1.5f, 0.7f}, {2.f, 3.f, 0.1f}, kWallsLayer);
    // At z 0.4 the vase stands on the near side of the panel at z 0.7, so it can still be taken
    // before the player turns to face the panel.
    auto& pickup = MakePickup("Vase", {0.6f, 1.5f, 0.4f});
    TakeInHand(pickup.object());
    Aim({0.f, 1.5f, 5.f});
    Step();

    // This path tests the space ahead before letting go. When it is blocked, it logs and leaves
    // the hand as it was.
    manager->Depositar();
    EXPECT_EQ(Held(), &pickup.object());
    EXPECT_TRUE(tw.log().Contains("no lanzar"));

    manager->DropHeldObject();  // the drop button throws regardless
    EXPECT_EQ(Held(), nullptr);
}

TEST_F(TransferTest, ABlockedThrowFromTheInventoryPutsTheItemBack) {
    MakeBox("Wardrobe", {0.f, 1.5f, 0.7f}, {2.f, 3.f, 0.1f}, kWallsLayer);
    // Lies off to the side, away from the panel. Its distance does not matter, because it is
    // stored by a direct call.
    auto& item = MakeItem("Key", {3.f, 0.2f, 3.f}, eInventoryItems::KeyTool);
    manager->putObjectIntoInventory(&item);
    Aim({0.f, 1.5f, 5.f});
    Step();

    // The 1 reports failure. The item must then be back as it was, counted once and switched off,
    // and not be left in the hand or the world.
    EXPECT_EQ(inventory->dropItemFromInventory(item.object().instanceId()), 1);
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_FALSE(item.object().activeSelf());
}

TEST_F(TransferTest, ABlockedSwapFromTheInventoryKeepsBothWhereTheyWere) {
    MakeBox("Wardrobe", {0.f, 1.5f, 0.7f}, {2.f, 3.f, 0.1f}, kWallsLayer);
    auto& pickup = MakePickup("Vase", {0.6f, 1.5f, 0.4f});
    auto& item = MakeItem("Key", {3.f, 0.2f, 3.f}, eInventoryItems::KeyTool);
    manager->putObjectIntoInventory(&item);
    TakeInHand(pickup.object());
    Aim({0.f, 1.5f, 5.f});
    Step();

    // The hand is full, so the vase would have to leave it first. The panel blocks that, and the
    // swap is given up with neither object moved.
    EXPECT_EQ(inventory->holdItemFromInventory(item.object().instanceId()), 1);
    EXPECT_EQ(Held(), &pickup.object());
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
}

TEST_F(TransferTest, AnUnconsumableItemIsDestroyedInsteadOfConsumed) {
    auto& item = MakeItem("Pill", {3.f, 0.2f, 3.f}, eInventoryItems::Clip);
    manager->putObjectIntoInventory(&item);
    // Announced before the call that logs it, so that the error counts as expected.
    tw.ExpectError("asked to consume item 'Pill' but this item has no KyvInventoryConsumer attached");
    // The result is 0 even though nothing was consumed: destroying the item counts as having dealt
    // with it.
    EXPECT_EQ(inventory->consumeItemFromInventory(item.object().instanceId()), 0);
    // Gives the destruction a step to take effect before the object is looked up by name.
    Step();
    EXPECT_EQ(world().Find("Pill"), nullptr);
}

// --- Putting back ---

TEST_F(TransferTest, AHeldObjectAimedAtItsPlaceIsPutBackThere) {
    auto& lamp = MakePickup("Lamp", {0.f, 1.5f, 1.2f}, true);
    engine::Object* place = PutBackPlaceOf("Lamp");
    ASSERT_NE(place, nullptr);
    TakeInHand(lamp.object());

    Aim(place->Position());
    Step();
    // Stops here if no target was found, since the press below would then test something else.
    ASSERT_EQ(manager->currentPutbackObject.TryGet(), place);
    EXPECT_EQ(manager->GetHUDData().lookedAtType, eInteractionType::PUT_BACK);
    Press("Interact");

    engine::Object& o = lamp.object();
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_LT(glm::distance(o.Position(), place->Position()), 1e-4f);
    // Unlike a thrown vase, an object put back stays kinematic, so it rests exactly at its place
    // and does not fall.
    EXPECT_TRUE(Kinematic(o));
    EXPECT_EQ(o.layer(), LayerOf("PickupObjects"));
    EXPECT_EQ(manager->currentPutbackObject.TryGet(), nullptr);
}

TEST_F(TransferTest, APlaceMadeForAnotherObjectIsNoTarget) {
    MakePickup("Lamp", {0.f, 1.5f, 1.2f}, true);
    // "Lampshade" begins with "Lamp", so a comparison by prefix would wrongly accept the lamp's
    // place for it.
    auto& shade = MakePickup("Lampshade", {0.8f, 1.5f, 1.2f});
    engine::Object* place = PutBackPlaceOf("Lamp");
    TakeInHand(shade.object());
    Aim(place->Position());
    Step();
    EXPECT_EQ(manager->currentPutbackObject.TryGet(), nullptr);
}

TEST_F(TransferTest, AThrowForgetsThePlaceChosenForTheThrownObject) {
    auto& lamp = MakePickup("Lamp", {0.f, 1.5f, 1.2f}, true);
    auto& key = MakePickup("Key", {0.8f, 1.5f, 1.2f});
    engine::Object* place = PutBackPlaceOf("Lamp");
    TakeInHand(lamp.object());
    Aim(place->Position());
    Step();
    ASSERT_EQ(manager->currentPutbackObject.TryGet(), place);
    // Thrown while the target is set, so the target has to be cleared by the throw itself; no step
    // runs before the check.
    manager->DropHeldObject();
    EXPECT_EQ(manager->currentPutbackObject.TryGet(), nullptr);

    TakeInHand(key.object());
    Press("Interact");  // with a stale target this would set the key down at the lamp's place
    EXPECT_GT(glm::distance(key.object().Position(), place->Position()), 0.1f);
}

TEST_F(TransferTest, ALeftOverTargetWinsOverANewFocus) {
    auto& lamp = MakePickup("Lamp", {0.f, 1.5f, 1.2f}, true);
    auto& sign = MakePickup("Vase", {0.8f, 1.5f, 1.2f});
    engine::Object* place = PutBackPlaceOf("Lamp");
    TakeInHand(lamp.object());
    Aim(place->Position());
    Step();
    AimAt(sign.object());
    Step();
    ASSERT_EQ(Focus(), &sign.object());
    // Focus and put-back target are both set here. The target wins: the lamp goes to its place and
    // the vase is not taken.
    Press("Interact");
    EXPECT_LT(glm::distance(lamp.object().Position(), place->Position()), 1e-4f);
}

struct MatchCase {
    const char* place;
    const char* object;
    bool matches;
};

// Both names are cut at the first blank or parenthesis and then compared with case. "Lamp (1)" and
// "Lamp(2)" both become "Lamp", while "Lampshade" stays whole and differs. "Old Key" and "Old
// Lamp" match because both shrink to "Old", so objects whose names share a first word also share
// their places.
TEST(DejarObjetoTest, NamesMatchUpToTheFirstBlankOrParenthesis) {
    const MatchCase cases[] = {
        {"Lamp", "Lamp", true},       {"Lamp", "Lamp (1)", true}, {"Lamp", "Lamp(2)", true},
        {"Lamp", "Lampshade", false}, {"Key (2)", "Key", true},   {"Old Key", "Old Lamp", true},
        {"Lamp", "lamp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " / " + c.object);
        EXPECT_EQ(DejarObjeto::MatchString(c.place) == DejarObjeto::MatchString(c.object), c.matches);
    }
}

}  // namespace
}  // namespace umbravox::testing
