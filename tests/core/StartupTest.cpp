// The start-up of a game scene: singleton registration and duplicates, the core's creation order, the
// hand-over to the level flow, the player's placement at the start point.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apps/setup/FrameSetup.h"
#include "core/OrvEventSystem.h"
#include "core/PlayerStart.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/ui/Button.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/TouchActions.h"
#include "settings/PrefKeys.h"
#include "tests/core/SessionFixture.h"
#include "ui/OrvHud.h"

namespace umbravox {
namespace {

using testing::Journal;
using testing::JournalOf;
using testing::SessionTest;

// Runs the session scene on a stepped clock and checks what start-up leaves behind: the registered
// singletons, the objects the core creates, where the player stands and whether it has control.
// Tests that need another scene edit its JSON through SessionSceneText() before loading it; the
// others use the fixture's Start(). Creation is read from journal lines starting with "created",
// whose order matters as much as their content. The singletons are reached through static members,
// so they always point at the world that is running, and each loop that makes its own world has to
// build it anew per pass.
const std::vector<std::string> kCreationOrder = {"created pause menu", "created input manager",
                                                 "created player", "created HUD",
                                                 "created interaction manager"};

// The result is a description of the differences, so an empty string means that the test world
// steps the same frame as the program.
TEST_F(SessionTest, TheCoresWorldRunsTheProgramsFrame) {
    EXPECT_EQ(FrameDifferenceFromProgram(tw.world()), "");
}

TEST(StartupOrderTest, TheManagerRegistersBeforeTheCoreInitializesWhicheverComesFirstInTheScene) {
    for (bool coreFirst : {false, true}) {
        SCOPED_TRACE(coreFirst ? "core first" : "manager first");
        // The journal is not part of the world, so lines from the first pass would otherwise still
        // be there when the second compares the creation order.
        testing::Journal().clear();
        testing::CoreWorld tw{testing::SessionTexts()};
        tw.LoadSceneText(testing::SessionSceneText([&](engine::Json& objects) {
                             // With "manager first" the scene text is used as it stands; only the
                             // other pass moves the core to the front.
                             if (!coreFirst) return;
                             for (auto it = objects.begin(); it != objects.end(); ++it)
                                 if ((*it)["name"] == "Core") {
                                     // Copied before the erase, which removes the element and
                                     // makes the iterator unusable; the break below then leaves
                                     // the loop before that iterator is advanced.
                                     engine::Json core = *it;
                                     objects.erase(it);
                                     objects.insert(objects.begin(), core);
                                     break;
                                 }
                         }),
                         "Session");
        tw.StepSeconds(0.2f);
        // Registration is deferred: nothing is set at 0.2 s, and by 0.3 s both singletons exist
        // and the core has created its objects. Checking both sides of that gap catches a
        // singleton that registers too early as well as one that comes late.
        EXPECT_FALSE(GameGestor::Instance);
        EXPECT_FALSE(OrvCore::instance);
        tw.StepSeconds(0.1f);
        ASSERT_TRUE(GameGestor::Instance);
        ASSERT_TRUE(OrvCore::instance);
        EXPECT_EQ(JournalOf("created"), kCreationOrder);
        EXPECT_EQ(GameGestor::Instance->myHUD.TryGet(), OrvHud::Instance.TryGet());  // references were taken
    }
}

TEST_F(SessionTest, TheCoreBuildsTheSessionAndTheLevelFlowStartsTheFirstAttempt) {
    Start();
    EXPECT_EQ(JournalOf("created"), kCreationOrder);
    ASSERT_TRUE(OrvPlayer::instance);
    ASSERT_TRUE(InteractionManagerScript::Instance);
    ASSERT_TRUE(OrvHud::Instance);
    EXPECT_TRUE(OrvCore::instance->initialized);
    // The camera must hold the very player the core created, so addresses are compared, and its
    // eyes must be that player's own.
    EXPECT_EQ(CamController::instance->player.TryGet(), &Player());
    EXPECT_EQ(CamController::instance->eyesPosition.TryGet(), OrvPlayer::instance->Eyes.TryGet());
    EXPECT_TRUE(InteractionManagerScript::Instance->initialized);
    EXPECT_NE(tw->FindScene("Level1"), nullptr);
    EXPECT_NE(tw->FindScene("Level2"), nullptr);
    EXPECT_TRUE(Flow().lv2Loaded);
    EXPECT_EQ(Manager().capitulo, 0);
    EXPECT_EQ(Manager().partida, 1);  // no intro stored: the first attempt started at once
    EXPECT_EQ(testing::JournalCount("director StartParty"), 1);
}

TEST_F(SessionTest, TheDialogueLineDismissButtonIsWiredByTheReferences) {
    Start();
    Manager().SacaTextoLimpioBajo("Wait here");
    // The press goes through the Button component instead of calling the manager, so the test
    // fails if no handler was attached. Its handler has two effects to check: the panel is hidden
    // and the chapter step moves on to 1.
    Manager().myTouchHud->btnHari->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(Manager().myTouchHud->fondoHari->activeSelf());
    EXPECT_EQ(Manager().stepChapter, 1);
}

TEST_F(SessionTest, WithTestingSetTheCoreRegistersAndStartsNothing) {
    // The flag is written into the first component of the "Core" object, so the core has to stay
    // first in that object's component list.
    Load(testing::SessionSceneText([](engine::Json& objects) {
        for (auto& o : objects)
            if (o["name"] == "Core") o["components"][0]["fields"]["testing"] = true;
    }));
    // Ten times the 0.3 s in which a normal start-up has created everything, so an empty journal
    // means that nothing is coming, not that it is still due.
    tw.StepSeconds(3.f);
    EXPECT_TRUE(OrvCore::instance);
    EXPECT_FALSE(OrvCore::instance->initialized);
    EXPECT_TRUE(JournalOf("created").empty());
    EXPECT_FALSE(OrvHud::Instance);
    EXPECT_FALSE(InteractionManagerScript::Instance);
    EXPECT_EQ(tw->FindScene("Level1"), nullptr);
    EXPECT_EQ(Manager().partida, 0);
}

TEST_F(SessionTest, ASecondSingletonRemovesItselfAndTheFirstStays) {
    struct Case {
        const char* type;
        const char* warning;  // nullptr: removed silently
    };
    // All seven types must remove the duplicate. Only the first five are also compared by address,
    // through the arrays before and after the loop.
    const Case cases[] = {
        {"GameGestor", nullptr},
        {"OrvCore", nullptr},
        {"OrvEventSystem", nullptr},
        {"GestorVagon", ":: Duplicate instance of Gestor Vagon called 'Flow', deleting."},
        {"MenuHUD", " deleting second one (called 'Second')."},
        {"SoundManager", nullptr},
        {"LoadLevelScript", nullptr},
    };
    Start();
    // Kept as untyped pointers so that different classes fit in one array. The entries are
    // compared by index, so both arrays must list the same singletons in the same order.
    const void* first[] = {GameGestor::Instance.TryGet(), OrvCore::instance.TryGet(),
                           OrvEventSystem::instance.TryGet(), GestorVagon::instance.TryGet(),
                           MenuHUD::Instance.TryGet()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Counts every warning so far. A silent removal must leave this total unchanged, while a
        // type with a message is checked by its text alone.
        const int warningsBefore = tw.log().Count(engine::LogLevel::Warning);
        // Each duplicate arrives in a scene of its own, such as "DupOrvCore", while the session
        // keeps running. The object is called "Second" each time, so it must be gone before the
        // next pass for the lookup to mean anything.
        tw.LoadSceneText(std::string(R"({"objects": [{"name": "Second", "components": [{"type": ")") +
                             c.type + R"("}], "children": [{"name": "Part"}]}]})",
                         std::string("Dup") + c.type);
        // Longer than the 0.3 s start-up window, so a duplicate that only acts in its deferred
        // registration has had its turn too.
        tw.StepSeconds(0.5f);
        EXPECT_EQ(tw->Find("Second"), nullptr);
        if (c.warning != nullptr)
            EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, c.warning), 1);
        else
            EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), warningsBefore);
    }
    const void* after[] = {GameGestor::Instance.TryGet(), OrvCore::instance.TryGet(),
                           OrvEventSystem::instance.TryGet(), GestorVagon::instance.TryGet(),
                           MenuHUD::Instance.TryGet()};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(after[i], first[i]) << i;
    EXPECT_EQ(JournalOf("created"), kCreationOrder);  // the second core never initialized
}

