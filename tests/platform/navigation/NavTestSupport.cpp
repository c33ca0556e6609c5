/*
 * Builds the box layouts the navigation tests walk on, turns them into mesh build input, and gives
 * a test its own cache folder. Each layout function adds boxes to one soup, and Input copies the
 * collected vertices and indices out for the builder.
 */
#include "tests/platform/navigation/NavTestSupport.h"

#include <unistd.h>

#include <atomic>

namespace engine::testing {

TriangleSoup& TriangleSoup::Box(const Vec3& center, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    // Indices count on from the vertices already there, so boxes can be chained: a second box has
    // base 8 and its first triangle is 9, 11, 15.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i)
        vertices.push_back(center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    // Corner bits: 1 = +x, 2 = +y, 4 = +z. Faces wind outward by the right-hand rule, as walkable tops must.
    const int faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                             {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const auto& f : faces)
        for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]})
            indices.push_back(base + t);
    return *this;
}

NavMeshBuildInput TriangleSoup::Input() const {
    NavMeshBuildInput input;
    input.geometry.vertices = vertices;
    input.geometry.indices = indices;
    return input;
}

TriangleSoup OpenFloor() {
    TriangleSoup soup;
    soup.Box({0.f, -0.1f, 0.f}, {20.f, 0.2f, 20.f});
    return soup;
}

TriangleSoup FloorWithWall() {
    TriangleSoup soup = OpenFloor();
    soup.Box({0.f, 1.f, 0.f}, {0.4f, 2.f, 12.f});
    return soup;
}

TriangleSoup TwoRoomsWithDoorway() {
    TriangleSoup soup = OpenFloor();
    soup.Box({0.f, 1.f, -5.5f}, {0.4f, 2.f, 9.f});  // z in [-10, -1]
    soup.Box({0.f, 1.f, 5.5f}, {0.4f, 2.f, 9.f});   // z in [1, 10]
    return soup;
}

TriangleSoup TwoIslands() {
    TriangleSoup soup;
    soup.Box({-5.f, -0.1f, 0.f}, {10.f, 0.2f, 10.f});
    soup.Box({7.f, -0.1f, 0.f}, {10.f, 0.2f, 10.f});
    return soup;
}

OffMeshLinkDesc GapLink() {
    OffMeshLinkDesc link;
    // Each end lies 0.7 m inside its island's edge, because the mesh stops at least the agent's
    // radius of 0.5 m short of it.
    link.start = {-0.7f, 0.f, 0.f};
    link.end = {2.7f, 0.f, 0.f};
    link.radius = 0.5f;
    link.bidirectional = true;
    link.userId = 77;
    return link;
}

NavMeshBuildSettings TestSettings() {
    return NavMeshBuildSettings{};
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter keeps folders within one
    // process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("uvx-nav-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error code, a failed removal does not throw; an exception leaving a destructor would
    // end the process.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::testing
