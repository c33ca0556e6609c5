#pragma once
// The base of drawn widgets (images and labels): a colour and whether it catches the pointer.
//
// - Drawn while enabled, on an active object, under a drawn canvas (Canvas::IsDrawn).
// - EffectiveColor is what would be drawn: its colour with alpha times the opacity groups above it.
// - raycastTarget: the widget's rectangle catches the pointer for the widget and its parents.

#include "platform/core/Component.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color{1.f};           // = white
    bool raycastTarget = true;  // = true

    [[nodiscard]] bool IsDrawn() const;
    [[nodiscard]] Color EffectiveColor() const;

    static void DeclareType();
};

}  // namespace engine
