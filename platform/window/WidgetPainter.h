#pragma once
// Paints a World's screen-space widgets (images and labels, and so the buttons, toggles, sliders, scroll
// views and sticks built of them) onto a Dear ImGui draw list, in the order the UI stacks them: canvas draw
// order, then hierarchy order (later on top).
//
// - Who calls it: the windowed front end, once per frame, after the 3D scene and before the overlay.
// - Images without a sprite are quads of their effective colour, turned and scaled with their rectangle.
//   Sprites are names only, so an image with one, or a Filled image (cut to its fill amount from the
//   left), shows as a translucent outline of its shape (a ring when it is about square).
// - Labels draw their plain text in the Window's font at their font size times the canvas scale, word-
//   wrapped inside their rectangle and placed by their alignment.
// - Engine screen points (origin bottom-left) map onto the drawable by `scale` (drawable px per screen
//   px), so a scripted run keeps its 1920 x 1080 layout in a smaller window.

#include "platform/core/Math.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class World;

class WidgetPainter {
  public:
    explicit WidgetPainter(ImFont* font) : font_(font) {}

    void Paint(const World& world, ImDrawList& drawList, Vec2 screenSize, Vec2 drawableSize) const;

  private:
    ImFont* font_;
};

}  // namespace engine
