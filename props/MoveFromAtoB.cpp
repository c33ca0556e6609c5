#include "props/MoveFromAtoB.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void MoveFromAtoB::OnStart() {
    startPos = object().Position();
    // A division by zero here (no time, no speed, no distance) would freeze the prop or fill it with NaN.
    constexpr float kAtOnce = std::numeric_limits<float>::max();
    if (UsarTiempo) {
        rate = Tiempo > 0.f ? 1.f / Tiempo : kAtOnce;
        return;
    }
    const float distance = glm::distance(startPos, TransformDestino->Position());
    rate = Velocidad > 0.f && distance > 0.f ? Velocidad / distance : kAtOnce;
}

void MoveFromAtoB::OnUpdate() {
    if (t > 1.f) return;
    t += world().time().deltaTime * rate;
    object().SetPosition(glm::mix(startPos, TransformDestino->Position(), std::min(t, 1.f)));
}

}  // namespace umbravox
