/*
 * Copies a scene's fog and ambient light into the world's RenderSettings at the moment the
 * component is enabled. The copy runs one way and once per enabling, so editing a field afterwards
 * changes nothing until OnEnable runs again.
 */
#include "platform/render/SceneRenderSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace engine {

namespace {
constexpr const char* kFogModeNames[] = {"Linear", "Exponential", "ExponentialSquared"};
}  // namespace

template <>
struct FieldTraits<FogMode> : EnumFieldTraits<FogMode, kFogModeNames> {};

void SceneRenderSettings::OnEnable() {
    RenderSettings* settings = world().GetSystem<RenderSettings>();
    // Without the system there is nowhere to write, so the values are dropped and the warning
    // names the object that carries them.
    if (settings == nullptr) {
        Log::Warning("SceneRenderSettings on '" + object().name() + "': the render module is not installed");
        return;
    }
    // Every setting is overwritten, including those the scene left at their defaults.
    settings->fog = fog;
    settings->fogColor = fogColor;
    settings->fogMode = fogMode;
    settings->SetFogDensity(fogDensity);
    settings->fogStartDistance = fogStartDistance;
    settings->fogEndDistance = fogEndDistance;
    settings->ambientLight = ambientLight;
}

void SceneRenderSettings::DeclareType() {
    DeclareComponent<SceneRenderSettings>("SceneRenderSettings")
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogMode", &SceneRenderSettings::fogMode)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance)
        .Field("ambientLight", &SceneRenderSettings::ambientLight);
}

}  // namespace engine
