// The world's reacting props on the frame clock: when a guide line ends and when it stays, the red flicker's
// two halves and its moving average, the outline on gaze, and props that spin or glide.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "props/ChgSize.h"
#include "props/CollectableSpawner.h"
#include "props/MoveFromAtoB.h"
#include "props/OutlineVisible.h"
#include "props/PropMaterial.h"
#include "props/TiltEmissive.h"
#include "tests/support/TestWorld.h"

namespace umbravox {
namespace {

using engine::Json;

class PropsWorld : public ::testing::Test {
  protected:
    // Installs the program's set-up before a scene is loaded, since the scenes name their
    // component types as text.
    PropsWorld() { FrameSetup::Program().Install(tw.world()); }
    // Steps once after loading, so components have started before a test touches them. Tests that
    // measure motion must allow for this first frame.
    void Load(Json objects) {
        tw.LoadSceneText(Json{{"objects", std::move(objects)}}.dump());
        tw.Step();
    }
    engine::Object& Find(const std::string& path) { return *tw->Find(path); }

    engine::testing::TestWorld tw;
};

// --- Guide line ---

struct GuideCase {
    const char* name;
    engine::Vec3 player;  // where the player stands when the line is drawn
    bool wall;            // a wall between him and the target
    bool ends;
};

class GuideRoom : public PropsWorld {
  protected:
    // The floor's top is at y = 0 (centre -0.1, half height 0.1) and it spans 10 m each way. The
    // player starts at z = -5, ten metres from the target at z = 5.
    void LoadRoom(bool wall) {
        Json objects = Json::array();
        objects.push_back(
            {{"name", "Floor"},
             {"position", {0, -0.1, 0}},
             {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {20, 0.2, 20}}}}}}}});
        objects.push_back(
            {{"name", "Target"},
             {"position", {0, 0.5, 5}},
             {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {0.4, 0.4, 0.4}}}}}}}});
        // The wall's near face is at z = 4.35, between the player's later spot at z = 4 and the
        // target's near face at 4.8. It covers y from 0 to 2, so it cuts the sight line at y =
        // 0.5.
        if (wall)
            objects.push_back(
                {{"name", "Wall"},
                 {"position", {0, 1, 4.4}},
                 {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {3, 2, 0.1}}}}}}}});
        objects.push_back({{"name", "Player"}, {"position", {0, 0.5, -5}}});
        objects.push_back(
            {{"name", "Guide"},
             {"components",
              {{{"type", "LineRenderer"}, {"enabled", false}},
               {{"type", "CollectableSpawner"}, {"fields", {{"Player", "/Player"}, {"Path", "/Guide"}}}}}}});
        Load(objects);
    }
    CollectableSpawner& Spawner() { return *Find("Guide").GetComponent<CollectableSpawner>(); }
    engine::LineRenderer& Line() { return *Find("Guide").GetComponent<engine::LineRenderer>(); }
};

class GuideLine : public GuideRoom, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideLine, EndsOnlyWhenThePlayerIsCloseAndSeesTheTarget) {
    const GuideCase& c = GetParam();
    LoadRoom(c.wall);
    Spawner().SpawnNewObject(&Find("Target"));
    EXPECT_TRUE(Line().enabled());
    tw.StepSeconds(1.1f);  // the first drawing, from afar: a path along the floor
    ASSERT_GE(Line().positionCount(), 2);
    EXPECT_NEAR(Line().GetPosition(0).y, 0.25f, 0.1f) << "the line floats over the floor";
    EXPECT_TRUE(Line().enabled());
    Find("Player").SetPosition(c.player);
    // Long enough for DrawPath, which repeats, to run again with the player in his new place.
    tw.StepSeconds(0.6f);
    EXPECT_EQ(!Line().enabled(), c.ends);
    // Ending means two things together: the line is hidden and the repeating DrawPath is
    // cancelled. Both are checked, since a hidden line could still have its path redrawn.
    EXPECT_EQ(!Spawner().IsInvoking("DrawPath"), c.ends);
}

