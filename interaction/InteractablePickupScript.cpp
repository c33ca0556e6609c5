/*
 * Runs the life of an item that can be carried: arming its sounds, flipping the picked-up flag,
 * reacting to impacts and building its put-back place. Time drives the first part: ArmSounds opens
 * the gate, then OnUpdate counts down until impacts may sound. The flag beingPutBack links
 * doPickupPutdown, which sets it, with OnUpdate, which restores the physics state and clears it,
 * and with OnCollisionEnter, which ignores contacts while it is set.
 */
#include "interaction/InteractablePickupScript.h"

#include "ai/GestorIA.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/PhysicsOps.h"
#include "interaction/SoundOut.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
constexpr float kArmSoundsDelay = 3.f;  // s after creation
constexpr int kSilentImpactLayer = 13;  // impacts against it alert nobody

// Breakable boxes keep the position of the item they hide across reloads; the record is a puzzle component
// reached by name so this layer does not depend on the puzzles.
void UpdateSavedPosition(engine::Object& item) {
    // Looked up and called by registered name; an item without the record, or a record without the
    // operation, is skipped silently.
    engine::Component* record = item.GetComponent(std::string_view("GetorItems"));
    if (record == nullptr) return;
    if (const engine::OpInfo* op = record->type().FindOp("UpdatePos"))
        engine::InvokeOp(*record, *op, engine::Value(&item));
}
}  // namespace

void InteractablePickupScript::OnCreate() {
    interactionType = eInteractionType::PICKUP;
    int layer = LayerNamed(world(), "PickupObjects");
    // A negative result means the layer is not defined, and the object then keeps its own.
    if (layer >= 0) object().SetLayer(layer);
    if (autoGeneratePutBackObject) generatePutBackPlace();
    InvokeCall("ArmSounds", kArmSoundsDelay, [this] { ArmSounds(); });
}

void InteractablePickupScript::OnUpdate() {
    if (!enableSounds || !colocadosItems) return;
    if (!playImpactSounds) {
        // With frames of 0.25 s, the initial countdown of 1 reaches 0 on the fourth armed frame.
        impactSoundCountdown -= world().time().deltaTime;
        if (impactSoundCountdown <= 0.f) playImpactSounds = true;
    }
    if (beingPutBack) {
        SetKinematic(object(), esKinematic);
        beingPutBack = false;
    }
}

void InteractablePickupScript::OnCollisionEnter(const engine::CollisionContact& contact) {
    // Ignoring contacts during a put-back keeps the touch of the resting surface from sounding
    // like a drop and alerting the enemies.
    if (IsKinematic(object()) || !playImpactSounds || beingPutBack || !enableSounds) return;
    if (colocadosItems) PlaySoundFlat(world(), impactSounds);
    // A contact without another object does not count as silent, so it can alert the director.
    bool silentLayer = contact.other != nullptr && contact.other->layer() == kSilentImpactLayer;
    if (!silentLayer && colocadosItems && canCallAI)
        if (GestorIA* director = GestorIA::Instance.TryGet()) director->Investigando(object().Position());
    UpdateSavedPosition(object());
    // With esKinematic set, the item freezes at its first accepted impact.
    SetKinematic(object(), esKinematic);
}

void InteractablePickupScript::doPickupPutdown(bool putback) {
    if (!pickedUp) {
        beingPutBack = false;
        pickedUp = true;
        if (enableSounds) PlaySoundFlat(world(), pickupSounds);
        // ONETIME raises the list on the first pickup only, REPEAT on each one. The fired flag is
        // set before raising, so it already holds while the list runs.
        if (!pickupEventFiredOnce || pickupRepeatMode == GenericEvent::eRepeatMode::REPEAT) {
            pickupEventFiredOnce = true;
            OnPickupEvent.Raise();
        }
        return;
    }
    pickedUp = false;
    // Leaving the hand without a put-back only clears the flag; physics and layer are left as they
    // are.
    if (!putback) return;
    if (enableSounds) {
        beingPutBack = true;
        PlaySoundFlat(world(), putBackSounds);
    }
    if (!putbackEventFiredOnce || putbackRepeatMode == GenericEvent::eRepeatMode::REPEAT) {
        putbackEventFiredOnce = true;
        OnPutBackEvent.Raise();
    }
    // Done after the event list, so these settings override what its calls may have set. The item
    // is held still here until the next armed update applies esKinematic.
    SetKinematic(object(), true);
    SetUseGravity(object(), false);
    object().SetLayer(0);
    engine::Log::Info("entregado");
}

void InteractablePickupScript::drop() {
    // The list runs while pickedUp is still true, and dropRepeatMode is not consulted.
    OnDropEvent.Raise();
    pickedUp = false;
    SetUseGravity(object(), true);
}

bool InteractablePickupScript::isCurrentlyPickedUp() {
    engine::Log::Info("cuantas cosas");
    return pickedUp;
}

engine::Object* InteractablePickupScript::generatePutBackPlace() {
    engine::Object& self = object();
    engine::Object& place = world().CreateObject(self.name() + "PutBackObject", nullptr, self.scene());
    place.SetPositionAndRotation(self.Position(), self.Rotation());
    // The place is created without a parent, so it takes the world scale: an item of local scale 1
    // under a parent of scale 2 gives a place of scale 2.
    place.SetLocalScale(self.LossyScale());
    std::string unhandled;
    if (!CopyColliderAsTrigger(self, place, unhandled))
        engine::Log::Warning("KyvInteractablePickupScript:: Object '" + self.name() +
                             "' has a collider of unhandled type '" + unhandled +
                             "'; its put-back place gets no collider.");
    auto* target = place.AddComponent<DejarObjeto>();
    target->myPickupObject = &self;
    // Assigned explicitly because myPickupObject is filled in only after the component has been
    // added.
    target->assignMatchingForObject(&self);
    target->setInteractionDistance(interactionDistance);
    return &place;
}

engine::Rigidbody* InteractablePickupScript::Body() const {
    return BodyOf(object());
}

}  // namespace umbravox
