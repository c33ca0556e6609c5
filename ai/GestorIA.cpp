/*
 * Directs the enemies together: it brings the boss and guards into play, passes noises to the
 * boss, blinds or guides the robot, and keeps the aim points that the chase reads.
 * posPlayerCintura and posPlayerHead switch as a pair between player and decoy. Delayed steps run
 * through Invoke by method name, so each one tests finalFight again when it fires.
 * HideAllController raises that flag and takes the enemies off the field, after which StartParty,
 * Investigando and the guard methods return at once.
 */
#include "ai/GestorIA.h"

// [SECTION] Index
// - Set-up
// - Attempts and the boss
// - Noise, sight and aim
// - Hiding and the decoy
// - The guards

#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/GestorPatrulla.h"
#include "ai/Ravaza.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Renderer.h"
#include "player/ControlPlayer.h"
#include "player/PlayerLinks.h"

namespace umbravox {

namespace {

// Clearing the velocity as well as the speed stops it on the spot. The agent stays stopped until
// other code resumes it.
void Halt(StateController& enemy) {
    if (!enemy.AgentEnabled()) return;
    engine::NavMeshAgent& agent = *enemy.agent;
    agent.isStopped = true;
    agent.speed = 0.f;
    agent.SetVelocity(engine::Vec3(0.f));
}

}  // namespace

// [SECTION] Set-up

void GestorIA::OnCreate() {
    // The decoy is the first aim. OnStart moves the aim to the player, and if none is registered
    // the decoy stays.
    AimAtDecoy();
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());  // the director of the live level stays
        return;
    }
    Instance = this;
}

void GestorIA::OnStart() {
    // The director's own start: the robot blind, the boss unseen, the aim on the player.
    if (StateController* cyborg = cyBorgController.TryGet()) {
        CancelInvoke("VesPorPlayer");
        cyborg->lookRange = 0;
    }
    for (const engine::Ref<engine::Renderer>& mesh : mallas)
        if (engine::Renderer* r = mesh.TryGet()) r->SetEnabled(false);
    if (engine::Renderer* neck = cuello.TryGet()) neck->SetEnabled(false);
    AimAtPlayer();
}

void GestorIA::OnDestroy() {
    ReleaseInstance(Instance, this);
}

// Holds bound guards only, capiController first. A level lacking one or both gives a shorter or
// empty list, so the loops over it need no null test.
std::vector<StateController*> GestorIA::Guards() const {
    std::vector<StateController*> guards;
    if (StateController* c = capiController.TryGet()) guards.push_back(c);
    if (StateController* v = viceController.TryGet()) guards.push_back(v);
    return guards;
}

// [SECTION] Attempts and the boss

void GestorIA::StartParty() {
    if (finalFight) return;
    ActivaBoss();
    for (StateController* guard : Guards()) {
        if (!guard->aiActive) continue;
        Halt(*guard);  // it stays at its piano until the schedule sends it out
        guard->animCtrl->enPiano = true;
    }
}

// The boss is revived if needed, then placed and shown. MoveToLevel4 leaves it in its cinema
// state, so the pose transition has to come after it. SetupAI comes last, once state and aim are
// set.
void GestorIA::ActivaBoss() {
    StateController& boss = *bossController;
    if (boss.hasFiredOne) boss.Revivido();
    MoveToLevel4();
    HideBoss(false);
    boss.TransitionToState(boss.StPose.TryGet());
    AimAtPlayer();
    boss.mAnim->Play("POSE");
    boss.SetupAI();
}

void GestorIA::MoveToLevel4() {
    if (finalFight) return;
    StateController& boss = *bossController;
    ChangeChase(false);
    boss.object().SetActive(true);
    boss.TransitionToState(boss.StCinema.TryGet());
    boss.object().SetEulerAngles(engine::Vec3(0.f, kBossEntryYaw, 0.f));
    boss.WayPointBase = wayPointList;
    // With no waypoints, or an unbound first one, the boss keeps its present position.
    if (!wayPointList.empty())
        if (engine::Object* entry = wayPointList.front().TryGet(); entry != nullptr && boss.agent)
            boss.agent->Warp(entry->Position());
}

void GestorIA::HideBoss(bool estado) {
    for (const engine::Ref<engine::Renderer>& mesh : mallas)
        mesh->SetEnabled(!estado);
    if (engine::Renderer* neck = cuello.TryGet()) neck->SetEnabled(!estado);
}

