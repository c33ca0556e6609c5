/*
 * Starts the character in two timed steps whenever it is enabled, and restores its talk box and
 * idle pose by a delayed call after each hint.
 */
#include "ai/GestorNPC.h"

#include "ai/Patrol.h"
#include "core/GameGestor.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"

namespace umbravox {

void GestorNPC::OnCreate() {
    anim = GetComponent<engine::Animator>();
    miBox = GetComponent<engine::BoxCollider>();
}

void GestorNPC::OnEnable() {
    StartSequence(StartUp(), "StartUp");
}

engine::Sequence GestorNPC::StartUp() {
    // Characters enabled together draw different waits, so their idle loops don't run in step.
    co_await engine::Wait(world().random().Range(kMinIdleDelay, kMaxIdleDelay));
    anim->Play(animIdle);
    // A character that can't patrol ends here, its agent and Patrol left untouched.
    if (!canPatrol) co_return;
    co_await engine::Wait(kWalkDelay);
    agent->SetEnabled(true);
    mPatrol->SetEnabled(true);
    anim->Play(animWalk);
}

void GestorNPC::SoloPista(const std::string& pista) {
    Invoke("FinPista", kHintPause);
    GameGestor::Instance->SacaTexto(pista);
}

void GestorNPC::FinPista() {
    miBox->SetEnabled(true);
    anim->CrossFade(animIdle, kIdleFade);
}

}  // namespace umbravox
