/*
 * Works out each frame which renderers some camera sees and reports changes to the components
 * beside them. AddCamera and Track fill two lists of references that may go null. UpdateVisibility
 * compares a fresh answer with each renderer's visible_ flag, calls Notify only on a change, then
 * drops renderers that need no more watching.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

void RenderSystem::AddCamera(Camera& camera) {
    // Removing first prevents duplicates and moves a camera added again to the end, which can
    // change MainCamera's first match.
    RemoveCamera(camera);
    cameras_.emplace_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.TryGet() == &camera; });
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> out;
    for (const auto& ref : cameras_)
        if (Camera* c = ref.TryGet(); c != nullptr && c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* c : Cameras())
        if (c->object().CompareTag("MainCamera")) return c;
    return nullptr;
}

void RenderSystem::Track(Renderer& renderer) {
    if (renderer.tracked_) return;
    renderer.tracked_ = true;
    renderers_.emplace_back(&renderer);
}

bool RenderSystem::SeenByAnyCamera(const Renderer& renderer) const {
    const std::optional<Bounds> bounds = renderer.WorldBounds();
    if (!bounds) return false;
    // Layer 3 gives the bit value 8; the shift needs a layer from 0 to 31.
    const unsigned layerBit = 1u << renderer.object().layer();
    for (Camera* c : Cameras())
        if ((static_cast<unsigned>(c->cullingMask) & layerBit) != 0 && c->SeesBounds(*bounds)) return true;
    return false;
}

void RenderSystem::UpdateVisibility() {
    // Callbacks may enable renderers (which appends here): walk by index over a stable count.
    const std::size_t count = renderers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Renderer* r = renderers_[i].TryGet();
        if (r == nullptr || r->isBeingDestroyed()) continue;
        const bool drawn = r->IsActiveAndEnabled();
        const bool visible = drawn && SeenByAnyCamera(*r);
        if (visible != r->visible_) {
            r->visible_ = visible;
            Notify(*r, visible);
        }
    }
    // Pruning waits until the walk is over, because erasing would shift the indices. A disabled
    // renderer still marked visible stays until the next pass has turned it invisible; clearing
    // tracked_ lets Track add it again.
    std::erase_if(renderers_, [](const Ref<Renderer>& ref) {
        Renderer* r = ref.TryGet();
        if (r == nullptr || r->isBeingDestroyed()) return true;
        if (r->IsActiveAndEnabled() || r->visible_) return false;
        r->tracked_ = false;
        return true;
    });
}

void RenderSystem::Notify(Renderer& renderer, bool visible) {
    std::vector<Component*> listeners;
    // A callback may add components to the object, so the calls run over a copy of the pointers.
    for (const auto& c : renderer.object().components())
        listeners.push_back(c.get());
    for (Component* c : listeners) {
        // Tested at each listener's turn, since an earlier callback may have disabled it.
        if (!c->IsActiveAndEnabled()) continue;
        if (visible)
            world_.Guard(c, "OnBecameVisible", [c] { c->OnBecameVisible(); });
        else
            world_.Guard(c, "OnBecameInvisible", [c] { c->OnBecameInvisible(); });
    }
}

}  // namespace engine
