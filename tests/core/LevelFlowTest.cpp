// The level flow: level content, the intro shown, skipped or not shown, attempts and their day banner, the
// train's areas, the story cinematics and their ends, and the scene loader's busy flag.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio/SoundManager.h"
#include "core/GestorCabinas.h"
#include "core/LoadLevelScript.h"
#include "core/PlayerStart.h"
#include "core/Widgets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/loading/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/CamController.h"
#include "services/AdsGestion.h"
#include "settings/PrefKeys.h"
#include "tests/core/SessionFixture.h"
#include "ui/UIEffects.h"

namespace umbravox {
namespace {

using testing::JournalCount;
using testing::SessionTest;

// Shared steps for the level-flow tests: StartWith edits the scene and the stored choice before
// loading, PressSkip drives the real skip button, and the small readers report banner, music and
// cinematic. Tests with a table of cases build their own world per case instead.
class LevelFlowTest : public SessionTest {
  protected:
    // The session with "showintro" stored as given (or absent) and `resetVideo` set as given.
    void StartWith(std::optional<int> showintro, bool resetVideo = false, float seconds = 2.f) {
        // Stored before the load so the flow finds it at start-up. With nullopt nothing is
        // written, which is a different case from a stored 0.
        if (showintro) pref::Set(tw.world(), pref::showintro, *showintro);
        // Changes the scene's JSON before it is loaded; the flow component has to be the first on
        // the "Flow" object for this to reach it.
        Load(testing::SessionSceneText([&](engine::Json& objects) {
            for (auto& o : objects)
                if (o["name"] == "Flow") o["components"][0]["fields"]["resetVideo"] = resetVideo;
        }));
        tw.StepSeconds(seconds);
    }
    // Finds the cinematic's director by object name, or null when the object does not exist. It
    // does not check that the timeline is running.
    [[nodiscard]] engine::Director* Playing(const char* cinematic) {
        engine::Object* o = Find(cinematic);
        return o != nullptr ? o->GetComponent<engine::Director>() : nullptr;
    }
    // The timeline shows the skip button (ActivaSkip), the player presses it.
    void PressSkip() {
        Flow().ActivaSkip();
        Panel().botonSkip->GetComponent<engine::Button>()->Press();
    }
    [[nodiscard]] std::string Banner() { return widget::Text(Panel().dias); }
    [[nodiscard]] std::string Music() { return tw->GetSystem<engine::AudioSystem>()->CurrentClip(); }
};

TEST_F(LevelFlowTest, TheIntroPlaysOnlyWhenTheStoredChoiceOrTheSceneAsksForIt) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool resetVideo;
        bool intro;
    };
    // A stored 1 or the scene's resetVideo brings the intro, and resetVideo wins over a stored 0.
    // With nothing stored there is no intro either.
    const Case cases[] = {
        {"nothing stored: the first attempt starts once the content is in", std::nullopt, false, false},
        {"stored 0: no intro", 0, false, false},
        {"stored 1: the intro plays", 1, false, true},
        {"the scene forces the intro over a stored 0", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Journal().clear();
        testing::CoreWorld world{testing::SessionTexts()};
        if (c.stored) pref::Set(world.world(), pref::showintro, *c.stored);
        world.LoadSceneText(testing::SessionSceneText([&](engine::Json& objects) {
                                for (auto& o : objects)
                                    if (o["name"] == "Flow")
                                        o["components"][0]["fields"]["resetVideo"] = c.resetVideo;
                            }),
                            "Session");
        // Long enough for the first attempt to be counted when there is no intro, and short enough
        // for the intro to be still playing when there is one.
        world.StepSeconds(1.5f);
        engine::Object* intro = world->Find("Intro");
        ASSERT_EQ(intro != nullptr, c.intro);
        // The intro holds back the first attempt, so the count stays 0 while it plays.
        EXPECT_EQ(GameGestor::Instance->partida, c.intro ? 0 : 1);
        EXPECT_EQ(GameGestor::Instance->enCinematica, c.intro);
        EXPECT_EQ(GestorVagon::instance->mBrain->enabled(), c.intro);
        // Compared as a yes or no, so repeated notifications to the director do not matter.
        EXPECT_EQ(JournalCount("director EnCinematico true") > 0, c.intro);
        if (c.intro) {
            EXPECT_TRUE(intro->GetComponent<engine::Director>()->IsPlaying());
            // The flow keeps a reference to the created cinematic, and it must be the very object
            // found in the world.
            EXPECT_EQ(GestorVagon::instance->tmpTML.TryGet(), intro);
        }
    }
}

TEST_F(LevelFlowTest, TheCabinsReachTheAdCoordinatorFromEitherPartOfTheContent) {
    struct Case {
        const char* name;
        const char* scene1;
        const char* scene2;
    };
    // The fixture's Level1 holds the cabins, Level2 does not.
    const Case cases[] = {{"cabins in the first part", "Level1", "Level2"},
                          {"cabins in the second part", "Level2", "Level1"}};
    // Swapping the two names changes which part the flow loads first; both are loaded in either
    // case, so the cabins must be found wherever they are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Journal().clear();
        testing::CoreWorld world{testing::SessionTexts()};
        world.LoadSceneText(testing::SessionSceneText([&](engine::Json& objects) {
                                for (auto& o : objects)
                                    if (o["name"] == "Flow") {
                                        o["components"][0]["fields"]["Scene1"] = c.scene1;
                                        o["components"][0]["fields"]["Scene2"] = c.scene2;
                                    }
                            }),
                            "Session");
        world.StepSeconds(2.f);
        // Level2 has no cabins, so finding the cabins would not show that it had loaded; this
        // check does.
        ASSERT_NE(world->FindScene("Level2"), nullptr);
        const GestorCabinas* cabins = GestorVagon::instance->_gestorCabinas.TryGet();
        ASSERT_NE(cabins, nullptr);
        EXPECT_EQ(cabins->object().name(), "Cabins");
        // The coordinator must hold the same object the flow found, not just some non-null one.
        EXPECT_EQ(GameGestor::Instance->misAds->_gesCabinas.TryGet(), cabins);
    }
}

