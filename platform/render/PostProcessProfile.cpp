/*
 * Looks up and switches effects by exact name in the profile's list. Each call scans the list
 * itself, so code that edits effects directly has no index to keep in step.
 */
#include "platform/render/PostProcessProfile.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace engine {

bool PostProcessProfile::HasEffect(std::string_view name) const {
    return std::any_of(effects.begin(), effects.end(),
                       [&](const PostProcessEffect& e) { return e.name == name; });
}

bool PostProcessProfile::IsEffectEnabled(std::string_view name) const {
    return std::any_of(effects.begin(), effects.end(),
                       [&](const PostProcessEffect& e) { return e.name == name && e.enabled; });
}

bool PostProcessProfile::SetEffectEnabled(std::string_view name, bool enabled) {
    for (PostProcessEffect& e : effects)
        if (e.name == name) {
            // The result tells that the name was found, even when the flag already had this value.
            e.enabled = enabled;
            return true;
        }
    Log::Warning("PostProcessProfile '" + Path() + "' has no effect '" + std::string(name) + "'");
    return false;
}

void PostProcessProfile::DeclareType() {
    // The entry type is registered ahead of the asset whose list is made of it.
    DeclareRecord<PostProcessEffect>("PostProcessEffect")
        .Field("name", &PostProcessEffect::name)
        .Field("enabled", &PostProcessEffect::enabled);
    DeclareAsset<PostProcessProfile>("PostProcessProfile").Field("effects", &PostProcessProfile::effects);
}

}  // namespace engine
