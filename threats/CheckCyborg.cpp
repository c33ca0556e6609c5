#include "threats/CheckCyborg.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/LateCall.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace umbravox {

void CheckCyborg::OnTriggerEnter(const engine::TriggerContact& contact) {
    if (roto || contact.other == nullptr || contact.other->layer() != kSmashLayer) return;
    roto = true;
    if (engine::Renderer* mesh = meshRend.TryGet()) mesh->SetEnabled(false);
    if (engine::Collider* c = boxCol.TryGet()) c->SetEnabled(false);
    if (engine::Collider* c = mexCol.TryGet()) c->SetEnabled(false);
    if (engine::Object* effect = particulas.TryGet()) {
        SoundManager::Instance->SoundSonido3DRepeat(kSound, effect);
        effect->SetActive(true);
    }
    Tell(mpuzz, "PuzzleMaquinas", "RewardBox");
    Tell(myItem, "GetorItems", "UpdatePos");
}

void CheckCyborg::Tell(const engine::Ref<engine::Object>& target, const char* type, const char* operation) {
    engine::Object* receiver = target.TryGet();
    if (receiver == nullptr || !CallByName(*receiver, type, operation, engine::Value(&object()))) {
        engine::Log::Warning("CheckCyborg: '" + object().name() + "' has no " + type +
                             " to tell of the smash");
    }
}

}  // namespace umbravox
