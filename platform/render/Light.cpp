/*
 * Registers the light component and the text names of its kinds.
 */
#include "platform/render/Light.h"

#include "platform/core/Reflect.h"

namespace engine {

namespace {
// The names stand in enumerator order, Spot 0, Directional 1, Point 2; reorder both lists
// together.
constexpr const char* kLightTypeNames[] = {"Spot", "Directional", "Point"};
}  // namespace

template <>
struct FieldTraits<LightType> : EnumFieldTraits<LightType, kLightTypeNames> {};

void Light::DeclareType() {
    DeclareComponent<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
