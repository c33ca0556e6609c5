#pragma once
// An agent walking a navigation mesh: it follows a path to its destination at its own speed, brakes on
// arrival, turns toward where it moves, steers around the other agents and crosses off-mesh links.
//
// - Who calls it: the NavMeshAgent component (and tests) through the pointer NavMesh::Agent(id) returns.
//   The mesh owns the agent and moves it in NavMesh::Update(dt); nothing here moves it by itself.
// - SetDestination computes the path at once: there is never a pending path, and RemainingDistance,
//   SteeringTarget and PathStatus are valid on return.
// - RemainingDistance is along the path's corners from the agent to the end, 0 without a path.
//   Arrival: the agent stops within StoppingDistance of the path's end and keeps its path; HasPath stays
//   true until ResetPath, Warp or a new destination.
// - Off-mesh links: on reaching a link's start the agent is on the link. With auto traversal it crosses
//   at its speed and walks on; without, it waits there until CompleteOffMeshLink() (or a Warp).
// - Avoidance: an agent steers around agents of the same or higher importance (priority number lower or
//   equal); less important ones (higher number) are ignored by it and make way for it.
// - While on a link, a new destination is planned from the link's end.
// - Misuse (a destination while off the mesh, a disabled agent) is logged as a warning and returns false.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Math.h"
#include "platform/navigation/NavTypes.h"

namespace engine {

namespace internal {
struct NavAgentCore;
struct NavMeshCore;
}  // namespace internal

enum class NavAvoidance {
    None,    // walks through other agents (others still avoid it)
    Low,     // coarse velocity sampling
    Medium,  // the default
    High,    // finest sampling, costs the most
};

// Values the agent cannot use are replaced: a size that is not a positive number by the default, a size
// beyond kMaxSize by kMaxSize, a negative or non-finite rate by 0, a priority outside [0, 99] by the nearest.
struct NavAgentParams {
    static constexpr float kMaxSize = 100.f;  // m; the largest radius and height an agent is given

    float radius = 0.5f;                  // m; for avoidance between agents
    float height = 2.f;                   // m; agents overlap only within this height
    float speed = 3.5f;                   // m/s; top speed along the path
    float acceleration = 8.f;             // m/s²; change of velocity per second
    float angularSpeed = 120.f;           // deg/s; turn toward the movement direction
    float stoppingDistance = 0.f;         // m; stop this far from the end of the path
    bool autoBraking = true;              // slow down so as to stop at StoppingDistance
    bool autoTraverseOffMeshLink = true;  // cross off-mesh links without the game's help
    bool updatePosition = true;           // the scene object follows the agent's position
    bool updateRotation = true;           // the agent turns toward its movement
    int avoidancePriority = 50;           // [0, 99]; 0 is the most important
    NavAvoidance avoidance = NavAvoidance::Medium;
};

class NavAgent {
  public:
    ~NavAgent();
    NavAgent(const NavAgent&) = delete;  // on purpose: the mesh owns its agents
    NavAgent& operator=(const NavAgent&) = delete;

    [[nodiscard]] NavAgentId Id() const;

    // [SECTION] Presence
    // A disabled agent is not simulated, has no path and is not on the mesh; enabling places it on the
    // mesh at its position again (see Warp).
    [[nodiscard]] bool IsEnabled() const;
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsOnNavMesh() const;
    // Moves the agent to the mesh point at `position` (snapped within its height) and drops its path and
    // any off-mesh link. False, with nothing changed, when `position` is off the mesh. A disabled agent
    // is moved too and placed there when enabled.
    bool Warp(const Vec3& position);
    // Follows a move of the agent's object made by someone else: the agent goes to the mesh point there
    // (within its radius and half its height) and plans its path again from there. False, with nothing
    // changed, off the mesh.
    bool Relocate(const Vec3& position);
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(const Quat& rotation);  // the game turned the object; the agent turns from there

    // [SECTION] Path
    // True when a path was found (complete or partial). False, with the path dropped and status Invalid,
    // when the destination is off the mesh; false and a warning when the agent is off it or disabled.
    bool SetDestination(const Vec3& target);
    [[nodiscard]] Vec3 Destination() const;  // as last requested
    void ResetPath();                        // drops the path; the agent brakes to a stop
    [[nodiscard]] bool HasPath() const;
    [[nodiscard]] bool PathPending() const { return false; }  // paths are computed at once
    [[nodiscard]] NavPathStatus PathStatus() const;  // Complete without a path, unless a request failed
    [[nodiscard]] float RemainingDistance() const;   // m along the path; 0 without a path
    [[nodiscard]] Vec3 SteeringTarget() const;       // the next corner; the position without a path
    [[nodiscard]] std::span<const Vec3> PathCorners() const;  // from the agent to the end; empty without

    // [SECTION] Motion
    [[nodiscard]] Vec3 Velocity() const;         // m/s, as moved in the last update
    void SetVelocity(const Vec3& velocity);      // overrides the current velocity (zero to halt at once)
    [[nodiscard]] Vec3 DesiredVelocity() const;  // m/s, where steering wanted to go in the last update
    [[nodiscard]] bool IsStopped() const;
    void SetStopped(bool stopped);  // stopped: brakes to a stop and keeps its path

    [[nodiscard]] const NavAgentParams& Params() const;
    void SetParams(const NavAgentParams& params);  // values are clamped to their ranges
    void SetSpeed(float speed);
    void SetAcceleration(float acceleration);
    void SetAngularSpeed(float degreesPerSecond);
    void SetStoppingDistance(float distance);
    void SetAutoBraking(bool on);
    void SetAutoTraverseOffMeshLink(bool on);
    void SetUpdatePosition(bool on);
    void SetUpdateRotation(bool on);
    void SetAvoidancePriority(int priority);
    void SetRadius(float radius);
    void SetHeight(float height);

    // [SECTION] Off-mesh links
    [[nodiscard]] bool IsOnOffMeshLink() const;
    [[nodiscard]] NavOffMeshLinkData CurrentOffMeshLinkData() const;  // valid only while on a link
    // Puts the agent at the link's end and lets it walk on. Nothing when it is not on a link.
    void CompleteOffMeshLink();

  private:
    friend struct internal::NavMeshCore;
    explicit NavAgent(std::unique_ptr<internal::NavAgentCore> core);
    std::unique_ptr<internal::NavAgentCore> core_;
};

}  // namespace engine