TEST_F(SessionTest, APlayerAlreadyInTheSceneIsTheOneTheCoreWiresAndMoves) {
    std::ifstream file(engine::testing::TestWorld::FixturesDir() / "core" / "templates" / "session" /
                       "Player.json");
    const engine::Json player = engine::Json::parse(file);
    // Taking "ThePlayer" out of the core's fields leaves the appended object as the player to be
    // found, so the test cannot pass with one created from that field.
    Load(testing::SessionSceneText([&](engine::Json& objects) {
        for (auto& o : objects)
            if (o["name"] == "Core") o["components"][0]["fields"].erase("ThePlayer");
        objects.push_back(player);
    }));
    // Looked up before any time passes, so this address belongs to the scene's own player and can
    // be compared with what the core wires later.
    engine::Object* scenePlayer = Find("Player");
    ASSERT_NE(scenePlayer, nullptr);
    tw.StepSeconds(2.f);
    // The player comes first here because it is already in the scene; the other four keep their
    // usual order.
    EXPECT_EQ(JournalOf("created"),
              (std::vector<std::string>{"created player", "created pause menu", "created input manager",
                                        "created HUD", "created interaction manager"}));
    EXPECT_EQ(&Player(), scenePlayer);
    EXPECT_EQ(CamController::instance->player.TryGet(), scenePlayer);
    // Moving the start point must carry this same object along, which shows that the core uses it
    // for placement and not just for the camera.
    OrvCore::instance->puntoIni->MoveInit(1);
    EXPECT_NEAR(glm::distance(scenePlayer->Position(), Find("Markers/Vagon2")->Position()), 0.f, 1e-4f);
}

