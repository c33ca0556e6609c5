#pragma once
// Something drawn: an enabled flag, the material properties of its one property block, and a box of bounds
// for visibility.
//
// - Properties are by name: colours ("_Color", "_EmissionColor"), floats and textures ("_MainTex", a
//   texture name). There is no shared material: each renderer has its own block, so setting a property
//   changes this renderer only. Reading a property that was never set gives the default (black with alpha
//   0, 0, "") and HasColor / HasFloat / HasTexture say whether it is set.
// - Bounds: a box in the object's local space (centre, size), carried to world space by the transform.
// - Visibility: in the Visibility phase of every frame, an enabled renderer on an active object that lies
//   (by its world bounds) inside the view of at least one enabled camera whose culling mask has its layer
//   is visible. When that changes, every active and enabled component of its object gets OnBecameVisible
//   or OnBecameInvisible. Disabling the renderer or its object counts as becoming invisible.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

namespace engine {

struct MaterialColor {
    std::string name;  // "_Color", "_EmissionColor", ...
    Color value{1.f};
};
struct MaterialFloat {
    std::string name;
    float value = 0.f;
};
struct MaterialTexture {
    std::string name;   // "_MainTex", ...
    std::string value;  // texture name
};

class Renderer : public Component {
  public:
    Vec3 boundsCenter{0.f};  // = (0, 0, 0) m, local
    Vec3 boundsSize{1.f};    // = (1, 1, 1) m, local, full edge lengths

    void SetColor(std::string_view name, const Color& value);
    [[nodiscard]] Color GetColor(std::string_view name) const;
    [[nodiscard]] bool HasColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasFloat(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texture);
    [[nodiscard]] std::string GetTexture(std::string_view name) const;
    [[nodiscard]] bool HasTexture(std::string_view name) const;
    [[nodiscard]] const std::vector<MaterialColor>& Colors() const { return colors_; }

    // World-space box of what is drawn; nullopt when nothing is (a line without points).
    [[nodiscard]] virtual std::optional<Bounds> WorldBounds() const;
    // As of the last Visibility phase.
    [[nodiscard]] bool isVisible() const { return visible_; }

    void OnEnable() override;

    static void DeclareType();

  private:
    friend class RenderSystem;

    std::vector<MaterialColor> colors_;
    std::vector<MaterialFloat> floats_;
    std::vector<MaterialTexture> textures_;
    bool visible_ = false;  // seen by a camera at the last Visibility phase
    bool tracked_ = false;  // in the render system's list
};

}  // namespace engine
