/*
 * Applies the same angles each frame without frame time: 2 degrees at 60 frames a second makes 120
 * a second.
 */
#include "props/Rotation.h"

#include "platform/core/Object.h"

namespace umbravox {

void Rotation::OnUpdate() {
    object().Rotate(speedMultiplier * engine::Vec3(xForceDirection, yForceDirection, zForceDirection),
                    worldPivote);
}

}  // namespace umbravox
