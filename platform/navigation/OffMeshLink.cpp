#include "platform/navigation/OffMeshLink.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"

namespace engine {

Vec3 OffMeshLink::StartPosition() const {
    // An empty reference falls back to the point on purpose: both forms are valid scene data.
    if (const Object* o = startTransform.TryGet()) return o->Position();
    return object().TransformPoint(startPoint);
}

Vec3 OffMeshLink::EndPosition() const {
    if (const Object* o = endTransform.TryGet()) return o->Position();
    return object().TransformPoint(endPoint);
}

void OffMeshLink::OnEnable() {
    if (auto* system = world().GetSystem<NavigationSystem>()) system->LinksChanged();
}

void OffMeshLink::OnDisable() {
    if (auto* system = world().GetSystem<NavigationSystem>()) system->LinksChanged();
}

}  // namespace engine
