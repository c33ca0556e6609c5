#pragma once
// A small furnished room for the interaction tests: a floor, a backdrop wall far ahead, the player with his
// controller and camera rig (the rig carries the main camera and the five anchors), the virtual input, the
// interaction manager with its inventory, and a recording in-game menu.
//
// - The view starts at (0, 1.5, 0) looking along +Z. Aim() turns it; the rig does not follow the player.
// - Press() feeds an engine button for one frame and steps until the interaction manager has seen its down
//   edge.
// - Objects are made inactive, configured, then activated, so their creation step sees the configuration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/setup/FrameSetup.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "tests/support/TestWorld.h"
#include "ui/OrvMenu.h"

namespace engine {
class Object;
}

namespace umbravox {

class CamController;
class ControlPlayer;
class InputManager;
class InteractableDockScript;
class InteractableInventoryItemScript;
class InteractablePickupScript;
class OrvInteraccionActivar;

namespace testing {

// The in-game menu of the tests: remembers what it was asked to do.
class RecordingMenu : public OrvMenu {
  public:
    std::vector<std::string> calls;
    void activateMenu() override { calls.push_back("activateMenu"); }
    void deactivateMenu() override { calls.push_back("deactivateMenu"); }
};

// Counts the calls event lists make to it ("Hit").
class Recorder : public engine::Component {
  public:
    int hits = 0;
    void Hit() { ++hits; }
};
// Adds a call of `recorder`'s Hit to `list`.
void Wire(engine::EventList& list, Recorder& recorder);

inline constexpr int kWallsLayer = 14;
inline constexpr int kMechanicsLayer = 16;

class InteractionFixture : public ::testing::Test {
  public:
    using eInteractionType = BaseInteraccion::eInteractionType;
    using eInventoryItems = InventoryManagerScript::eInventoryItems;

    InteractionFixture();
    void SetUp() override;
    // The modules and types a room of interactables needs; a test that needs more adds to `frame` in its
    // fixture's constructor, before SetUp installs it.
    [[nodiscard]] static FrameSetup Frame();

    engine::World& world() { return tw.world(); }
    // Frames with the view held where Aim() put it (the rig follows the player while docked).
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    // Turns the view toward a point and keeps it there.
    void Aim(const engine::Vec3& point);
    void AimAt(const engine::Object& object);
    // Presses an engine button ("Interact", "Drop", "Put In Inventory", "Close", "Menu") for one frame.
    void Press(const std::string& engineButton);

    // --- Furniture (all active when returned) ---
    Recorder& MakeRecorder(const std::string& name);
    engine::Object& MakeBox(const std::string& name, const engine::Vec3& position, const engine::Vec3& size,
                            int layer);
    InteractablePickupScript& MakePickup(const std::string& name, const engine::Vec3& position,
                                         bool withPutBackPlace = false);
    InteractableInventoryItemScript& MakeItem(const std::string& name, const engine::Vec3& position,
                                              eInventoryItems type, bool stackable = false);
    OrvInteraccionActivar& MakeActivatable(const std::string& name, const engine::Vec3& position);
    InteractableDockScript& MakeDock(const std::string& name, const engine::Vec3& position);
    // The put-back place a pickup generated for itself.
    engine::Object* PutBackPlaceOf(const std::string& pickupName);

    // The sounds played so far: "name" for flat ones, "name at Object" for positioned ones and sources.
    [[nodiscard]] std::vector<std::string> Sounds();
    [[nodiscard]] engine::Object* Held() const { return manager->currentHeldObject.TryGet(); }
    [[nodiscard]] engine::Object* Focus() const { return manager->currentInteractableObject.TryGet(); }
    [[nodiscard]] int LayerOf(const char* name);

    engine::testing::TestWorld tw;
    FrameSetup frame = Frame();
    engine::Object* player = nullptr;
    ControlPlayer* controller = nullptr;
    engine::Object* rig = nullptr;
    CamController* camRig = nullptr;
    InputManager* input = nullptr;
    InteractionManagerScript* manager = nullptr;
    InventoryManagerScript* inventory = nullptr;
    RecordingMenu* menu = nullptr;
    engine::Object* backdrop = nullptr;
    const engine::Vec3 eye{0.f, 1.5f, 0.f};
    engine::Vec3 aimPoint{0.f, 1.5f, 10.f};
};

}  // namespace testing
}  // namespace umbravox
