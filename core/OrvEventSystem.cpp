/*
 * Keeps one registered component per slot: the first to be created stays, and OnDestroy gives the
 * slot up.
 */
#include "core/OrvEventSystem.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void OrvEventSystem::OnCreate() {
    if (instance && instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    instance = this;
}

void OrvEventSystem::OnDestroy() {
    ReleaseInstance(instance, this);
}

}  // namespace umbravox
