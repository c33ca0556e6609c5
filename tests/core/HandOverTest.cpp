// The game manager's control hand-over around cinematics, the pause hooks and the end-of-game widgets.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "player/CamController.h"
#include "settings/PrefKeys.h"
#include "tests/core/SessionFixture.h"
#include "ui/UIEffects.h"

namespace umbravox {
namespace {

using State = InteractionManagerScript::eInteractionState;

// Short readers for the state a hand-over touches: fog, control overlay, interaction and time
// scale. They read the fixture's own world, so they suit tests that begin with Start().
class HandOverTest : public testing::SessionTest {
  protected:
    [[nodiscard]] bool Fog() { return tw->GetSystem<engine::RenderSettings>()->fog; }
    [[nodiscard]] bool Overlay() { return Manager().CVControles->GetComponent<engine::Canvas>()->enabled(); }
    [[nodiscard]] State Interaction() { return InteractionManagerScript::Instance->currentInteractionState; }
    [[nodiscard]] float TimeScale() { return tw->time().timeScale; }
};

TEST_F(HandOverTest, ACinematicTakesControlsTextsAndFogAndItsEndGivesThemBack) {
    // Both wishes are tried because the end must restore the stored choice: with false, fog that
    // came back on would be as wrong as fog that stayed off with true.
    for (bool wantsFog : {true, false}) {
        SCOPED_TRACE(wantsFog ? "fog wanted" : "no fog wanted");
        testing::Journal().clear();
        // A fresh world per pass; the Instance pointers below refer to the session loaded here,
        // not to the fixture's world.
        testing::CoreWorld world{testing::SessionTexts()};
        world.data().LoadScene("Session");
        world.StepSeconds(2.f);
        auto& g = *GameGestor::Instance;
        auto* fog = world->GetSystem<engine::RenderSettings>();
        g.ActivoNiebla(wantsFog);
        auto& patrol = *world->Find("Manager")->GetComponent<GestorPatrulla>();
        // Set to true beforehand so that the false expected after PrevioCutscene proves that the
        // call stopped the countdown.
        patrol.canCountdown = true;

        g.PrevioCutscene();
        EXPECT_TRUE(g.enCinematica);
        EXPECT_FALSE(patrol.canCountdown);
        EXPECT_FALSE(fog->fog);
        EXPECT_FALSE(CamController::instance->camPickup->enabled());
        EXPECT_FALSE(g.CVControles->GetComponent<engine::Canvas>()->enabled());
        EXPECT_EQ(InteractionManagerScript::Instance->currentInteractionState, State::SUSPENDED);
        EXPECT_FALSE(g.textPatrol->activeSelf());

        // Time scale and soloFollow are put in the wrong state on purpose; EndCutScene has to
        // bring back 1 and false, not merely leave them alone.
        world->SetTimeScale(0.f);
        CamController::instance->soloFollow = true;
        g.EndCutScene();
        EXPECT_FALSE(g.enCinematica);
        EXPECT_EQ(fog->fog, wantsFog);
        EXPECT_TRUE(CamController::instance->enabled());
        EXPECT_TRUE(CamController::instance->camPickup->enabled());
        EXPECT_FALSE(CamController::instance->soloFollow);
        EXPECT_TRUE(g.CVControles->GetComponent<engine::Canvas>()->enabled());
        EXPECT_EQ(InteractionManagerScript::Instance->currentInteractionState, State::FREE);
        EXPECT_FLOAT_EQ(world->time().timeScale, 1.f);
    }
}

TEST_F(HandOverTest, LookAndMoveSwitchesTheOverlayAndTheInteractionTogether) {
    Start();
    Manager().LookAndMove(false);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Interaction(), State::SUSPENDED);
    // PrevioPickup(true) undoes what LookAndMove(false) switched off, so the two share the same
    // overlay and interaction state.
    Manager().PrevioPickup(true);
    EXPECT_TRUE(Overlay());
    EXPECT_EQ(Interaction(), State::FREE);
    Manager().CVControles = nullptr;  // a scene without the overlay: the switch does nothing
    Manager().CVControlMenu(false);
}

TEST_F(HandOverTest, PauseHooksSetTheTimeScaleAndTheirWindows) {
    struct Case {
        const char* name;
        std::function<void(GameGestor&)> act;
        float timeScale;
        bool hintWindow;
    };
    // The cases run in this order in one world and build on each other: the window opened by the
    // third must be closed by the fourth, and the resume case needs the pause before it.
    const Case cases[] = {
        {"pause", [](GameGestor& g) { g.PauseGame(); }, 0.f, false},
        {"resume", [](GameGestor& g) { g.ResumeGame(); }, 1.f, false},
        {"the rewarded-hint window opens paused", [](GameGestor& g) { g.ActivaVntVideo(); }, 0.f, true},
        {"and closes running", [](GameGestor& g) { g.QuitaVntViddo(); }, 1.f, false},
        {"a lore note pauses", [](GameGestor& g) { g.NotasCogida(); }, 0.f, false},
        {"a cinematic's end runs", [](GameGestor& g) { g.EndCutScene(); }, 1.f, false},
    };
    Start();
    auto* list = Find("Panel/cvPistas/list")->GetComponent<engine::ScrollRect>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the list away from its top-left corner, so that (0, 1) after opening the window
        // shows the hook reset the scroll position.
        list->SetNormalizedPosition({0.5f, 0.2f});
        c.act(Manager());
        EXPECT_FLOAT_EQ(TimeScale(), c.timeScale);
        EXPECT_EQ(Find("Panel/cvPistas")->GetComponent<engine::Canvas>()->enabled(), c.hintWindow);
        if (c.hintWindow) {
            EXPECT_FLOAT_EQ(list->normalizedPosition().x, 0.f);
            EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1.f);
        }
    }
    // One case picked up a note, so the count is 1. Its window is still open here because ending a
    // cinematic does not close it; MenuBotonesRemove does.
    EXPECT_EQ(Manager().notas, 1);
    EXPECT_TRUE(Panel().LoreWin->activeSelf());
    EXPECT_EQ(widget::Text(Panel().loretxt), "A note");
    EXPECT_EQ(widget::Text(Panel().Titleloretxt), "Note");
    Manager().MenuBotonesRemove();
    EXPECT_FALSE(Panel().LoreWin->activeSelf());
}

