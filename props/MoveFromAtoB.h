#pragma once
// A prop that glides once from where it starts to another object, in a set time or at a set speed,
// following the destination if that moves.
//
// - A scene component on the prop; it starts on its own with the first frame and stops on arrival.
// - With `UsarTiempo` the glide takes `Tiempo` s, else it goes at `Velocidad` m/s over the distance at the
//   start. A time or speed that is not positive, or a prop already at its destination, arrives at once.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace umbravox {

class MoveFromAtoB : public engine::Component {
  public:
    engine::Ref<engine::Object> TransformDestino;  // scene // where it glides to
    bool UsarTiempo = false;                       // = false // use `Tiempo` rather than `Velocidad`
    float Tiempo = 1.f;                            // = 1 s for the whole glide
    float Velocidad = 1.f;                         // = 1 m/s
    float rate = 0.f;                              // share of the glide a second, set at start
    float t = 0.f;                                 // = 0 // share done, 0 to 1
    engine::Vec3 startPos{0.f};                    // m, at start // where it started

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace umbravox
