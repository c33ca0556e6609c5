/*
 * Computes a widget's rectangle and its matrix to screen pixels by recursion up the hierarchy.
 * FrameOf asks ParentFrame for the nearest layout ancestor's frame, which calls FrameOf again
 * until a root canvas or the bare screen ends the walk. The size, conversion and hit queries each
 * build a fresh frame this way, so their cost grows with depth.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Reflect.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

struct Frame {
    glm::mat3 toScreen{1.f};  // the object's own units to pixels
    Rect rect;                // in own units
};

glm::mat3 Translate(const Vec2& t) {
    glm::mat3 m(1.f);
    // glm indexes columns first, so this is the third column, which moves points with a third
    // component of 1.
    m[2] = glm::vec3(t, 1.f);
    return m;
}

// The columns are the turned, scaled axes, so scaling comes before rotation: 90 degrees with scale
// (2, 1) sends (1, 0) to (0, 2).
glm::mat3 RotateScale(float degrees, const Vec2& scale) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r);
    const float s = std::sin(r);
    glm::mat3 m(1.f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.f);
    return m;
}

bool IsLayoutNode(const Object& o) {
    return o.GetComponent<RectTransform>() != nullptr || o.GetComponent<Canvas>() != nullptr;
}

Frame FrameOf(const Object& o);

Frame ParentFrame(const Object& o) {
    for (const Object* p = o.parent(); p != nullptr; p = p->parent())
        if (IsLayoutNode(*p)) return FrameOf(*p);
    return {glm::mat3(1.f), Rect{Vec2(0.f), Screen::SizeOf(o.world())}};
}

bool HasLayoutAncestor(const Object& o) {
    for (const Object* p = o.parent(); p != nullptr; p = p->parent())
        if (IsLayoutNode(*p)) return true;
    return false;
}

Frame FrameOf(const Object& o) {
    const Canvas* canvas = o.GetComponent<Canvas>();
    // A canvas below another layout node falls through and is placed like its siblings, so only
    // the root's scale factor enters the matrix. A RectTransform on the root canvas itself is not
    // consulted.
    if (canvas != nullptr && !HasLayoutAncestor(o)) {
        const float k = canvas->ScaleFactor();
        glm::mat3 scale(1.f);
        scale[0][0] = scale[1][1] = k;
        return {scale, Rect{Vec2(0.f), Screen::SizeOf(o.world()) / k}};
    }
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const Frame parent = ParentFrame(o);
    if (rt == nullptr) return parent;
    // Along x, a parent from -400 to 400 with anchors 0 and 1, sizeDelta -20, pivot 0.5 and
    // position 0 gives a box 800 wide, a size of 780 and a pivot at 0, so the rectangle runs from
    // -390 to 390.
    const Vec2 boxMin = parent.rect.min + parent.rect.size * rt->anchorMin;
    const Vec2 boxMax = parent.rect.min + parent.rect.size * rt->anchorMax;
    const Vec2 size = boxMax - boxMin + rt->sizeDelta;
    const Vec2 pivotAt = boxMin + (boxMax - boxMin) * rt->pivot + rt->anchoredPosition();
    const Vec3 scale = o.localScale();
    // Translate stays leftmost so that scale and rotation act about the pivot, the origin of the
    // rectangle returned below.
    const glm::mat3 local = Translate(pivotAt) * RotateScale(o.LocalEulerAngles().z, Vec2(scale.x, scale.y));
    return {parent.toScreen * local, Rect{-size * rt->pivot, size}};
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = object().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    const Vec3 p = object().localPosition();
    object().SetLocalPosition(Vec3(position, p.z));
}

Rect RectTransform::rect() const {
    return FrameOf(object()).rect;
}

glm::mat3 RectTransform::LocalToScreen() const {
    return FrameOf(object()).toScreen;
}

bool RectTransform::ScreenPointToLocalPoint(const Vec2& screenPoint, Vec2& local) const {
    const glm::mat3 m = LocalToScreen();
    // A scale of 0 on either axis makes the matrix singular, so it cannot be inverted; local is
    // then left untouched.
    if (std::fabs(glm::determinant(m)) < 1e-12f) return false;
    local = Vec2(glm::inverse(m) * glm::vec3(screenPoint, 1.f));
    return true;
}

Vec2 RectTransform::LocalPointToScreen(const Vec2& local) const {
    return Vec2(LocalToScreen() * glm::vec3(local, 1.f));
}

// Tests in the widget's own units, not against ScreenRect, so a turned widget does not catch
// points in the empty corners of its bounding box.
bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint) const {
    const Frame f = FrameOf(object());
    if (std::fabs(glm::determinant(f.toScreen)) < 1e-12f) return false;
    const Vec2 local = Vec2(glm::inverse(f.toScreen) * glm::vec3(screenPoint, 1.f));
    return f.rect.Contains(local);
}

Rect RectTransform::ScreenRect() const {
    const Frame f = FrameOf(object());
    Vec2 lo(math::kInfinity);
    Vec2 hi(-math::kInfinity);
    // Bit 0 of i picks the x side and bit 1 the y side. Rotation can make any corner the
    // outermost, so all four are needed.
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner = f.rect.min + Vec2((i & 1) ? f.rect.size.x : 0.f, (i & 2) ? f.rect.size.y : 0.f);
        const Vec2 p = Vec2(f.toScreen * glm::vec3(corner, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

void RectTransform::DeclareType() {
    DeclareComponent<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
