#pragma once
// A widget's rectangle on screen, laid out against its parent's rectangle.
//
// Layout model (canvas units; a root canvas maps them to pixels by its scale factor, see Canvas.h):
// - A root canvas (a Canvas with no rectangle or canvas above it) spans the whole screen: its rectangle runs
//   from (0, 0) at the bottom-left to the screen size divided by the canvas's scale factor.
// - Every other rectangle is placed in its nearest parent rectangle (objects without one are skipped):
//   its anchors (anchorMin, anchorMax, fractions of the parent rectangle) mark a box; its size is that
//   box's size plus sizeDelta; its pivot (a fraction of its own size) sits at the point of the anchor box
//   given by the pivot, moved by the anchored position.
// - The anchored position is the object's local position (x, y; z is ignored), so moving the object or
//   tweening it moves the widget. Its local scale (x, y) scales and its local rotation about Z turns the
//   rectangle about the pivot, for drawing and for hit tests alike.
// - A rectangle with no parent rectangle and no canvas is placed against the whole screen at one unit per
//   pixel.
// - Everything is computed on demand from the current hierarchy; nothing is cached.

#include <glm/mat3x3.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f};   // = (0.5, 0.5), fraction of the parent rectangle
    Vec2 anchorMax{0.5f};   // = (0.5, 0.5)
    Vec2 pivot{0.5f};       // = (0.5, 0.5), fraction of the own rectangle
    Vec2 sizeDelta{100.f};  // = (100, 100) canvas units added to the anchor box's size

    [[nodiscard]] Vec2 anchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    // The rectangle in its own units, relative to its pivot.
    [[nodiscard]] Rect rect() const;
    // Own units (pivot at the origin) to screen pixels.
    [[nodiscard]] glm::mat3 LocalToScreen() const;
    [[nodiscard]] bool ContainsScreenPoint(const Vec2& screenPoint) const;
    // False when the rectangle is collapsed (a scale of 0) so no screen point maps onto it.
    bool ScreenPointToLocalPoint(const Vec2& screenPoint, Vec2& local) const;
    [[nodiscard]] Vec2 LocalPointToScreen(const Vec2& local) const;
    // The screen-aligned box around the rectangle, in pixels.
    [[nodiscard]] Rect ScreenRect() const;
    [[nodiscard]] Vec2 ScreenCenter() const { return LocalPointToScreen(rect().Center()); }

    static void DeclareType();
};

}  // namespace engine
