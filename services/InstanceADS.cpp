#include "services/InstanceADS.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void InstanceADS::OnCreate() {
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());  // the first service lives for the whole run
        return;
    }
    Instance = this;
}

void InstanceADS::OnStart() {
    // Not at creation: making a root persistent while its scene is being woken would skip the next root.
    if (Instance.TryGet() == this && object().parent() == nullptr) object().SetPersistent(true);
}

void InstanceADS::OnDestroy() {
    ReleaseInstance(Instance, this);
}

}  // namespace umbravox
