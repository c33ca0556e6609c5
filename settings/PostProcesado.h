#pragma once
// The post-processing switchboard of a camera: which profile the volume uses (high, low or none), whether
// the camera's post-processing layer runs at all, and the four effects the settings switch (ambient
// occlusion, motion blur, bloom, colour grading). Its operations are bound to scene events and settings
// widgets.
//
// - Profiles are shared data: switching an effect switches it wherever the profile is used.
// - An effect the current profile does not carry is skipped, so a lean profile never breaks a switch.

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class PostProcessLayer;
class PostProcessProfile;
class PostProcessVolume;
}  // namespace engine

namespace umbravox {

class PostProcesado : public engine::Component {
  public:
    static constexpr const char* kAmbientOcclusion = "ambientOcclusion";
    static constexpr const char* kMotionBlur = "motionBlur";
    static constexpr const char* kBloom = "bloom";
    static constexpr const char* kColorGrading = "colorGrading";

    engine::Ref<engine::PostProcessLayer> postProcessLayer;  // the camera's layer
    engine::Ref<engine::PostProcessVolume> volume;           // the global volume
    engine::AssetRef<engine::PostProcessProfile> lowProfile;
    engine::AssetRef<engine::PostProcessProfile> HqProfile;
    engine::AssetRef<engine::PostProcessProfile> NullProfile;

    void VolumeProfile(bool hqEnabled);
    void DisableAllProcess(bool disabled);
    void SetPostProcessingLayerIsEnabled(bool value);
    void SetEffectsStart();
    void AmbientOccOnOff(bool value);
    void BloomOnOff(bool value);
    void MotionBlurOnOff(bool value);
    void ColorOnOff(bool value);

  private:
    void Switch(const char* effect, bool on);
};

}  // namespace umbravox
