#pragma once
// Draws a World's 3D scene as lit grey-box geometry: every solid collider as its shape (boxes, spheres,
// capsules, meshes) and every plain renderer without a collider as its bounds box, in the material colour
// of the object's renderer ("_Color", plus "_EmissionColor" as glow), lit by the scene's lights and
// ambient colour and fogged by its fog.
//
// - Who calls it: the windowed front end, once per frame, with the OpenGL context current.
// - Cameras: every enabled camera on an active object, lowest depth first, each seeing the layers of its
//   culling mask; the first clears the picture, later ones clear depth only, so a pickup camera draws the
//   held object over the wagon.
// - Hidden: trigger volumes, character controllers (the player's own body), disabled renderers and the
//   colliders of their objects, colours with alpha below kMinAlpha.
// - Line renderers are drawn as lines; debug lines (navigation mesh, paths) are drawn over the first camera
//   without depth test.
// - Lights: up to maxLights (the nearest to the camera) of point, spot and directional lights; a weak light
//   at the eye keeps grey boxes readable where the scene's own lights do not reach.

#include <vector>

#include "platform/core/Math.h"

namespace engine {

class World;
class Camera;

struct DebugLine {
    Vec3 from{0.f};    // m, world
    Vec3 to{0.f};      // m, world
    Color color{1.f};  // = white
};

class SceneRenderer {
  public:
    static constexpr int kMaxLights = 8;
    static constexpr float kMinAlpha = 0.05f;

    SceneRenderer();  // compiles its shaders; the context must be current
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into the viewport (drawable pixels). With no camera the picture is cleared to black.
    void Draw(const World& world, int viewportWidth, int viewportHeight,
              const std::vector<DebugLine>& debugLines = {});

    int maxLights = kMaxLights;  // = 8, [0, kMaxLights]: fewer on lower quality levels

    // Triangles drawn in the last Draw, over all cameras (the overlay shows it).
    [[nodiscard]] int lastTriangleCount() const { return lastTriangles_; }

  private:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        Vec3 emission;
    };
    struct LineVertex {
        Vec3 position;
        Color color;
    };

    void GatherSolids(const World& world, const Camera& camera);
    void GatherLines(const World& world, const Camera& camera);
    void DrawCamera(const World& world, const Camera& camera, float aspect, bool first);
    void DrawLineList(const std::vector<LineVertex>& lines, const glm::mat4& viewProjection, bool depthTest);
    void UploadLights(const World& world, const Vec3& eye);

    unsigned litProgram_ = 0;
    unsigned lineProgram_ = 0;
    unsigned litVao_ = 0, litVbo_ = 0;
    unsigned lineVao_ = 0, lineVbo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<LineVertex> lines_;
    int lastTriangles_ = 0;
};

}  // namespace engine
