/*
 * Holds the checked setter for fog density.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace engine {

void RenderSettings::SetFogDensity(float density) {
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(density) || density < 0.f) {
        Log::Warning("RenderSettings: fog density " + std::to_string(density) + " is not >= 0; unchanged");
        return;
    }
    fogDensity_ = density;
}

}  // namespace engine
