/*
 * Keeps a dock's occupied flag, colliders and sounds in step with the player sitting down and
 * getting up. Creation collects the audio source and colliders that dock() and unDock() later use,
 * so it has to run first. Both calls raise only the started lists; the finished lists are raised
 * separately once the movement is over.
 */
#include "interaction/InteractableDockScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace umbravox {

void InteractableDockScript::OnCreate() {
    interactionType = eInteractionType::DOCK;
    // Only reported: creation goes on, and the dock still gets its audio source and colliders.
    if (!myDockTransform || !myFocusTransform)
        engine::Log::Error(
            "KyvInteractableDockScript:: Object '" + object().name() +
            "' does not have a dock transform or focus transform defined. Docking here will not "
            "work!");
    dockAudio = GetComponent<engine::AudioSource>();
    if (!dockAudio) {
        dockAudio = object().AddComponent<engine::AudioSource>();
        dockAudio->playOnAwake = false;
        dockAudio->loop = false;
    }
    // Collected once, so a collider added later is not switched by docking.
    myColliders.clear();
    for (engine::Collider* collider : object().GetComponents<engine::Collider>())
        myColliders.emplace_back(collider);
}

void InteractableDockScript::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : myColliders)
        if (engine::Collider* c = collider.TryGet()) c->SetEnabled(enabled);
}

void InteractableDockScript::PlayClip(const std::string& clip) {
    if (!clip.empty()) dockAudio->PlayOneShot(clip);
}

void InteractableDockScript::dock() {
    occupied = true;
    SetCollidersEnabled(false);
    if (playDockSounds) PlayClip(dockingSound);
    // Raised last, so the called operations already find the dock occupied and its colliders off.
    DockStartedEvent.Raise();
}

void InteractableDockScript::unDock() {
    occupied = false;
    SetCollidersEnabled(true);
    if (playDockSounds) PlayClip(unDockingSound);
    UnDockStartedEvent.Raise();
}

}  // namespace umbravox
