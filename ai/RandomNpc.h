#pragma once
// A bystander that wanders: it walks to a random one of its points and, on arriving (under 0.1 m left),
// picks another.
//
// - A scene component beside the bystander's NavMeshAgent (taken before the first frame).
// - Without points it warns and disables itself.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class NavMeshAgent;
class Object;
}  // namespace engine

namespace umbravox {

class RandomNpc : public engine::Component {
  public:
    static constexpr float kArrivalDistance = 0.1f;  // m left at which it picks the next point

    std::vector<engine::Ref<engine::Object>> patrolPoints;  // scene // where it wanders
    engine::Ref<engine::NavMeshAgent> agent;                // taken before the first frame
    int currentPatrolIndex = 0;                             // = 0 // index of the point it walks to

    void OnStart() override;
    void OnUpdate() override;

  private:
    void GoToRandomPoint();
};

}  // namespace umbravox
