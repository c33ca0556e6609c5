/*
 * Builds a small room and plays it frame by frame for the interaction tests. SetUp installs the
 * modules, then creates the room, player, camera rig, menu and managers in the test's own world;
 * the pointers the tests use are null until it has run. The Make functions add furniture to that
 * world, and Wire connects an event list to a Recorder that counts its calls. Aim stores a point
 * that Step applies again before each frame, and Press is built from two such steps. A test thus
 * makes objects, aims, presses and then reads the manager's state.
 */
#include "tests/interaction/InteractionFixture.h"

#include <cmath>

#include "core/OrvPlayer.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/Reflect.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/InputManager.h"

namespace umbravox::testing {

namespace {
// Turns a layer number into its mask bit: layer 0 gives 1, layer 14 gives 16384. The number has to
// lie between 0 and 30 to fit a positive int, so a negative layer index must not get here.
int Bit(int layer) {
    return 1 << layer;
}
}  // namespace

// Assembles by hand the same kind of call that scene data declares: a target object, a component
// type and an operation. Recorder must have been declared before this runs, which SetUp takes care
// of.
void Wire(engine::EventList& list, Recorder& recorder) {
    const engine::TypeInfo& type = engine::TypeOf<Recorder>();
    engine::EventCall call;
    call.target = &recorder.object();
    call.component = &type;
    // Found by name, so the text must match the one passed to Op() in SetUp.
    call.op = type.FindOp("Hit");
    list.Add(std::move(call));
}

Recorder& InteractionFixture::MakeRecorder(const std::string& name) {
    return *world().CreateObject(name).AddComponent<Recorder>();
}

InteractionFixture::InteractionFixture() : tw(engine::testing::TestWorld::FixturesDir() / "interaction") {}

FrameSetup InteractionFixture::Frame() {
    return FrameSetup()
        .With({EngineModule::Input, EngineModule::Render, EngineModule::Ui, EngineModule::Physics,
               EngineModule::Audio})
        .With({GameTypes::Core, GameTypes::Player, GameTypes::Interaction, GameTypes::Ui});
}

void InteractionFixture::SetUp() {
    frame.Install(world());
    // Scene text refers to the recorder by this name and to its operation as "Hit"; changing
    // either one breaks the event lists in the shelf scene as well as Wire.
    UVX_ONCE(engine::DeclareComponent<Recorder>("InteractionTestRecorder").Op("Hit", &Recorder::Hit));
    auto& prefs = world().AddSystem<engine::Preferences>();
    prefs.SetFloat("looksensitivity", 4.f);
    world().CreateScene("Room");

    // Centred half a unit below zero with a height of 1, so its top surface lies at y = 0.
    MakeBox("Floor", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f}, 0);
    // Its near face is at z = 29.5 and it reaches from y = -3 to 7, so a level look straight ahead
    // from eye height ends on it when nothing stands nearer.
    backdrop = &MakeBox("Backdrop", {0.f, 2.f, 30.f}, {60.f, 10.f, 1.f}, 0);

    engine::Object& inputObject = world().CreateObject("Input");
    input = inputObject.AddComponent<InputManager>();

    // The player stands to the side so the view ray never meets his capsule.
    player = &world().CreateObject("Player");
    player->SetActive(false);
    // With the feet one unit below the centre they rest at y = 0, on top of the floor, and the
    // eyes come out at y = 1.6.
    player->SetPosition({-8.f, 1.f, 0.f});
    player->SetLayer(10);
    player->SetTag("Player");
    engine::Object& eyes = world().CreateObject("Eyes", player);
    eyes.SetLocalPosition({0.f, 0.6f, 0.f});
    engine::Object& feet = world().CreateObject("Pies", player);
    feet.SetLocalPosition({0.f, -1.f, 0.f});
    player->AddComponent<engine::CharacterController>();
    auto* orv = player->AddComponent<OrvPlayer>();
    orv->Eyes = &eyes;
    orv->Pies = &feet;
    controller = player->AddComponent<ControlPlayer>();
    controller->misOjos = &eyes;
    controller->misPies = &feet;
    player->SetActive(true);

