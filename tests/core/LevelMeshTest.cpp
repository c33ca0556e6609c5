// The first wagons' navigation mesh, built from the game's own level content: every point an enemy of the
// level is sent to (its routes, its piano, the aisle where noises fall) is reachable from where the girl
// comes in, through the door and the gangway between the wagons.

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "tests/core/CoreFixture.h"

namespace umbravox {
namespace {

struct Reach {
    const char* where;
    engine::Vec3 point;
};

const Reach kPoints[] = {
    {"the front of the first wagon", {0.f, 0.f, 1.5f}},
    {"the aisle between the seats", {0.f, 0.f, 10.f}},
    {"the captain's piano", {-1.f, 0.f, 18.6f}},
    {"the vice's piano", {1.f, 0.f, 18.6f}},
    {"the guards' farthest waypoint", {-0.2f, 0.f, 13.5f}},
    {"the gangway", {0.f, 0.f, 20.8f}},
    {"the far side of the engine wagon", {-0.8f, 0.f, 26.f}},
};

TEST(LevelMeshTest, EveryEnemyDestinationIsReachableFromTheGirlsEntry) {
    testing::CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
    auto& nav = *tw->GetSystem<engine::NavigationSystem>();
    nav.SetCacheDirectory({});  // no cache: the mesh is built from the data as it is now
    tw.data().LoadScene("Level1");
    tw.data().LoadScene("Level2");
    nav.Rebuild();
    ASSERT_TRUE(nav.HasMesh());
    const engine::Vec3 entry{0.f, 0.f, 30.f};
    for (const Reach& r : kPoints) {
        SCOPED_TRACE(r.where);
        const engine::NavPath path = nav.CalculatePath(entry, r.point);
        EXPECT_EQ(path.status, engine::NavPathStatus::PathComplete);
        if (!path.corners.empty()) {
            EXPECT_LT(glm::distance(path.corners.back(), r.point), 0.3f);
        }
    }
}

}  // namespace
}  // namespace umbravox
