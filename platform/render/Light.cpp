#include "platform/render/Light.h"

#include "platform/core/Reflect.h"
#include "platform/render/internal/EnumField.h"

namespace engine {

namespace {
constexpr const char* kLightTypeNames[] = {"Spot", "Directional", "Point"};
}  // namespace

template <>
struct FieldTraits<LightType> : internal::NamedEnumField<LightType, kLightTypeNames> {};

void Light::DeclareType() {
    DeclareComponent<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
