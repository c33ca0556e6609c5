/*
 * Keeps a renderer's named colours, floats and textures in three small lists, works out its world
 * box, and declares the fields that data can set. The public setters and getters are thin wrappers
 * over FindProperty and SetProperty, so lookup and insertion follow one rule for the three kinds
 * of value. OnEnable hands the renderer to the world's RenderSystem, which does the visibility
 * work from then on.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {

// Linear search returning a pointer into the list, or null when the name is absent. A later
// push_back can move the elements, so the pointer must not be kept across an insertion. If a list
// holds a name twice, the first entry wins.
template <class P>
P* FindProperty(std::vector<P>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
    return it == list.end() ? nullptr : &*it;
}

template <class P>
const P* FindProperty(const std::vector<P>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
    return it == list.end() ? nullptr : &*it;
}

template <class P, class V>
void SetProperty(std::vector<P>& list, std::string_view name, V value) {
    if (P* p = FindProperty(list, name)) {
        p->value = std::move(value);
        return;
    }
    // Reached only when the name is new, so setting "_Color" twice leaves one entry with the
    // second value.
    P added;
    added.name = std::string(name);
    added.value = std::move(value);
    list.push_back(std::move(added));
}

}  // namespace

void Renderer::SetColor(std::string_view name, const Color& value) {
    SetProperty(colors_, name, value);
}

Color Renderer::GetColor(std::string_view name) const {
    const MaterialColor* p = FindProperty(colors_, name);
    // An absent name and a stored value equal to the default look the same here; HasColor tells
    // them apart.
    return p != nullptr ? p->value : Color(0.f);
}

bool Renderer::HasColor(std::string_view name) const {
    return FindProperty(colors_, name) != nullptr;
}

void Renderer::SetFloat(std::string_view name, float value) {
    SetProperty(floats_, name, value);
}

float Renderer::GetFloat(std::string_view name) const {
    const MaterialFloat* p = FindProperty(floats_, name);
    return p != nullptr ? p->value : 0.f;
}

bool Renderer::HasFloat(std::string_view name) const {
    return FindProperty(floats_, name) != nullptr;
}

void Renderer::SetTexture(std::string_view name, std::string texture) {
    SetProperty(textures_, name, std::move(texture));
}

std::string Renderer::GetTexture(std::string_view name) const {
    const MaterialTexture* p = FindProperty(textures_, name);
    return p != nullptr ? p->value : std::string();
}

bool Renderer::HasTexture(std::string_view name) const {
    return FindProperty(textures_, name) != nullptr;
}

std::optional<Bounds> Renderer::WorldBounds() const {
    // Bounds takes half extents, and abs keeps them non-negative: a size of (2, -4, 1) gives (1,
    // 2, 0.5).
    return Bounds{boundsCenter, glm::abs(boundsSize) * 0.5f}.Transformed(object().LocalToWorld());
}

void Renderer::OnEnable() {
    // In a world with no RenderSystem the renderer is simply not tracked.
    if (RenderSystem* render = world().GetSystem<RenderSystem>()) render->Track(*this);
}

void Renderer::DeclareType() {
    DeclareRecord<MaterialColor>("MaterialColor")
        .Field("name", &MaterialColor::name)
        .Field("value", &MaterialColor::value);
    DeclareRecord<MaterialFloat>("MaterialFloat")
        .Field("name", &MaterialFloat::name)
        .Field("value", &MaterialFloat::value);
    DeclareRecord<MaterialTexture>("MaterialTexture")
        .Field("name", &MaterialTexture::name)
        .Field("value", &MaterialTexture::value);
    // visible_ and tracked_ are run-time state and stay out of the declared fields.
    DeclareComponent<Renderer>("Renderer")
        .Field("boundsCenter", &Renderer::boundsCenter)
        .Field("boundsSize", &Renderer::boundsSize)
        .Field("colors", &Renderer::colors_)
        .Field("floats", &Renderer::floats_)
        .Field("textures", &Renderer::textures_);
}

}  // namespace engine
