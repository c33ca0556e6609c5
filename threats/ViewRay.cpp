/*
 * Builds the aiming ray from viewport point (0.5, 0.5), the screen's middle at any resolution,
 * looking the camera up per call.
 */
#include "threats/ViewRay.h"

#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace umbravox {

engine::Ray ScreenCentreRay(const engine::World& world) {
    const engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) throw engine::MissingReference("the main camera", false);
    return camera->ViewportPointToRay(engine::Vec3(0.5f, 0.5f, 0.f));
}

}  // namespace umbravox
