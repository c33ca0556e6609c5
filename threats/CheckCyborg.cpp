/*
 * Turns the first contact from the smash layer into a one-time event: it hides the box, starts the
 * crash effect, then reports the box to two receivers. Only the mesh and the colliders are
 * switched off here, not the object, whose pointer both receivers are given.
 */
#include "threats/CheckCyborg.h"

#include <string>

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "puzzles/GetorItems.h"
#include "puzzles/PuzzleMaquinas.h"

namespace umbravox {

void CheckCyborg::OnTriggerEnter(const engine::TriggerContact& contact) {
    if (roto || contact.other == nullptr || contact.other->layer() != kSmashLayer) return;
    // Set before the rest, so a second collider entering the volume cannot report the same box
    // twice.
    roto = true;
    if (engine::Renderer* mesh = meshRend.TryGet()) mesh->SetEnabled(false);
    if (engine::Collider* c = boxCol.TryGet()) c->SetEnabled(false);
    if (engine::Collider* c = mexCol.TryGet()) c->SetEnabled(false);
    if (engine::Object* effect = particulas.TryGet()) {
        SoundManager::Instance->SoundSonido3DRepeat(kSound, effect);
        effect->SetActive(true);
    }
    if (PuzzleMaquinas* terminal = mpuzz.TryGet())
        terminal->RewardBox(&object());
    else
        Missing("PuzzleMaquinas");
    if (GetorItems* keeper = myItem.TryGet())
        keeper->UpdatePos(&object());
    else
        Missing("GetorItems");
}

void CheckCyborg::Missing(const char* what) const {
    engine::Log::Warning("CheckCyborg: '" + object().name() + "' has no " + what + " to tell of the smash");
}

}  // namespace umbravox
