/*
 * Turns a component's shape and its object's transform into a world-space obstacle and keeps a
 * navigation mesh up to date with it. Two links are kept apart: registration with the
 * NavigationSystem, made in OnEnable and dropped by Unregister, and attachment to one NavMesh,
 * which the system drives as a friend. Attach stores the description it hands over, and Sync
 * compares against that copy so that an unchanged obstacle costs the mesh nothing.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"

namespace engine {

namespace {

// Compares exactly, without tolerance. A field added to NavObstacleDesc must be added here too, or
// Sync will miss its changes.
bool SameDesc(const NavObstacleDesc& a, const NavObstacleDesc& b) {
    return a.shape == b.shape && a.center == b.center && a.size == b.size && a.yawDegrees == b.yawDegrees &&
           a.radius == b.radius && a.height == b.height && a.carve == b.carve && a.enabled == b.enabled;
}

}  // namespace

NavMeshObstacle::~NavMeshObstacle() {
    Unregister();
}

NavObstacleDesc NavMeshObstacle::Describe() const {
    const Object& o = object();
    const Vec3 scale = glm::abs(o.LossyScale());
    NavObstacleDesc d;
    d.center = o.TransformPoint(center);
    d.carve = carving;
    d.enabled = true;
    if (shape == NavMeshObstacleShape::Capsule) {
        d.shape = NavObstacleShape::Cylinder;
        // A cylinder has one radius, so the larger horizontal scale wins: radius 0.5 at scale (2,
        // 1, 3) gives 1.5.
        d.radius = std::abs(radius) * std::max(scale.x, scale.z);
        d.height = std::abs(height) * scale.y;
        return d;
    }
    d.shape = NavObstacleShape::Box;
    d.size = glm::abs(size) * scale;
    // The yaw of the object's own x axis seen from above (+X toward -Z is a positive turn).
    const Vec3 right = o.Right();
    // A right axis of (0, 0, -1) gives atan2(1, 0), which is 90 degrees.
    d.yawDegrees = glm::degrees(std::atan2(-right.z, right.x));
    return d;
}

void NavMeshObstacle::OnEnable() {
    auto* system = world().GetSystem<NavigationSystem>();
    if (system == nullptr) {
        Log::Warning("NavMeshObstacle '" + object().Path() + "': navigation is not installed in this world");
        return;
    }
    system_ = system;
    system->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    Unregister();
}

void NavMeshObstacle::OnDestroy() {
    Unregister();
}

// Reached from disable, destroy and the destructor, so repeats must do nothing. The pointer is
// cleared before the call for that reason.
void NavMeshObstacle::Unregister() {
    if (system_ == nullptr) return;
    NavigationSystem* system = system_;
    system_ = nullptr;
    system->RemoveObstacle(*this);
}

void NavMeshObstacle::Attach(NavMesh& mesh) {
    // Drops the obstacle from any earlier mesh while `id_` still belongs to it.
    Detach();
    mesh_ = &mesh;
    last_ = Describe();
    id_ = mesh.AddObstacle(last_);
}

void NavMeshObstacle::Detach() {
    if (mesh_ == nullptr) return;
    mesh_->RemoveObstacle(id_);
    mesh_ = nullptr;
    id_ = {};
}

void NavMeshObstacle::Sync() {
    if (mesh_ == nullptr) return;
    const NavObstacleDesc now = Describe();
    if (SameDesc(now, last_)) return;
    last_ = now;
    mesh_->SetObstacle(id_, now);
}

}  // namespace engine
