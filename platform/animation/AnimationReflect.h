#pragma once
// Lets a component declare a field holding an animator controller (AssetRef<AnimatorController>). Include
// from the .cpp that declares such a field, after or instead of platform/core/Reflect.h.

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AssetFieldTraits.h"

namespace engine {

template <>
struct FieldTraits<AssetRef<AnimatorController>> : AssetFieldTraits<AnimatorController> {};

}  // namespace engine