TEST_F(LevelFlowTest, SkippingTheIntroGoesBlackAtOnceAndStartsTheFirstAttemptOneSecondLater) {
    StartWith(1, false, 1.5f);
    ASSERT_NE(Playing("Intro"), nullptr);
    PressSkip();
    // Checked before any step: the skip blackens the screen, hides its button, clears the stored
    // choice and starts the patrol within the call itself.
    EXPECT_FLOAT_EQ(BlackAlpha(), 1.f);
    EXPECT_FALSE(Panel().botonSkip->activeSelf());
    EXPECT_EQ(Pref("showintro"), 0);
    EXPECT_EQ(Flow().introshow, 0);
    EXPECT_EQ(testing::JournalCount("patrol MyStart"), 1);
    // The cinematic is gone after the next step, so the lookup has to wait one.
    tw.Step();
    EXPECT_EQ(Find("Intro"), nullptr);
    tw.StepSeconds(0.9f);
    // At about 0.9 s after the skip ComienzaCasa is not yet due, so no attempt may have been
    // counted.
    EXPECT_EQ(Manager().partida, 0);
    tw.StepSeconds(0.6f);  // 1 s to ComienzaCasa, 0.4 s to the attempt's count
    EXPECT_EQ(Manager().partida, 1);
    EXPECT_FALSE(Manager().enCinematica);
}

TEST_F(LevelFlowTest, TheIntroThatPlaysToItsEndIsNotShownAgain) {
    StartWith(1, false, 1.5f);
    ASSERT_NE(Playing("Intro"), nullptr);
    // Nobody presses skip here; the end signal alone must remove the intro and store 0.
    tw.StepSeconds(6.f);  // the timeline's end signal
    EXPECT_EQ(Find("Intro"), nullptr);
    EXPECT_EQ(Pref("showintro"), 0);
    // As after a skip, the attempt is counted about 1.4 s after the intro ends, so 1.5 s covers
    // it.
    tw.StepSeconds(1.5f);
    EXPECT_EQ(Manager().partida, 1);
}

