/*
 * Works out a graphic's visibility and final colour on each call from its own state and its
 * ancestors'.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Graphic::IsDrawn() const {
    return IsActiveAndEnabled() && Canvas::IsDrawn(object());
}

Color Graphic::EffectiveColor() const {
    Color c = color;
    // The stored colour stays unchanged: 0.5 under groups giving 0.5 yields 0.25.
    c.a *= CanvasGroup::AlphaAt(object());
    return c;
}

void Graphic::DeclareType() {
    DeclareComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
