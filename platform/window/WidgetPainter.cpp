/*
 * Draws the world's screen-overlay widgets into an ImGui draw list. Paint walks the object trees
 * through Collect, which notes each drawn graphic with its canvas order and clip rectangle, then
 * sorts them and passes each to PaintImage or PaintLabel. Positions stay in the engine's screen
 * space, y up from the bottom, until ScreenMap turns them into drawable pixels, y down from the
 * top. The list is rebuilt on each call, so no widget state is kept between frames.
 */
#include "platform/window/WidgetPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Both factors multiply the graphic's own alpha: at 0.5 the fill gets 0.11 and the outline 0.425.
constexpr float kSpriteFillAlpha = 0.22f;
constexpr float kSpriteLineAlpha = 0.85f;

// Holds a bare pointer into the world, so an entry is good only within the Paint call that made
// it.
struct Painted {
    const Graphic* graphic;
    int order;     // canvas draw order
    long long at;  // hierarchy position
    Rect clip;     // screen px: what the scroll views above it let show
};

// Rectangles that do not overlap give size zero, not a negative one: 0 to 10 against 20 to 30 has
// lo = 20, and hi is raised from 10 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min, b.min);
    const Vec2 hi = glm::max(glm::min(a.Max(), b.Max()), lo);
    return {lo, hi - lo};
}

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.f, 1.f)));
}

// Visits parents before children, so children paint over them. An inactive object hides its whole
// subtree. The clip is passed by value, so narrowing it affects only this object's descendants,
// not its siblings.
void Collect(const Object& object, std::vector<Painted>& out, long long& at, Rect clip) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsDrawn()) continue;
        const Canvas* canvas = Canvas::NearestOf(object);
        if (canvas == nullptr || canvas->RootCanvas().renderMode != CanvasRenderMode::ScreenSpaceOverlay)
            continue;
        out.push_back({graphic, canvas->EffectiveSortingOrder(), at++, clip});
    }
    // A scroll view shows its content only inside its view.
    if (const auto* scroll = object.GetComponent<ScrollRect>();
        scroll != nullptr && scroll->IsActiveAndEnabled()) {
        // Falls back to the scroll view's own rectangle when no viewport is set. The object's own
        // graphics were added above with the wider clip, so its background is not cut by its own
        // view.
        const RectTransform* view = scroll->viewport.TryGet();
        if (view == nullptr) view = object.GetComponent<RectTransform>();
        if (view != nullptr) clip = Intersect(clip, view->ScreenRect());
    }
    for (const auto& child : object.children())
        Collect(*child, out, at, clip);
}

