#pragma once
// The red flicker of a cinematic: a light and the glowing walls of a wagon pulse red at random for 2 s, go
// dark for 2 s, and so on, the light's intensity following a moving average of the last few draws.
//
// - A scene component beside the wagon's light; scene events call Cinematico (start), Reset (forget the
//   samples) and ResetMaterial (walls back to white, also done before the first frame).
// - `Laberinto` renderers get "_EmissionColor" = intensity x colour, `Vagon3` renderers the colour alone.
// - Draws come from the world's seeded random source, so a run replays.

#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Light;
class Renderer;
}  // namespace engine

namespace umbravox {

class TiltEmissive : public engine::Component {
  public:
    static constexpr float kToggleEvery = 2.f;   // s between switching the pulse on and off
    static constexpr float kFirstToggle = 0.1f;  // s from Cinematico to the first switch

    engine::Ref<engine::Light> light;                      // scene // the light that flickers
    float minIntensity = 0.f;                              // = 0 // lowest draw
    float maxIntensity = 1.f;                              // = 1 // highest draw
    int smoothing = 5;                                     // = 5 samples in the moving average
    std::deque<float> smoothQueue;                         // the recent draws
    float lastSum = 0.f;                                   // = 0 // sum of `smoothQueue`
    std::vector<engine::Ref<engine::Renderer>> Laberinto;  // scene // glowing walls (scaled emission)
    engine::Color emissiveColor{1.f, 0.f, 0.f, 1.f};       // = red // the colour of this frame
    std::vector<engine::Ref<engine::Renderer>> Vagon3;     // scene // wagon parts (plain emission colour)
    bool encinematico = false;                             // = false // flickering
    float valorEmisivo = 1.f;                              // = 1 // scale of the drawn colour
    float emissiveIntensity = 10.f;                        // = 10 // the walls' emission multiplier
    bool parpadea = true;                                  // = true // in the pulsing half of the cycle

    void Cinematico();     // start flickering
    void ResetMaterial();  // every wall and wagon part's "_Color" back to white
    void Reset();          // forget the samples

    void OnStart() override;
    void OnUpdate() override;

  private:
    void Toggle();
    void Pulse();
};

}  // namespace umbravox
