#pragma once
// A layer of widgets: whether they are drawn, in which order, and (for a root canvas) how canvas units map
// to screen pixels.
//
// - A widget belongs to its nearest canvas (on its own object or an ancestor). It is drawn while that
//   canvas is enabled and active: disabling a canvas hides its widgets but not those under a nested,
//   enabled canvas.
// - Draw order: a root canvas uses its sortingOrder; a nested canvas uses its own with overrideSorting,
//   else its parent canvas's. Higher orders are drawn later (on top); within one order, later in the
//   hierarchy is on top.
// - Scale (root canvases): with scaleWithScreenSize, canvas units follow the reference resolution: the
//   factor is 2^lerp(log2(screen w / reference w), log2(screen h / reference h), matchWidthOrHeight), so
//   the default (1920 x 1080, matching height) gives one unit per pixel on a 1920 x 1080 screen. Without
//   it the factor is scaleFactor.
// - World-space canvases are drawn but take no pointer input.

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;  // = ScreenSpaceOverlay
    int sortingOrder = 0;                                                // = 0
    bool overrideSorting = false;                                        // = false; nested canvases only
    bool scaleWithScreenSize = true;                                     // = true; root canvases only
    Vec2 referenceResolution{1920.f, 1080.f};                            // = 1920 x 1080 canvas units
    float matchWidthOrHeight = 1.f;                                      // = 1 (height); 0 = width, [0, 1]
    float scaleFactor = 1.f;  // = 1 pixel per unit without scaleWithScreenSize, > 0

    [[nodiscard]] float ScaleFactor() const;  // of this canvas's root canvas
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] const Canvas& RootCanvas() const;
    [[nodiscard]] int EffectiveSortingOrder() const;
    // The canvas rectangle on screen, in pixels.
    [[nodiscard]] Rect ScreenRect() const;

    // The canvas a widget belongs to (its own object first); nullptr when none.
    [[nodiscard]] static Canvas* NearestOf(const Object& widget);
    // Whether a widget on `object` is drawn: active, under a canvas that is enabled and active.
    [[nodiscard]] static bool IsDrawn(const Object& object);

    static void DeclareType();

  private:
    [[nodiscard]] float OwnScaleFactor() const;
};

}  // namespace engine
