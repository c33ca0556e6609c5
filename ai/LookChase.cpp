/*
 * Keeps a chase alive through a latch: a sighting sets playerSee and steers the agent to the
 * player's feet, and later looks return true without seeing him until the agent nears that
 * destination. LosePlayer then clears what the enemy and its sight asset remember, and updates the
 * director's shared flag.
 */
#include "ai/LookChase.h"

#include "ai/GestorIA.h"
#include "ai/LookDecision.h"
#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace umbravox {

bool LookChase::Decide(StateController& controller) {
    OrvPlayer& player = *OrvPlayer::instance;
    engine::NavMeshAgent& agent = *controller.agent;
    engine::Object& eyes = *controller.eyes;
    const engine::Vec3 eye = eyes.Position();
    const engine::Vec3 toPlayer = player.object().Position() - eye;
    // A zero vector has no angle, so a player at the eyes' own position counts as in view.
    const bool inView = engine::math::Approximately(toPlayer, engine::Vec3(0.f)) ||
                        engine::math::Approximately(eyes.Forward(), engine::Vec3(0.f)) ||
                        engine::math::Angle(toPlayer, eyes.Forward()) <= kViewAngle;
    bool reached = false;
    if (inView) {
        const engine::Vec3 feet = player.Pies->Position();
        const engine::LayerMask mask =
            engine::kDefaultRaycastLayers & ~static_cast<engine::LayerMask>(myLayerMask);
        auto hit = engine::Physics::Raycast(controller.world(), eye, feet - eye,
                                            static_cast<float>(controller.lookRange), mask);
        if (hit) namehit = hit->object->name();
        reached = hit && hit->object->CompareTag("Player");
        // The destination doubles as the last point seen: it moves only on a clear ray, so a
        // hidden player leaves it where he was.
        if (reached && controller.AgentOnMesh()) agent.SetDestination(feet);
        canSee = reached;
    }
    isInFov = inView && reached;
    if (isInFov) playerSee = true;
    // Height is ignored, so the origin's offset from the mesh doesn't delay the loss.
    if (engine::math::HorizontalDistance(controller.object().Position(), agent.destination()) <=
            kLostDistance &&
        !isInFov && !agent.pathPending()) {
        playerSee = false;
        LosePlayer(controller);
    }
    return playerSee;
}

void LookChase::LosePlayer(StateController& controller) {
    // Lost where it last steered: its sight's memory must not bring the chase straight back, and the chase
    // music ends as when a chase gives up at the last point seen.
    controller.playerDetected = false;
    if (LookDecision* look = controller.mLookDeci.TryGet()) look->seeFoot = look->seeHead = false;
    GestorIA& director = *GestorIA::Instance;
    // Worked out after playerDetected is cleared, or this enemy could still count as detecting
    // him.
    director.mePuedoEsconde = !director.AnyEnemyDetects();
    if (SoundManager::Instance) SoundManager::Instance->CambioSeguro(false);
}

}  // namespace umbravox
