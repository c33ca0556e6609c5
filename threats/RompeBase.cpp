/*
 * Bursts a base by freeing its pieces, silencing what was resting on it and pushing the pieces
 * outward, then hides them on a timer. Handles that no longer resolve are skipped in both steps.
 */
#include "threats/RompeBase.h"

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace umbravox {

void RompeBase::Rompiendo() {
    // Must precede the explosion loop, since a kinematic body does not respond to forces.
    for (auto& body : m_Rigidbody)
        if (engine::Rigidbody* b = body.TryGet()) b->isKinematic = false;
    for (auto& effect : partisOff) {
        if (engine::ParticleSystem* p = effect.TryGet()) {
            p->Stop();
            // Stop only ends emission; Clear also removes the particles already in the air.
            p->Clear();
        }
    }
    for (auto& piece : piezasOff)
        if (engine::Object* o = piece.TryGet()) o->SetActive(false);
    for (auto& body : m_Rigidbody)
        if (engine::Rigidbody* b = body.TryGet())
            b->AddExplosionForce(power, object().Position(), kRadius, kUpwards);
    if (Have3dSound) ambientSound->SetActive(false);
    Invoke("HidePieces", kVanishDelay);
}

void RompeBase::HidePieces() {
    for (auto& body : m_Rigidbody)
        if (engine::Rigidbody* b = body.TryGet()) b->object().SetActive(false);
}

}  // namespace umbravox
