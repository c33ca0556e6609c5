// Interaction states: the in-game menu with the time scale, cutscenes, and the look sensitivity.

#include "interaction/InteractablePickupScript.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/InputManager.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

using State = InteractionManagerScript::eInteractionState;

// Moves the interaction manager between free play, the open menu and a cutscene, and checks what
// follows for the time scale, player control, the camera rig and the look sensitivity. Changes
// come from button presses or from direct calls to the manager, and the fixture's menu records the
// calls it receives. The sensitivity has two levels: focus on an object sets the slow one at once,
// and losing the focus eases it back, unless the menu opens and restores it immediately.
TEST_F(InteractionFixture, TheMenuButtonStopsTimeAndTheSecondPressRestoresIt) {
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, State::IN_MENU);
    EXPECT_EQ(world().time().timeScale, 0.f);
    EXPECT_FALSE(controller->movementEnabled);
    EXPECT_TRUE(camRig->jumpscare);
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"activateMenu"}));

    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_EQ(world().time().timeScale, 1.f);
    EXPECT_TRUE(controller->movementEnabled);
    EXPECT_FALSE(camRig->jumpscare);
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"activateMenu", "deactivateMenu"}));
}

TEST_F(InteractionFixture, OnlyTheMenuButtonIsWatchedWhileTheMenuIsOpen) {
    auto& pickup = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    AimAt(pickup.object());
    Step();
    // The vase is already in focus here, so outside the menu the next press would take it.
    manager->openMenu();
    Press("Interact");
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(manager->GetHUDData().lookedAtType, eInteractionType::PICKUP) << "the record is still rebuilt";
}

TEST_F(InteractionFixture, WithoutAMenuOpeningAndClosingDoNothing) {
    // Removed at once, without waiting for a step, so openMenu on the next line already finds no
    // menu.
    world().DestroyImmediate(&menu->object());
    manager->openMenu();
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_EQ(world().time().timeScale, 1.f);
    // The state name runs into the words around it in this message, so the text has to be matched
    // without spaces there.
    EXPECT_TRUE(tw.log().Contains("Sacar menuFREEy ademas null"));
}

TEST_F(InteractionFixture, ACutsceneFreezesThePlayerAndIgnoresEveryButton) {
    manager->BeginCutscene(true);
    EXPECT_EQ(manager->currentInteractionState, State::SUSPENDED);
    EXPECT_TRUE(controller->playerFrozen);
    EXPECT_FALSE(controller->movementEnabled);
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, State::SUSPENDED);
    // Shows that the press was dropped altogether, not delivered to the menu and then undone.
    EXPECT_TRUE(menu->calls.empty());

    manager->EndCutscene(true);
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_FALSE(controller->playerFrozen);
    EXPECT_TRUE(controller->movementEnabled);
}

TEST_F(InteractionFixture, SalidaMenuHandsPlayBackWhateverTheState) {
    manager->openMenu();
    manager->SalidaMenu();
    EXPECT_EQ(manager->currentInteractionState, State::FREE);
    EXPECT_EQ(world().time().timeScale, 1.f);
    EXPECT_FALSE(camRig->jumpscare);
}

TEST_F(InteractionFixture, FocusSlowsTheLookAndAWallEasesItBack) {
    auto& pickup = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    MakeBox("Wall", {-2.f, 1.5f, 1.5f}, {0.5f, 3.f, 0.5f}, kWallsLayer);
    EXPECT_EQ(manager->startingMouseSensitivity, engine::Vec2(4.f));
    EXPECT_EQ(manager->highlightedMouseSensitivity, engine::Vec2(0.2f));

    AimAt(pickup.object());
    Step();
    EXPECT_EQ(input->lookSensitivity, engine::Vec2(0.2f));

    Aim({-2.f, 1.5f, 1.5f});
    Step();
    // One step after the focus is lost the return has begun but is not finished: the value is
    // still below 4.
    EXPECT_TRUE(manager->smoothMouseChange);
    EXPECT_LT(input->lookSensitivity.x, 4.f);
    StepSeconds(3.f);  // 3.8 on each axis, about 5.4 along the diagonal at 2 per second; no overshoot
    // About 5.4 at 2 per second takes 2.7 seconds, so the three seconds above are enough to
    // finish.
    EXPECT_NEAR(input->lookSensitivity.x, 4.f, 1e-4f);

    // A new focus sets the slow look at once, even while the return was still under way.
    AimAt(pickup.object());
    // Easing down at the same rate would also need about 2.7 seconds, so an exact 0.2 after ten
    // steps means the value was set directly.
    Step(10);
    EXPECT_EQ(input->lookSensitivity, engine::Vec2(0.2f));
}

TEST_F(InteractionFixture, OpeningTheMenuRestoresTheLookAtOnce) {
    auto& pickup = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    AimAt(pickup.object());
    Step();
    manager->openMenu();
    // No step runs between opening the menu and this check, so the full value cannot come from
    // easing.
    EXPECT_EQ(input->lookSensitivity, engine::Vec2(4.f));
    EXPECT_FALSE(manager->smoothMouseChange);
}

TEST_F(InteractionFixture, TheMenuSensitivityIsStoredAndRescalesTheSlowLook) {
    manager->changeMouseSensitivityFromMenu(6.f);
    EXPECT_EQ(input->lookSensitivity, engine::Vec2(6.f));
    EXPECT_EQ(world().GetSystem<engine::Preferences>()->GetFloat("looksensitivity"), 6.f);
    EXPECT_EQ(manager->startingMouseSensitivity, engine::Vec2(6.f));
    // The slow look keeps its ratio to the normal one: 0.2 * 6 / 4 = 0.3.
    EXPECT_NEAR(manager->highlightedMouseSensitivity.x, 0.3f, 1e-6f);
}

}  // namespace
}  // namespace umbravox::testing
