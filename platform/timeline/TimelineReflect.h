#pragma once
// Lets a component declare a field holding a timeline (AssetRef<TimelineAsset>). Include from the .cpp
// that declares such a field, after or instead of platform/core/Reflect.h.

#include "platform/animation/AssetFieldTraits.h"
#include "platform/timeline/TimelineAsset.h"

namespace engine {

template <>
struct FieldTraits<AssetRef<TimelineAsset>> : AssetFieldTraits<TimelineAsset> {};

}  // namespace engine
