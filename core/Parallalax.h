#pragma once
// One scenery piece's pass by the train: each time the piece is switched on it slides `distancia` along
// its own axis `eje` at `tiempo` units per second, then switches itself off, which frees it in its pool.
//
// - On the templates of the walls, clouds and floor pieces that `ObjectPool` holds.
// - The move starts 0.001 s after the switch-on, from wherever the spawner put the piece; a piece switched
//   off early (the train stopped) has its move killed and starts a fresh one next time.
// - An unknown axis is warned about once and read as "x"; a speed that is not positive is warned about
//   and the piece goes back at once, since it would never arrive.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class Parallalax : public engine::Component {
  public:
    static constexpr float kDelay = 0.001f;  // s from switch-on to the start of the move

    std::string eje = "x";    // = "x" // the piece's own axis it slides along: "x", "y" or "z"
    float distancia = 200.f;  // = 200 m // how far it slides
    float tiempo = 4.f;       // = 4 m/s // how fast it slides

    void Completado();  // the move ended: back to the pool

    void OnEnable() override;

  private:
    bool warnedAxis_ = false;
};

}  // namespace umbravox
