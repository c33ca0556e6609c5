/*
 * Spins the prop with moves and turns of its own, so it needs no parent object at the pivot.
 */
#include "props/RotateAroundPivot.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void RotateAroundPivot::OnFixedUpdate() {
    const float degrees = speedRotador * world().time().deltaTime;
    engine::Object& self = object();
    self.Translate(Pivot);
    if (RotateX) self.Rotate(engine::Vec3(degrees, 0.f, 0.f));
    if (RotateY) self.Rotate(engine::Vec3(0.f, degrees, 0.f));
    if (RotateZ) self.Rotate(engine::Vec3(0.f, 0.f, degrees));
    // Runs along the turned axes, which is what brings the pivot point back to where it was.
    self.Translate(-Pivot);
}

}  // namespace umbravox
