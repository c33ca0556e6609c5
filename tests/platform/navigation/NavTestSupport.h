#pragma once
// Shared by the navigation tests: box geometry as a triangle soup, the small layouts the tests walk on, and
// a temporary cache folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace engine::testing {

struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    // A box from its centre and full size, axis-aligned.
    TriangleSoup& Box(const Vec3& center, const Vec3& size);
    [[nodiscard]] NavMeshBuildInput Input() const;
};

// Walkable tops are at y = 0 in every layout.
// An open 20 x 20 m floor centred on the origin.
TriangleSoup OpenFloor();
// The open floor with a wall along x = 0 from z = -6 to z = 6.
TriangleSoup FloorWithWall();
// The open floor split by a wall along x = 0 with one doorway, 2 m wide, at z in [-1, 1].
TriangleSoup TwoRoomsWithDoorway();
// Two islands 2 m apart: A is x in [-10, 0], B is x in [2, 12], both z in [-5, 5].
TriangleSoup TwoIslands();

// A link across the islands' gap, ends on the mesh.
OffMeshLinkDesc GapLink();

// The build settings the tests use: the default agent (radius 0.5, height 2, step 0.4).
NavMeshBuildSettings TestSettings();

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
