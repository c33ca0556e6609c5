#pragma once
// An object the player can take into his hand, carry, throw, let go and put back.
//
// - Type PICKUP and layer "PickupObjects" at creation; with `autoGeneratePutBackObject` a put-back place is
//   made at the starting pose. Sounds are armed 3 s after creation and impacts sound 1 s after that.
// - The interaction manager moves it between hand, world and put-back place (parent, layer, physics state);
//   this component keeps the picked-up flag, plays its sounds and raises its event lists.
// - A collision while dynamic makes the impact sound and alerts the AI director (not for layer 13), then
//   restores the kinematic state `esKinematic`.

#include <string>

#include "interaction/BaseInteraccion.h"
#include "interaction/GenericEvent.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class InteractablePickupScript : public BaseInteraccion {
  public:
    // Rotation lock while examining; examining does not exist in this game.
    enum class eRotationType { FREE = 0, HORIZONTAL = 1, VERTICAL = 2, NONE = 3 };

    std::string putBackString = "<DEFAULT PUT BACK STRING>";  // key of the put-back label
    bool colocadosItems = false;                              // sounds armed; set 3 s after creation
    bool autoGeneratePutBackObject = false;                   // make a put-back place at creation
    engine::Vec3 pickupRotationOffset{0.f};                   // degrees, relative to the hand anchor
    bool isWeapon = false;                                    // held at the weapon anchor
    float tossStrength = 1.f;                                 // = 1: throw impulse factor
    float tossOffsetUp = 0.1f;                                // m along world up from the throw anchor
    float tossOffsetForward = 0.1f;                           // m along the camera's forward
    eRotationType rotationLockType = eRotationType::FREE;     // no effect in this game
    bool esKinematic = false;  // physics state restored after a put-back or an impact
    bool enableSounds = true;  // pickup, put-back and impact sounds
    bool canCallAI = true;     // impacts alert enemies
    std::string pickupSounds;  // sound group names
    std::string putBackSounds;
    std::string impactSounds;
    float impactSoundCountdown = 1.f;  // s after arming before impacts sound
    bool playImpactSounds = false;     // impacts may sound
    bool beingPutBack = false;         // a put-back happened; cleared on the next armed frame
    bool pickedUp = false;             // in the hand
    GenericEvent OnPickupEvent;
    GenericEvent OnPutBackEvent;
    GenericEvent OnDropEvent;
    GenericEvent::eRepeatMode pickupRepeatMode = GenericEvent::eRepeatMode::ONETIME;
    GenericEvent::eRepeatMode putbackRepeatMode = GenericEvent::eRepeatMode::ONETIME;
    bool pickupEventFiredOnce = false;
    bool putbackEventFiredOnce = false;
    GenericEvent::eRepeatMode dropRepeatMode = GenericEvent::eRepeatMode::REPEAT;  // drops always raise

    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::CollisionContact& contact) override;

    [[nodiscard]] bool interactionsAllowedWhenHoldingObject() override { return true; }

    // Flips the picked-up state: taking it (sound, pickup event) or leaving the hand; with `putback` it is
    // being set down at a put-back place (sound, put-back event, kinematic, no gravity, layer 0).
    virtual void doPickupPutdown(bool putback);
    virtual void startExamination() {}
    virtual void endExamination() {}
    // Raises the drop event, clears the picked-up flag and switches gravity on.
    void drop();
    [[nodiscard]] bool isCurrentlyPickedUp();
    // A put-back place named "<name>PutBackObject" at the current pose with a trigger copy of the collider.
    engine::Object* generatePutBackPlace();

    // The own rigid body, nullptr without one.
    [[nodiscard]] engine::Rigidbody* Body() const;

    void ArmSounds() { colocadosItems = true; }
};

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::InteractablePickupScript::eRotationType> {
    static constexpr const char* names[] = {"FREE", "HORIZONTAL", "VERTICAL", "NONE"};
};
