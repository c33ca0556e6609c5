#pragma once
// A perspective camera: where the view is taken from and how world points map to the screen.
//
// - Its pose is its object's world position and rotation (scale is ignored); it looks along +Z with +Y up.
// - fieldOfView is the vertical angle; the aspect comes from the Screen (1920 x 1080 by default). Values
//   outside [kMinFieldOfView, kMaxFieldOfView] are used clamped; the stored number is left as set.
// - Viewport points: x, y in [0, 1] from the bottom-left corner of the screen, z the depth in metres along
//   the camera's forward axis (negative behind it). Screen points: the same in pixels.
// - Rays start on the near plane and have unit direction.
// - Main(world): the first enabled camera tagged "MainCamera" in the order cameras were enabled; nullptr
//   when there is none.

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Ray.h"

namespace engine {

class World;

class Camera : public Component {
  public:
    static constexpr float kMinFieldOfView = 0.01f;  // degrees
    static constexpr float kMaxFieldOfView = 179.f;  // degrees

    float fieldOfView = 60.f;     // = 60 degrees, vertical
    float nearClipPlane = 0.3f;   // = 0.3 m
    float farClipPlane = 1000.f;  // = 1000 m
    int cullingMask = -1;         // = -1, every layer; bit n = layer n: renderers on other layers are unseen
    float depth = 0.f;            // = 0: drawing order among cameras (higher draws later)

    [[nodiscard]] static Camera* Main(const World& world);

    [[nodiscard]] float aspect() const;  // screen width / height
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;

    [[nodiscard]] Vec3 WorldToViewportPoint(const Vec3& world) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(const Vec3& viewport) const;  // z = depth in front, m
    [[nodiscard]] Vec3 WorldToScreenPoint(const Vec3& world) const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    [[nodiscard]] Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    [[nodiscard]] Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    [[nodiscard]] Ray ViewportPointToRay(const Vec3& viewport) const;  // z is ignored
    [[nodiscard]] Ray ScreenPointToRay(const Vec3& screen) const;      // z is ignored
    // Whether any part of the box may lie inside the view volume (near to far plane). Conservative near
    // the volume's edges: a box that straddles two side planes outside a corner may count as seen.
    [[nodiscard]] bool SeesBounds(const Bounds& worldBounds) const;

    void OnEnable() override;
    void OnDisable() override;

    static void DeclareType();

  private:
    [[nodiscard]] Vec2 HalfTangents() const;  // tan of the half angles, horizontal and vertical
};

}  // namespace engine
