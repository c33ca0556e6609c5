/*
 * Leads the player to an object with a line and a marker. SpawnNewObject sets the target, replaces
 * the marker and starts a repeating timer; each tick DrawPath recalculates the path, updates the
 * line and asks Arrived whether to stop. Player, Path and myDestiny must be set by the time
 * DrawPath runs, as it uses them unchecked.
 */
#include "props/CollectableSpawner.h"

#include <glm/geometric.hpp>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/LineRenderer.h"
#include "props/Collectable.h"

namespace umbravox {

namespace {
constexpr const char* kDraw = "DrawPath";
constexpr const char* kArrivalSound = "PuzzleOK";
constexpr const char* kArrivalHint = "Hint/myDestiny";
}  // namespace

void CollectableSpawner::OnStart() {
    if (!Player && OrvPlayer::instance) Player = &OrvPlayer::instance->object();
}

void CollectableSpawner::SpawnNewObject(engine::Object* destino) {
    if (destino == nullptr) {
        engine::Log::Warning("CollectableSpawner: '" + object().name() + "' was given no object to lead to");
        return;
    }
    // Repeats the player lookup, which does nothing once Player is set.
    OnStart();
    Path->SetEnabled(true);
    myDestiny = destino;
    // The old marker may already be gone through its own trigger, hence TryGet.
    if (engine::Object* old = ActiveInstance.TryGet()) world().Destroy(old);
    const engine::Vec3 at = destino->Position() + engine::Vec3(0.f, SpawnHeightOffset, 0.f);
    const engine::Quat turn = engine::Quat(glm::radians(engine::Vec3(kMarkerTurn, 0.f, 0.f)));
    engine::Object* marker = Destino ? world().Instantiate(Destino, at, turn) : nullptr;
    // Stored even when null, so no reference to the old marker remains; the line is still drawn
    // without one.
    ActiveInstance = marker;
    if (marker == nullptr)
        engine::Log::Warning("CollectableSpawner: '" + object().name() +
                             "' has no marker template in 'Destino'");
    else if (auto* collectable = marker->GetComponent<Collectable>())
        collectable->Spawner = this;
    // Cancelling first keeps a second call from leaving two timers running and restarts the delay:
    // drawings come 1.0, 1.5 and 2.0 s after the latest call.
    CancelInvoke(kDraw);
    InvokeRepeating(kDraw, kFirstDraw, kDrawEvery);
}

void CollectableSpawner::DrawPath() {
    engine::Object& player = *Player;
    engine::Object& target = *myDestiny;
    if (auto* navigation = world().GetSystem<engine::NavigationSystem>()) {
        engine::NavPath path = navigation->CalculatePath(player.Position(), target.Position());
        if (path.status != engine::NavPathStatus::PathInvalid) {
            for (engine::Vec3& corner : path.corners)
                corner.y += PathHeightOffset;
            Path->SetPositions(std::move(path.corners));
        }
    }
    // Tested even when no path was found, so arrival can still end the guide.
    if (!Arrived(player, target)) return;
    // The marker is not removed here; it goes by its own trigger or at the next SpawnNewObject.
    CancelInvoke(kDraw);
    Path->SetEnabled(false);
    // The line ends whether or not the session's managers are up to cheer.
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido(kArrivalSound);
    if (GameGestor* game = GameGestor::Instance.TryGet()) game->SacaTexto(kArrivalHint);
}

bool CollectableSpawner::Arrived(const engine::Object& player, const engine::Object& target) const {
    const engine::Vec3 toTarget = target.Position() - player.Position();
    if (glm::length(toTarget) > kArrival) return false;
    auto* physics = world().GetSystem<engine::PhysicsSystem>();
    // At zero distance there is no direction to normalize, so this tick counts as not arrived and
    // the line stays until a later one. From the 1.5 m limit the 2 m ray still reaches 0.5 m past
    // the target's position.
    if (physics == nullptr || glm::length(toTarget) <= 0.f) return false;
    const auto hit =
        physics->Raycast(player.Position(), glm::normalize(toTarget), kSightLength,
                         static_cast<engine::LayerMask>(layerMask), engine::QueryTriggers::Ignore);
    return hit && hit->object == &target;
}

}  // namespace umbravox
