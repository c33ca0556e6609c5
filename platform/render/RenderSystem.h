#pragma once
// The render state of one World: the enabled cameras and the renderers whose visibility is tracked.
//
// - Who calls it: Camera and Renderer register themselves when enabled; the Visibility phase hook
//   (InstallRender) calls UpdateVisibility once per frame.
// - Cameras are kept in the order they were enabled; MainCamera is the first enabled one tagged
//   "MainCamera".
// - UpdateVisibility raises OnBecameVisible / OnBecameInvisible as Renderer.h describes; each call is a
//   dispatch boundary.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/System.h"

namespace engine {

class Camera;
class Renderer;
class World;

class RenderSystem : public System {
  public:
    explicit RenderSystem(World& world) : world_(world) {}
    RenderSystem(const RenderSystem&) = delete;  // on purpose: one per World
    RenderSystem& operator=(const RenderSystem&) = delete;

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    [[nodiscard]] std::vector<Camera*> Cameras() const;  // enabled, in enabling order
    [[nodiscard]] Camera* MainCamera() const;

    void Track(Renderer& renderer);
    void UpdateVisibility();

  private:
    [[nodiscard]] bool SeenByAnyCamera(const Renderer& renderer) const;
    void Notify(Renderer& renderer, bool visible);

    World& world_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
