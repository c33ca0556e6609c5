/*
 * Converts the viewport point once, at start; later field changes have no effect.
 */
#include "core/RaycastMenu.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace umbravox {

void RaycastMenu::OnStart() {
    waypoint->SetPosition(cam->ViewportToWorldPoint(engine::Vec3(derecha, 0.5f, distancia)));
}

}  // namespace umbravox
