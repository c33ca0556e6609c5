// World item markers: an icon shows once its object has been seen well inside the screen, near and in
// plain sight, through the player camera, and stays on.

#include <gtest/gtest.h>

#include <string>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/CamController.h"
#include "tests/support/TestWorld.h"
#include "ui/AddItemHud.h"
#include "ui/ManagerHud.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// Builds a scene from a case, lets time run and checks whether the marker's icon has been switched
// on. Load writes the eye, camera rig, canvas, watched item, optional wall and ManagerHud as JSON,
// and the manager's list leads to the item, whose itemHud leads to the icon. ItemMarkerTest runs
// the table of single views, while the tests directly on MarkerWorld change something midway: the
// view's direction or the watch list. Module set-up comes first and loading second, since each
// test supplies its own case.
struct MarkerCase {
    const char* what;
    engine::Vec3 item;  // m, where the watched object stands; the eye is at (0, 1, 0) looking along +Z
    bool wall;          // a wall across the view halfway to the item
    bool canLook;       // the camera controller's flag
    float yaw;          // degrees the view is turned to the right
    bool shown;
};

class MarkerWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameSetup()
            .With(EngineModule::Physics)
            .With(EngineModule::Render)
            .With(EngineModule::Ui)
            .With(GameTypes::Player)
            .With(GameTypes::Ui)
            .With(GameTypes::Settings)
            .Install(tw.world());
    }

    // The default nullptr becomes a JSON null, which means no extra object. A group that is passed
    // in goes last in the scene, after the item it refers to and the manager.
    void Load(const MarkerCase& c, Json group = nullptr) {
        Json objects = Json::array();
        objects.push_back({{"name", "Eyes"}, {"position", {0, 1, 0}}});
        objects.push_back(
            {{"name", "Rig"},
             {"position", {0, 1, 0}},
             {"components",
              {{{"type", "CamController"},
                {"fields", {{"eyesPosition", "/Eyes"}, {"player", "/Eyes"}, {"canLook", c.canLook}}}}}},
             {"children",
              {{{"name", "View"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}});
        // The icon starts inactive, so finding it active later means that something revealed it.
        objects.push_back(
            {{"name", "Hud"},
             {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}, {{"type", "MenuHUD"}}}},
             {"children",
              {{{"name", "Icon"},
                {"active", false},
                {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}});
        objects.push_back(
            {{"name", "Item"},
             {"position", {c.item.x, c.item.y, c.item.z}},
             {"components",
              {{{"type", "BoxCollider"}, {"fields", {{"size", {0.5, 0.5, 0.5}}}}},
               {{"type", "itemHud"}, {"fields", {{"Collider", "/Item"}, {"icon", "/Hud/Icon"}}}}}}});
        // The wall stands at half the item's x and z. For an item at (0, 1, 6) its centre is (0,
        // 1, 3) and it spans x from -3 to 3 and y from -1 to 3, so it crosses the straight line
        // from the eye at height 1. It is not rotated, so it suits items more or less straight
        // ahead.
        if (c.wall)
            objects.push_back(
                {{"name", "Wall"},
                 {"position", {c.item.x / 2, 1, c.item.z / 2}},
                 {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {6, 4, 0.2}}}}}}}});
        objects.push_back(
            {{"name", "Markers"},
             {"components", {{{"type", "ManagerHud"}, {"fields", {{"hudIconos", {"/Item"}}}}}}}});
        if (!group.is_null()) objects.push_back(group);
        tw.LoadSceneText(Json{{"objects", objects}}.dump());
        // The yaw is set on the live component, before the first step, so the view is already
        // meant to turn when the watch begins.
        tw->Find("Rig")->GetComponent<CamController>()->desiredX = c.yaw;
    }

    bool IconShown() { return tw->Find("Hud/Icon")->activeSelf(); }

    engine::testing::TestWorld tw;
};

class ItemMarkerTest : public MarkerWorld, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ItemMarkerTest, TheIconShowsOnlyForAnObjectSeenNearAndInPlainSight) {
    const MarkerCase& c = GetParam();
    Load(c);
    // Even a marker in perfect view must still be off after one second, and the verdict is read at
    // 2.5 seconds. Changing the start delay of the watch means checking both times.
    tw.StepSeconds(1.f);
    EXPECT_FALSE(IconShown()) << "nothing is revealed before the watch starts";
    tw.StepSeconds(1.5f);
    EXPECT_EQ(IconShown(), c.shown);
}

// The rejected rows each break one condition. Nine metres passes and twelve does not, so the range
// limit lies between them. The item at (4.8, 1, 5) is about 6.9 m away, within range, but about 44
// degrees to the right; turning the view by 30 leaves about 14 degrees, and it shows.
const MarkerCase kMarkers[] = {
    {"nine metres ahead", {0, 1, 9}, false, true, 0, true},
    {"twelve metres ahead", {0, 1, 12}, false, true, 0, false},
    {"behind a wall", {0, 1, 6}, true, true, 0, false},
    {"at the screen edge", {4.8f, 1, 5}, false, true, 0, false},
    {"at the edge once the view turns to it", {4.8f, 1, 5}, false, true, 30, true},
    {"while the camera may not look", {0, 1, 5}, false, false, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Markers, ItemMarkerTest, ::testing::ValuesIn(kMarkers),
                         [](const ::testing::TestParamInfo<MarkerCase>& param) {
                             // GoogleTest does not allow spaces in these names, so just letters
                             // and digits are kept: "behind a wall" becomes "behindawall". Two
                             // descriptions must still differ after that.
                             std::string name;
                             // The cast is needed because std::isalnum is undefined for negative
                             // values, which a plain char may hold.
                             for (const char* c = param.param.what; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(MarkerWorld, AnIconOnceShownStaysOnWhenTheViewTurnsAway) {
    Load({"ahead", {0, 1, 5}, false, true, 0, true});
    tw.StepSeconds(2.5f);
    ASSERT_TRUE(IconShown());
    // The item stays where it was, straight ahead of the starting view, so a turn of 150 degrees
    // puts it behind the camera.
    tw->Find("Rig")->GetComponent<CamController>()->desiredX = 150.f;
    tw.StepSeconds(1.f);
    EXPECT_TRUE(IconShown());
}

TEST_F(MarkerWorld, ThePuzzleGroupReplacesTheWatchListHalfASecondIn) {
    // Another marker, watched before the level's puzzle group starts, is dropped; the group's own joins.
    Load({"ahead", {0, 1, 5}, false, true, 0, true},
         {{"name", "Puzzle"},
          {"components",
           {{{"type", "AddItemHud"}, {"fields", {{"soyGestorPuzz", true}, {"items", {"/Item"}}}}}}}});
    // Load puts /Item in the manager's list and the group names the same object, so the size of
    // the list is what shows the replacement: one entry from the scene, none after the first step,
    // one again after 0.6 seconds.
    ManagerHud& markers = *ManagerHud::Instance;
    tw.Step();
    EXPECT_TRUE(markers.hudIconos.empty());
    tw.StepSeconds(0.6f);
    ASSERT_EQ(markers.hudIconos.size(), 1u);
    // The icon must still appear for the entry the group added, so the manager has to go on
    // watching after its list was replaced.
    tw.StepSeconds(2.f);
    EXPECT_TRUE(IconShown());
}

}  // namespace
}  // namespace umbravox::testing
