#include "threats/SustoEsquina.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void SustoEsquina::OnStart() {
    anim_ = object().GetComponentInChildren<engine::Animator>(true);
    if (!anim_) engine::Log::Error("SustoEsquina: '" + object().name() + "' has no animator in its children");
}

void SustoEsquina::OnUpdate() {
    if (done || !anim_) return;
    // Level content names the session's player ("ASalaLoader:Player"); until that is bound, nobody comes
    // near.
    const engine::Object* player = _player.TryGet();
    if (player == nullptr || glm::distance(player->Position(), object().Position()) >= _desiredDis) return;
    done = true;
    anim_->SetTrigger("Hide");
    world().Destroy(&object(), kVanishDelay);
}

}  // namespace umbravox
