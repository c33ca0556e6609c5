/*
 * Converts between world, viewport and screen space for a perspective camera looking along its
 * local +z, and tests boxes against its view volume. Viewport coordinates run from 0 to 1 across
 * the view, screen coordinates are in pixels, and z stays the depth in front of the camera
 * throughout. Screen conversions go through the viewport ones, which share HalfTangents for field
 * of view and aspect. Enabling and disabling the camera adds it to and removes it from the world's
 * RenderSystem, if there is one.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {
constexpr float kMinDepth = 1e-6f;  // m: keeps points on the camera plane from dividing by zero
}

Camera* Camera::Main(const World& world) {
    // When a RenderSystem exists its answer is final, even if null; the tag search serves only
    // worlds without one.
    if (const RenderSystem* render = world.GetSystem<RenderSystem>()) return render->MainCamera();
    for (Camera* c : world.FindAll<Camera>())
        if (c->IsActiveAndEnabled() && c->object().CompareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::aspect() const {
    const Vec2 size = Screen::SizeOf(world());
    return size.x / size.y;
}

int Camera::pixelWidth() const {
    return static_cast<int>(Screen::SizeOf(world()).x);
}

int Camera::pixelHeight() const {
    return static_cast<int>(Screen::SizeOf(world()).y);
}

Vec2 Camera::HalfTangents() const {
    const float fov = std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    const float tanY = std::tan(glm::radians(fov) * 0.5f);
    // Half the view's width and height at depth 1: 60 degrees with an aspect of 2 gives about
    // (1.155, 0.577).
    return {tanY * aspect(), tanY};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Object& o = object();
    const Vec3 local = glm::inverse(o.Rotation()) * (world - o.Position());
    const Vec2 t = HalfTangents();
    float z = local.z;
    // copysign keeps the side the point is on. The returned depth is still the unclamped local.z,
    // so a point behind the camera shows by its negative z.
    if (std::fabs(z) < kMinDepth) z = std::copysign(kMinDepth, z);
    return {0.5f + 0.5f * local.x / (z * t.x), 0.5f + 0.5f * local.y / (z * t.y), local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 t = HalfTangents();
    // Undoes the division by depth, so with z = 0 every viewport point lands on the camera's own
    // position.
    const Vec3 local((viewport.x - 0.5f) * 2.f * t.x * viewport.z,
                     (viewport.y - 0.5f) * 2.f * t.y * viewport.z, viewport.z);
    const Object& o = object();
    return o.Position() + o.Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const Vec2 size = Screen::SizeOf(world());
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const Vec2 size = Screen::SizeOf(world());
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    const Vec2 t = HalfTangents();
    const Vec3 through((viewport.x - 0.5f) * 2.f * t.x, (viewport.y - 0.5f) * 2.f * t.y, 1.f);
    const Object& o = object();
    const Quat r = o.Rotation();
    // through has z = 1, so scaling it by nearClipPlane puts the ray's origin on the near plane;
    // viewport.z is not used.
    return {o.Position() + r * (through * nearClipPlane), glm::normalize(r * through)};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::SeesBounds(const Bounds& worldBounds) const {
    const Object& o = object();
    const Quat inv = glm::inverse(o.Rotation());
    const Vec3 eye = o.Position();
    const Vec2 t = HalfTangents();
    // One bit per plane the corner is outside of; a box is out when all corners share a bit.
    unsigned common = 0x3Fu;
    const Vec3 c = worldBounds.center;
    const Vec3 e = worldBounds.extents;
    for (int i = 0; i < 8 && common != 0; ++i) {
        const Vec3 corner = c + Vec3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
        const Vec3 p = inv * (corner - eye);
        unsigned out = 0;
        if (p.z < nearClipPlane) out |= 1u;
        if (p.z > farClipPlane) out |= 2u;
        if (p.x > p.z * t.x) out |= 4u;
        if (p.x < -p.z * t.x) out |= 8u;
        if (p.y > p.z * t.y) out |= 16u;
        if (p.y < -p.z * t.y) out |= 32u;
        common &= out;
    }
    // Conservative: a box just outside an edge of the volume can still pass when its corners fail
    // different planes. Corner masks 9 and 8 share bit 8, so if the other corners have it too the
    // box is out; masks 1 and 8 share nothing, so it counts as seen.
    return common == 0;
}

void Camera::OnEnable() {
    if (RenderSystem* render = world().GetSystem<RenderSystem>()) render->AddCamera(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* render = world().GetSystem<RenderSystem>()) render->RemoveCamera(*this);
}

void Camera::DeclareType() {
    DeclareComponent<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
}

}  // namespace engine
