/*
 * Wires rendering into a world: type registration first, then the systems, then the cameras and
 * renderers that are already active, and last the per-frame visibility hook. The render system has
 * to exist before objects can be handed to it or the hook can refer to it.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlitchEffect.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/OcclusionPortal.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderSettings.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {
void DeclareRenderTypes() {
    // The initialiser of a function-local static runs once per process, however many worlds are
    // installed.
    static const bool declared = [] {
        Camera::DeclareType();
        Renderer::DeclareType();
        // Comes after Renderer, which it names as its base.
        LineRenderer::DeclareType();
        ParticleSystem::DeclareType();
        Light::DeclareType();
        OcclusionPortal::DeclareType();
        SceneRenderSettings::DeclareType();
        PostProcessProfile::DeclareType();
        PostProcessVolume::DeclareType();
        PostProcessLayer::DeclareType();
        GlitchEffect::DeclareType();
        return true;
    }();
    (void)declared;
}
}  // namespace

void InstallRender(World& world) {
    DeclareRenderTypes();
    // The presence of RenderSystem marks a world as installed; returning here keeps a second call
    // from adding the systems and the hook again.
    if (world.GetSystem<RenderSystem>() != nullptr) return;
    // A Screen the world already has is kept, along with its state.
    if (world.GetSystem<Screen>() == nullptr) world.AddSystem<Screen>();
    world.AddSystem<RenderSettings>();
    world.AddSystem<QualitySettings>();
    RenderSystem& render = world.AddSystem<RenderSystem>(world);
    for (Camera* c : world.FindAll<Camera>())
        if (c->IsActiveAndEnabled()) render.AddCamera(*c);
    for (Renderer* r : world.FindAll<Renderer>())
        if (r->IsActiveAndEnabled()) render.Track(*r);
    world.AddHook(Phase::Visibility, [&render] { render.UpdateVisibility(); });
}

}  // namespace engine