TEST_F(SessionTest, ASecondPlayerIsRemovedSilently) {
    Start();
    engine::Object& first = Player();
    const int warningsBefore = tw.log().Count(engine::LogLevel::Warning);
    engine::Object* second = &tw->Instantiate(*OrvCore::instance->ThePlayer.Prototype());
    // Renamed before the step so that Find() can tell it from the first player, which comes from
    // the same template.
    second->SetName("SecondPlayer");
    tw.Step();
    EXPECT_EQ(tw->Find("SecondPlayer"), nullptr);
    EXPECT_EQ(&Player(), &first);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), warningsBefore);
}

TEST_F(SessionTest, MoveInitPutsTheStartPointOnItsMarkerAndReloadsThePlayerThere) {
    struct Case {
        int vagon;
        const char* marker;  // nullptr: the start point stays where it is
    };
    // The order of the rows matters for the last two. MoveInit(0) leaves the start point on
    // "Markers/Inicial", so 4 and 7, which have no marker, must both keep it there.
    const Case cases[] = {
        {1, "Markers/Vagon2"}, {2, "Markers/BackInit"}, {0, "Markers/Inicial"}, {4, nullptr}, {7, nullptr}};
    Start();
    auto& start = *OrvCore::instance->puntoIni;
    for (const Case& c : cases) {
        SCOPED_TRACE("MoveInit(" + std::to_string(c.vagon) + ")");
        // Read before the call, as it is the expected place when there is no marker. The player
        // must be put there even then, because a reload follows in every case.
        const engine::Vec3 before = start.object().Position();
        start.MoveInit(c.vagon);
        const engine::Vec3 expected = c.marker != nullptr ? Find(c.marker)->Position() : before;
        EXPECT_NEAR(glm::distance(start.object().Position(), expected), 0.f, 1e-4f);
        EXPECT_NEAR(glm::distance(Player().Position(), expected), 0.f, 1e-4f);
        EXPECT_NEAR(
            glm::distance(CamController::instance->object().EulerAngles(), start.object().EulerAngles()), 0.f,
            1e-3f);
        // Control goes off at once, within the call, and comes back later through the deferred
        // reset.
        auto* control = Player().GetComponent<ControlPlayer>();
        EXPECT_FALSE(control->enabled());
        EXPECT_TRUE(control->playerFrozen);
        EXPECT_FALSE(CamController::instance->canLook);
        // The reset falls between 0.1 and 0.2 s after the move: control is still off at the first
        // check and back at the second. The next case therefore starts with control on, so its
        // checks for "off" prove something.
        tw.StepSeconds(0.1f);
        EXPECT_FALSE(control->enabled());
        tw.StepSeconds(0.1f);
        EXPECT_TRUE(control->enabled());
        EXPECT_FALSE(control->playerFrozen);
        EXPECT_TRUE(CamController::instance->canLook);
    }
}

