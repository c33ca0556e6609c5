#pragma once
// The render module's entry point.
//
// - InstallRender declares the render component types (Camera, Renderer, LineRenderer, ParticleSystem,
//   Light, SceneRenderSettings, PostProcessVolume, PostProcessLayer, GlitchEffect) and the
//   PostProcessProfile asset, and adds the Screen, RenderSettings, QualitySettings and RenderSystem to the
//   world, once; later calls do nothing.
// - Visibility events are raised in every frame's Visibility phase. Install before scenes load; cameras
//   and renderers already enabled at installation are picked up.

namespace engine {

class World;

void InstallRender(World& world);

}  // namespace engine
