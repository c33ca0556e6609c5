// The agent's public face: every call checks its input once and hands the work to the mesh's core.
//
// [SECTION] Presence
// [SECTION] Path
// [SECTION] Motion
// [SECTION] Off-mesh links

#include "platform/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/navigation/internal/NavMeshCore.h"

namespace engine {

namespace {

// The finite test comes first because std::max(NaN, 0) returns its first argument, the NaN.
float NonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.f) : 0.f;
}
// Zero counts as unusable, as do NaN and infinity. Clamped passes the default as fallback, while
// SetRadius and SetHeight pass the value in force.
float Positive(float v, float fallback) {
    return std::isfinite(v) && v > 0.f ? v : fallback;
}

// An oversized radius is cut but an infinite one is replaced: 250 becomes 100, infinity becomes
// 0.5.
NavAgentParams Clamped(NavAgentParams p) {
    p.radius = std::min(Positive(p.radius, 0.5f), NavAgentParams::kMaxSize);
    p.height = std::min(Positive(p.height, 2.f), NavAgentParams::kMaxSize);
    p.speed = NonNegative(p.speed);
    p.acceleration = NonNegative(p.acceleration);
    p.angularSpeed = NonNegative(p.angularSpeed);
    p.stoppingDistance = NonNegative(p.stoppingDistance);
    p.avoidancePriority = std::clamp(p.avoidancePriority, 0, 99);
    return p;
}

// planarVelocity must go too: the next update accelerates from it, so a leftover value would carry
// the old momentum on.
void ClearMotion(internal::NavAgentCore& a) {
    a.velocity = a.planarVelocity = a.desiredVelocity = Vec3(0.f);
}

// Clears the link state alone; position and corridor stay, so the caller has to place the agent or
// drop its path to match.
void LeaveLink(internal::NavAgentCore& a) {
    a.onLink = false;
    a.linkCrossing = false;
    a.replanAfterLink = false;
    a.link = {};
}

}  // namespace

// NavMesh::AddAgent hands over raw parameters and reads them back for its search extents after
// this constructor has clamped them.
NavAgent::NavAgent(std::unique_ptr<internal::NavAgentCore> core) : core_(std::move(core)) {
    core_->params = Clamped(core_->params);
}
// Defined here because the header knows NavAgentCore by name alone, and unique_ptr needs the
// complete type to delete it.
NavAgent::~NavAgent() = default;

NavAgentId NavAgent::Id() const {
    return core_->id;
}

// [SECTION] Presence

bool NavAgent::IsEnabled() const {
    return core_->enabled;
}

void NavAgent::SetEnabled(bool enabled) {
    internal::NavAgentCore& a = *core_;
    if (a.enabled == enabled) return;
    a.enabled = enabled;
    if (!enabled) {
        // Runs while onLink and onMesh still hold: an agent on a link has its corridor at the
        // link's end, and DropPath resets it there.
        a.mesh->DropPath(a, NavPathStatus::PathComplete);
        LeaveLink(a);
        a.onMesh = false;
        ClearMotion(a);
        return;
    }
    // With no ground in reach the agent is enabled yet off the mesh, and updates skip it until it
    // is placed again.
    a.mesh->PlaceAgent(a, a.position, a.mesh->AgentExtents(a.params));
}

bool NavAgent::IsOnNavMesh() const {
    return core_->enabled && core_->onMesh;
}

bool NavAgent::Warp(const Vec3& position) {
    internal::NavAgentCore& a = *core_;
    dtPolyRef ref = 0;
    Vec3 nearest{};
    // The search comes before any change, so a failed warp keeps the link, the path and the
    // velocity.
    if (!a.mesh->FindNearest(position, a.mesh->AgentExtents(a.params), ref, nearest)) return false;
    LeaveLink(a);
    ClearMotion(a);
    a.position = nearest;
    if (a.enabled) {
        // Placing comes before DropPath, which keeps the corridor's first polygon; that has to be
        // the one at the new position.
        a.mesh->PlaceAgent(a, nearest, a.mesh->AgentExtents(a.params));
        a.mesh->DropPath(a, NavPathStatus::PathComplete);
    }
    return true;
}

bool NavAgent::Relocate(const Vec3& position) {
    internal::NavAgentCore& a = *core_;
    // A disabled agent takes the point as given, without a search; SetEnabled snaps it to the mesh
    // later.
    if (!a.enabled) {
        a.position = position;
        return true;
    }
    dtPolyRef ref = 0;
    Vec3 nearest{};
    if (!a.mesh->FindNearest(position, a.mesh->AgentExtents(a.params), ref, nearest)) return false;
    const bool hadPath = a.hasPath;
    // The link goes before planning, since PlanPath starts from the link's end while onLink is
    // set. Velocity is kept, unlike in Warp.
    LeaveLink(a);
    a.mesh->PlaceAgent(a, nearest, a.mesh->AgentExtents(a.params));
    // Without a path the present status is passed back in, so the PathInvalid of a failed request
    // survives the move.
    if (hadPath)
        a.mesh->PlanPath(a);
    else
        a.mesh->DropPath(a, a.status);
    return true;
}

