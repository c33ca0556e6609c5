#pragma once
// Scene-wide drawing settings of one World: fog and ambient light.
//
// - Who calls it: game code (the fog switch of the settings), SceneRenderSettings components in scene
//   data (a scene's own fog), tests.
// - Fog density is kept >= 0; a linear fog draws from fogStartDistance to fogEndDistance.

#include "platform/core/Math.h"
#include "platform/core/System.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public System {
  public:
    bool fog = false;                               // = false
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};          // = grey
    FogMode fogMode = FogMode::ExponentialSquared;  // = ExponentialSquared
    float fogStartDistance = 0.f;                   // = 0 m, linear fog
    float fogEndDistance = 300.f;                   // = 300 m, linear fog
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};      // = dark grey

    [[nodiscard]] float fogDensity() const { return fogDensity_; }
    void SetFogDensity(float density);  // negative or not finite: warning, unchanged

  private:
    float fogDensity_ = 0.01f;  // = 0.01, exponential fogs
};

}  // namespace engine
