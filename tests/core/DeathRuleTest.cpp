// The death rule: what a death does in each attempt, with and without the ad coordinator; the continue offer
// and its two answers; the periodic interstitials on the easiest difficulty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/timeline/Director.h"
#include "platform/ui/Canvas.h"
#include "player/CamController.h"
#include "player/Salud.h"
#include "player/TouchActions.h"
#include "settings/PrefKeys.h"
#include "tests/core/SessionFixture.h"
#include "ui/UIEffects.h"

namespace umbravox {
namespace {

using testing::JournalCount;
using testing::SessionTest;

// The session with the first attempt under way, then attempts started until `attempt` is the current one.
void ReachAttempt(testing::CoreWorld& world, int attempt) {
    world.data().LoadScene("Session");
    world.StepSeconds(2.f);
    // A target of 1 skips the loop, and 3 takes two rounds from the first attempt. The loop relies
    // on each round raising partida within its 1.5 s; if the number stopped rising, it would not
    // end.
    while (GameGestor::Instance->partida < attempt) {
        GestorVagon::instance->ComienzaCasa();
        world.StepSeconds(1.5f);
    }
}

TEST(DeathRuleTableTest, AttemptsOneAndTwoRestartAfterAnInterstitialThreePlainlyFourOnOfferToContinue) {
    struct Case {
        int attempt;
        bool coordinator;   // the ad coordinator is on the manager's object
        bool interstitial;  // the death interstitial is requested
        bool restart;       // a new attempt starts by itself
    };
    const Case cases[] = {
        {1, true, true, true},    {2, true, true, true},    {3, true, false, true},  {4, true, false, false},
        {5, true, false, false},  {1, false, false, true},  {2, false, false, true}, {3, false, false, true},
        {4, false, false, false}, {5, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("attempt " + std::to_string(c.attempt) + (c.coordinator ? "" : ", no ad coordinator"));
        // The journal outlives a single world, so entries from the previous case have to go before
        // the new session starts writing.
        testing::Journal().clear();
        testing::CoreWorld world{testing::SessionTexts()};
        ReachAttempt(world, c.attempt);
        auto& manager = *GameGestor::Instance;
        // The coordinator is taken away only once the wanted attempt is reached, so the lead-up is
        // the same in both halves of the table.
        if (!c.coordinator) manager.misAds = nullptr;
        // Forces the chase clip on first. If the calm music were already playing, finding
        // "Playing" after the death would prove nothing.
        SoundManager::Instance->CambioSeguro(true);
        // Drops what the lead-up wrote, so the exact counts below belong to this death alone.
        testing::Journal().clear();

        manager.MuertoQuitaControl();
        manager.Muerto();
        EXPECT_EQ(JournalCount("director CyborgCiego true"), 1);
        EXPECT_EQ(JournalCount("director ChangeChase false"), 1);
        EXPECT_EQ(world->GetSystem<engine::AudioSystem>()->CurrentClip(), "Playing");
        EXPECT_EQ(JournalCount("coordinator ShowPorDead"), c.interstitial ? 1 : 0);
        // The window's state is settled as soon as Muerto returns, while a restart is given up to
        // a second. For example, a death in attempt 3 leaves the window closed and partida at 4
        // after that second; a death in attempt 4 opens it and partida stays at 4.
        EXPECT_EQ(manager.myMenu->wdContinue->activeSelf(), !c.restart);
        world.StepSeconds(1.f);
        EXPECT_EQ(manager.partida, c.restart ? c.attempt + 1 : c.attempt);
        if (!c.restart) {
            EXPECT_FLOAT_EQ(manager.myMenu->FadeBackBlack->Alpha(), 1.f);  // black, with the window on top
            EXPECT_TRUE(manager.enCinematica);
        }
    }
}

TEST_F(SessionTest, TheFirstStepOfADeathTakesTheControlsAndHidesThePlayerFromRays) {
    Start();
    // Called without Muerto and with no Step after it, so everything checked here has to take
    // effect within the call itself.
    Manager().MuertoQuitaControl();
    EXPECT_EQ(testing::JournalCount("flashlight ApagaFlash"), 1);
    EXPECT_EQ(Player().layer(), OrvPlayer::kLayerDead);
    EXPECT_TRUE(Manager().enCinematica);
    EXPECT_FALSE(CamController::instance->camPickup->enabled());
    EXPECT_FALSE(Manager().myTouchHud->btnShoot->activeSelf());
    for (const char* label : {"Panel/textPatrol", "Panel/textPatroltime", "Panel/textCitizen"})
        EXPECT_FALSE(Active(label)) << label;
    EXPECT_FALSE(Manager().CVControles->GetComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(InteractionManagerScript::Instance->currentInteractionState,
              InteractionManagerScript::eInteractionState::SUSPENDED);
}

TEST_F(SessionTest, TheContinueWindowWaitsForTheRewardThenStartsTheNextAttempt) {
    Start();
    // Sets the attempt number directly instead of playing through three deaths. At 4, a death
    // offers to continue rather than restarting by itself.
    Manager().partida = 4;
    Manager().Muerto();
    tw.StepSeconds(3.f);
    EXPECT_EQ(Manager().partida, 4);  // no restart until the reward arrives
    // The button only asks for the reward video. The attempt number stays at 4 through another 3
    // s, until the test calls ContinuaVida in place of the reward's arrival.
    Panel().Continue();               // the continue button
    EXPECT_EQ(testing::JournalCount("ads PideVideoRew 1"), 1);
    tw.StepSeconds(3.f);
    EXPECT_EQ(Manager().partida, 4);
    Manager().ContinuaVida();  // reward of kind 1
    EXPECT_FALSE(Panel().wdContinue->activeSelf());
    tw.StepSeconds(0.5f);
    EXPECT_EQ(Manager().partida, 5);
    // This brings the time since ContinuaVida to 2.0 s, which leaves the fade 0.6 s to finish
    // after its start at 1.4 s.
    tw.StepSeconds(1.5f);  // the fade out starts 1.4 s after the continue
    EXPECT_FLOAT_EQ(BlackAlpha(), 0.f);
}

TEST_F(SessionTest, DecliningToContinueDuringTheFinalFightHidesTheBossBeforeTheGameOverCinematic) {
    Start();
    Manager().EnableFinalFight();
    // The boss has to be visible beforehand, or finding it hidden after the decline would show
    // nothing.
    ASSERT_TRUE(Active("Boss"));
    Manager().partida = 4;
    Manager().Muerto();
    Panel().Cancela();  // the decline button
    // The boss is gone before any Step runs, whereas the GameOverCine object is looked for only
    // after one. That gap is what puts the hiding ahead of the cinematic.
    EXPECT_FALSE(Active("Boss"));
    EXPECT_FALSE(Panel().wdContinue->activeSelf());
    EXPECT_EQ(Flow().numcinematic, GestorVagon::kGameOver);
    tw.Step();
    EXPECT_NE(Find("GameOverCine"), nullptr);
}

TEST_F(SessionTest, ResumingAfterTheEscapeCinematicGivesControlBackOneSecondLater) {
    Start();
    Manager().PrevioCutscene();
    // Set by hand so that the later check can tell that resuming clears it.
    Player().GetComponent<Salud>()->muriendo = true;
    Manager().SigueVideo();
    // The checks at 0.9 s and 1.1 s bracket the one second delay, with room for frame rounding on
    // either side.
    tw.StepSeconds(0.9f);
    EXPECT_TRUE(Manager().enCinematica);
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Manager().enCinematica);
    EXPECT_FALSE(Player().GetComponent<Salud>()->muriendo);
    EXPECT_TRUE(CamController::instance->camPickup->enabled());
    EXPECT_TRUE(Active("Panel/textPatrol"));
}

TEST(InterstitialScheduleTest, OnTheEasiestDifficultyAnInterstitialComesEvery180SecondsOutsideCinematics) {
    struct Case {
        const char* name;
        int dificil;
        bool adService;
        double cinematicFrom, cinematicTo;  // s; enCinematica held true in between
        double finalFightAt;                // s; < 0: never
        int requestsBy400;
    };
    // Requests fall due at 180 s and 360 s, so a full run to 400 s has two. The cinematic from 170
    // to 190 s covers the first, which is skipped and not made up at 190 s, leaving only the one
    // at 360 s. A final fight at 100 s comes before any request and gives 0; one at 200 s comes
    // after the first and gives 1.
    const Case cases[] = {
        {"difficulty 0: at 180 s and 360 s", 0, true, -1, -1, -1, 2},
        {"difficulty 1: none", 1, true, -1, -1, -1, 0},
        {"no ad service: no schedule", 0, false, -1, -1, -1, 0},
        {"a cinematic at 180 s skips that request", 0, true, 170, 190, -1, 1},
        {"a final fight begun during the wait gets no interstitial and ends the schedule", 0, true, -1, -1,
         100, 0},
        {"a final fight after the first request ends the schedule", 0, true, -1, -1, 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Journal().clear();
        testing::CoreWorld world{testing::SessionTexts()};
        // Quarter-second frames keep a 400 s run to about 1600 steps.
        world.frameTime = 0.25f;
        // Stored before the scene is loaded, so the difficulty is already in place when the
        // scene's objects start.
        pref::Set(world.world(), pref::Dificil, c.dificil);
        world.LoadSceneText(testing::SessionSceneText([&](engine::Json& objects) {
                                if (c.adService) return;
                                for (auto it = objects.begin(); it != objects.end(); ++it)
                                    if ((*it)["name"] == "Ads") {
                                        // The search has to stop right after the erase, because
                                        // the loop must not advance an iterator to an erased
                                        // element.
                                        objects.erase(it);
                                        break;
                                    }
                            }),
                            "Session");
        std::vector<double> requests;
        while (world->time().time < 400.0) {
            const double t = world->time().time;
            // Written again before each Step in the window, so the flag is true at the start of
            // every such frame even if game code clears it in between. Once the window has passed,
            // it is held false in the same way.
            if (c.cinematicFrom >= 0 && t >= c.cinematicFrom && t < c.cinematicTo)
                GameGestor::Instance->enCinematica = true;
            if (c.cinematicFrom >= 0 && t >= c.cinematicTo) GameGestor::Instance->enCinematica = false;
            if (c.finalFightAt >= 0 && t >= c.finalFightAt) GestorIA::Instance->finalFight = true;
            // The journal count carries no time, so a rise across one Step is what dates a request
            // to that frame. Two requests in the same frame would be recorded as one.
            const int before = JournalCount("ads PideVideoInter 1");
            world.Step();
            if (JournalCount("ads PideVideoInter 1") > before) requests.push_back(world->time().time);
        }
        EXPECT_EQ(static_cast<int>(requests.size()), c.requestsBy400);
        if (!requests.empty()) {
            // The tolerance of 0.3 s is a little more than one 0.25 s frame. In the cinematic case
            // the first request seen is the one at 360 s.
            EXPECT_NEAR(requests[0], c.cinematicFrom >= 0 ? 360.0 : 180.0, 0.3);
        }
    }
}

}  // namespace
}  // namespace umbravox
