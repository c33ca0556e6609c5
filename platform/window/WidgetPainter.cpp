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
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr float kSpriteFillAlpha = 0.22f;
constexpr float kSpriteLineAlpha = 0.85f;

struct Painted {
    const Graphic* graphic;
    int order;     // canvas draw order
    long long at;  // hierarchy position
};

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.f, 1.f)));
}

void Collect(const Object& object, std::vector<Painted>& out, long long& at) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsDrawn()) continue;
        const Canvas* canvas = Canvas::NearestOf(object);
        if (canvas == nullptr || canvas->RootCanvas().renderMode != CanvasRenderMode::ScreenSpaceOverlay)
            continue;
        out.push_back({graphic, canvas->EffectiveSortingOrder(), at++});
    }
    for (const auto& child : object.children())
        Collect(*child, out, at);
}

// Word-wrapped lines of `text` no wider than `width` at `size` pixels.
std::vector<std::string> WrapLines(const ImFont& font, float size, const std::string& text, float width) {
    std::vector<std::string> lines;
    const float scale = size / font.FontSize;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const char* begin = text.data() + start;
        const char* stop = text.data() + end;
        while (begin < stop) {
            const char* cut = font.CalcWordWrapPositionA(scale, begin, stop, std::max(width, 1.f));
            if (cut == begin) cut = begin + 1;  // a word wider than the box still shows
            std::string line(begin, cut);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            lines.push_back(line);
            begin = cut;
            while (begin < stop && *begin == ' ')
                ++begin;
        }
        if (end == start) lines.emplace_back();
        start = end + 1;
    }
    return lines;
}

}  // namespace

void WidgetPainter::Paint(const World& world, ImDrawList& drawList, Vec2 screenSize,
                          Vec2 drawableSize) const {
    std::vector<Painted> painted;
    long long at = 0;
    for (const auto& scene : world.scenes())
        for (const auto& root : scene->Roots())
            Collect(*root, painted, at);
    std::stable_sort(painted.begin(), painted.end(),
                     [](const Painted& a, const Painted& b) { return a.order < b.order; });

    const Vec2 scale = drawableSize / glm::max(screenSize, Vec2(1.f));
    auto toDrawable = [&](Vec2 screen) {
        return ImVec2(screen.x * scale.x, (screenSize.y - screen.y) * scale.y);
    };

    for (const Painted& p : painted) {
        const Graphic& graphic = *p.graphic;
        const auto* rectTransform = graphic.object().GetComponent<RectTransform>();
        if (rectTransform == nullptr) continue;
        const Color color = graphic.EffectiveColor();
        if (color.a <= 0.f) continue;
        const Rect rect = rectTransform->rect();

        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            Vec2 size = rect.size;
            if (image->type == ImageType::Filled) size.x *= image->fillAmount();
            if (size.x <= 0.f || size.y <= 0.f) continue;
            const ImVec2 a = toDrawable(rectTransform->LocalPointToScreen(rect.min));
            const ImVec2 b = toDrawable(rectTransform->LocalPointToScreen(rect.min + Vec2(size.x, 0.f)));
            const ImVec2 c = toDrawable(rectTransform->LocalPointToScreen(rect.min + size));
            const ImVec2 d = toDrawable(rectTransform->LocalPointToScreen(rect.min + Vec2(0.f, size.y)));
            if (image->sprite.empty() && image->type != ImageType::Filled) {
                drawList.AddQuadFilled(a, b, c, d, ToImColor(color));
                continue;
            }
            // A sprite is only a name here: it shows as a translucent outline of its shape, round for
            // square buttons, sticks and reticles, so the wagon stays visible behind the touch controls.
            // Fill images (cool-down rings, bars) always stand for a sprite.
            const Color fill(color.r, color.g, color.b, color.a * kSpriteFillAlpha);
            const Color line(color.r, color.g, color.b, color.a * kSpriteLineAlpha);
            const float width = std::hypot(b.x - a.x, b.y - a.y);
            const float height = std::hypot(d.x - a.x, d.y - a.y);
            const float thickness = std::max(1.5f, 0.04f * std::min(width, height));
            if (std::abs(width - height) <= 0.2f * std::max(width, height)) {
                const ImVec2 centre((a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f);
                const float radius = 0.25f * (width + height);
                drawList.AddCircleFilled(centre, radius, ToImColor(fill));
                drawList.AddCircle(centre, radius - thickness * 0.5f, ToImColor(line), 0, thickness);
            } else {
                drawList.AddQuadFilled(a, b, c, d, ToImColor(fill));
                drawList.AddQuad(a, b, c, d, ToImColor(line), thickness);
            }
            continue;
        }
        const auto* label = dynamic_cast<const Text*>(&graphic);
        if (label == nullptr || font_ == nullptr) continue;
        const std::string text = label->PlainText();
        if (text.empty()) continue;
        // Canvas units to drawable pixels, by the rectangle's own vertical scale on screen.
        const glm::mat3 toScreen = rectTransform->LocalToScreen();
        const float unit = glm::length(Vec2(toScreen[1])) * scale.y;
        const float size = static_cast<float>(label->fontSize) * unit;
        if (size < 1.f) continue;
        const Rect box = rectTransform->ScreenRect();
        const ImVec2 topLeft = toDrawable({box.min.x, box.Max().y});
        const ImVec2 bottomRight = toDrawable({box.Max().x, box.min.y});
        const float width = bottomRight.x - topLeft.x;
        const float height = bottomRight.y - topLeft.y;
        const std::vector<std::string> lines = WrapLines(*font_, size, text, width);
        const float lineHeight = size;
        const float textHeight = lineHeight * static_cast<float>(lines.size());
        const int anchor = static_cast<int>(label->alignment);
        const int column = anchor % 3;  // 0 left, 1 centre, 2 right
        const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
        float y = topLeft.y + (row == 0   ? 0.f
                               : row == 1 ? (height - textHeight) * 0.5f
                                          : height - textHeight);
        const ImU32 ink = ToImColor(color);
        for (const std::string& line : lines) {
            const float lineWidth = font_->CalcTextSizeA(size, 1e9f, 0.f, line.c_str()).x;
            const float x = topLeft.x + (column == 0   ? 0.f
                                         : column == 1 ? (width - lineWidth) * 0.5f
                                                       : width - lineWidth);
            drawList.AddText(font_, size, ImVec2(x, y), ink, line.c_str());
            y += lineHeight;
        }
    }
}

}  // namespace engine
