/*
 * Finds which canvas governs a widget, its draw order and its pixels per unit by walking up the
 * parents on each call. Nothing is cached here, so moving an object or changing a field shows in
 * the next query. Scale comes from the topmost canvas, while sorting stops at the first override.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
constexpr const char* kRenderModeNames[] = {"ScreenSpaceOverlay", "WorldSpace"};
}  // namespace

template <>
struct FieldTraits<CanvasRenderMode> : EnumFieldTraits<CanvasRenderMode, kRenderModeNames> {};

namespace {
// Begins at the parent, so a canvas never finds itself; isRootCanvas and the climb in RootCanvas
// depend on that.
Canvas* CanvasAbove(const Object& o) {
    for (const Object* p = o.parent(); p != nullptr; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}
}  // namespace

Canvas* Canvas::NearestOf(const Object& widget) {
    if (Canvas* c = widget.GetComponent<Canvas>()) return c;
    return CanvasAbove(widget);
}

bool Canvas::IsDrawn(const Object& object) {
    if (!object.activeInHierarchy()) return false;
    const Canvas* c = NearestOf(object);
    return c != nullptr && c->IsActiveAndEnabled();
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(object()) == nullptr;
}

float Canvas::OwnScaleFactor() const {
    if (!scaleWithScreenSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const Vec2 screen = Screen::SizeOf(world());
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: at twice the reference width and half its
    // height, w = 1 and h = -1, so a match of 0.5 gives 2^0 = 1.
    return std::exp2(w + (h - w) * std::clamp(matchWidthOrHeight, 0.f, 1.f));
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(root->object()))
        root = above;
    return *root;
}

float Canvas::ScaleFactor() const {
    return RootCanvas().OwnScaleFactor();
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // A canvas with nothing above it ends the walk with its own order. With a root at 5 and a
    // nested canvas at 9 without override, the nested one gets 5.
    while (!c->overrideSorting) {
        const Canvas* above = CanvasAbove(c->object());
        if (above == nullptr) break;
        c = above;
    }
    return c->sortingOrder;
}

Rect Canvas::ScreenRect() const {
    if (const RectTransform* rt = GetComponent<RectTransform>()) return rt->ScreenRect();
    return {Vec2(0.f), Screen::SizeOf(world())};
}

void Canvas::DeclareType() {
    DeclareComponent<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace engine
