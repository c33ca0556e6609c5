// Storing, stacking, counting and taking items out of the inventory.

#include <string>
#include <vector>

#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/ObjectTypeLookup.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

class InventoryTest : public InteractionFixture {
  public:
    // Stores `count` items of one type straight through the manager, as the store button does.
    std::vector<InteractableInventoryItemScript*> Store(const std::string& name, eInventoryItems type,
                                                        int count, bool stackable) {
        // For stackable items the later pointers dangle once this returns, since those objects
        // were merged into the first and destroyed. Use just items[0] then; non-stackable items
        // all stay valid.
        std::vector<InteractableInventoryItemScript*> items;
        for (int i = 0; i < count; ++i) {
            // Numbered names keep the objects apart for Find, and the spots are one unit apart so
            // the small boxes do not overlap.
            auto& item =
                MakeItem(name + " (" + std::to_string(i) + ")", {3.f + i, 0.2f, 3.f}, type, stackable);
            manager->putObjectIntoInventory(&item);
            items.push_back(&item);
        }
        Step();  // destruction of the merged stack copies takes effect
        return items;
    }
};

TEST_F(InventoryTest, StackableItemsShareOneEntryAndTheExtraObjectsAreDestroyed) {
    auto items = Store("Fuse", eInventoryItems::Fuse, 3, true);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Fuse), 3);
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    // The first object stored represents the whole stack. It is switched off and hung under the
    // inventory anchor, while the count of 3 is kept separately from the single entry.
    EXPECT_EQ(inventory->inventoryItems[0].TryGet(), items[0]);
    EXPECT_FALSE(items[0]->object().activeSelf());
    EXPECT_EQ(items[0]->object().parent(), manager->interactionInventoryLocation.TryGet());
    EXPECT_EQ(world().Find("Fuse (1)"), nullptr);
    EXPECT_EQ(world().Find("Fuse (2)"), nullptr);
}

// The return value is the number left in the stack: 2, 1, then 0. The id of the stored object
// stays good throughout, because the copies are what leaves first and the entry itself goes last.
TEST_F(InventoryTest, TakingFromAStackHandsOutCopiesUntilTheLastOne) {
    auto items = Store("Fuse", eInventoryItems::Fuse, 3, true);
    int id = items[0]->object().instanceId();

    EXPECT_EQ(inventory->holdItemFromInventory(id), 2);
    engine::Object* firstCopy = Held();
    ASSERT_NE(firstCopy, nullptr);
    EXPECT_NE(firstCopy, &items[0]->object());
    // A copy carries the name of its original, so the pointer comparison above is what tells the
    // two apart.
    EXPECT_EQ(firstCopy->name(), "Fuse (0)");
    EXPECT_TRUE(firstCopy->activeInHierarchy());
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);

    // Empties the hand between takes. Without it the next take would return the held copy to the
    // stack and the count would not go down.
    manager->DropHeldObject();
    EXPECT_EQ(inventory->holdItemFromInventory(id), 1);
    EXPECT_NE(Held(), &items[0]->object());
    manager->DropHeldObject();
    EXPECT_EQ(inventory->holdItemFromInventory(id), 0);
    EXPECT_EQ(Held(), &items[0]->object());
    EXPECT_TRUE(inventory->inventoryItems.empty());
}

TEST_F(InventoryTest, TakingAnItemWhileHoldingOneFromTheSameStackPutsTheHeldOneBack) {
    auto items = Store("Fuse", eInventoryItems::Fuse, 3, true);
    int id = items[0]->object().instanceId();
    EXPECT_EQ(inventory->holdItemFromInventory(id), 2);
    // The same answer twice is the point: the first take leaves 2, the second puts the held fuse
    // back for 3 and takes one again, leaving 2.
    EXPECT_EQ(inventory->holdItemFromInventory(id), 2);
    Step();
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
}

TEST_F(InventoryTest, ACopyFromAStackMakesNoSecondPutBackPlace) {
    // Built by hand because autoGeneratePutBackObject has to be set before activation and MakeItem
    // offers no parameter for it.
    InteractableInventoryItemScript* stored[2] = {};
    for (auto*& item : stored) {
        engine::Object& o = world().CreateObject("Fuse");
        o.SetActive(false);
        o.AddComponent<engine::BoxCollider>();
        o.AddComponent<engine::Rigidbody>()->isKinematic = true;
        item = o.AddComponent<InteractableInventoryItemScript>();
        item->inventoryItemType = eInventoryItems::Fuse;
        item->stackable = true;
        item->autoGeneratePutBackObject = true;
        o.SetActive(true);
        manager->putObjectIntoInventory(item);
    }
    // The second fuse was merged and is destroyed by this step, so just stored[0] may be used from
    // here on. The place it generated remains and is still counted.
    Step();
    inventory->holdItemFromInventory(stored[0]->object().instanceId());
    Step();
    int places = 0;
    // Both fuses have the same name and so do their places, which is why they are counted by
    // walking the world; a lookup by name could not tell one from two.
    world().ForEachObject([&](engine::Object& o) { places += o.name() == "FusePutBackObject" ? 1 : 0; });
    EXPECT_EQ(places, 2) << "one per fuse made in the world, none for the copy";
}