void GestorIA::HideAllController() {
    // Raised first, so a call made during the loop below already finds the final fight on.
    finalFight = true;
    if (GameGestor* manager = GameGestor::Instance.TryGet())
        if (auto* schedule = manager->GetComponent<GestorPatrulla>()) schedule->canCountdown = false;
    for (const engine::Ref<StateController>* slot :
         {&bossController, &capiController, &viceController, &cyBorgController}) {
        StateController* enemy = slot->TryGet();
        if (enemy == nullptr) continue;
        enemy->TransitionToState(enemy->StCinema.TryGet());
        enemy->object().SetActive(false);
    }
}

// Pauses and resumes as a pair: true stores the current state in prevState, false puts it back
// without its entry effects, so the boss continues where it was.
void GestorIA::EnCinematico(bool detenido) {
    StateController& boss = *bossController;
    if (detenido) {
        boss.prevState = boss.currentState;
        boss.aiActive = false;
    } else {
        // Restoring nothing keeps the state it has (SetStateWithoutEntry ignores an empty one).
        boss.SetStateWithoutEntry(boss.prevState.TryGet());
        boss.aiActive = true;
    }
}

void GestorIA::SigueRutina() {
    // Resumes the AI first; the pose then replaces the restored state.
    EnCinematico(false);
    bossController->TransitionToState(bossController->StPose.TryGet());
}

void GestorIA::Alive() {
    StateController& boss = *bossController;
    boss.aiActive = true;
    boss.TransitionToState(boss.StPose.TryGet());
    // Set after the transition, so this wait stands whatever entering the pose does to it.
    boss.waitInPose = kAliveWait;
}

void GestorIA::FinJuego() {
    StateController& boss = *bossController;
    boss.lookRange = 0;
    boss.TransitionToState(boss.StCinema.TryGet());
}

void GestorIA::StayAtPoint(engine::Object* destino) {
    StateController& boss = *bossController;
    boss.SoloCinematico();
    if (destino != nullptr) boss.agent->Warp(destino->Position());
}

void GestorIA::WayPointChg(int capter) {
    if (capter == 0) bossController->WayPointBase = wayPointList;
}

// [SECTION] Noise, sight and aim

void GestorIA::Investigando(engine::Vec3 quienPos) {
    if (finalFight) return;
    StateController& boss = *bossController;
    if (glm::distance(boss.object().Position(), quienPos) > kHearingRange || !boss.aiActive) return;
    const State* current = boss.currentState.TryGet();
    // Only a patrolling or posing boss reacts. This also drops further noises once it is
    // investigating, so they cannot move the target or queue another walk-on call.
    if (current == nullptr || (current != boss.StPatrol.TryGet() && current != boss.StPose.TryGet())) return;
    // It stands still for kWalkOnDelay with the path already requested, until DespuesDePos calls
    // FinPoseMuevete.
    Halt(boss);
    boss.pointInvest = quienPos;
    boss.CalculatePath(quienPos);
    boss.TransitionToState(boss.StInvest.TryGet());
    boss.animCtrl->SonidoPaso();
    Invoke("DespuesDePos", kWalkOnDelay);
}

void GestorIA::ChangeChase(bool escondido) {
    if (escondido)
        AimAtDecoy();
    else
        AimAtPlayer();
}

// Both points change together; without a decoy the previous aim is kept.
void GestorIA::AimAtDecoy() {
    if (Ravaza* decoy = falsoPlayer.TryGet()) {
        posPlayerCintura = decoy->posCintura;
        posPlayerHead = decoy->posHead;
    }
}

void GestorIA::AimAtPlayer() {
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) {
        posPlayerCintura = player->Pies;
        posPlayerHead = player->Eyes;
    }
}

void GestorIA::CyborgCiego(bool ciego) {
    if (finalFight) return;
    StateController* cyborg = cyBorgController.TryGet();
    if (cyborg == nullptr) return;  // a level without the robot
    if (ciego) {
        CancelInvoke("VesPorPlayer");
        cyborg->lookRange = 0;
    } else {
        CancelInvoke("VesPorPlayer");  // one homing call, however often the light is switched on
        // The first homing call comes after one full period, not at once.
        InvokeRepeating("VesPorPlayer", kCyborgHomingPeriod, kCyborgHomingPeriod);
        cyborg->lookRange = cyborg->enemyStats->lookRange;
    }
}

