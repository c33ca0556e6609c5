#include "platform/render/Light.h"

#include "platform/core/Reflect.h"

namespace engine {

template <>
struct EnumNames<LightType> {
    static constexpr const char* names[] = {"Spot", "Directional", "Point"};
};

void Light::DeclareType() {
    DeclareComponent<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
