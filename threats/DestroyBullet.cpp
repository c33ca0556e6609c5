/*
 * Schedules the object's own destruction on enabling, so no collision is needed.
 */
#include "threats/DestroyBullet.h"

#include "platform/core/World.h"

namespace umbravox {

void DestroyBullet::OnEnable() {
    world().Destroy(&object(), timeDestroy);
}

}  // namespace umbravox
