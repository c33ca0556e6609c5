// The interaction and HUD components as scene data and templates declare them.

#include "audio/SoundManager.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "tests/interaction/InteractionFixture.h"
#include "ui/DefaultHUD.h"
#include "ui/UIHint.h"

namespace umbravox::testing {
namespace {

// Enum fields are written by enumerator name and event targets as paths from the scene root. Vase
// refers to Dropped, which is declared after it, so targets must resolve even when they come later
// in the text. Counter is shared by the vase's pickup list and both lists of the box.
constexpr const char* kShelf = R"({"objects": [
  {"name": "Counter", "components": [{"type": "InteractionTestRecorder"}]},
  {"name": "Vase", "position": [0, 1.5, 1.2],
   "components": [
     {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
     {"type": "Rigidbody", "fields": {"isKinematic": true}},
     {"type": "InteractablePickupScript",
      "fields": {"esKinematic": true, "pickupRepeatMode": "ONETIME", "dropRepeatMode": "REPEAT",
                 "OnPickupEvent": [{"target": "/Counter", "component": "InteractionTestRecorder", "op": "Hit"}],
                 "OnDropEvent": [{"target": "/Dropped", "component": "InteractionTestRecorder", "op": "Hit"}]}}]},
  {"name": "Dropped", "components": [{"type": "InteractionTestRecorder"}]},
  {"name": "Fuse", "position": [3, 0.2, 3],
   "components": [
     {"type": "BoxCollider", "fields": {"size": [0.2, 0.2, 0.2]}},
     {"type": "Rigidbody", "fields": {"isKinematic": true}},
     {"type": "InteractableInventoryItemScript",
      "fields": {"inventoryItemType": "Fuse", "stackable": true, "itemName": "Fuse"}}]},
  {"name": "Box", "position": [0.8, 1.5, 1.2],
   "components": [
     {"type": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.4]}},
     {"type": "OrvInteraccionActivar",
      "fields": {"eventFireType": "TOGGLE", "requiereObjetoInventario": true, "requiredItemType": "Fuse",
                 "requiredToBeInHand": "IN_INVENTORY",
                 "ActivationEvent": [{"target": "/Counter", "component": "InteractionTestRecorder", "op": "Hit"}],
                 "DeactivationEvent": [{"target": "/Counter", "component": "InteractionTestRecorder", "op": "Hit"}]}}]}
]})";

TEST_F(InteractionFixture, ScenesDeclareInteractablesWithTheirListsAndNamedValues) {
    tw.LoadSceneText(kShelf, "Shelf");
    // Gives the loaded components the same 0.3 seconds that the matrix test allows its levers
    // before anything uses them.
    StepSeconds(0.3f);
    auto* box = world().Find("Box")->GetComponent<OrvInteraccionActivar>();
    EXPECT_EQ(box->eventFireType, GenericEvent::eEventFireType::TOGGLE);
    EXPECT_EQ(box->requiredToBeInHand, OrvInteraccionActivar::eInventoryRequirementMode::IN_INVENTORY);
    auto* fuse = world().Find("Fuse")->GetComponent<InteractableInventoryItemScript>();
    EXPECT_EQ(fuse->inventoryItemType, eInventoryItems::Fuse);

    auto* counter = world().Find("Counter")->GetComponent<Recorder>();
    auto* dropped = world().Find("Dropped")->GetComponent<Recorder>();
    engine::Object& vase = *world().Find("Vase");
    // Two full rounds tell the repeat modes apart: ONETIME must stop at 1 hit, REPEAT must reach
    // 2. A single round would give 1 for both.
    for (int i = 0; i < 2; ++i) {
        AimAt(vase);
        Step();
        Press("Interact");
        ASSERT_EQ(Held(), &vase) << i;
        Press("Drop");
        // A thrown object is left to physics, so it is made kinematic again and returned to its
        // starting spot; otherwise the second round would look for it wherever it had fallen.
        vase.GetComponent<engine::Rigidbody>()->isKinematic = true;
        vase.SetPosition({0.f, 1.5f, 1.2f});
    }
    // The box also reports to this counter but has not been used yet, so the single hit comes from
    // the vase.
    EXPECT_EQ(counter->hits, 1) << "the pickup list is raised the first time only";
    EXPECT_EQ(dropped->hits, 2) << "the drop list on every throw";

    // The box demands a fuse in the inventory, so storing it has to come before activate(). The
    // call goes straight to the component, with no aiming or button, and its activation list
    // raises the counter from 1 to 2.
    manager->putObjectIntoInventory(fuse);
    box->activate();
    EXPECT_EQ(counter->hits, 2);
}

// Uses the game's own data folder and a world of its own instead of the fixture's room, so what is
// checked are the templates as they ship. Just the module and type list is borrowed from the
// fixture, through its static Frame().
TEST(InteractionTemplatesTest, TheHudAndManagerTemplatesComeUpClean) {
    engine::testing::TestWorld tw(engine::testing::TestWorld::GameDataDir());
    InteractionFixture::Frame().Install(tw.world());
    tw.world().CreateScene("Session");
    tw.world().Instantiate(*tw.data().LoadTemplate("player/CameraRig"));
    engine::Object& hudObject = tw.world().Instantiate(*tw.data().LoadTemplate("ui/HUD"));
    engine::Object& managerObject =
        tw.world().Instantiate(*tw.data().LoadTemplate("interaction/InteractionManager"));
    // The components get two frames to start and find one another before their references are
    // checked.
    tw.Step(2);

    auto* hud = hudObject.GetComponent<DefaultHUD>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->initialized);
    // Compared by identity: the hint must be the one at this path in the HUD template, so renaming
    // an object on the path breaks the check.
    EXPECT_EQ(hud->interactHint.TryGet(), tw.world().Find("HUD/Touch/Activa")->GetComponent<UIHint>());
    auto* manager = managerObject.GetComponent<InteractionManagerScript>();
    EXPECT_TRUE(manager->initialized);
    EXPECT_EQ(manager->inventoryManager.TryGet(), managerObject.GetComponent<InventoryManagerScript>());
    EXPECT_EQ(manager->putbackLayerMask, 1 << tw.data().Project().LayerIndex("PutBackObjects"));
    // HUD and manager come from separate templates, so this link can only have been made at run
    // time.
    EXPECT_EQ(manager->myHUD.TryGet(), hud);
    EXPECT_EQ(manager->interactionObjectPickupLocation->name(), "PickupLocation");
    EXPECT_EQ(manager->interactionObjectPickupWeapon->name(), "WeaponLocation");
}

}  // namespace
}  // namespace umbravox::testing
