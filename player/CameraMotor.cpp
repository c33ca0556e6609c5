/*
 * Passes the engine's visibility callbacks on to an animator as triggers; an animator assigned
 * before creation is kept.
 */
#include "player/CameraMotor.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"

namespace umbravox {

void CameraMotor::OnCreate() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void CameraMotor::OnBecameVisible() {
    anim->SetTrigger("Visible");
}

void CameraMotor::OnBecameInvisible() {
    anim->SetTrigger("NoVisible");
}

}  // namespace umbravox