// Word-wrapped lines of `text` no wider than `width` at `size` pixels.
std::vector<std::string> WrapLines(const ImFont& font, float size, const std::string& text, float width) {
    std::vector<std::string> lines;
    const float scale = size / font.FontSize;
    std::size_t start = 0;
    // The test includes text.size() so that a trailing newline yields a last empty line: "a\n"
    // gives "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const char* begin = text.data() + start;
        const char* stop = text.data() + end;
        while (begin < stop) {
            const char* cut = font.CalcWordWrapPositionA(scale, begin, stop, std::max(width, 1.f));
            // Each pass must consume at least one byte, or the loop would not end.
            if (cut == begin) cut = begin + 1;  // a word wider than the box still shows
            std::string line(begin, cut);
            // Trailing spaces would count in the measured width and push centred and right-aligned
            // lines off.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            lines.push_back(line);
            begin = cut;
            // Spaces at the break are dropped so the next line does not start indented.
            while (begin < stop && *begin == ' ')
                ++begin;
        }
        // An empty line still takes up height in the label.
        if (end == start) lines.emplace_back();
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Flips y before scaling: on a screen 1080 high with scale 2, y = 1080 maps to 0 and y = 0 to
// 2160.
ImVec2 WidgetPainter::ScreenMap::operator()(Vec2 screen) const {
    return {screen.x * scale.x, (screenSize.y - screen.y) * scale.y};
}

void WidgetPainter::Paint(const World& world, ImDrawList& drawList, Vec2 screenSize,
                          Vec2 drawableSize) const {
    std::vector<Painted> painted;
    long long at = 0;
    // Starts at -1e9 with size 2e9, so it reaches 1e9 on both axes and in practice clips nothing.
    const Rect whole{Vec2(-1e9f), Vec2(2e9f)};
    for (const auto& scene : world.scenes())
        for (const auto& root : scene->Roots())
            Collect(*root, painted, at, whole);
    // Stability keeps hierarchy order among graphics of equal canvas order.
    std::stable_sort(painted.begin(), painted.end(),
                     [](const Painted& a, const Painted& b) { return a.order < b.order; });

    // The lower bound of 1 avoids dividing by an empty screen size.
    const ScreenMap map{screenSize, drawableSize / glm::max(screenSize, Vec2(1.f))};
    for (const Painted& p : painted) {
        const Graphic& graphic = *p.graphic;
        const auto* rectTransform = graphic.object().GetComponent<RectTransform>();
        if (rectTransform == nullptr) continue;
        const Color color = graphic.EffectiveColor();
        if (color.a <= 0.f) continue;
        // With y up, the top edge is the clip's Max().y, hence the mixed corners. The last
        // argument intersects with any clip already on the draw list.
        drawList.PushClipRect(map({p.clip.min.x, p.clip.Max().y}), map({p.clip.Max().x, p.clip.min.y}), true);
        if (const auto* image = dynamic_cast<const Image*>(&graphic))
            PaintImage(*image, *rectTransform, color, map, drawList);
        else if (const auto* label = dynamic_cast<const Text*>(&graphic))
            PaintLabel(*label, *rectTransform, color, map, drawList);
        drawList.PopClipRect();
    }
}

void WidgetPainter::PaintImage(const Image& image, const RectTransform& rectTransform, const Color& color,
                               const ScreenMap& map, ImDrawList& drawList) {
    const Rect rect = rectTransform.rect();
    Vec2 size = rect.size;
    // Shrinks the width from the left edge: a 200 unit bar at 0.25 is drawn 50 wide.
    if (image.type == ImageType::Filled) size.x *= image.fillAmount();
    if (size.x <= 0.f || size.y <= 0.f) return;
    // Corners are mapped one by one, so a rotated rectangle stays rotated. They run bottom-left,
    // bottom-right, top-right, top-left in the rectangle's own axes.
    const ImVec2 a = map(rectTransform.LocalPointToScreen(rect.min));
    const ImVec2 b = map(rectTransform.LocalPointToScreen(rect.min + Vec2(size.x, 0.f)));
    const ImVec2 c = map(rectTransform.LocalPointToScreen(rect.min + size));
    const ImVec2 d = map(rectTransform.LocalPointToScreen(rect.min + Vec2(0.f, size.y)));
    const bool standsForSprite = !image.sprite.empty() || image.type == ImageType::Filled ||
                                 image.object().GetComponent<Selectable>() != nullptr;
    if (!standsForSprite) {
        drawList.AddQuadFilled(a, b, c, d, ToImColor(color));
        return;
    }
    // A sprite is only a name here: it shows as a translucent outline of its shape, round for square
    // buttons, sticks and reticles, so the wagon stays visible behind the touch controls. Fill images
    // (cool-down rings, bars) and the faces of buttons, toggles and sliders always stand for one.
    const Color fill(color.r, color.g, color.b, color.a * kSpriteFillAlpha);
    const Color line(color.r, color.g, color.b, color.a * kSpriteLineAlpha);
    // Measured along the mapped edges, so the sizes are in drawable pixels and hold under
    // rotation.
    const float width = std::hypot(b.x - a.x, b.y - a.y);
    const float height = std::hypot(d.x - a.x, d.y - a.y);
    const float thickness = std::max(1.5f, 0.04f * std::min(width, height));
    // Nearly square counts as round: 100 by 85 differs by 15, within 20, while 100 by 70 does not.
    if (std::abs(width - height) <= 0.2f * std::max(width, height)) {
        const ImVec2 centre((a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f);
        // Half the average side. The outline below is drawn inward by half its thickness, so its
        // outer edge meets the fill's.
        const float radius = 0.25f * (width + height);
        drawList.AddCircleFilled(centre, radius, ToImColor(fill));
        drawList.AddCircle(centre, radius - thickness * 0.5f, ToImColor(line), 0, thickness);
    } else {
        drawList.AddQuadFilled(a, b, c, d, ToImColor(fill));
        drawList.AddQuad(a, b, c, d, ToImColor(line), thickness);
    }
}

void WidgetPainter::PaintLabel(const Text& label, const RectTransform& rectTransform, const Color& color,
                               const ScreenMap& map, ImDrawList& drawList) const {
    if (font_ == nullptr) return;
    const std::string text = label.PlainText();
    if (text.empty()) return;
    // Canvas units to drawable pixels, by the rectangle's own vertical scale on screen.
    const glm::mat3 toScreen = rectTransform.LocalToScreen();
    // Column 1 is where the local y axis lands on screen, and its length is the scale: font size
    // 20 at scale 1.5 and map scale 2 gives 60 pixels.
    const float size = static_cast<float>(label.fontSize) * glm::length(Vec2(toScreen[1])) * map.scale.y;
    if (size < 1.f) return;
    const Rect box = rectTransform.ScreenRect();
    const ImVec2 topLeft = map({box.min.x, box.Max().y});
    const ImVec2 bottomRight = map({box.Max().x, box.min.y});
    const float width = bottomRight.x - topLeft.x;
    const float height = bottomRight.y - topLeft.y;
    const std::vector<std::string> lines = WrapLines(*font_, size, text, width);
    const float textHeight = size * static_cast<float>(lines.size());
    // Alignment counts row by row, three to a row: 5 gives column 2 and row 1, middle right.
    const int anchor = static_cast<int>(label.alignment);
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    // Text taller than the box gives a negative offset: middle rows spill evenly both ways, lower
    // ones upwards.
    float y = topLeft.y + (row == 0 ? 0.f : row == 1 ? (height - textHeight) * 0.5f : height - textHeight);
    const ImU32 ink = ToImColor(color);
    for (const std::string& line : lines) {
        // The wrap width is 0 because the lines are already broken; only their length is needed.
        const float lineWidth = font_->CalcTextSizeA(size, 1e9f, 0.f, line.c_str()).x;
        const float x = topLeft.x + (column == 0   ? 0.f
                                     : column == 1 ? (width - lineWidth) * 0.5f
                                                   : width - lineWidth);
        drawList.AddText(font_, size, ImVec2(x, y), ink, line.c_str());
        y += size;
    }
}

}  // namespace engine
