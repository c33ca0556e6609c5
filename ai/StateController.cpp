#include "ai/StateController.h"

#include "ai/EnemyStats.h"
#include "ai/State.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void StateController::TransitionToState(State* /*nextState*/) {}

bool StateController::CheckIfCountDownElapsed(float /*duration*/) {
    return false;
}

void StateController::NoUpdate() {}

void StateController::NOStart() {}

void StateController::SetStats() {}

void StateController::SetupAI() {}

void StateController::WaitAgentWarp() {}

void StateController::SetupCyborg() {}

void StateController::SetCapitan() {}

void StateController::SoloCinematico() {}

void StateController::Cinematica() {}

void StateController::FinCinematica() {}

void StateController::FinPoseMuevete() {}

void StateController::Stunned() {}

void StateController::Investiga(engine::Object* /*punto*/) {}

void StateController::ToComer(engine::Object* /*punto*/) {}

void StateController::InvestigaPoint(const engine::Vec3& /*punto*/) {}

engine::NavPath StateController::CalculatePath(const engine::Vec3& /*targetPosition*/) {
    return {};
}

float StateController::GetDistancePlayer(const engine::Vec3& /*a*/, const engine::Vec3& /*b*/) const {
    return 0.f;
}

void StateController::DetenteAgent() {}

void StateController::ResetSee() {}

void StateController::PasaDelPlayer() {}

void StateController::SigoMirando() {}

void StateController::AbrePuerta() {}

void StateController::DaleKill() {}

void StateController::Aturdida() {}

void StateController::WaitAturdida() {}

void StateController::ReanudaStun() {}

void StateController::Disparado() {}

void StateController::Revivido() {}

void StateController::EstaKo() {}

void StateController::ResetComun() {}

void StateController::KeepPatrol() {}

int StateController::Difficulty() const {
    return 0;
}

bool StateController::AgentEnabled() const {
    return false;
}

bool StateController::AgentOnMesh() const {
    return false;
}

bool StateController::WorkerAtPiano() const {
    return false;
}

float StateController::WalkSpeed() const {
    return 0.f;
}

float StateController::RunSpeed() const {
    return 0.f;
}

int StateController::AddStateListener(StateListener /*listener*/) {
    return 0;
}

void StateController::RemoveStateListener(int /*id*/) {}

void StateController::OnCreate() {}

void StateController::OnStart() {}

void StateController::OnLateUpdate() {}

void StateController::EnterEffects(const State& /*entered*/) {}

void StateController::PoseOrPiano() {}

void StateController::HaltAgent() {}

void StateController::ForgetSightings() {}

engine::Sequence StateController::DoorSequence() {
    co_return;
}

engine::Sequence StateController::StunSequence() {
    co_return;
}

engine::Sequence StateController::ReviveSequence() {
    co_return;
}

}  // namespace umbravox