/*
 * Copies the agent's current path corners into the line renderer each frame.
 */
#include "props/AgentPathLine.h"

#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/LineRenderer.h"

namespace umbravox {

void AgentPathLine::OnCreate() {
    agent = GetComponent<engine::NavMeshAgent>();
    line = GetComponent<engine::LineRenderer>();
}

void AgentPathLine::OnUpdate() {
    const engine::NavMeshAgent& walker = *agent;
    engine::LineRenderer& drawn = *line;
    const auto corners = walker.pathCorners();
    // Sizing first gives each index below a slot and drops points left from a longer path. An
    // agent 2 m high has its line raised 1 m.
    drawn.SetPositionCount(static_cast<int>(corners.size()));
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawn.SetPosition(static_cast<int>(i), corners[i] + engine::Vec3(0.f, walker.height / 2.f, 0.f));
}

}  // namespace umbravox
