#pragma once
// The crowd spawner: on NoStart it loads the walker template on demand and creates `numberOfAgents` walkers,
// each at a spawn point of its own, strolling over `patrolPointsArray`. It owns them and destroys them,
// releasing the template, when it is disabled.
//
// - A scene component; `agentPrefabReference` is a template key (data/templates/<key>.json) whose object
//   carries a Patrol and a NavMeshAgent.
// - Each spawn point serves once: with fewer points than walkers the crowd stops at the points it has, with
//   a warning.
// - The load completes in a later frame: a manager destroyed meanwhile gets nothing, one disabled meanwhile
//   gives the template back and spawns nothing. A failed load is an error naming the key.
// - A second NoStart while a load is pending or walkers are out is ignored.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
class TemplateOperation;
}  // namespace engine

namespace umbravox {

class AgentManager : public engine::Component {
  public:
    static constexpr int kMinPriority = 1;  // avoidance priorities drawn for the walkers, inclusive
    static constexpr int kMaxPriority = 10;

    std::string agentPrefabReference;                            // scene // the walker's template key
    std::vector<engine::Ref<engine::Object>> spawnPoints;        // scene // each used once
    std::vector<engine::Ref<engine::Object>> patrolPointsArray;  // scene // every walker's stroll
    int numberOfAgents = 40;                                     // = 40 // walkers to create
    std::vector<engine::Ref<engine::Object>> spawnedAgents;      // the walkers it created and owns

    void OnDisable() override;

    void NoStart();                // scene events: load the template and spawn the crowd
    void ReleaseAgentInstances();  // destroy the walkers and give the template back

  private:
    void Spawn(engine::TemplateOperation& load);
    void ReleaseLoad();

    std::shared_ptr<engine::TemplateOperation> load_;  // the template load, until released
};

}  // namespace umbravox
