/*
 * Measures the distance to Vesk on the named timer "Check", which OnDisable cancels. The timer
 * runs on after the director is told, still refreshing distance, while usado prevents a second
 * call.
 */
#include "threats/ActivaSusto.h"

#include <glm/geometric.hpp>

#include "ai/GestorIA.h"
#include "platform/core/Object.h"

namespace umbravox {

void ActivaSusto::OnDisable() {
    CancelInvoke("Check");
}

void ActivaSusto::Repiteme() {
    CancelInvoke("Check");  // one watch, however often it is started
    InvokeRepeating("Check", kPeriod, kPeriod);
}

void ActivaSusto::Check() {
    distance = glm::distance(object().Position(), Vesk->Position());
    if (distance >= kReach || usado) return;
    usado = true;
    GestorIA::Instance->CheckSpecial(kSpecialEvent);
}

}  // namespace umbravox
