#pragma once
// A box the crane's hook can lift. The hook's trigger calls CajaMovida when it reaches the box; the box
// then tells the wagon script, is carried to `posCaja` and hung from the hook, and hands the steering back.
// SueltaCaja lets it fall from the box's side.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class PuzzVagon4;

class MiniCaja : public engine::Component {
  public:
    static constexpr float kCarryDelay = 1.2f;  // s from the hook's arrival to the carry
    static constexpr float kCarryTime = 1.f;    // s of the straight carry to `posCaja`
    static constexpr float kHandBack = 3.f;     // s from hanging to the steering handed back

    engine::Ref<engine::Object> posCaja;   // scene: where the box is carried before it is hooked
    engine::Ref<engine::Object> Gancho;    // scene: the hook
    engine::Ref<PuzzVagon4> mPuzVagon4;    // scene: the wagon script
    engine::Ref<engine::Rigidbody> mbody;  // scene: the box's body

    void CajaMovida();
    void SueltaCaja();

  private:
    void Carry();
    void Hang();
};

}  // namespace umbravox
