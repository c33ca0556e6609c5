/*
 * Keeps a state-enter listener on the Animator while enabled; the listener filters by tag and
 * writes the drawn pose id to an animator parameter.
 */
#include "ai/RandomPose.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/World.h"

namespace umbravox {

void RandomPose::OnEnable() {
    anim_ = GetComponent<engine::Animator>();
    engine::Animator* anim = anim_.TryGet();
    if (anim == nullptr) return;
    listener_ = anim->AddStateEnterListener([this](const engine::AnimatorState& state) {
        if (state.tag != stateTag) return;
        const int id = m_stateIDArray.empty()
                           ? 0
                           : m_stateIDArray[static_cast<std::size_t>(
                                 world().random().Range(0, static_cast<int>(m_stateIDArray.size())))];
        anim_->SetInteger(m_parameterName, id);
    });
}

void RandomPose::OnDisable() {
    // A missing Animator or the id -1 means there is nothing to remove.
    if (engine::Animator* anim = anim_.TryGet(); anim != nullptr && listener_ >= 0)
        anim->RemoveListener(listener_);
    // Forgetting the id keeps a second disable from removing it again.
    listener_ = -1;
}

}  // namespace umbravox
