/*
 * Slides the object between local positions. MyStart and SoyLerHacia only choose the target;
 * BeginMove records the start and resets the clock, and OnLateUpdate does the moving, frame by
 * frame.
 */
#include "puzzles/MoverPlataforma.h"

#include <algorithm>

#include "core/GameGestor.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void MoverPlataforma::OnCreate() {
    origin = object().localPosition();
}

void MoverPlataforma::OnStart() {
    if (testing) MyStart();
}

void MoverPlataforma::MyStart() {
    if (ocupado) return;
    if (enOrigen) {
        GameGestor::Instance->SacaTexto(abrir);
        enOrigen = false;
        // The way out is an offset from where the object stands now, while the way back ends at
        // the position stored at creation.
        BeginMove(object().localPosition() + engine::Vec3(ejeX, ejeY, ejeZ), true);
    } else if (retorno) {
        enOrigen = true;
        GameGestor::Instance->SacaTexto(cerrar);
        BeginMove(origin, true);
    }
}

void MoverPlataforma::SoyLerHacia(const engine::Vec3& hacia) {
    BeginMove(hacia, false);
}

void MoverPlataforma::BeginMove(const engine::Vec3& hacia, bool holdsOcupado) {
    destino = hacia;
    from_ = object().localPosition();
    elapsed_ = 0.f;
    moving_ = true;
    holdsOcupado_ = holdsOcupado;
    if (holdsOcupado) ocupado = true;
}

void MoverPlataforma::OnLateUpdate() {
    if (!moving_) return;
    elapsed_ += world().time().deltaTime;
    // A zero or negative duration would divide into NaN: such a move lands at once.
    const float fraction = tiempo > 0.f ? std::clamp(elapsed_ / tiempo, 0.f, 1.f) : 1.f;
    if (fraction < 1.f) {
        // Measured from the fixed start, not the current position, which keeps the speed even:
        // with tiempo 2, 0.5 s in gives 0.25 of the way.
        object().SetLocalPosition(from_ + (destino - from_) * fraction);
        return;
    }
    object().SetLocalPosition(destino);
    moving_ = false;
    if (holdsOcupado_) ocupado = false;
}

}  // namespace umbravox
