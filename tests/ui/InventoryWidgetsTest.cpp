// The widgets an inventory screen is built from: a slot showing an entry, and the action buttons.

#include <gtest/gtest.h>

#include "apps/setup/FrameSetup.h"
#include "interaction/InventoryItemData.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/OrvMenuButton.h"

namespace umbravox::testing {
namespace {

// Loads a small screen holding one item slot and one action panel, calls the two widgets directly
// and reads the result from their child objects and buttons. The children are not wired through
// fields, so their names matter, both to the tests' lookups and as the link to their parent. Each
// test gets a new world with this screen loaded.
constexpr const char* kScreen = R"({"objects": [
  {"name": "Slot", "components": [{"type": "Image"}, {"type": "InventoryItemSlot"}], "children": [
    {"name": "ItemImage", "components": [{"type": "Image"}]},
    {"name": "ItemName", "components": [{"type": "Text"}]},
    {"name": "ItemCount", "components": [{"type": "Text"}]}]},
  {"name": "Actions", "components": [{"type": "InventoryActionsPanel"}], "children": [
    {"name": "HoldButton", "components": [{"type": "Image"}, {"type": "OrvMenuButton"}]},
    {"name": "DropButton", "components": [{"type": "Image"}, {"type": "OrvMenuButton"}]},
    {"name": "ConsumeButton", "components": [{"type": "Image"}, {"type": "OrvMenuButton"}]},
    {"name": "CancelButton", "components": [{"type": "Image"}, {"type": "OrvMenuButton"}]}]}]})";

class InventoryWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The modules and types go in before the scene is loaded, because the JSON names component
        // types that must be registered by then. The step afterwards takes both widgets through a
        // first frame before a test calls them.
        FrameSetup().With(EngineModule::Ui).With(EngineModule::Audio).With(GameTypes::Ui).Install(tw.world());
        tw.LoadSceneText(kScreen);
        tw.Step();
    }
    engine::testing::TestWorld tw;
};

TEST_F(InventoryWidgetsTest, ASlotShowsACountOnlyForAStack) {
    auto& slot = *tw->Find("Slot")->GetComponent<InventoryItemSlot>();
    engine::Object& count = *tw->Find("Slot/ItemCount");
    // The first argument, 4, is the index the slot reports back, and it is independent of the
    // item's own values. The count of 3 is drawn as "x3".
    slot.setItemData(4, InventoryItemData("Fuse", true, 3, true, true, false, 7));
    EXPECT_EQ(slot.CurrentInventoryDataIndex(), 4);
    EXPECT_EQ(tw->Find("Slot/ItemName")->GetComponent<engine::Text>()->text, "Fuse");
    EXPECT_TRUE(count.activeSelf());
    EXPECT_EQ(count.GetComponent<engine::Text>()->text, "x3");

    // Index 0 is a valid entry, which is why an empty slot reports -1 further down. The count's
    // whole object is switched off here, not just its text.
    slot.setItemData(0, InventoryItemData("Key", false, 1, true, true, false, 8));
    EXPECT_FALSE(count.activeSelf());
    slot.clearItemData();
    EXPECT_EQ(slot.CurrentInventoryDataIndex(), -1);
    EXPECT_FALSE(tw->Find("Slot/ItemName")->activeSelf());
}

TEST_F(InventoryWidgetsTest, TheFirstPermittedActionFallsBackToCancel) {
    auto& actions = *tw->Find("Actions")->GetComponent<InventoryActionsPanel>();
    // With the second and third actions permitted, the drop button is returned, so the order of
    // the buttons decides and not just whether one is permitted.
    actions.setButtonStates(false, true, true);
    EXPECT_EQ(actions.getFirstPermittedActionButton(), actions.dropButton.TryGet());
    // Cancel has no flag among the three, so it is still there to return when all of them are
    // false, and the caller gets a button even then.
    actions.setButtonStates(false, false, false);
    EXPECT_EQ(actions.getFirstPermittedActionButton(), actions.cancelButton.TryGet());
    EXPECT_FALSE(actions.holdButton->IsInteractable());
}

}  // namespace
}  // namespace umbravox::testing
