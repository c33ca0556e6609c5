#pragma once
// A scene component that walks its object over the navigation mesh.
//
// - While enabled and active it is an agent of the world's NavigationSystem, placed on the mesh at its
//   object's position (within its radius and half its height). Disabling it takes it off the mesh and
//   forgets its path; enabling places it again. One placed off the mesh warns in the next navigation
//   phase if it is still off then: an agent that wakes with its scene is judged on the mesh that scene's
//   ground builds, not on the one before it.
// - SetDestination computes the path at once: there is never a pending path, and hasPath, pathStatus,
//   remainingDistance and steeringTarget are valid on return. It returns false, with status PathInvalid,
//   when the destination is off the mesh, and false with a warning when the agent is not on the mesh.
// - Settings are plain fields, read every frame; they may be changed at any time. The agent moves in the
//   navigation phase on scaled time and writes its object's position (updatePosition) and rotation
//   (updateRotation). Moving the object by other means relocates the agent there, path kept.
// - Arrival: the agent stops within stoppingDistance of the path's end (braking on the way with
//   autoBraking) and keeps its path; remainingDistance is then at most stoppingDistance.
// - Off-mesh links: on reaching a link's start the agent is on the link (isOnOffMeshLink). With
//   autoTraverseOffMeshLink it crosses at its speed and walks on; without, it waits at the start until
//   CompleteOffMeshLink() (or a Warp).
// - Avoidance: an agent steers around agents whose avoidancePriority is lower or equal (more important),
//   and is pushed aside by more important ones; less important ones make way for it.

#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavTypes.h"

namespace engine {

class NavAgent;
class NavMesh;
class NavigationSystem;

class NavMeshAgent : public Component {
  public:
    // [SECTION] Settings (scene data)
    float speed = 3.5f;                   // = 3.5 // m/s, top speed along the path
    float acceleration = 8.f;             // = 8 // m/s², change of velocity per second
    float angularSpeed = 120.f;           // = 120 // deg/s, turn toward the movement
    float stoppingDistance = 0.f;         // = 0 // m, stop this far from the end of the path
    bool autoBraking = true;              // = true // slow down so as to stop at stoppingDistance
    bool autoTraverseOffMeshLink = true;  // = true // cross off-mesh links without help
    bool updatePosition = true;           // = true // the object follows the agent's position
    bool updateRotation = true;           // = true // the object turns with the agent
    bool isStopped = false;               // = false // brake to a stop and keep the path
    int avoidancePriority = 50;           // = 50 // [0, 99], 0 is the most important
    float radius = 0.5f;                  // = 0.5 // m, for avoidance between agents
    float height = 2.f;                   // = 2 // m
    int agentTypeID = 0;                  // = 0 // only agent type 0 has a mesh

    // [SECTION] State
    [[nodiscard]] bool isOnNavMesh() const;
    [[nodiscard]] bool hasPath() const;
    [[nodiscard]] bool pathPending() const { return false; }  // paths are computed at once
    [[nodiscard]] NavPathStatus pathStatus() const;           // PathComplete until a request fails
    [[nodiscard]] float remainingDistance() const;            // m along the path; 0 without one
    [[nodiscard]] Vec3 steeringTarget() const;                // the next corner; the position without a path
    [[nodiscard]] Vec3 destination() const;                   // as last requested
    [[nodiscard]] Vec3 velocity() const;                      // m/s, as moved in the last frame
    [[nodiscard]] Vec3 desiredVelocity() const;               // m/s, what steering wanted
    [[nodiscard]] Vec3 nextPosition() const;                  // the agent's own position on the mesh
    [[nodiscard]] std::span<const Vec3> pathCorners() const;  // from the agent to the end; empty without
    [[nodiscard]] bool isOnOffMeshLink() const;
    [[nodiscard]] NavOffMeshLinkData currentOffMeshLinkData() const;
    // The path the agent would walk to `target` from where it stands, without taking it (its own path, if
    // any, stays): Complete, Partial (ending at the reachable point nearest to `target`) or Invalid, without
    // corners, when the agent or `target` is off the mesh.
    [[nodiscard]] NavPath CalculatePath(const Vec3& target) const;

    // [SECTION] Operations
    bool SetDestination(const Vec3& target);
    // Moves the agent (and its object) to the mesh point at `position`, dropping its path and any link.
    // False, with nothing changed, off the mesh.
    bool Warp(const Vec3& position);
    void ResetPath();
    void SetVelocity(const Vec3& value);  // zero halts it at once
    void CompleteOffMeshLink();

    // [SECTION] Lifecycle
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~NavMeshAgent() override;

  private:
    friend class NavigationSystem;
    // By the system: onto a (new) mesh and off it again; before and after each simulation step.
    void Attach(NavMesh& mesh);
    void Detach();
    void BeforeStep();
    void AfterStep();
    [[nodiscard]] NavAgent* Live() const;
    void PushSettings(NavAgent& agent) const;
    void WarnOnce(const char* what);
    void Unregister();

    NavigationSystem* system_ = nullptr;  // while registered
    NavMesh* mesh_ = nullptr;             // while attached
    NavAgentId id_;
    Vec3 lastWritten_{0.f};  // where the object stood after the last step, to notice outside moves
    // Kept across a rebuild of the mesh.
    bool wantsPath_ = false;
    Vec3 wantedDestination_{0.f};
    bool warned_ = false;  // one misuse warning until the agent works again
    bool offMeshUnjudged_ =
        false;  // placed off the mesh; warned of in the next navigation phase if still off
};

}  // namespace engine