// The player ends 1 m from the target's centre in the first two rows and 2 m in the third, so the
// closeness limit lies between them. The second row differs from the first by the wall alone.
INSTANTIATE_TEST_SUITE_P(Table, GuideLine,
                         ::testing::Values(GuideCase{"NextToItInSight", {0, 0.5f, 4.0f}, false, true},
                                           GuideCase{"NextToItBehindAWall", {0, 0.5f, 4.0f}, true, false},
                                           GuideCase{"InSightButTooFar", {0, 0.5f, 3.0f}, false, false}),
                         [](const ::testing::TestParamInfo<GuideCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(GuideRoom, ATargetWithNoPathKeepsTheLastLineDrawn) {
    LoadRoom(false);
    Spawner().SpawnNewObject(&Find("Target"));
    tw.StepSeconds(1.1f);
    const std::vector<engine::Vec3> drawn = Line().Positions();
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_FALSE(drawn.empty());
    Find("Target").SetPosition({0, 0.5f, 60});  // far off the mesh
    tw.StepSeconds(1.0f);
    EXPECT_EQ(Line().Positions(), drawn);
    EXPECT_TRUE(Line().enabled());
}

// --- Flicker ---

class Flicker : public PropsWorld, public ::testing::WithParamInterface<int> {
  protected:
    // Wall and Part stand for the two renderer groups, which the script treats differently: the
    // glow of a Laberinto renderer is scaled by the lamp, that of a Vagon3 renderer is not.
    void LoadLamp(int smoothing) {
        Load(Json::array({{{"name", "Wall"}, {"components", {{{"type", "Renderer"}}}}},
                          {{"name", "Part"}, {"components", {{{"type", "Renderer"}}}}},
                          {{"name", "Lamp"},
                           {"components",
                            {{{"type", "Light"}},
                             {{"type", "TiltEmissive"},
                              {"fields",
                               {{"light", "/Lamp"},
                                {"smoothing", smoothing},
                                {"Laberinto", {"/Wall"}},
                                {"Vagon3", {"/Part"}}}}}}}}}));
    }
    TiltEmissive& Tilt() { return *Find("Lamp").GetComponent<TiltEmissive>(); }
    float Intensity() { return Find("Lamp").GetComponent<engine::Light>()->intensity; }
    engine::Color Emission(const char* path) {
        return Find(path).GetComponent<engine::Renderer>()->GetColor("_EmissionColor");
    }
};

TEST_F(Flicker, WallsStartWhiteAndNothingGlowsBeforeTheCinematic) {
    LoadLamp(5);
    EXPECT_EQ(Find("Wall").GetComponent<engine::Renderer>()->GetColor("_Color"), engine::Color(1.f));
    EXPECT_EQ(Find("Part").GetComponent<engine::Renderer>()->GetColor("_Color"), engine::Color(1.f));
    tw.StepSeconds(1.f);
    // Checks that the property was not written at all, which is stricter than finding a black
    // glow.
    EXPECT_FALSE(Find("Wall").GetComponent<engine::Renderer>()->HasColor("_EmissionColor"));
}

TEST_P(Flicker, PulsesRedOnAMovingAverageThenGoesDarkEveryTwoSeconds) {
    {
        const int smoothing = GetParam();  // 0 and less: one sample is the whole average
        LoadLamp(smoothing);
        Tilt().Cinematico();
        for (int frame = 0; frame < 4; ++frame) {  // the pulse, before the first switch at 0.1 s
            tw.Step();
            ASSERT_FALSE(Tilt().smoothQueue.empty());
            EXPECT_LE(static_cast<int>(Tilt().smoothQueue.size()), std::max(smoothing, 1));
            float sum = 0.f;
            for (float s : Tilt().smoothQueue)
                sum += s;
            EXPECT_NEAR(Intensity(), sum / static_cast<float>(Tilt().smoothQueue.size()), 1e-5f);
            const float last = Tilt().smoothQueue.back();
            // The newest sample goes unsmoothed into red and alpha. The wall's colour is that
            // times the averaged light intensity: with a last sample of 0.5 and an average of 0.4,
            // the part glows at 0.5 and the wall at 0.2.
            EXPECT_EQ(Emission("Part"), engine::Color(last, 0.f, 0.f, last));
            EXPECT_EQ(Emission("Wall"), Intensity() * engine::Color(last, 0.f, 0.f, last));
        }
        // Now about 1.07 s in, inside the dark half that runs from 0.1 s to 2.1 s.
        tw.StepSeconds(1.f);  // the dark half
        EXPECT_FALSE(Tilt().parpadea);
        EXPECT_EQ(Intensity(), 0.f);
        EXPECT_EQ(Emission("Part"), engine::Color(0.1f, 0.f, 0.f, 0.1f));
        // The wall's factor is 0.1 here and not the intensity, which is 0; its red is 0.1 * 0.1 =
        // 0.01 and so not quite black.
        EXPECT_EQ(Emission("Wall"), 0.1f * engine::Color(0.1f, 0.f, 0.f, 0.1f));
        tw.StepSeconds(1.5f);  // past 2.1 s: pulsing again
        EXPECT_TRUE(Tilt().parpadea);
        EXPECT_GT(Emission("Part").r, 0.f);
    }
}

// With 1 the average is the newest sample itself; 0 must behave the same way instead of averaging
// over an empty queue.
INSTANTIATE_TEST_SUITE_P(Smoothing, Flicker, ::testing::Values(5, 1, 0));

// --- Outline on gaze ---

class Outline : public PropsWorld {
  protected:
    void LoadView() {
        Load(Json::array({{{"name", "View"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
                          {{"name", "Statue"},
                           {"position", {0, 0, 5}},
                           {"components",
                            {{{"type", "Renderer"}},
                             {{"type", "OutlineVisible"},
                              {"fields", {{"myOutline", "Glow"}, {"myCommon", "Stone"}}}}}}}}));
        // Long enough for the gaze check to have run at least once, so the first material read is
        // its answer.
        tw.StepSeconds(1.5f);
    }
    std::string Material() {
        return Find("Statue").GetComponent<engine::Renderer>()->GetTexture(kPropMaterial);
    }
};

TEST_F(Outline, ShowsInTheCentreOffItAtTheSideAndIsLeftAloneFarAway) {
    LoadView();
    EXPECT_EQ(Material(), "Glow");
    // Seen from the camera at the origin this is about 35 degrees off the axis (3.5 / 5 = 0.7).
    Find("Statue").SetPosition({3.5f, 0, 5});  // still on screen, out of the central half
    tw.StepSeconds(0.3f);
    EXPECT_EQ(Material(), "Stone");
    Find("Statue").SetPosition({0, 0, 5});
    tw.StepSeconds(0.3f);
    EXPECT_EQ(Material(), "Glow");
    // About 29.7 m away, since 16 * 16 + 25 * 25 = 881. The angle is close to that of the earlier
    // side position (0.64 against 0.7), so distance is what keeps the glow.
    Find("Statue").SetPosition({16.f, 0, 25});  // out of the centre, but beyond 20 m: no change
    tw.StepSeconds(0.3f);
    EXPECT_EQ(Material(), "Glow");
    EXPECT_TRUE(Find("Statue").GetComponent<OutlineVisible>()->visible);
}

// --- Spinning and gliding props ---

TEST_F(PropsWorld, APivotSpinKeepsThePivotPointWhereItIs) {
    Load(Json::array(
        {{{"name", "Blade"},
          {"position", {2, 1, 0}},
          {"components",
           {{{"type", "RotateAroundPivot"}, {"fields", {{"Pivot", {1, 0, 0}}, {"speedRotador", 90}}}}}}}}));
    // The local point (1, 0, 0) of a blade placed at (2, 1, 0) is (3, 1, 0) in the world. Load has
    // already turned the blade for one frame, which must not have moved this point.
    const engine::Vec3 pivot = Find("Blade").TransformPoint({1, 0, 0});
    tw.StepSeconds(1.f);
    engine::Object& blade = Find("Blade");
    EXPECT_LT(glm::distance(blade.TransformPoint({1, 0, 0}), pivot), 1e-3f);
    EXPECT_NEAR(glm::distance(blade.Position(), pivot), 1.f, 1e-3f);
    // A quarter turn at radius 1 moves the blade's origin by about 1.41 m, so the bound of 1
    // leaves a margin.
    EXPECT_GT(glm::distance(blade.Position(), engine::Vec3(2, 1, 0)), 1.f)
        << "it has turned about 90 degrees";
}

TEST_F(PropsWorld, AFrameSpinTurnsBySoManyDegreesEachFrame) {
    Load(Json::array(
        {{{"name", "Fan"},
          {"components",
           {{{"type", "Rotation"}, {"fields", {{"yForceDirection", 2}, {"speedMultiplier", 1.5}}}}}}}}));
    // Read after Load's own frame, so just the ten frames below count: 2 * 1.5 = 3 degrees each,
    // 30 in all, with no frame time in the sum.
    const float before = Find("Fan").EulerAngles().y;
    tw.Step(10);
    EXPECT_NEAR(Find("Fan").EulerAngles().y - before, 30.f, 1e-2f);
}

// usarTiempo selects which number drives the glide: tiempo as its duration, or velocidad as a
// speed over the 4 m to the end. A speed of 2 therefore also takes 2 s.
struct GlideCase {
    const char* name;
    bool usarTiempo;
    float tiempo;
    float velocidad;
    float arrivesAfter;  // s
};

class Glide : public PropsWorld, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(Glide, ArrivesOnTimeAndStaysThere) {
    const GlideCase& c = GetParam();
    Load(Json::array({{{"name", "End"}, {"position", {0, 0, 4}}},
                      {{"name", "Cart"},
                       {"components",
                        {{{"type", "MoveFromAtoB"},
                          {"fields",
                           {{"TransformDestino", "/End"},
                            {"UsarTiempo", c.usarTiempo},
                            {"Tiempo", c.tiempo},
                            {"Velocidad", c.velocidad}}}}}}}}));
    if (c.arrivesAfter > 0.1f) {
        tw.StepSeconds(c.arrivesAfter / 2);
        // Four frames of travel at 2 m/s are about 0.13 m, so the tolerance absorbs the frame
        // spent in Load.
        EXPECT_NEAR(Find("Cart").Position().z, 2.f, 0.15f) << "half way at half time";
    }
    tw.StepSeconds(c.arrivesAfter / 2 + 0.1f);
    // Exact equality: the cart must be set on the target, not left a rounding error short.
    EXPECT_EQ(Find("Cart").Position(), engine::Vec3(0, 0, 4));
    EXPECT_GT(Find("Cart").GetComponent<MoveFromAtoB>()->t, 1.f) << "done: no more frames of work";
}

INSTANTIATE_TEST_SUITE_P(Table, Glide,
                         ::testing::Values(GlideCase{"ByTime", true, 2.f, 0.f, 2.f},
                                           GlideCase{"BySpeed", false, 0.f, 2.f, 2.f},
                                           GlideCase{"NoTimeArrivesAtOnce", true, 0.f, 0.f, 0.f},
                                           GlideCase{"NoSpeedArrivesAtOnce", false, 0.f, 0.f, 0.f}),
                         [](const ::testing::TestParamInfo<GlideCase>& row) {
                             return std::string(row.param.name);
                         });

// --- Restyled and placed props ---

TEST_F(PropsWorld, AGrowingPickupSwitchesScaleAndGoesBackLyingWhereItStarted) {
    Load(Json::array({{{"name", "Idol"},
                       {"position", {1, 0.5, 2}},
                       {"scale", {0.5, 0.5, 0.5}},
                       {"components", {{{"type", "ChgSize"}, {"fields", {{"pickScale", {2, 2, 2}}}}}}}}}));
    engine::Object& idol = Find("Idol");
    ChgSize& size = *idol.GetComponent<ChgSize>();
    size.PickSize();
    EXPECT_EQ(idol.localScale(), engine::Vec3(2.f));
    // Moved away as if carried: DropSize gives back the scale, and RetornPos gives back the place
    // and lays the idol down. The -90 degrees read back as 270.
    idol.SetPosition({0, 1.6f, 0});
    size.DropSize();
    EXPECT_EQ(idol.localScale(), engine::Vec3(0.5f));
    size.RetornPos();
    EXPECT_EQ(idol.Position(), engine::Vec3(1, 0.5f, 2));
    EXPECT_NEAR(idol.LocalEulerAngles().x, 270.f, 1e-3f) << "lying: -90 degrees about x";
}

TEST_F(PropsWorld, TheKeyLandsOnOneOfItsSpotsAndEachSpotComesUp) {
    // None of the spots is the origin, where the key starts, so a key that was not moved is
    // caught.
    const std::vector<engine::Vec3> spots = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    std::vector<bool> seen(spots.size(), false);
    // The spot is drawn once when the scene starts, so each draw needs its own world. Fixed seeds
    // make the outcome repeatable, and 30 even draws would miss one of three spots with a chance
    // of about 3 * (2/3)^30, roughly 1 in 60000.
    for (int seed = 1; seed <= 30; ++seed) {
        engine::testing::TestWorld world;
        FrameSetup::Program().Install(world.world());
        // Seeded before the scene loads, because the draw happens as its components start.
        world->random().Seed(static_cast<unsigned>(seed));
        world.LoadSceneText(
            Json{{"objects",
                  Json::array({{{"name", "Key"}},
                               {{"name", "A"}, {"position", {1, 0, 0}}},
                               {{"name", "B"}, {"position", {2, 0, 0}}},
                               {{"name", "C"}, {"position", {3, 0, 0}}},
                               {{"name", "Spots"},
                                {"components",
                                 {{{"type", "PosicionRandom"},
                                   {"fields", {{"llave8", "/Key"}, {"posLlave8", {"/A", "/B", "/C"}}}}}}}}})}}
                .dump());
        world.Step();
        const engine::Vec3 at = world->Find("Key")->Position();
        bool onASpot = false;
        for (std::size_t i = 0; i < spots.size(); ++i)
            if (at == spots[i]) seen[i] = onASpot = true;
        EXPECT_TRUE(onASpot) << "seed " << seed;
    }
    for (std::size_t i = 0; i < spots.size(); ++i)
        EXPECT_TRUE(seen[i]) << "spot " << i << " never drawn";
}

TEST_F(PropsWorld, AnAgentsLineFollowsItsPathRaisedByHalfItsHeight) {
    Load(Json::array({{{"name", "Floor"},
                       {"position", {0, -0.1, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {20, 0.2, 20}}}}}}}},
                      {{"name", "Walker"},
                       {"components",
                        {{{"type", "NavMeshAgent"}, {"fields", {{"height", 2.0}}}},
                         {{"type", "LineRenderer"}},
                         {{"type", "AgentPathLine"}}}}}}));
    auto& agent = *Find("Walker").GetComponent<engine::NavMeshAgent>();
    auto& line = *Find("Walker").GetComponent<engine::LineRenderer>();
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    tw.Step();
    ASSERT_GE(line.positionCount(), 2);
    EXPECT_NEAR(line.GetPosition(line.positionCount() - 1).y, 1.f, 0.1f);
    EXPECT_NEAR(line.GetPosition(line.positionCount() - 1).x, 5.f, 0.2f);
    agent.ResetPath();
    tw.Step();
    // Unlike the guide line, which keeps its last drawing when no path is found, this one empties
    // on the next frame once the path is gone.
    EXPECT_EQ(line.positionCount(), 0);
}

}  // namespace
}  // namespace umbravox