Vec3 NavAgent::Position() const {
    return core_->position;
}
Quat NavAgent::Rotation() const {
    return core_->rotation;
}
void NavAgent::SetRotation(const Quat& rotation) {
    const float length = glm::length(rotation);
    // A zero or non-finite quaternion has no direction to normalise, so the old rotation stays.
    if (std::isfinite(length) && length > 1e-6f) core_->rotation = rotation / length;
}

// [SECTION] Path

bool NavAgent::SetDestination(const Vec3& target) {
    internal::NavAgentCore& a = *core_;
    if (!internal::IsFinite(target)) {
        Log::Warning("Navigation: SetDestination was given a point that is not finite");
        return false;
    }
    // Stored before the presence check, so Destination() returns this point even when the call
    // goes on to return false.
    a.destination = target;
    if (!a.enabled || !a.onMesh) {
        Log::Warning("Navigation: SetDestination needs an enabled agent on the navigation mesh");
        return false;
    }
    return a.mesh->PlanPath(a);
}

Vec3 NavAgent::Destination() const {
    return core_->destination;
}
// Velocity is left alone; with no path SteerAgent wants zero speed and brakes at the agent's
// acceleration.
void NavAgent::ResetPath() {
    core_->mesh->DropPath(*core_, NavPathStatus::PathComplete);
}
bool NavAgent::HasPath() const {
    return core_->hasPath;
}
NavPathStatus NavAgent::PathStatus() const {
    return core_->status;
}
float NavAgent::RemainingDistance() const {
    return core_->hasPath ? core_->remaining : 0.f;
}

Vec3 NavAgent::SteeringTarget() const {
    const internal::NavAgentCore& a = *core_;
    // Corner 0 is the agent's own position, so index 0 means there is nothing ahead to steer for.
    if (a.steeringIndex > 0 && a.steeringIndex < static_cast<int>(a.corners.size()))
        return a.corners[static_cast<std::size_t>(a.steeringIndex)];
    return a.position;
}

// The span views the core's own vector, which updates and path calls refill; read it before the
// next of these.
std::span<const Vec3> NavAgent::PathCorners() const {
    return core_->corners;
}

// [SECTION] Motion

Vec3 NavAgent::Velocity() const {
    return core_->velocity;
}

void NavAgent::SetVelocity(const Vec3& velocity) {
    if (!internal::IsFinite(velocity)) return;
    core_->velocity = velocity;
    // Steering accelerates from the planar copy, so a vertical part shows in Velocity() but does
    // not drive the walk.
    core_->planarVelocity = Vec3(velocity.x, 0.f, velocity.z);
}

Vec3 NavAgent::DesiredVelocity() const {
    return core_->desiredVelocity;
}
bool NavAgent::IsStopped() const {
    return core_->stopped;
}
// This also halts an agent part way over a link and keeps a walking one from entering a link.
void NavAgent::SetStopped(bool stopped) {
    core_->stopped = stopped;
}

const NavAgentParams& NavAgent::Params() const {
    return core_->params;
}
void NavAgent::SetParams(const NavAgentParams& params) {
    core_->params = Clamped(params);
}
void NavAgent::SetSpeed(float speed) {
    core_->params.speed = NonNegative(speed);
}
void NavAgent::SetAcceleration(float acceleration) {
    core_->params.acceleration = NonNegative(acceleration);
}
void NavAgent::SetAngularSpeed(float degreesPerSecond) {
    core_->params.angularSpeed = NonNegative(degreesPerSecond);
}
void NavAgent::SetStoppingDistance(float distance) {
    core_->params.stoppingDistance = NonNegative(distance);
    // SteerAgent reads the arrived flag before the move refreshes it. Without this call, an agent
    // resting at 2 m would stand for one more update after the distance is set to 0.
    if (core_->hasPath) core_->mesh->RefreshCorners(*core_);
}
void NavAgent::SetAutoBraking(bool on) {
    core_->params.autoBraking = on;
}
void NavAgent::SetAutoTraverseOffMeshLink(bool on) {
    core_->params.autoTraverseOffMeshLink = on;
}
void NavAgent::SetUpdatePosition(bool on) {
    core_->params.updatePosition = on;
}
void NavAgent::SetUpdateRotation(bool on) {
    core_->params.updateRotation = on;
}
void NavAgent::SetAvoidancePriority(int priority) {
    core_->params.avoidancePriority = std::clamp(priority, 0, 99);
}
// A bad value keeps the current radius: at 0.8, SetRadius(-1) leaves 0.8, where SetParams would
// give the default 0.5.
void NavAgent::SetRadius(float radius) {
    core_->params.radius = std::min(Positive(radius, core_->params.radius), NavAgentParams::kMaxSize);
}
void NavAgent::SetHeight(float height) {
    core_->params.height = std::min(Positive(height, core_->params.height), NavAgentParams::kMaxSize);
}

// [SECTION] Off-mesh links

bool NavAgent::IsOnOffMeshLink() const {
    return core_->onLink;
}
NavOffMeshLinkData NavAgent::CurrentOffMeshLinkData() const {
    return core_->onLink ? core_->link : NavOffMeshLinkData{};
}

// Works from any point of the link, waiting or crossing, as FinishLink puts the agent straight at
// the end.
void NavAgent::CompleteOffMeshLink() {
    if (core_->onLink) core_->mesh->FinishLink(*core_);
}

}  // namespace engine
