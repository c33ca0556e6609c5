#pragma once
// Where a post-processing profile applies: globally, with a weight. The camera's PostProcessLayer switches
// post-processing as a whole.
//
// - IsEffectActive(name) is what the front end would draw: the volume enabled and active, its weight above
//   0, a profile assigned and the effect on in it.
// - The profile may be swapped at run time (low, high and none profiles); a volume without one has no
//   effects.

#include <string_view>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/render/PostProcessProfile.h"

namespace engine {

class PostProcessVolume : public Component {
  public:
    AssetRef<PostProcessProfile> profile;  // = none
    bool isGlobal = true;                  // = true
    float weight = 1.f;                    // = 1, [0, 1]
    float priority = 0.f;                  // = 0: higher wins where volumes overlap

    [[nodiscard]] bool IsEffectActive(std::string_view name) const;

    static void DeclareType();
};

}  // namespace engine
