/*
 * Builds the scene the enemy tests share: a floor, the player, the camera rig, a decoy, six
 * waypoints, the AI director, and the girl and two guards from the game's templates. Two helpers
 * write the JSON of one enemy or one waypoint, and Load joins them into a single scene text whose
 * objects refer to each other by absolute path. The recording links go in before the scene is
 * loaded, so calls made while it starts up are recorded too. Controller and Rig look up what the
 * scene created and therefore need Load first.
 */
#include "tests/threats/EnemiesFixture.h"

#include <memory>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "player/CamController.h"
#include "player/PlayerLinks.h"

namespace umbravox::testing {

namespace {

// Two waypoints an enemy: its start point first (`puntoCinema` is the same object); `extra` adds fields of
// its controller.
std::string Enemy(const std::string& name, const char* templ, const char* at, const std::string& extra) {
    // The name also selects the waypoints: "Vice" yields /Points/Vice0 and /Points/Vice1, so an
    // enemy and its points must be renamed together. `extra` is pasted as JSON members without a
    // leading comma; the comma is added only when there is something to follow it.
    return R"({"template": ")" + std::string(templ) + R"(", "name": ")" + name + R"(", "position": )" + at +
           R"(, "set": {"StateController": {"WayPointBase": ["/Points/)" + name + R"(0", "/Points/)" + name +
           R"(1"], "puntoCinema": "/Points/)" + name + R"(0")" + (extra.empty() ? "" : ", " + extra) +
           R"(}, "JumpScare": {"camShake": "/CameraRig"}}})";
}

std::string Point(const std::string& name, const char* at) {
    // Tests count on these 3 s, for the girl's waitInPose and the guards' departures among others.
    return R"({"name": ")" + name + R"(", "position": )" + at +
           R"(, "components": [{"type": "WayPoint", "fields": {"waitTime": 3}}]})";
}

}  // namespace

void EnemiesTest::Load() {
    tw->GetSystem<engine::NavigationSystem>()->SetCacheDirectory({});
    // The installer takes ownership; links_ only points at the object. The cast back is valid
    // because the object handed in is a RecordingLinks.
    links_ = &static_cast<RecordingLinks&>(
        InstallPlayerLinks(tw.world(), std::make_unique<RecordingLinks>(tw.world())));
    std::string captain = Enemy("Captain", "enemies/Guard", "[-3, 0, 0]", "");
    // Aim points match in height: the player's Eyes are at 0.95 + 0.6 = 1.55 and his Pies at 0.95
    // - 0.7 = 0.25, like Head and Cintura on the decoy at y = 0.
    const std::string scene = R"({"objects": [
      {"name": "Floor", "position": [0, -0.1, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [60, 0.2, 60]}}]},
      {"name": "Manager", "components": [{"type": "GameGestor"}, {"type": "GestorPatrulla"}]},
      {"name": "Sound", "components": [{"type": "SoundManager"}]},
      {"template": "player/CameraRig", "name": "CameraRig", "position": [0, 1.6, -8],
       "set": {"CamController": {"player": "/Player", "eyesPosition": "/Player/Eyes"}}},
      {"name": "Player", "layer": "Player", "position": [0, 0.95, -8],
       "components": [{"type": "CharacterController"},
                      {"type": "ControlPlayer", "enabled": false},
                      {"type": "OrvPlayer", "enabled": false, "fields": {"Eyes": "/Player/Eyes", "Pies": "/Player/Pies"}}],
       "children": [{"name": "Eyes", "position": [0, 0.6, 0]}, {"name": "Pies", "position": [0, -0.7, 0]}]},
      {"name": "Decoy", "layer": "PlayerHidden", "position": [5, 0, -5],
       "components": [{"type": "Renderer", "enabled": false}, {"type": "NavMeshAgent", "enabled": false},
                      {"type": "Ravaza", "fields": {"mRenderer": "/Decoy", "posCintura": "/Decoy/Cintura",
                                                    "posHead": "/Decoy/Head", "mAgent": "/Decoy"}}],
       "children": [{"name": "Cintura", "position": [0, 0.25, 0]}, {"name": "Head", "position": [0, 1.55, 0]}]},
      {"name": "Points", "children": [)" +
                              Point("Girl0", "[0, 0, 20]") + "," + Point("Girl1", "[0, 0, 16]") + "," +
                              Point("Captain0", "[-3, 0, 0]") + "," + Point("Captain1", "[-3, 0, 4]") + "," +
                              Point("Vice0", "[3, 0, 0]") + "," + Point("Vice1", "[3, 0, 4]") + R"(]},
      {"name": "AIDirector", "components": [{"type": "GestorIA", "fields": {
         "wayPointList": ["/Points/Girl0", "/Points/Girl1"], "bossController": "/Girl",
         "capiController": "/Captain", "viceController": "/Vice", "falsoPlayer": "/Decoy",
         "mallas": ["/Girl/Body"], "cuello": "/Girl/Neck", "mCtrlPlayer": "/Player"}}]},
      )" + Enemy("Girl", "enemies/Girl", "[10, 0, 10]", "") +
                              "," + captain + "," + Enemy("Vice", "enemies/Guard", "[3, 0, 0]", "") + "]}";
    tw.LoadSceneText(scene, "Enemies");
    // Lets the components finish starting. The clock is no longer at zero afterwards, so tests
    // measure from their own t0.
    tw.StepSeconds(1.f);
}

StateController& EnemiesTest::Controller(const char* name) {
    engine::Object* o = tw->Find(name);
    // The name must belong to an object with a StateController, because the result is dereferenced
    // either way.
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<StateController>();
}

engine::Object& EnemiesTest::Rig() {
    // Reached through the instance and not by path, since a capture hangs the rig under an enemy's
    // bone and so changes its path.
    return CamController::instance->object();
}

}  // namespace umbravox::testing
