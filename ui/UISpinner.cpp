/*
 * Each update composes a Z turn onto the current local rotation: -150 over 0.02 s gives -3
 * degrees.
 */
#include "ui/UISpinner.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void UISpinner::OnUpdate() {
    const float step = _rotateSpeed * world().time().deltaTime;
    object().SetLocalRotation(object().localRotation() * engine::math::Euler(engine::Vec3(0.f, 0.f, step)));
}

}  // namespace umbravox