TEST_F(LevelFlowTest, AnIntroSkippedWhileItIsStillBeingCreatedNeverPlays) {
    pref::Set(tw.world(), pref::showintro, 1);
    Load();
    // Steps frame by frame rather than by seconds, to stop in the very frame the content appears,
    // before the intro object exists.
    while (tw->FindScene("Level1") == nullptr)
        tw.Step();
    // The content came in this frame: the intro's creation is under way.
    ASSERT_EQ(Find("Intro"), nullptr);
    // There is no cinematic to stop yet, so the skip also has to cover the creation still under
    // way; otherwise the intro would turn up later, over the running attempt.
    PressSkip();
    tw.StepSeconds(2.f);
    EXPECT_EQ(Find("Intro"), nullptr);
    // The flow's reference must stay empty too, or a later stop would act on a cinematic that was
    // dropped.
    EXPECT_FALSE(Flow().tmpTML);
    EXPECT_EQ(Manager().partida, 1);
    EXPECT_FALSE(Manager().enCinematica);
}

TEST_F(LevelFlowTest, EachAttemptShowsTheDayWithTheRemainingDistanceForFiveSeconds) {
    // The distance goes 100, 50, 1 and then stays at 1, so attempts beyond the third repeat the
    // last text.
    const char* days[] = {"Day of the journey: 100 km to go", "Day of the journey: 50 km to go",
                          "Day of the journey: 1 km to go", "Day of the journey: 1 km to go"};
    StartWith(std::nullopt, false, 0.5f);  // content loaded, first attempt under way
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt + 1));
        // The first attempt was started by the flow itself after loading; calling ComienzaCasa for
        // it as well would start it twice.
        if (attempt > 0) Flow().ComienzaCasa();
        tw.StepSeconds(0.45f);
        EXPECT_EQ(Manager().partida, attempt + 1);
        EXPECT_EQ(Banner(), days[attempt]);
        EXPECT_EQ(Player().layer(), OrvPlayer::kLayerVisible);
        // For later attempts this is 4.95 s after ComienzaCasa. The banner appears at about 0.4 s
        // and lasts five seconds, so it is still up here and gone at 5.55 s.
        tw.StepSeconds(4.5f);
        EXPECT_EQ(Banner(), days[attempt]);
        tw.StepSeconds(0.6f);
        EXPECT_EQ(Banner(), "");
    }
    // One StartParty per attempt, the first included.
    EXPECT_EQ(JournalCount("director StartParty"), 4);
}

TEST_F(LevelFlowTest, AnAttemptGivesBackTheViewAndClearsTheCaptureOneSecondLater) {
    StartWith(std::nullopt);
    // Capture, hiding and a narrowed view are set by hand, as a lost attempt could leave them, so
    // that each must be undone by the new attempt.
    GestorIA::Instance->playerCaught = true;
    OrvPlayer::instance->HidePlayer(true);
    CamController::instance->mCamera->fieldOfView = 30.f;
    Flow().ComienzaCasa();
    // The field of view is back at once, without a step; the player's layer and the capture flag
    // are checked later because they may take time.
    EXPECT_FLOAT_EQ(CamController::instance->mCamera->fieldOfView, 60.f);
    EXPECT_FALSE(CamController::instance->canLook);  // the reload holds the view for 0.15 s
    tw.StepSeconds(0.2f);
    EXPECT_TRUE(CamController::instance->canLook);
    tw.StepSeconds(1.f);
    // At 1.2 s the capture still stands, and at 1.5 s it is cleared: one second is counted from
    // the attempt's count at about 0.4 s, which gives 1.4 s.
    EXPECT_TRUE(GestorIA::Instance->playerCaught);
    tw.StepSeconds(0.3f);
    EXPECT_FALSE(GestorIA::Instance->playerCaught);
    EXPECT_EQ(Player().layer(), OrvPlayer::kLayerVisible);
    // The eyes are an object of their own with their own layer, so the player's layer alone would
    // not show that hiding was fully undone.
    EXPECT_EQ(OrvPlayer::instance->Eyes->layer(), OrvPlayer::kLayerVisible);
}

