/*
 * Chooses the volume's profile and switches single effects on it, with the effect methods all
 * going through Switch. A switch acts on the profile assigned at that moment, so the profile has
 * to be chosen first.
 */
#include "settings/PostProcesado.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"

namespace umbravox {

void PostProcesado::Switch(const char* effect, bool on) {
    engine::PostProcessProfile* profile = volume->profile.TryGet();
    if (profile == nullptr || !profile->HasEffect(effect)) {
        engine::Log::Info(std::string("PostProcesado:: the current profile has no ") + effect + "; skipped");
        return;
    }
    profile->SetEffectEnabled(effect, on);
}

void PostProcesado::VolumeProfile(bool hqEnabled) {
    volume->profile = hqEnabled ? HqProfile : lowProfile;
    // Runs after the assignment so that colour grading goes off in the new profile, not in the one
    // just replaced.
    Switch(kColorGrading, false);
}

void PostProcesado::DisableAllProcess(bool disabled) {
    // Enabling again selects the low profile even if the high one was in use before;
    // VolumeProfile(true) brings that back.
    volume->profile = disabled ? NullProfile : lowProfile;
    postProcessLayer->SetEnabled(!disabled);
}

void PostProcesado::SetPostProcessingLayerIsEnabled(bool value) {
    if (engine::PostProcessLayer* layer = postProcessLayer.TryGet()) layer->SetEnabled(value);
}

void PostProcesado::SetEffectsStart() {
    Switch(kColorGrading, false);
}

void PostProcesado::AmbientOccOnOff(bool value) {
    Switch(kAmbientOcclusion, value);
}

void PostProcesado::BloomOnOff(bool value) {
    Switch(kBloom, value);
}

void PostProcesado::MotionBlurOnOff(bool value) {
    Switch(kMotionBlur, value);
}

void PostProcesado::ColorOnOff(bool value) {
    Switch(kColorGrading, value);
}

}  // namespace umbravox