void GestorIA::VesPorPlayer() {
    // The repeating timer may still fire after the final fight has begun.
    if (finalFight) return;
    StateController& cyborg = *cyBorgController;
    if (cyborg.AgentEnabled() && OrvPlayer::instance)
        cyborg.agent->SetDestination(OrvPlayer::instance->object().Position());
}

void GestorIA::PierdePlayer() {
    if (finalFight) return;
    bossController->playerDetected = false;
}

// Restores sight from the stats in force, the counterpart of FinJuego setting lookRange to 0.
void GestorIA::ReanudaPlayer() {
    StateController& boss = *bossController;
    boss.lookRange = boss.enemyStats->lookRange;
}

void GestorIA::DespuesDePos() {
    if (finalFight) return;
    bossController->FinPoseMuevete();
}

void GestorIA::FinStepPatrol() {
    if (finalFight) return;
    bossController->TransitionToState(bossController->StPatrol.TryGet());
    DespuesDePos();
}

// [SECTION] Hiding and the decoy

bool GestorIA::AnyEnemyDetects() const {
    // Reads each slot through TryGet, so a level may leave any of the four unbound.
    for (const engine::Ref<StateController>* enemy :
         {&bossController, &capiController, &viceController, &cyBorgController})
        if (const StateController* controller = enemy->TryGet();
            controller != nullptr && controller->playerDetected)
            return true;
    return false;
}

bool GestorIA::PlayerDocked() const {
    // Read quietly: a capture asks too, and an unbound reference is logged where it failed to bind.
    const ControlPlayer* controller = mCtrlPlayer.TryGet();
    return controller != nullptr && controller->playerDocked;
}

void GestorIA::CheckPlayerDock() {
    // PressOn calls this repeatedly while the player is in range, so it must do nothing when he is
    // not docked.
    if (!PlayerDocked()) return;
    falsoPlayer->Esconder();
    Links(world()).Levantate();
}

void GestorIA::CheckPlayerDockRavaza() {
    // The reverse test of CheckPlayerDock: the decoy is placed while the player is not docked.
    if (!PlayerDocked()) falsoPlayer->Colocar();
}

void GestorIA::DockFactory() {
    if (!PlayerDocked()) falsoPlayer->ColocarFactory();
}

// [SECTION] The guards

void GestorIA::ActivaCapitan() {
    if (finalFight) return;
    Links(world()).SacaTexto("Hint/vk9patrol");
    for (StateController* guard : Guards()) {
        // Guards in their cinema state or with hasFiredOne set are not sent out.
        if (guard->currentState.TryGet() == guard->StCinema.TryGet() || guard->hasFiredOne) continue;
        guard->animCtrl->enPiano = false;
        guard->SetCapitan();
        guard->aiActive = true;
        guard->SetEnabled(true);
    }
}

void GestorIA::ComeBackCapitan() {
    if (finalFight) return;
    Links(world()).SacaTexto("Hint/vk9patrolback");
    for (StateController* guard : Guards()) {
        if (!guard->aiActive || guard->hasFiredOne) continue;
        Halt(*guard);
        // The guard waits in its pose with the path to its piano requested, until DespuesDePosCapi
        // fires after kGuardsSeatDelay.
        const engine::Vec3 piano = guard->puntoCinema->Position();
        guard->pointInvest = piano;
        guard->CalculatePath(piano);
        guard->TransitionToState(guard->StPose.TryGet());
        Invoke("DespuesDePosCapi", kGuardsSeatDelay);
    }
}

void GestorIA::DespuesDePosCapi() {
    if (finalFight) return;
    for (StateController* guard : Guards()) {
        if (guard->hasFiredOne) continue;
        guard->aiActive = true;
        // Both flags are cleared so an attack begun before the recall does not carry over.
        guard->golpeando = guard->atacando = false;
        guard->TransitionToState(guard->StInvest.TryGet());
        if (engine::Object* home = guard->WayPointAt(0)) guard->pointInvest = home->Position();
        // A guard whose pose ran out during the 3 s went on patrolling and took a new waypoint: aim it at
        // its piano again, or it walks its rounds in the investigation state and never sits down.
        guard->CalculatePath(guard->puntoCinema->Position());
        // Comes last, once the state, pointInvest and path are in place.
        guard->FinPoseMuevete();
    }
}

void GestorIA::ResetCapi() {
    if (finalFight) return;
    // Applies to guards with hasFiredOne set as well, which the patrol and the recall skip.
    for (StateController* guard : Guards()) {
        guard->golpeando = guard->atacando = false;
        guard->aiActive = true;
    }
}

}  // namespace umbravox
