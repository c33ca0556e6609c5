#include "ai/GestorIA.h"

namespace umbravox {

void GestorIA::OnCreate() {
    if (Instance && Instance.TryGet() != this) return;  // the director of the live level stays
    Instance = this;
}

void GestorIA::OnDestroy() {
    ReleaseInstance(Instance, this);
}

}  // namespace umbravox