    rig = &world().CreateObject("CameraRig");
    rig->SetActive(false);
    rig->SetPosition(eye);
    rig->SetTag("MainCamera");
    // Paired by index with the names below, so both arrays must keep the same order and length, as
    // must the loop bound. Offsets are local to the rig: looking along +Z from (0, 1.5, 0), Hand
    // lies at (0.3, 1.2, 0.6), while Inventory lies at y = -3.5, beneath the floor.
    const engine::Vec3 anchors[] = {
        {0.3f, -0.3f, 0.6f}, {0.f, -0.1f, 0.5f}, {0.f, 0.f, 0.4f}, {0.f, -5.f, 0.f}, {0.35f, -0.35f, 0.5f}};
    const char* anchorNames[] = {"Hand", "Toss", "Examine", "Inventory", "Weapon"};
    for (int i = 0; i < 5; ++i)
        world().CreateObject(anchorNames[i], rig).SetLocalPosition(anchors[i]);
    rig->AddComponent<engine::Camera>();
    camRig = rig->AddComponent<CamController>();
    camRig->player = player;
    camRig->eyesPosition = &eyes;
    rig->SetActive(true);

    engine::Object& menuObject = world().CreateObject("PauseMenu");
    menu = menuObject.AddComponent<RecordingMenu>();

    engine::Object& managers = world().CreateObject("InteractionManager");
    // Kept inactive until both components are present and the masks are filled in, so neither
    // starts up beside a half-configured partner.
    managers.SetActive(false);
    inventory = managers.AddComponent<InventoryManagerScript>();
    manager = managers.AddComponent<InteractionManagerScript>();
    // Layer 0 is included because the tests place their plain boxes there. The put-back layer is
    // left out and gets a mask of its own below.
    manager->interactionLayerMask =
        Bit(0) | Bit(LayerOf("PickupObjects")) | Bit(kWallsLayer) | Bit(kMechanicsLayer);
    manager->putbackLayerMask = Bit(LayerOf("PutBackObjects"));
    manager->LayerTirar = Bit(kWallsLayer);
    managers.SetActive(true);

    // Runs one frame first, because cancelling an invoke removes a call that is already pending.
    // The player is then unfrozen and the room gets another 0.3 seconds before the test body
    // begins.
    Step();
    // The room has no core and no start point: the player stays where he was put.
    player->GetComponent<OrvPlayer>()->CancelInvoke("StartPlacement");
    controller->playerFrozen = false;
    StepSeconds(0.3f);
}

int InteractionFixture::LayerOf(const char* name) {
    return tw.world().data().Project().LayerIndex(name);
}

// The direction is the point minus the eye, so the point must differ from the eye position. For
// (0.6, 1.5, 1.2) the view runs along (0.6, 0, 1.2).
void InteractionFixture::Aim(const engine::Vec3& point) {
    aimPoint = point;
    rig->SetPosition(eye);
    rig->SetRotation(engine::math::LookRotation(point - eye));
}

void InteractionFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Applied before the frame and not after it, so whatever the frame does to the rig is
        // still visible when Step returns.
        Aim(aimPoint);
        tw.Step();
    }
}

void InteractionFixture::StepSeconds(float seconds) {
    // Rounds up to whole frames. The small subtraction keeps float error from adding one: with a
    // frame time of 0.02, 0.3 seconds may divide to 15.000001 and still gives 15 frames, while
    // 0.31 gives 16. Zero seconds runs none.
    Step(static_cast<int>(std::ceil(seconds / tw.frameTime - 1e-4f)));
}

// Takes the position at the moment of the call. The view does not track the object, so aim again
// after moving it.
void InteractionFixture::AimAt(const engine::Object& target) {
    Aim(target.Position());
}

// Costs two frames. The button is released before the second one, so two presses in a row are two
// separate presses and not one long hold.
void InteractionFixture::Press(const std::string& engineButton) {
    auto* system = world().GetSystem<engine::InputSystem>();
    system->SetButton(engineButton, true);
    Step();  // sampled and stamped by the input manager
    system->SetButton(engineButton, false);
    Step();  // the down edge is seen
}

