#pragma once
// How the animation types appear as fields in data: a controller reference (AssetRef<AnimatorController>)
// and the controller's enums by name. Include from the .cpp that declares such a field, after or instead
// of platform/core/Reflect.h.

#include "platform/animation/AnimatorController.h"
#include "platform/core/Reflect.h"

namespace engine {

inline constexpr const char* kAnimatorConditionModeNames[] = {"if",   "ifNot",  "greater",
                                                              "less", "equals", "notEqual"};

template <>
struct FieldTraits<AnimatorParameterType>
    : EnumFieldTraits<AnimatorParameterType, kAnimatorParameterTypeNames> {};
template <>
struct FieldTraits<AnimatorConditionMode>
    : EnumFieldTraits<AnimatorConditionMode, kAnimatorConditionModeNames> {};

}  // namespace engine
