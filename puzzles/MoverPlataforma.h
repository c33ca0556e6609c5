#pragma once
// A platform (or any object) that slides by a fixed local offset and, with `retorno`, back again; driven
// by its switch (ActivadorPlataforma) or any scene event through MyStart.
//
// - A move runs from the current local position to its target in `tiempo` seconds, linear in time, one
//   step after every frame; the last step lands exactly on the target. A `tiempo` of 0 or less lands at
//   once. While a move runs MyStart does nothing (no restart, no reversal).
// - Out: hint `abrir`; back (only with `retorno`): hint `cerrar`. Without `retorno` it moves out once.
// - SoyLerHacia(destino) runs the same move to any local position without touching `enOrigen` or
//   `ocupado`.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace umbravox {

class MoverPlataforma : public engine::Component {
  public:
    float tiempo = 1.f;               // scene, s // duration of one move
    float ejeZ = 0.f;                 // scene, m // the outward offset, local
    float ejeX = 0.f;                 // scene, m
    float ejeY = 0.f;                 // scene, m
    engine::Vec3 destino{0.f};        // local position the current move ends at
    engine::Vec3 origin{0.f};         // local position at creation
    bool testing = false;             // scene // move out once before the first frame
    bool retorno = false;             // scene // may move back
    bool ocupado = false;             // = false // a move is running
    bool enOrigen = true;             // = true // at the start position
    std::string abrir = "m1step1a";   // hint key moving out
    std::string cerrar = "m1step1b";  // hint key moving back

    void MyStart();
    void SoyLerHacia(const engine::Vec3& hacia);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    void BeginMove(const engine::Vec3& hacia, bool holdsOcupado);

    bool moving_ = false;
    bool holdsOcupado_ = false;  // this move clears `ocupado` when it lands
    engine::Vec3 from_{0.f};     // local position the move started at
    float elapsed_ = 0.f;        // s into the move
};

}  // namespace umbravox
