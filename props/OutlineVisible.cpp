/*
 * Runs the look check on a repeating timer that the visibility callbacks start and stop. Enabling
 * separately schedules the camera lookup, and until that has run Check returns without touching
 * the material.
 */
#include "props/OutlineVisible.h"

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "props/PropMaterial.h"

namespace umbravox {

namespace {
constexpr const char* kTake = "TakeCamera";
constexpr const char* kCheck = "Check";

bool Inside(float share) {
    return share > OutlineVisible::kCentreLow && share < OutlineVisible::kCentreHigh;
}
}  // namespace

void OutlineVisible::OnCreate() {
    if (!myMesh) myMesh = GetComponent<engine::Renderer>();
}

void OutlineVisible::OnEnable() {
    InvokeCall(kTake, kTakeCamera, [this] {
        ourCamera = engine::Camera::Main(world());
        enabledSystem = true;
    });
}

void OutlineVisible::OnBecameVisible() {
    visible = true;
    // Cancelling first keeps a single timer running even if this callback arrives twice in a row.
    CancelInvoke(kCheck);
    InvokeRepeating(kCheck, kFirstCheck, kCheckEvery);
}

void OutlineVisible::OnBecameInvisible() {
    visible = false;
    CancelInvoke(kCheck);
}

void OutlineVisible::Check() {
    engine::Camera* camera = ourCamera.TryGet();
    if (!enabledSystem || camera == nullptr) return;
    engine::Renderer& mesh = *myMesh;
    const engine::Vec3 at = mesh.object().Position();
    engine::Vec3 across = at - camera->object().Position();
    // Height is dropped from the distance: 12 m along x and 16 m along z make 20 m, which is
    // already out of reach at the default `distancia`.
    across.y = 0.f;
    if (glm::length(across) >= distancia) return;
    const engine::Vec3 view = camera->WorldToViewportPoint(at);
    // A point behind the camera can still project into the central range, so depth is tested too.
    centered = view.z > 0.f && Inside(view.x) && Inside(view.y);
    mesh.SetTexture(kPropMaterial, centered ? myOutline : myCommon);
}

}  // namespace umbravox
