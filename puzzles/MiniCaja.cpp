/*
 * Carries a box to the crane's hook in timed steps: CajaMovida, then Carry after a delay, then
 * Hang when the move ends, and finally the wagon's controls. SueltaCaja undoes the hold.
 */
#include "puzzles/MiniCaja.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenSystem.h"
#include "puzzles/PuzzVagon4.h"

namespace umbravox {

void MiniCaja::CajaMovida() {
    // Kinematic first, so physics does not pull on the box while the tween moves it.
    if (engine::Rigidbody* body = mbody.TryGet()) body->isKinematic = true;
    if (PuzzVagon4* wagon = mPuzVagon4.TryGet()) wagon->CogeCaja(&object());
    InvokeCall("Carry", kCarryDelay, [this] { Carry(); });
}

void MiniCaja::Carry() {
    auto* tweens = world().GetSystem<engine::TweenSystem>();
    engine::Object* to = posCaja.TryGet();
    // With no tween system or target the move is skipped, but the box still hangs and the controls
    // still follow.
    if (tweens == nullptr || to == nullptr) {
        Hang();
        return;
    }
    engine::TweenOptions move;
    move.duration = kCarryTime;
    move.onComplete = [this] { Hang(); };
    tweens->MoveTo(object(), to->Position(), move);
}

void MiniCaja::Hang() {
    if (engine::Object* hook = Gancho.TryGet()) {
        // The world pose is not kept, and the zero offset then puts the box on the hook's origin.
        object().SetParent(hook, false);
        object().SetLocalPosition(engine::Vec3(0.f));
    }
    InvokeCall("ControlesGrua", kHandBack, [this] {
        if (PuzzVagon4* wagon = mPuzVagon4.TryGet()) wagon->ControlesGrua();
    });
}

void MiniCaja::SueltaCaja() {
    if (PuzzVagon4* wagon = mPuzVagon4.TryGet()) wagon->Suelta();
    // Off the hook first, or the falling box would still be carried by the crane.
    object().SetParent(nullptr, true);
    if (engine::Rigidbody* body = mbody.TryGet()) body->isKinematic = false;
}

}  // namespace umbravox
