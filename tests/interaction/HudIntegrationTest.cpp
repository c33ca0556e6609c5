// The HUD draws what the interaction manager reports, a frame at a time.

#include "interaction/InteractableDockScript.h"
#include "interaction/InteractablePickupScript.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "player/TouchActions.h"
#include "tests/interaction/InteractionFixture.h"
#include "tests/ui/HudBuilder.h"

namespace umbravox::testing {
namespace {

// Puts a HUD and two touch buttons over the interaction room, so the tests act through the manager
// and read the result from what is drawn.
class HudIntegrationTest : public InteractionFixture {
  public:
    void SetUp() override {
        // The base goes first, because the HUD is built in its world.
        InteractionFixture::SetUp();
        hud = MakeDefaultHud(world());
        touch = hud->object().AddComponent<TouchActions>();
        touch->btnCrouch = &world().CreateObject("Crouch", &hud->object());
        touch->btnMenu = &world().CreateObject("MenuButton", &hud->object());
        Step();
    }
    DefaultHUD* hud = nullptr;
    TouchActions* touch = nullptr;
};

TEST_F(HudIntegrationTest, AFocusedPickupOffersToTakeIt) {
    auto& vase = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    vase.interactionString = "Vase";
    AimAt(vase.object());
    // The second frame lets the HUD draw a focus found in the first.
    Step(2);
    EXPECT_EQ(hud->interactHint->CurrentText(), "TipCogerText");
    EXPECT_EQ(hud->reticle->sprite, "ret_on");
    EXPECT_EQ(hud->interactionLabel->text, "Vase");

    Press("Interact");
    // Looks away from everything after taking the vase, so the drop hint must come from the held
    // object and not from the focus.
    Aim({0.f, 1.5f, 10.f});
    Step(2);
    EXPECT_EQ(hud->dropitemHint->CurrentText(), "TipTirarText");
    EXPECT_EQ(hud->interactHint->CurrentText(), "");
    EXPECT_EQ(hud->reticle->sprite, "ret_off");
}

TEST_F(HudIntegrationTest, DockingHidesTheHudThenOffersTheWayOut) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    chair.unDockHintText = "Stand up";
    manager->DockForced(&chair);
    Step();
    // The reticle and both touch buttons are hidden while the glide runs.
    EXPECT_FALSE(hud->reticle->enabled());
    EXPECT_FALSE(touch->btnCrouch->activeSelf());
    EXPECT_FALSE(touch->btnMenu->activeSelf());
    // At most 300 frames, so a transition that never ends fails the checks instead of hanging.
    for (int i = 0; i < 300 && manager->dockingInProgress; ++i)
        Step();
    // One more frame, so the HUD draws after the manager has reported the end.
    Step();
    EXPECT_TRUE(hud->reticle->enabled());
    EXPECT_EQ(hud->unDockHint->CurrentText(), "Stand up");

    Press("Close");
    for (int i = 0; i < 300 && manager->dockingInProgress; ++i)
        Step();
    // Again a frame for the HUD: the way out disappears and the buttons return.
    Step();
    EXPECT_EQ(hud->unDockHint->CurrentText(), "");
    EXPECT_TRUE(touch->btnCrouch->activeSelf());
    EXPECT_TRUE(touch->btnMenu->activeSelf());
}

TEST_F(HudIntegrationTest, ACutsceneHidesTheHudUntilItEnds) {
    auto& vase = MakePickup("Vase", {0.f, 1.5f, 1.2f});
    AimAt(vase.object());
    // The vase is focused before the cutscene and the aim never changes. The hint must vanish
    // while it runs and come back afterwards without aiming again.
    Step();
    manager->BeginCutscene(false);
    Step(3);
    EXPECT_FALSE(hud->reticle->enabled());
    EXPECT_EQ(hud->interactHint->CurrentText(), "");
    manager->EndCutscene(false);
    Step(2);
    EXPECT_TRUE(hud->reticle->enabled());
    EXPECT_EQ(hud->interactHint->CurrentText(), "TipCogerText");
}

}  // namespace
}  // namespace umbravox::testing
