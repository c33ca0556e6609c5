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
    if (object().Parent() == nullptr) object().SetPersistent(true);
}

void InstanceADS::OnDestroy() {
    ReleaseInstance(Instance, this);
}

}  // namespace umbravox
