/*
 * Registers the glitch component under its name together with its two tunable fields, intensity
 * and colorDrift.
 */
#include "platform/render/GlitchEffect.h"

#include "platform/core/Reflect.h"

namespace engine {

void GlitchEffect::DeclareType() {
    DeclareComponent<GlitchEffect>("GlitchEffect")
        .Field("intensity", &GlitchEffect::intensity)
        .Field("colorDrift", &GlitchEffect::colorDrift);
}

}  // namespace engine
