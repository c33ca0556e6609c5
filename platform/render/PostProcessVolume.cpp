/*
 * Answers whether a named effect applies through this volume, and registers the volume's fields.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/core/Reflect.h"

namespace engine {

bool PostProcessVolume::IsEffectActive(std::string_view name) const {
    const PostProcessProfile* p = profile.TryGet();
    // The null test must come before the call on the profile; isGlobal and priority play no part
    // in the answer.
    return IsActiveAndEnabled() && weight > 0.f && p != nullptr && p->IsEffectEnabled(name);
}

void PostProcessVolume::DeclareType() {
    DeclareComponent<PostProcessVolume>("PostProcessVolume")
        .Field("profile", &PostProcessVolume::profile)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("weight", &PostProcessVolume::weight)
        .Field("priority", &PostProcessVolume::priority);
}

}  // namespace engine