TEST_F(SessionTest, ASecondReloadWithinTheWaitSchedulesASecondReset) {
    Start();
    auto* control = Player().GetComponent<ControlPlayer>();
    OrvCore::instance->Reload();
    tw.StepSeconds(0.1f);
    OrvCore::instance->Reload();
    // Shows only that some reset is pending, not how many; the steps below tell the two apart.
    EXPECT_TRUE(OrvCore::instance->IsInvoking("Reset"));
    tw.StepSeconds(0.07f);  // the first Reset gives control back
    EXPECT_TRUE(control->enabled());
    // Takes control away again at about 0.17 s without scheduling a reset of its own. If control
    // is back by 0.27 s, it can only be the reset from the second Reload(), made at 0.1 s.
    OrvCore::instance->RecolocaSolo();
    EXPECT_FALSE(control->enabled());
    tw.StepSeconds(0.1f);  // the second Reset still comes
    EXPECT_TRUE(control->enabled());
}

TEST_F(SessionTest, RecolocaSoloPutsThePlayerAtTheLevelStartAndLeavesControlOff) {
    Start();
    // Sends the player to another marker first, so that finding it at "Markers/Inicial" later
    // takes a real move.
    OrvCore::instance->puntoIni->MoveInit(1);
    // Lets the reset from MoveInit() run out; if it were still pending, it would turn control back
    // on after RecolocaSolo().
    tw.StepSeconds(0.5f);
    OrvCore::instance->RecolocaSolo();
    // Waits well past the reset delay to show that control stays off, not just that it is off at
    // first.
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(Player().Position(), Find("Markers/Inicial")->Position()), 0.f, 1e-4f);
    EXPECT_FALSE(Player().GetComponent<ControlPlayer>()->enabled());
    EXPECT_FALSE(CamController::instance->canLook);
}

TEST_F(SessionTest, TheNavigationObstacleIsOnOnlyOnTheEasiestDifficulty) {
    for (int dificil : {0, 1}) {
        SCOPED_TRACE("difficulty " + std::to_string(dificil));
        // A world for each difficulty, because the preference has to be in place before the scene
        // loads and the player is created.
        testing::CoreWorld world{testing::SessionTexts()};
        pref::Set(world.world(), pref::Dificil, dificil);
        world.data().LoadScene("Session");
        world.StepSeconds(1.f);
        // Compares 0 with 1 only: the obstacle is on for 0 and off for 1.
        EXPECT_EQ(OrvPlayer::instance->nacObs->enabled(), dificil == 0);
    }
}

}  // namespace
}  // namespace umbravox