TEST_F(HandOverTest, APauseHoldsTheAttemptsStartUpSteps) {
    Start();
    Flow().ComienzaCasa();
    Manager().PauseGame();
    // The start-up steps run on scaled time: ten seconds at time scale 0 bring them no closer, and
    // the count stays at the first attempt.
    tw.StepSeconds(10.f);
    EXPECT_EQ(Manager().partida, 1);
    Manager().ResumeGame();
    // The attempt is counted 0.4 s after ComienzaCasa, so 0.45 s of running time is just enough.
    tw.StepSeconds(0.45f);
    EXPECT_EQ(Manager().partida, 2);
}

TEST_F(HandOverTest, TheFogChoiceIsStoredAndApplied) {
    Start();
    // On comes before off so that both directions of the change are seen in the stored value, the
    // render setting and the manager's own flag.
    for (bool on : {true, false}) {
        Manager().ActivoNiebla(on);
        EXPECT_EQ(Pref("Niebla"), on ? 1 : 0);
        EXPECT_EQ(Fog(), on);
        EXPECT_EQ(Manager().quiereNiebla, on);
    }
}

TEST_F(HandOverTest, TheGameOverWindowStaysOnBlack) {
    Start(3.f);  // past the attempt's own fade out
    Manager().GameOver();
    EXPECT_TRUE(Panel().wdEndPart1->activeSelf());
    EXPECT_EQ(widget::Text(Panel().msgFinal), "No lives left");
    // The menu canvas is raised to 20 for the game-over window, and QuitaVideos puts it back to 10
    // below.
    EXPECT_EQ(Manager().CVMenu->GetComponent<engine::Canvas>()->sortingOrder, 20);
    EXPECT_EQ(Interaction(), State::SUSPENDED);
    tw.StepSeconds(2.f);
    // Full black after two seconds shows that no fade out follows and clears the screen behind the
    // window.
    EXPECT_FLOAT_EQ(BlackAlpha(), 1.f);
    Manager().ActGameOver();
    EXPECT_TRUE(Panel().botonAMenu->activeSelf());
    EXPECT_TRUE(Panel().botonRate->activeSelf());
    Manager().QuitaVideos();
    EXPECT_EQ(Manager().CVMenu->GetComponent<engine::Canvas>()->sortingOrder, 10);
    EXPECT_TRUE(Panel().btnVideo->activeSelf());
}

TEST_F(HandOverTest, TheHidingCameraFrameFollowsTheHidingPlace) {
    Start();
    // Switched on and off again, so the frame is shown to follow the argument rather than toggle.
    Manager().UsandoCamara(true);
    EXPECT_TRUE(Panel().HudCamara->activeSelf());
    Manager().UsandoCamara(false);
    EXPECT_FALSE(Panel().HudCamara->activeSelf());
}

}  // namespace
}  // namespace umbravox
