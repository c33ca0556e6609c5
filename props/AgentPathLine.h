#pragma once
// A line that shows where a walking agent is going: every frame its points are the corners of the agent's
// current path, each raised by half the agent's height; no path, no points.
//
// - A component on the agent's object, beside its NavMeshAgent and LineRenderer (found at creation).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class LineRenderer;
class NavMeshAgent;
}  // namespace engine

namespace umbravox {

class AgentPathLine : public engine::Component {
  public:
    engine::Ref<engine::NavMeshAgent> agent;  // found // the agent walking
    engine::Ref<engine::LineRenderer> line;   // found // the line drawn

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace umbravox
