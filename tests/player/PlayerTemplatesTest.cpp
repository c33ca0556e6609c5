// The game's player templates (data/templates/player): the input manager, the player body and the camera
// rig build, wire their references inside themselves, and walk and look together in a plain room.

#include <gtest/gtest.h>

#include "core/OrvPlayer.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/TemplateRef.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/ControlPlayer.h"
#include "player/InputManager.h"
#include "player/PlayerLinks.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

// Builds on the game's own data directory, whereas PlayerTestWorld is tied to its fixtures, so
// preferences, frame and links are installed by hand in the same order as its constructor does.
TEST(PlayerTemplates, TheGamesPlayerAndRigWalkAndLookTogether) {
    engine::testing::TestWorld tw(engine::testing::TestWorld::GameDataDir());
    engine::World& w = tw.world();
    w.AddSystem<engine::Preferences>();
    testing::PlayerTestWorld::Frame().With(EngineModule::Navigation).With(GameTypes::Core).Install(w);
    auto& links = static_cast<testing::RecordingLinks&>(
        InstallPlayerLinks(w, std::make_unique<testing::RecordingLinks>(w)));

    // Announced before the player is instantiated, since its start-up logs this error.
    tw.ExpectError("OrvCore::instance");  // the player's start placement asks for a core this room lacks
    // The box is 1 m thick and centred at y = -0.5, so its top lies at y = 0. It reaches 10 m each
    // way, more than the walk below needs.
    tw.LoadSceneText(R"({"objects": [{"name": "Floor", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]}]})");
    engine::DataStore& data = tw.data();
    w.Instantiate(engine::TemplateRef("player/InputManager", data.LoadTemplate("player/InputManager")));
    engine::Object* player =
        w.Instantiate(engine::TemplateRef("player/Player", data.LoadTemplate("player/Player")),
                      {0.f, 0.95f, 0.f}, engine::Quat(1.f, 0.f, 0.f, 0.f));
    engine::Object* rigObject =
        w.Instantiate(engine::TemplateRef("player/CameraRig", data.LoadTemplate("player/CameraRig")));
    ASSERT_NE(player, nullptr);
    ASSERT_NE(rigObject, nullptr);

    auto* controller = player->GetComponent<ControlPlayer>();
    auto* orv = player->GetComponent<OrvPlayer>();
    CamController& rig = *CamController::instance;
    EXPECT_EQ(&rig.object(), rigObject);
    EXPECT_EQ(controller->misOjos.TryGet(), player->FindChild("Eyes"));
    EXPECT_EQ(orv->Eyes.TryGet(), player->FindChild("Eyes"));
    EXPECT_EQ(rigObject->GetComponent<CameraShake>()->eyesTranform.TryGet(), rigObject->FindChild("View"));
    // The rig's first five children serve as anchors and must carry no camera, themselves or below
    // them.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rigObject->Child(i)->GetComponentInChildren<engine::Camera>(), nullptr) << "anchor " << i;
    ASSERT_TRUE(InputManager::instance);

    // The links must point at the player and its eyes before time runs and before Inicializa,
    // because PlayerObject() and PlayerEyes() dereference them.
    links.player = player;
    links.eyes = player->FindChild("Eyes");
    tw.StepSeconds(0.3f);
    rig.Inicializa();
    rig.canLook = true;
    controller->playerFrozen = false;
    // A yaw of 90 degrees turns forward from +z to +x, so pushing the vertical axis should
    // increase x. One second at 4 m/s gives about 4 m; the limit of 3 leaves room for getting up
    // to speed.
    rig.desiredX = 90.f;
    w.GetSystem<engine::InputSystem>()->SetAxis("Vertical", 1.f);
    tw.StepSeconds(1.f);
    EXPECT_GT(player->Position().x, 3.f);  // walked 4 m/s along where the rig looks
    // The rig has to follow the eyes while the body moves, here to within a tenth of a millimetre.
    EXPECT_LT(glm::distance(rigObject->Position(), player->FindChild("Eyes")->Position()), 1e-4f);
    EXPECT_EQ(controller->m_Camera.TryGet(), engine::Camera::Main(w));
    EXPECT_EQ(FrameDifferenceFromProgram(w), "");
}

// Checks the reduced module set that PlayerTestWorld installs; the test above makes the same
// comparison with Navigation and the core types added.
TEST(PlayerTestWorldTest, RunsTheProgramsFrameWithoutTheModulesThePlayerNeedsNot) {
    testing::PlayerTestWorld tw;
    EXPECT_EQ(FrameDifferenceFromProgram(tw.world()), "");
}

}  // namespace
}  // namespace umbravox
