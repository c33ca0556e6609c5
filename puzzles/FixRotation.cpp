/*
 * CheckMe cancels the running repeat before starting a new one, so calling it twice leaves a
 * single timer, counted afresh.
 */
#include "puzzles/FixRotation.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace umbravox {

void FixRotation::CheckMe() {
    CancelInvoke("Fija");
    InvokeRepeating("Fija", kPeriod, kPeriod);
}

void FixRotation::CancelMe() {
    CancelInvoke("Fija");
}

void FixRotation::Fija() {
    object().SetRotation(engine::math::Euler(engine::Vec3(-90.f, 0.f, 0.f)));
}

}  // namespace umbravox