engine::Object& InteractionFixture::MakeBox(const std::string& name, const engine::Vec3& position,
                                            const engine::Vec3& size, int layer) {
    engine::Object& box = world().CreateObject(name);
    box.SetPosition(position);
    box.SetLayer(layer);
    box.AddComponent<engine::BoxCollider>()->size = size;
    return box;
}

InteractablePickupScript& InteractionFixture::MakePickup(const std::string& name,
                                                         const engine::Vec3& position,
                                                         bool withPutBackPlace) {
    engine::Object& o = world().CreateObject(name);
    o.SetActive(false);
    o.SetPosition(position);
    o.AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.3f);
    // Kinematic, so the object hangs where it was placed instead of falling away before a test
    // aims at it.
    o.AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* pickup = o.AddComponent<InteractablePickupScript>();
    pickup->autoGeneratePutBackObject = withPutBackPlace;
    pickup->esKinematic = true;
    o.SetActive(true);
    return *pickup;
}

InteractableInventoryItemScript& InteractionFixture::MakeItem(const std::string& name,
                                                              const engine::Vec3& position,
                                                              eInventoryItems type, bool stackable) {
    engine::Object& o = world().CreateObject(name);
    o.SetActive(false);
    o.SetPosition(position);
    o.AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.2f);
    o.AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* item = o.AddComponent<InteractableInventoryItemScript>();
    item->inventoryItemType = type;
    item->stackable = stackable;
    item->esKinematic = true;
    // The item name equals the object name, which lets the inventory listing be checked against
    // names such as "Key (0)".
    item->itemName = name;
    o.SetActive(true);
    return *item;
}

// Sets no fire type and no required item; callers change the returned component before they let
// frames run.
OrvInteraccionActivar& InteractionFixture::MakeActivatable(const std::string& name,
                                                           const engine::Vec3& position) {
    engine::Object& o = world().CreateObject(name);
    o.SetActive(false);
    o.SetPosition(position);
    o.AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.4f);
    auto* act = o.AddComponent<OrvInteraccionActivar>();
    o.SetActive(true);
    return *act;
}

InteractableDockScript& InteractionFixture::MakeDock(const std::string& name, const engine::Vec3& position) {
    engine::Object& o = world().CreateObject(name);
    o.SetActive(false);
    o.SetPosition(position);
    o.AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.6f);
    // Seat and focus are children, so they move with the dock. A dock at (0.6, 1.5, 1.2) has its
    // seat at (0.6, 1.5, 1.7) and its focus at (0.6, 2, 3.2).
    engine::Object& seat = world().CreateObject("Seat", &o);
    seat.SetLocalPosition({0.f, 0.f, 0.5f});
    engine::Object& focus = world().CreateObject("Focus", &o);
    focus.SetLocalPosition({0.f, 0.5f, 2.f});
    auto* dock = o.AddComponent<InteractableDockScript>();
    dock->myDockTransform = &seat;
    dock->myFocusTransform = &focus;
    o.SetActive(true);
    return *dock;
}

std::vector<std::string> InteractionFixture::Sounds() {
    std::vector<std::string> out;
    for (const engine::AudioCall& call : world().GetSystem<engine::AudioSystem>()->Calls()) {
        // Keeps the two kinds that start a sound and skips the rest of the log; the order of the
        // calls is preserved.
        if (call.kind != engine::AudioCallKind::Play && call.kind != engine::AudioCallKind::SourcePlay)
            continue;
        out.push_back(call.name + (call.at.empty() ? "" : " at " + call.at));
    }
    return out;
}

// Relies on the naming scheme: "Vase" leads to "VasePutBackObject". Pickups that share a name also
// share this one, so give them different names when the place matters.
engine::Object* InteractionFixture::PutBackPlaceOf(const std::string& pickupName) {
    return world().Find(pickupName + "PutBackObject");
}

}  // namespace umbravox::testing
