/*
 * Builds a crowd in two steps separated by an asynchronous load. NoStart requests the template and
 * keeps the operation in load_; on completion Spawn turns the result into walkers held in
 * spawnedAgents. Those two members also bar a second start. On the way out the walkers go first,
 * then the template they were made from.
 */
#include "ai/AgentManager.h"

#include "ai/Patrol.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/loading/AssetLoader.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void AgentManager::NoStart() {
    if (load_ || !spawnedAgents.empty()) return;
    auto* loader = world().GetSystem<engine::AssetLoader>();
    if (loader == nullptr) {
        engine::Log::Error("AgentManager: no asset loader installed; '" + agentPrefabReference +
                           "' is not loaded");
        return;
    }
    load_ = loader->LoadTemplateAsync(agentPrefabReference, this);
    // Held weakly: the requester check drops a completion for a destroyed manager before it runs.
    load_->OnCompleted([this](engine::TemplateOperation& done) { Spawn(done); });
}

void AgentManager::Spawn(engine::TemplateOperation& load) {
    if (!load.succeeded()) {
        engine::Log::Error("AgentManager: the walker template '" + agentPrefabReference +
                           "' did not load: " + load.error());
        // A failed load has nothing to give back, so it is dropped without Release; clearing load_
        // lets NoStart try again.
        load_.reset();
        return;
    }
    if (!IsActiveAndEnabled()) {
        ReleaseLoad();
        return;
    }
    if (static_cast<int>(spawnPoints.size()) < numberOfAgents)
        engine::Log::Warning("AgentManager: '" + object().name() + "' has " +
                             std::to_string(spawnPoints.size()) + " spawn points for " +
                             std::to_string(numberOfAgents) + " walkers; the crowd stops there");
    for (int i = 0; i < numberOfAgents && !spawnPoints.empty(); ++i) {
        // Range leaves out its upper bound: with 3 points left the pick is 0, 1 or 2.
        const auto pick =
            static_cast<std::size_t>(world().random().Range(0, static_cast<int>(spawnPoints.size())));
        const engine::Object* point = spawnPoints[pick].TryGet();
        // Erased before the null check, so an empty reference still uses up one turn of the loop
        // and is not drawn again.
        spawnPoints.erase(spawnPoints.begin() + static_cast<std::ptrdiff_t>(pick));
        if (point == nullptr) continue;
        engine::Object* walker =
            world().Instantiate(load.result(), point->Position(), engine::Quat{1.f, 0.f, 0.f, 0.f});
        if (walker == nullptr) continue;
        if (auto* patrol = walker->GetComponent<Patrol>()) patrol->points = patrolPointsArray;
        // The upper bound is exclusive here too: kMaxPriority + 1 is 11, so priorities run from 1
        // to 10.
        if (auto* agent = walker->GetComponent<engine::NavMeshAgent>())
            agent->avoidancePriority = world().random().Range(kMinPriority, kMaxPriority + 1);
        spawnedAgents.emplace_back(walker);
    }
}

// With no walkers out this does nothing; a load still pending is left to Spawn, which checks
// IsActiveAndEnabled on completion.
void AgentManager::OnDisable() {
    if (!spawnedAgents.empty()) ReleaseAgentInstances();
}

void AgentManager::ReleaseAgentInstances() {
    for (auto& walker : spawnedAgents)
        if (engine::Object* o = walker.TryGet()) world().Destroy(o);
    spawnedAgents.clear();
    ReleaseLoad();
}

void AgentManager::ReleaseLoad() {
    if (!load_) return;
    // Only a finished, successful load goes back to the loader; load_ is cleared in either case,
    // which reopens NoStart.
    if (load_->isDone() && load_->succeeded()) world().GetSystem<engine::AssetLoader>()->Release(*load_);
    load_.reset();
}

}  // namespace umbravox