TEST_F(LevelFlowTest, MovingToTheEngineWagonAndBackFadesAndReloadsThePlayerAtTheMarker) {
    struct Case {
        const char* name;
        void (GestorVagon::*move)();
        const char* marker;
        int blindings;  // CyborgCiego(true) calls
    };
    // Going back to the cab blinds the boss's director once, while going to the engine wagon does
    // not. The moves run in this order in one session.
    const Case cases[] = {{"to the engine wagon", &GestorVagon::MovetoEngine, "Markers/Vagon2", 0},
                          {"back to the cab", &GestorVagon::MoveBackToCab, "Markers/BackInit", 1}};
    StartWith(std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per move, so the blinding count covers this move and not the one before.
        testing::Journal().clear();
        SoundManager::Instance->CambioSeguro(true);
        (Flow().*c.move)();
        EXPECT_EQ(Music(), "Playing");
        EXPECT_EQ(JournalCount("director CyborgCiego true"), c.blindings);
        // The player is at the marker as soon as the call returns, before the fade has covered the
        // screen.
        EXPECT_NEAR(glm::distance(Player().Position(), Find(c.marker)->Position()), 0.f, 1e-4f);
        tw.StepSeconds(0.9f);
        EXPECT_FLOAT_EQ(BlackAlpha(), 1.f);  // faded in
        // 1.6 s after the move: the fade out that began at 1 s has finished.
        tw.StepSeconds(0.7f);
        EXPECT_FLOAT_EQ(BlackAlpha(), 0.f);  // faded out from 1 s on
    }
    EXPECT_EQ(Flow().escenaCargando, 2);
}

TEST_F(LevelFlowTest, TheGameOverCinematicLeadsBackToTheMainMenu) {
    StartWith(std::nullopt);
    Manager().NoQuiereVideo();
    // The cinematic is created during the next step, so it cannot be looked up straight after the
    // call.
    tw.Step();
    ASSERT_NE(Playing("GameOverCine"), nullptr);
    EXPECT_EQ(JournalCount("director HideBoss true"), 1);
    EXPECT_TRUE(Manager().enCinematica);
    tw.StepSeconds(6.f);  // the end signal
    tw.StepSeconds(0.1f);
    // A single load replaces what was there, so the session goes together with the Level1 content
    // that was added to it.
    EXPECT_NE(tw->FindScene("MainMenu"), nullptr);
    EXPECT_EQ(tw->FindScene("Session"), nullptr);
    EXPECT_EQ(tw->FindScene("Level1"), nullptr);
    ASSERT_TRUE(LoadLevelScript::Instance);  // the loader survives scene changes
    EXPECT_FALSE(LoadLevelScript::Instance->loading);
    // The manager went with its scene, and its Instance must read as empty rather than point to a
    // destroyed object.
    EXPECT_FALSE(GameGestor::Instance);
}

TEST_F(LevelFlowTest, TheLoaderIgnoresRequestsWhileALoadRuns) {
    StartWith(std::nullopt);
    auto& loader = *LoadLevelScript::Instance;
    auto* scenes = tw->GetSystem<engine::SceneLoader>();
    loader.LoadMenuFromGame();
    EXPECT_TRUE(loader.loading);
    EXPECT_TRUE(loader.loadCircle->activeSelf());
    // Three different requests while the first is pending; each must be dropped, which leaves one
    // load in the queue instead of four.
    loader.LoadMenuFromGame();
    loader.LoadGamePlay();
    loader.Reload();
    EXPECT_EQ(scenes->Pending(), 1);
    tw.Step(2);  // a single load unloads in one frame and adds in the next
    // Busy flag and loading circle clear together once the load is done.
    EXPECT_FALSE(loader.loading);
    EXPECT_FALSE(loader.loadCircle->activeSelf());
    EXPECT_NE(tw->FindScene("MainMenu"), nullptr);
}

TEST_F(LevelFlowTest, AFailedLoadFreesTheLoaderForTheNextRequest) {
    StartWith(std::nullopt);
    auto& loader = *LoadLevelScript::Instance;
    // The name has no scene file, so the load fails; the log line expected below shows that the
    // failure really came from this name.
    loader.SceneMenu = "Missing";
    loader.LoadMenuFromGame();
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "scenes/Missing.json"));
    // If a failure left the busy flag set, the loader would ignore the next request and the player
    // would be stuck.
    EXPECT_FALSE(loader.loading);
    EXPECT_FALSE(loader.loadCircle->activeSelf());
    // A failed load must leave the running session in place.
    EXPECT_NE(tw->FindScene("Session"), nullptr);
    loader.SceneMenu = "MainMenu";
    loader.LoadMenuFromGame();
    tw.Step(2);
    EXPECT_NE(tw->FindScene("MainMenu"), nullptr);
}

