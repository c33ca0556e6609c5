/*
 * Turns collider contacts into event lists, gated by the `armed` flag. Enter and exit both pass
 * through IsTarget, and triggers reach each other through armTheTrigger and disarmTheTrigger,
 * which raise their events on every call, even when the state does not change.
 */
#include "core/OrvEventTrigger.h"

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"

namespace umbravox {

void OrvEventTrigger::OnCreate() {
    engine::BoxCollider* box = object().GetComponent<engine::BoxCollider>();
    if (box == nullptr) box = object().AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    myCollider = box;
}

void OrvEventTrigger::OnStart() {
    if (armOnStart) armTheTrigger();
}

void OrvEventTrigger::armTheTrigger() {
    armed = true;
    ArmEvent.Raise();
}

void OrvEventTrigger::disarmTheTrigger() {
    armed = false;
    DisarmEvent.Raise();
}

bool OrvEventTrigger::IsTarget(const engine::TriggerContact& contact) const {
    const engine::Object* other =
        contact.otherCollider != nullptr ? &contact.otherCollider->object() : contact.other;
    return other != nullptr && other->tag() == targetTag;
}

void OrvEventTrigger::OnTriggerEnter(const engine::TriggerContact& contact) {
    if (!armed || !IsTarget(contact)) return;
    // `armed` was tested once above, so a trigger in its own disarm list still fires
    // ActivationEvent this time.
    for (auto& t : triggersToArmOnActivation)
        if (OrvEventTrigger* other = t.TryGet()) other->armTheTrigger();
    for (auto& t : triggersToDisarmOnActivation)
        if (OrvEventTrigger* other = t.TryGet()) other->disarmTheTrigger();
    if (!ActivationEvent.Empty()) {
        ActivationEvent.Raise();
        tripped = true;
    }
    if (disarmOnActivation) disarmTheTrigger();
}

void OrvEventTrigger::OnTriggerExit(const engine::TriggerContact& contact) {
    // With `disarmOnActivation` set, the exit after an activation is ignored unless something
    // armed the trigger again meanwhile.
    if (!armed || !IsTarget(contact)) return;
    if (!ExitEvent.Empty()) {
        ExitEvent.Raise();
        tripped = true;
    }
}

}  // namespace umbravox