// With a count of 1 there is no copy to make: the stored object moves to the hand and its entry
// disappears.
TEST_F(InventoryTest, TheLastItemOfAStackIsTheStoredObjectItself) {
    auto items = Store("Fuse", eInventoryItems::Fuse, 1, true);
    EXPECT_EQ(inventory->holdItemFromInventory(items[0]->object().instanceId()), 0);
    EXPECT_EQ(Held(), &items[0]->object());
    EXPECT_TRUE(inventory->inventoryItems.empty());
}

TEST_F(InventoryTest, NonStackableItemsAreEntriesOfTheirOwn) {
    auto items = Store("Key", eInventoryItems::KeyTool, 2, false);
    EXPECT_EQ(inventory->inventoryItems.size(), 2u);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyTool), 2);

    // Announced before the call that logs it. Asking for 3 of 2 is refused as a whole, so entries
    // and count must both be untouched rather than brought down to zero.
    tw.ExpectError("asked to destroy 3 items of type 'KeyTool', but there are only 2 items. Doing nothing.");
    inventory->destroyInventoryItemsOfType(eInventoryItems::KeyTool, 3);
    EXPECT_EQ(inventory->inventoryItems.size(), 2u);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyTool), 2);

    inventory->destroyInventoryItemsOfType(eInventoryItems::KeyTool, 2);
    // The objects are looked up after a frame has passed, since destruction takes effect with the
    // step.
    Step();
    EXPECT_TRUE(inventory->inventoryItems.empty());
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::KeyTool), 0);
    EXPECT_EQ(world().Find("Key (0)"), nullptr);
    EXPECT_EQ(world().Find("Key (1)"), nullptr);
}

TEST_F(InventoryTest, DestroyingFromAStackLowersTheCountAndKeepsTheEntry) {
    Store("Fuse", eInventoryItems::Fuse, 3, true);
    // 3 minus 2 leaves 1, so the one entry must survive; it still stands for the remaining fuse.
    inventory->destroyInventoryItemsOfType(eInventoryItems::Fuse, 2);
    EXPECT_EQ(inventory->inventoryQuantity(eInventoryItems::Fuse), 1);
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
}

TEST_F(InventoryTest, TheListingIsSortedByTypeAndShowsEachTypesCount) {
    Store("Key", eInventoryItems::KeyTool, 2, false);
    Store("Fuse", eInventoryItems::Fuse, 1, false);
    Store("Clip", eInventoryItems::Clip, 1, false);
    auto data = inventory->getInventoryData();
    ASSERT_EQ(data.size(), 4u);
    // Stored as Key, Fuse, Clip but listed as Fuse, Key, Clip, which is neither the order of
    // storing nor the alphabet: the item type decides.
    const char* expected[] = {"Fuse (0)", "Key (0)", "Key (1)", "Clip (0)"};
    // Each key row shows 2, the total for its type, and not 1 for the row itself.
    const int counts[] = {1, 2, 2, 1};
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].ItemName(), expected[i]) << i;
        EXPECT_EQ(data[i].Quantity(), counts[i]) << i;
        EXPECT_NE(data[i].InstanceID(), -1) << i;
    }
}

TEST_F(InventoryTest, AnUnknownInstanceIdAnswersMinusOneForEveryTakeOut) {
    tw.ExpectError("could not find inventory item with instanceID '424242'");
    // -1 cannot be mistaken for a result, because 0 is already the answer for taking the last
    // item.
    EXPECT_EQ(inventory->dropItemFromInventory(424242), -1);
    EXPECT_EQ(inventory->holdItemFromInventory(424242), -1);
    EXPECT_EQ(inventory->consumeItemFromInventory(424242), -1);
    // The logged prefix is not the C++ class name, so this text has to follow the message and not
    // the class.
    EXPECT_TRUE(tw.log().Contains("KyvInventoryManagerScript.consumeItemFromInventory() could not find"));
}

TEST_F(InventoryTest, ClearingDestroysEveryStoredObjectAndZeroesTheCounts) {
    // Mixes two separate entries with one stack of two, so clearing has to handle both forms of
    // storage.
    Store("Key", eInventoryItems::KeyTool, 2, false);
    Store("Fuse", eInventoryItems::Fuse, 2, true);
    inventory->clearInventoryItems();
    Step();
    EXPECT_TRUE(inventory->inventoryItems.empty());
    // Walks the counters of the other types too, not just the two that were stored.
    for (int count : inventory->inventoryQuantities)
        EXPECT_EQ(count, 0);
    EXPECT_EQ(world().Find("Key (0)"), nullptr);
    EXPECT_EQ(world().Find("Fuse (0)"), nullptr);
}

TEST(ObjectTypeLookupTest, EveryItemTypeHasItsLookupName) {
    ObjectTypeLookup lookup;
    // A new item type needs a name in the lookup, and this number has to grow with it.
    EXPECT_EQ(lookup.inventoryItemsLookup.size(), 15u);
    EXPECT_EQ(lookup.NameOf(InventoryManagerScript::eInventoryItems::Blocked), "Cerrado");
    // The comparison is exact, so the unusual capitals are part of the expected value.
    EXPECT_EQ(lookup.NameOf(InventoryManagerScript::eInventoryItems::KeySP2), "KEy Tool");
    EXPECT_EQ(lookup.NameOf(InventoryManagerScript::eInventoryItems::Guante), "Para cuadros");
}

}  // namespace
}  // namespace umbravox::testing
