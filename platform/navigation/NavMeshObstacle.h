#pragma once
// A scene component that keeps agents out of a box or an upright capsule around its object.
//
// - While enabled and active it is an obstacle of the world's NavigationSystem. Disabling it (or its
//   object) removes it; enabling adds it again.
// - A carving obstacle cuts its footprint, grown by the agent radius, out of the navigation mesh, so paths
//   go around it: a closed door blocks a corridor, and switching it off frees the corridor again. The cut
//   takes effect in the navigation phase of the frame it changed in; a query made before that still sees
//   the old mesh. Agents whose paths it touches plan again at once.
// - A non-carving obstacle leaves the mesh alone: agents steer around it and are pushed out of it.
// - The shape follows the object each frame: `center` and the sizes are in the object's frame, scaled by
//   its scale; boxes turn with the object about the vertical axis only.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavTypes.h"

namespace engine {

class NavMesh;
class NavigationSystem;

enum class NavMeshObstacleShape { Box, Capsule };

class NavMeshObstacle : public Component {
  public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;  // = Box
    Vec3 center{0.f};                                        // = (0, 0, 0) // m, in the object's frame
    Vec3 size{1.f};        // = (1, 1, 1) // m, the box's full extents before scaling
    float radius = 0.5f;   // = 0.5 // m, the capsule's radius before scaling
    float height = 2.f;    // = 2 // m, the capsule's height before scaling
    bool carving = false;  // = false // cut the mesh instead of being steered around

    // The obstacle as the mesh sees it now, in world space.
    [[nodiscard]] NavObstacleDesc Describe() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~NavMeshObstacle() override;

  private:
    friend class NavigationSystem;
    void Attach(NavMesh& mesh);
    void Detach();
    void Sync();  // hands a changed pose or setting to the mesh
    void Unregister();

    NavigationSystem* system_ = nullptr;  // while registered
    NavMesh* mesh_ = nullptr;             // while attached
    NavObstacleId id_;
    NavObstacleDesc last_;
};

}  // namespace engine
