// The scenery outside the train on the frame clock: pieces come out of their pools at their spawn points,
// slide past and come back, a full pool skips a spawn, and stopping the train or the scenery ends what it
// should and nothing more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GestorParallax.h"
#include "core/ObjectPool.h"
#include "platform/core/Object.h"
#include "tests/core/CoreFixture.h"

namespace umbravox {
namespace {

constexpr float kPieceLife = 5.f;  // s: the fixture's pieces slide 10 m at 2 m/s

class Scenery : public ::testing::Test {
  protected:
    Scenery() {
        tw.LoadSceneText(R"({"objects": [
          {"name": "Pool", "components": [{"type": "ObjectPool", "fields": {
             "objectToPool": "scenery/Wall", "amountToPool": 3, "nubePool": "scenery/Cloud", "amountNubes": 2,
             "sueloPool": "scenery/Floor", "amountSuelo": 2}}]},
          {"name": "WallStart", "position": [5, 0, 0], "rotation": [0, 90, 0]},
          {"name": "CloudStart", "position": [0, 20, 0], "rotation": [0, 90, 0]},
          {"name": "FloorStart", "position": [0, -1, 0]},
          {"name": "Spawner", "components": [{"type": "GestorParallax", "fields": {
             "posInit": "/WallStart", "posNubes": "/CloudStart", "posFloor": "/FloorStart",
             "timerptWall": 1, "timeRepeat": 4, "timeRptFloor": 1}}]}]})");
        tw.Step();
    }
    ObjectPool& Pool() { return *tw->Find("Pool")->GetComponent<ObjectPool>(); }
    GestorParallax& Spawner() { return *tw->Find("Spawner")->GetComponent<GestorParallax>(); }

    static int Active(const std::vector<engine::Ref<engine::Object>>& pool) {
        int active = 0;
        for (const auto& piece : pool)
            active += piece->activeSelf() ? 1 : 0;
        return active;
    }
    // Scaled seconds since the spawner was switched on.
    void RunTo(double t) { tw.RunUntil(start + t); }
    void SwitchOnWalls() {
        start = tw->time().time;
        Spawner().ActivaParallalx();
    }

    testing::CoreWorld tw;
    double start = 0;
};

TEST_F(Scenery, PoolsAreMadeInactiveBeforeTheFirstFrameAndTheFloorOnlyOnDemand) {
    EXPECT_EQ(Pool().pooledObjects.size(), 3u);
    EXPECT_EQ(Pool().pooledNubes.size(), 2u);
    EXPECT_TRUE(Pool().pooledSuelo.empty());
    EXPECT_EQ(Active(Pool().pooledObjects) + Active(Pool().pooledNubes), 0);
    EXPECT_EQ(ObjectPool::SharedInstance.TryGet(), &Pool());
}

TEST_F(Scenery, AFullPoolSkipsTheSpawnAndTheFirstPieceBackGoesOutNext) {
    SwitchOnWalls();
    RunTo(1.9);
    EXPECT_EQ(Active(Pool().pooledObjects), 0) << "the first wall comes 2 s after switching on";
    RunTo(4.5);
    EXPECT_EQ(Active(Pool().pooledObjects), 3);
    EXPECT_EQ(Spawner().instaParallax.TryGet(), Pool().pooledObjects[2].TryGet());
    // The spawns at 5 s and 6 s find every wall out and are skipped: the last one spawned stays the third.
    RunTo(6.5);
    EXPECT_EQ(Active(Pool().pooledObjects), 3);
    EXPECT_EQ(Spawner().instaParallax.TryGet(), Pool().pooledObjects[2].TryGet());
    // The first wall ends its pass at 7 s; the next spawn takes it again, back at the spawn point.
    RunTo(2 + kPieceLife + 1.01);
    engine::Object* first = Pool().pooledObjects[0].TryGet();
    EXPECT_EQ(Spawner().instaParallax.TryGet(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NEAR(first->Position().x, 5.0, 0.1);
}

TEST_F(Scenery, WallsSlideAlongTheSpawnPointsTurnAndCloudsKeepTheirOwn) {
    SwitchOnWalls();
    RunTo(3.0);  // the first wall has slid 1 s at 2 m/s along its own z, which the spawn point turned to x
    engine::Object* wall = Pool().pooledObjects[0].TryGet();
    EXPECT_NEAR(wall->Position().x, 7.0, 0.05);
    EXPECT_NEAR(wall->Position().z, 0.0, 0.05);
    engine::Object* cloud = Pool().pooledNubes[0].TryGet();
    ASSERT_TRUE(cloud->activeSelf());
    EXPECT_NEAR(cloud->Position().y, 20.0, 0.01);
    EXPECT_NEAR(cloud->Position().z, 2.0, 0.05) << "a cloud keeps its own rotation and slides along world z";
}

TEST_F(Scenery, CancellingStopsNewSpawnsButMovingPiecesFinishTheirPass) {
    SwitchOnWalls();
    RunTo(3.5);
    Spawner().CancelaParalla();
    EXPECT_FALSE(Spawner().showPared);
    RunTo(4.5);
    EXPECT_EQ(Active(Pool().pooledObjects), 2) << "no wall after cancelling";
    EXPECT_NEAR(Pool().pooledObjects[1]->Position().x, 5.0 + 2 * 1.5, 0.05) << "still sliding";
    RunTo(3 + kPieceLife + 0.1);
    EXPECT_EQ(Active(Pool().pooledObjects), 0);
}

TEST_F(Scenery, TheFloorPoolGrowsWithEachStartAndStoppingTheTrainBringsItBackAtOnce) {
    start = tw->time().time;
    Spawner().ActivaSuelo();
    Spawner().ActivaSuelo();
    EXPECT_EQ(Pool().pooledSuelo.size(), 4u);
    RunTo(4.5);  // one schedule, not two: floors at 2, 3 and 4 s
    EXPECT_EQ(Active(Pool().pooledSuelo), 3);
    Pool().StopFloor();
    EXPECT_EQ(Active(Pool().pooledSuelo), 0);
    RunTo(5.5);
    EXPECT_EQ(Spawner().floorRepeat.TryGet(), Pool().pooledSuelo[0].TryGet())
        << "the stopped pieces are free";
    EXPECT_NEAR(Pool().pooledSuelo[0]->Position().z, 1.0, 0.05) << "a fresh pass from the spawn point";
}

TEST(SceneryWithoutPool, ASpawnerWithNoPoolWarnsOnceAndSpawnsNothing) {
    testing::CoreWorld tw;
    tw.LoadSceneText(R"({"objects": [{"name": "Start"}, {"name": "Spawner", "components": [
        {"type": "GestorParallax", "fields": {"posInit": "/Start", "posNubes": "/Start", "posFloor": "/Start"}}]}]})");
    tw.Step();
    tw->Find("Spawner")->GetComponent<GestorParallax>()->ActivaParallalx();
    tw->Find("Spawner")->GetComponent<GestorParallax>()->ActivaSuelo();
    tw.StepSeconds(5.f);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "finds no ObjectPool"), 1);
}

}  // namespace
}  // namespace umbravox