TEST_F(LevelFlowTest, StoppingACinematicThatIsNotThereDoesNothing) {
    StartWith(std::nullopt);
    for (int cinematic : {GestorVagon::kShortEnding, GestorVagon::kLongEnding}) {
        Flow().numcinematic = cinematic;  // as a scene event may leave it, with nothing created
        // Pressed twice per ending with no cinematic to stop, so the second press also finds the
        // state left by the first.
        Flow().PressedSkip();
        Flow().PressedSkip();
    }
    // Removals take effect during a step, so an object destroyed by mistake would still be found
    // without it.
    tw.Step();
    EXPECT_NE(Find("Flow"), nullptr);
    EXPECT_NE(Find("Manager"), nullptr);
    // The end window opens all the same: a missing cinematic does not hold up what follows it.
    EXPECT_TRUE(Active("EndMenu/cvGameOVer"));
}

TEST_F(LevelFlowTest, TheSecondKeyPlaysTheEndingTheCitizensEarned) {
    struct Case {
        const char* name;
        bool saved;
        const char* cinematic;
    };
    const Case cases[] = {{"citizens not saved: the short ending, then the end window", false, "ShortEnding"},
                          {"citizens saved: the boss enters, then the final fight", true, "BossEntry"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Journal().clear();
        testing::CoreWorld world{testing::SessionTexts()};
        world.data().LoadScene("Session");
        world.StepSeconds(2.f);
        auto& flow = *GestorVagon::instance;
        // This flag alone chooses the branch GoodEnding takes; the rest of the set-up is the same
        // for both cases.
        flow.CitizenSaved = c.saved;
        flow.GoodEnding();
        // Read before any step: the music changes in the call itself, to "Chase" for the short
        // ending and to silence for the boss's entry.
        EXPECT_EQ(world->GetSystem<engine::AudioSystem>()->CurrentClip(), c.saved ? "" : "Chase");
        world.Step();
        engine::Object* cine = world->Find(c.cinematic);
        ASSERT_NE(cine, nullptr);
        EXPECT_TRUE(cine->GetComponent<engine::Director>()->IsPlaying());
        // A second step lets the cinematic's start take effect before the door and the journal are
        // checked.
        world.Step();
        // The cab door goes when the boss enters and stays for the short ending; hiding the boss
        // is the reverse.
        EXPECT_EQ(world->Find("CabDoor") == nullptr, c.saved);
        EXPECT_EQ(JournalCount("director HideBoss true"), c.saved ? 0 : 1);
        // Taken before the end signal, because the final fight begins with an attempt of its own
        // and the check at the end compares against this number.
        const int attempts = GameGestor::Instance->partida;
        world.StepSeconds(6.1f);  // the end signal
        EXPECT_EQ(world->Find(c.cinematic), nullptr);
        // The canvas is on in both cases, so it is the window inside it that tells the endings
        // apart.
        EXPECT_TRUE(world->Find("EndMenu")->GetComponent<engine::Canvas>()->enabled());
        EXPECT_EQ(world->Find("EndMenu/cvGameOVer")->activeSelf(), !c.saved);
        EXPECT_EQ(GestorIA::Instance->finalFight, c.saved);
        EXPECT_EQ(world->Find("Boss")->activeSelf(), c.saved);
        world.StepSeconds(1.5f);
        // With the citizens saved the count rises by one for the final fight; after the short
        // ending no attempt may start.
        EXPECT_EQ(GameGestor::Instance->partida, attempts + (c.saved ? 1 : 0));
    }
}

TEST_F(LevelFlowTest, TheBossDeathPlaysTheLongEndingAndTheThanksWindow) {
    StartWith(std::nullopt);
    Flow().FinLordDead();
    // Time for the long ending to be created and for its first effects, the hint text and the
    // missing door, to show.
    tw.StepSeconds(0.1f);
    ASSERT_NE(Playing("LongEnding"), nullptr);
    EXPECT_EQ(widget::Text(Panel().pistas), "It is over");
    EXPECT_EQ(Find("CabDoor"), nullptr);
    // Runs past the end signal, which opens the same end window as the short ending but with the
    // thanks text.
    tw.StepSeconds(6.1f);
    EXPECT_TRUE(Active("EndMenu/cvGameOVer"));
    EXPECT_EQ(widget::Text(Flow().textEnd),
              "Thanks for playing... press to return to menu... please rate to keep updating the game ");
    tw.StepSeconds(0.6f);
    // The fade to black after the end signal is complete by now, about 0.7 s at most after the
    // window was checked.
    EXPECT_FLOAT_EQ(BlackAlpha(), 1.f);
}

}  // namespace
}  // namespace umbravox
