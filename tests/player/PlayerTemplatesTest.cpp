// The game's player templates (data/templates/player): the input manager, the player body and the camera
// rig build, wire their references inside themselves, and walk and look together in a plain room.

#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/OrvPlayer.h"
#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/TemplateRef.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/timeline/TimelineModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/ControlPlayer.h"
#include "player/InputManager.h"
#include "player/PlayerLinks.h"
#include "player/PlayerTypes.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

TEST(PlayerTemplates, TheGamesPlayerAndRigWalkAndLookTogether) {
    engine::testing::TestWorld tw(engine::testing::TestWorld::GameDataDir());
    engine::World& w = tw.world();
    engine::InstallInput(w);
    engine::InstallPhysics(w);
    engine::InstallRender(w);
    engine::InstallUi(w);
    engine::InstallAudio(w);
    engine::InstallTween(w);
    engine::InstallAnimation(w);
    engine::InstallTimeline(w);
    engine::InstallNavigation(w);
    RegisterCoreTypes();
    RegisterPlayerTypes();
    w.AddSystem<engine::Preferences>();
    auto& links = static_cast<testing::RecordingLinks&>(
        InstallPlayerLinks(w, std::make_unique<testing::RecordingLinks>(w)));

    tw.ExpectError("OrvCore::instance");  // the player's start placement asks for a core this room lacks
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
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rigObject->Child(i)->GetComponentInChildren<engine::Camera>(), nullptr) << "anchor " << i;
    ASSERT_TRUE(InputManager::instance);

    links.player = player;
    links.eyes = player->FindChild("Eyes");
    tw.StepSeconds(0.3f);
    rig.Inicializa();
    rig.canLook = true;
    controller->playerFrozen = false;
    rig.desiredX = 90.f;
    w.GetSystem<engine::InputSystem>()->SetAxis("Vertical", 1.f);
    tw.StepSeconds(1.f);
    EXPECT_GT(player->Position().x, 3.f);  // walked 4 m/s along where the rig looks
    EXPECT_LT(glm::distance(rigObject->Position(), player->FindChild("Eyes")->Position()), 1e-4f);
    EXPECT_EQ(controller->m_Camera.TryGet(), engine::Camera::Main(w));
}

}  // namespace
}  // namespace umbravox
