/*
 * Ties a scene object to a simulated agent on a navigation mesh. OnEnable registers the component
 * with the world's navigation system and Attach creates the agent; queries look it up through Live
 * and give a fallback answer when there is none. BeforeStep hands the settings fields and outside
 * moves of the object to the agent, and AfterStep writes the agent's position and rotation back.
 * lastWritten_ links the two: it tells an outside move from one made here. wantsPath_ and
 * wantedDestination_ carry a path from Detach to the next Attach.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"

namespace engine {

namespace {
// Closer than this (m) counts as where the agent left the object: anything farther is someone else's move.
constexpr float kMovedTolerance = 1e-4f;
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    Unregister();
}

// [SECTION] State

NavAgent* NavMeshAgent::Live() const {
    // Looks the agent up by id on each call and keeps no pointer. Null means not attached or an id
    // the mesh no longer knows, so callers test the result first.
    return mesh_ != nullptr ? mesh_->Agent(id_) : nullptr;
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavAgent* a = Live();
    return a != nullptr && a->IsOnNavMesh();
}
bool NavMeshAgent::hasPath() const {
    const NavAgent* a = Live();
    return a != nullptr && a->HasPath();
}
NavPathStatus NavMeshAgent::pathStatus() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->PathStatus() : NavPathStatus::PathComplete;
}
float NavMeshAgent::remainingDistance() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->RemainingDistance() : 0.f;
}
Vec3 NavMeshAgent::steeringTarget() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->SteeringTarget() : object().Position();
}
Vec3 NavMeshAgent::destination() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->Destination() : wantedDestination_;
}
Vec3 NavMeshAgent::velocity() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->Velocity() : Vec3(0.f);
}
Vec3 NavMeshAgent::desiredVelocity() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->DesiredVelocity() : Vec3(0.f);
}
Vec3 NavMeshAgent::nextPosition() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->Position() : object().Position();
}
std::span<const Vec3> NavMeshAgent::pathCorners() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->PathCorners() : std::span<const Vec3>();
}
bool NavMeshAgent::isOnOffMeshLink() const {
    const NavAgent* a = Live();
    return a != nullptr && a->IsOnOffMeshLink();
}
NavOffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const {
    const NavAgent* a = Live();
    return a != nullptr ? a->CurrentOffMeshLinkData() : NavOffMeshLinkData{};
}

NavPath NavMeshAgent::CalculatePath(const Vec3& target) const {
    const NavAgent* a = Live();
    if (a == nullptr || !a->IsOnNavMesh()) return {};
    return mesh_->CalculatePath(a->Position(), target);
}

// [SECTION] Operations

void NavMeshAgent::WarnOnce(const char* what) {
    // One flag serves all messages: after the first warning the others stay silent too, until
    // SetDestination finds a path or Warp succeeds.
    if (warned_) return;
    warned_ = true;
    Log::Warning("NavMeshAgent '" + object().Path() + "': " + what);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    NavAgent* a = Live();
    if (a == nullptr || !a->IsOnNavMesh()) {
        WarnOnce("SetDestination needs an active agent on the navigation mesh");
        return false;
    }
    // The fields may have changed since the last step, so they are pushed before the path is
    // computed.
    PushSettings(*a);
    const bool found = a->SetDestination(target);
    wantedDestination_ = target;
    wantsPath_ = found;
    if (found) warned_ = false;
    return found;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    NavAgent* a = Live();
    if (a == nullptr) {
        WarnOnce("Warp needs an active agent and a navigation mesh");
        return false;
    }
    if (!a->Warp(position)) return false;
    // A warp drops the path, so a later Attach must not take it up again.
    wantsPath_ = false;
    warned_ = false;
    if (updatePosition) object().SetPosition(a->Position());
    // Records the new place as the component's own write; otherwise BeforeStep would see a jump
    // from the old one and relocate the agent.
    lastWritten_ = object().Position();
    return true;
}

void NavMeshAgent::ResetPath() {
    // Cleared even without a live agent, so that a path remembered by Detach is not resumed on the
    // next mesh.
    wantsPath_ = false;
    if (NavAgent* a = Live()) a->ResetPath();
}

void NavMeshAgent::SetVelocity(const Vec3& value) {
    if (NavAgent* a = Live()) a->SetVelocity(value);
}

void NavMeshAgent::CompleteOffMeshLink() {
    NavAgent* a = Live();
    if (a == nullptr || !a->IsOnOffMeshLink()) return;
    a->CompleteOffMeshLink();
    if (updatePosition) object().SetPosition(a->Position());
    lastWritten_ = object().Position();
}

// [SECTION] Lifecycle

void NavMeshAgent::OnEnable() {
    auto* system = world().GetSystem<NavigationSystem>();
    if (system == nullptr) {
        WarnOnce("navigation is not installed in this world");
        return;
    }
    system_ = system;
    system->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Comes before the flag is cleared, because a Detach during removal sets wantsPath_ from the
    // agent's path.
    Unregister();
    wantsPath_ = false;  // an agent switched off forgets where it was going
}

void NavMeshAgent::OnDestroy() {
    Unregister();
}

void NavMeshAgent::Unregister() {
    if (system_ == nullptr) return;
    NavigationSystem* system = system_;
    // Cleared before the call, so a nested or later Unregister returns at once. OnDisable,
    // OnDestroy and the destructor may all come here, and only the first one removes the agent.
    system_ = nullptr;
    system->RemoveAgent(*this);
}

// [SECTION] Driven by the system

void NavMeshAgent::PushSettings(NavAgent& a) const {
    NavAgentParams p = a.Params();
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.acceleration = acceleration;
    p.angularSpeed = angularSpeed;
    p.stoppingDistance = stoppingDistance;
    p.autoBraking = autoBraking;
    p.autoTraverseOffMeshLink = autoTraverseOffMeshLink;
    p.updatePosition = updatePosition;
    p.updateRotation = updateRotation;
    p.avoidancePriority = avoidancePriority;
    const NavAgentParams& now = a.Params();
    // Compared before SetParams replaces the old value. SetStoppingDistance then runs only on a
    // real change, not on every step.
    const bool stoppingChanged = now.stoppingDistance != p.stoppingDistance;
    a.SetParams(p);
    if (stoppingChanged) a.SetStoppingDistance(p.stoppingDistance);  // re-evaluates arrival
    a.SetStopped(isStopped);
}

void NavMeshAgent::Attach(NavMesh& mesh) {
    // Leaving the old mesh first stores the path's destination, which is requested again below
    // once the agent stands on the new mesh.
    Detach();
    if (agentTypeID != 0) WarnOnce("only agent type 0 has a navigation mesh; walking that one");
    mesh_ = &mesh;
    NavAgentParams params;
    id_ = mesh.AddAgent(params, object().Position());
    NavAgent* a = mesh.Agent(id_);
    PushSettings(*a);
    a->SetRotation(object().Rotation());
    // An agent that wakes with its scene meets the mesh built before that scene's ground joins it; it is
    // judged in the next navigation phase, when the build its scene brings has placed it again.
    offMeshUnjudged_ = !a->IsOnNavMesh();
    if (!offMeshUnjudged_ && wantsPath_) wantsPath_ = a->SetDestination(wantedDestination_);
    lastWritten_ = object().Position();
}

void NavMeshAgent::Detach() {
    if (mesh_ == nullptr) return;
    if (NavAgent* a = mesh_->Agent(id_)) {
        // Read from the agent while it still exists: RemoveAgent below ends the id's use, and
        // Attach needs both values.
        wantsPath_ = a->HasPath();
        wantedDestination_ = a->Destination();
    }
    mesh_->RemoveAgent(id_);
    mesh_ = nullptr;
    id_ = {};
}

void NavMeshAgent::BeforeStep() {
    NavAgent* a = Live();
    if (a == nullptr) return;
    if (offMeshUnjudged_) {
        offMeshUnjudged_ = false;
        if (!a->IsOnNavMesh())
            WarnOnce("not close enough to the navigation mesh; it stays off it until warped");
    }
    PushSettings(*a);
    const Object& o = object();
    // Example: written at x = 2 and found at x = 2.00005, the object counts as unmoved; at x = 2.5
    // the agent is relocated. If that fails, AfterStep puts the object back at the agent's
    // position.
    if (updatePosition && glm::distance(o.Position(), lastWritten_) > kMovedTolerance) {
        if (!a->Relocate(o.Position()))
            WarnOnce("moved off the navigation mesh; it stays where it was on it");
    }
    if (updateRotation) a->SetRotation(o.Rotation());
}

void NavMeshAgent::AfterStep() {
    NavAgent* a = Live();
    if (a == nullptr) return;
    Object& o = object();
    // Only real changes: every write counts as a move for physics and for other listeners.
    if (updatePosition && glm::distance(o.Position(), a->Position()) > 0.f) o.SetPosition(a->Position());
    if (updateRotation && math::Angle(o.Rotation(), a->Rotation()) > 1e-3f) o.SetRotation(a->Rotation());
    // Taken from the object after the writes, so the next BeforeStep compares against what the
    // object really holds.
    lastWritten_ = o.Position();
}

}  // namespace engine
