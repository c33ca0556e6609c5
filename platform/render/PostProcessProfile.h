#pragma once
// A post-processing profile: a data asset of named effects, each on or off ("bloom", "vignette",
// "colorGrading", "ambientOcclusion", "motionBlur", ...).
//
// - Shared by every volume that refers to it, like every data asset: switching an effect switches it for
//   all of them.
// - An effect the profile does not list is off; SetEffectEnabled on it logs a warning and answers false
//   (a profile only has the effects its data gives it).
//
// Asset file: {"type": "PostProcessProfile", "fields": {"effects": [{"name": "bloom", "enabled": true}]}}

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"

namespace engine {

struct PostProcessEffect {
    std::string name;
    bool enabled = true;  // = true
};

class PostProcessProfile : public Asset {
  public:
    std::vector<PostProcessEffect> effects;

    [[nodiscard]] bool HasEffect(std::string_view name) const;
    [[nodiscard]] bool IsEffectEnabled(std::string_view name) const;
    bool SetEffectEnabled(std::string_view name, bool enabled);

    static void DeclareType();
};

}  // namespace engine
