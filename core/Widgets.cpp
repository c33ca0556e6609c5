#include "core/Widgets.h"

#include "platform/core/Component.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"

namespace umbravox::widget {

namespace {

engine::Component* Part(const engine::Ref<engine::Object>& widget, std::string_view typeName) {
    engine::Object* o = widget.Get();
    engine::Component* c = o->GetComponent(typeName);
    if (c == nullptr) engine::Log::Warning("Widget '" + o->name() + "' has no " + std::string(typeName));
    return c;
}

bool SetField(engine::Component& c, std::string_view field, std::string_view text) {
    const engine::FieldInfo* f = c.Type().FindField(field);
    if (f == nullptr) return false;
    const engine::TypeInfo* owner = c.Type().FieldOwner(field);
    std::string error;
    engine::ParseEnv env{&c.world(), {}};
    return f->SetFromText(owner->cast(&c), text, env, error);
}

}  // namespace

void Show(const engine::Ref<engine::Object>& widget, bool visible) {
    widget->SetActive(visible);
}

void SetText(const engine::Ref<engine::Object>& label, const std::string& text) {
    if (engine::Component* c = Part(label, "Text")) SetField(*c, "text", text);
}

std::string Text(const engine::Ref<engine::Object>& label) {
    engine::Component* c = Part(label, "Text");
    if (c == nullptr) return {};
    const engine::FieldInfo* f = c->Type().FindField("text");
    return f != nullptr ? f->Get(c->Type().FieldOwner("text")->cast(c)).ToString() : std::string();
}

void SetLayerEnabled(const engine::Ref<engine::Object>& layer, bool enabled) {
    if (engine::Component* c = Part(layer, "Canvas")) c->SetEnabled(enabled);
}

bool LayerEnabled(const engine::Ref<engine::Object>& layer) {
    engine::Component* c = Part(layer, "Canvas");
    return c != nullptr && c->enabled();
}

void SetDrawOrder(const engine::Ref<engine::Object>& layer, int order) {
    if (engine::Component* c = Part(layer, "Canvas")) SetField(*c, "sortingOrder", std::to_string(order));
}

void AddClickListener(const engine::Ref<engine::Object>& button, std::function<void()> /*listener*/) {
    (void)Part(button, "Button");
}

void ScrollToTop(const engine::Ref<engine::Object>& scrollList) {
    (void)Part(scrollList, "ScrollRect");
}

engine::Ref<engine::Component> CameraBlend(engine::Object& rig) {
    if (engine::Component* c = rig.GetComponent("CameraBlend")) return c;
    for (const auto& child : rig.Children())
        if (auto found = CameraBlend(*child)) return found;
    return {};
}

void SetDisplayForSession(engine::World& /*world*/) {}

void OpenUrl(engine::World& /*world*/, const std::string& url) {
    engine::Log::Info("open " + url);
}

void SetFog(engine::World& world, bool on) {
    auto* settings = world.GetSystem<engine::RenderSettings>();
    if (settings == nullptr) {
        engine::Log::Warning("Fog: no render settings installed");
        return;
    }
    settings->fog = on;
}

void SetPointerVisible(engine::World& /*world*/, bool /*visible*/) {}

std::string Localize(const engine::World& world, std::string_view key) {
    if (auto* table = world.GetSystem<engine::Localization>()) return table->Get(key);
    return std::string(key);
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace umbravox::widget
