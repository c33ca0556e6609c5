#pragma once
// How the timeline types appear as fields in data: a timeline reference (AssetRef<TimelineAsset>) and the
// enums by name. Include from the .cpp that declares such a field, after or instead of
// platform/core/Reflect.h.

#include "platform/core/Reflect.h"
#include "platform/timeline/Director.h"
#include "platform/timeline/TimelineAsset.h"

namespace engine {

inline constexpr const char* kActivationEndNames[] = {"leaveAsIs", "active", "inactive", "revert"};
inline constexpr const char* kDirectorWrapNames[] = {"none", "hold"};

template <>
struct FieldTraits<ActivationEnd> : EnumFieldTraits<ActivationEnd, kActivationEndNames> {};
template <>
struct FieldTraits<DirectorWrap> : EnumFieldTraits<DirectorWrap, kDirectorWrapNames> {};

}  // namespace engine
