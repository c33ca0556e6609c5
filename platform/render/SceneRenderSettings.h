#pragma once
// A scene's own fog and ambient light, declared in its data: applied to the world's RenderSettings each
// time the component becomes enabled (when its scene loads). Later changes by the game win until the next
// scene applies its own.

#include "platform/core/Component.h"
#include "platform/render/RenderSettings.h"

namespace engine {

class SceneRenderSettings : public Component {
  public:
    bool fog = false;                               // = false
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};          // = grey
    FogMode fogMode = FogMode::ExponentialSquared;  // = ExponentialSquared
    float fogDensity = 0.01f;                       // = 0.01
    float fogStartDistance = 0.f;                   // = 0 m
    float fogEndDistance = 300.f;                   // = 300 m
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};      // = dark grey

    void OnEnable() override;

    static void DeclareType();
};

}  // namespace engine
