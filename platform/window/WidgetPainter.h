#pragma once
// Paints a World's screen-space widgets (images and labels, and so the buttons, toggles, sliders, scroll
// views and sticks built of them) onto a Dear ImGui draw list, in the order the UI stacks them: canvas draw
// order, then hierarchy order (later on top).
//
// - Who calls it: the windowed front end, once per frame, after the 3D scene and before the overlay.
// - Widgets inside a scroll view are clipped to its view.
// - Images without a sprite are quads of their effective colour, turned and scaled with their rectangle.
//   Sprites are names only, so an image with one, a Filled image (cut to its fill amount from the left)
//   or the face of a button, toggle or slider shows as a translucent outline of its shape (a ring when it
//   is about square).
// - Labels draw their plain text in the Window's font at their font size times the canvas scale, word-
//   wrapped inside their rectangle and placed by their alignment.
// - Engine screen points (origin bottom-left) map onto the drawable by `scale` (drawable px per screen
//   px), so a scripted run keeps its 1920 x 1080 layout in a smaller window.

#include "platform/core/Math.h"

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace engine {

class World;
class Image;
class Text;
class RectTransform;

class WidgetPainter {
  public:
    explicit WidgetPainter(ImFont* font) : font_(font) {}

    void Paint(const World& world, ImDrawList& drawList, Vec2 screenSize, Vec2 drawableSize) const;

  private:
    // Engine screen points (origin bottom-left, y up) to draw-list points (origin top-left).
    struct ScreenMap {
        Vec2 screenSize;  // px
        Vec2 scale;       // draw-list px per screen px
        [[nodiscard]] ImVec2 operator()(Vec2 screen) const;
    };

    static void PaintImage(const Image& image, const RectTransform& rectTransform, const Color& color,
                           const ScreenMap& map, ImDrawList& drawList);
    void PaintLabel(const Text& label, const RectTransform& rectTransform, const Color& color,
                    const ScreenMap& map, ImDrawList& drawList) const;

    ImFont* font_;
};

}  // namespace engine
