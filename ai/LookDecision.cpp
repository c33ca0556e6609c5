/*
 * Decides whether an enemy sees the player in stages: conditions that rule sight out, a short ray
 * at any angle, then a view cone with feet and head rays. A clear ray goes through RecordSighting,
 * which updates the enemy and the director together. When no ray is clear, seeFoot and seeHead can
 * still keep the answer true, and detection is dropped only once they fail too.
 */
#include "ai/LookDecision.h"

#include <cmath>
#include <optional>

#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "threats/JumpScare.h"

namespace umbravox {

namespace {

// The angle between two directions in degrees; 0 when either is zero.
float AngleOrZero(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 zero(0.f);
    // Zero reads as dead ahead, so a target at the eyes passes the cone test.
    if (engine::math::Approximately(a, zero) || engine::math::Approximately(b, zero)) return 0.f;
    return engine::math::Angle(a, b);
}

}  // namespace

bool LookDecision::Decide(StateController& controller) {
    GestorIA& director = *GestorIA::Instance;
    const engine::Vec3 waist = director.posPlayerCintura->Position();
    engine::Object& body = controller.object();
    // This exit and the two after it return before detection or sight memory is touched, so both
    // keep their earlier values.
    if (std::abs(body.Position().y - waist.y) > kFloorHeight) return false;
    if (controller.Difficulty() == 0 && !controller.imCyborg) return false;
    if (controller.golpeando) return false;

    const engine::Vec3 eye = controller.eyes->Position();
    const engine::LayerMask mask =
        engine::kDefaultRaycastLayers & ~static_cast<engine::LayerMask>(myLayerMask);
    // A ray reaches the player when the first thing it meets within its length is on the player's layer.
    auto reach = [&](const engine::Vec3& direction, float length) -> std::optional<engine::RaycastHit> {
        auto hit = engine::Physics::Raycast(controller.world(), eye, direction, length, mask);
        // A wall met first yields a hit on another layer, which counts as blocked.
        if (hit && hit->object->layer() == layerPlayer) return hit;
        return std::nullopt;
    };
    const engine::Vec3 offset = waist - eye;
    const auto lookRange = static_cast<float>(controller.lookRange);

    // Only for an enemy neither detecting the player nor on a path. With lookRange 20 the ray is 2
    // m long, and turning the body brings him toward the cone for the next look.
    if (!controller.playerDetected && !controller.havePath) {
        if (auto hit = reach(offset, lookRange * kCloseFactor)) {
            engine::Vec3 facing = hit->object->Position() - body.Position();
            facing.y = 0.f;  // turn about the vertical only: the body stays upright
            if (!engine::math::Approximately(facing, engine::Vec3(0.f)))
                body.SetRotation(engine::math::LookRotation(facing));
            RecordSighting(controller);
            return true;
        }
    }
    if (AngleOrZero(offset, body.Forward()) <= controller.enemyStats->fieldOfViewRange) {
        // The feet result is stored but not returned yet, so the head ray still runs and both
        // memories are refreshed in the same look.
        seeFoot = reach(offset, lookRange).has_value();
        if (seeFoot) RecordSighting(controller);
        if (reach(director.posPlayerHead->Position() - eye, lookRange)) {
            RecordSighting(controller);
            seeHead = true;
            return true;
        }
        seeHead = false;
    } else if (seeHead) {
        // Outside the cone no ray is cast: an earlier head sighting answers, with no new path or
        // last seen point.
        return true;
    }
    // Reached with the feet seen just now and the head blocked, or from memory when he is outside
    // the cone.
    if (seeFoot) return true;
    // Must come before AnyEnemyDetects, which would otherwise count this enemy.
    controller.playerDetected = false;
    // The flag is shared: one enemy losing sight must not clear another's sighting.
    director.mePuedoEsconde = !director.AnyEnemyDetects();
    return false;
}

void LookDecision::OnLoaded() {
    // Layer masks have 32 bits, so -1 or 32 would name no layer.
    if (layerPlayer < 0 || layerPlayer >= engine::kPhysicsLayerCount)
        throw engine::AssetProblem("/layerPlayer", "must be a layer from 0 to 31");
}

void LookDecision::RecordSighting(StateController& controller) {
    if (controller.imWorker) controller.animCtrl->enPiano = false;
    GestorIA& director = *GestorIA::Instance;
    // The path goes to the director's aim point, which may be the decoy's, while lstPointSee below
    // takes the player's own feet.
    controller.CalculatePath(director.posPlayerCintura->Position());
    if (SoundManager::Instance)
        SoundManager::Instance->SoundSonido3D(controller.mJump->playwithme, &controller.object());
    controller.playerDetected = true;
    director.mePuedoEsconde = false;
    controller.lstPointSee = OrvPlayer::instance->Pies->Position();
}

}  // namespace umbravox
