// The touch controls on a HUD canvas: the look drag zone turns the rig, the HUD's crouch button crouches the
// player, and the panel's opacity and visibility switches.

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/TouchActions.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::GreyBox;
using testing::PlayerTestWorld;

class TouchControls : public ::testing::Test {
  protected:
    // The sensitivity is stored before the room loads, so it is in place when the room's
    // components start. The HUD scene follows, and the links are given its root before the next
    // step.
    void SetUp() override {
        tw.prefs().SetFloat("looksensitivity", 6.f);
        room = tw.LoadGreyBox();
        tw.data().LoadScene("TouchHud");
        tw.links().hud = tw->Find("Hud");
        tw.Step();
        panel = tw->Find("Hud")->GetComponent<TouchActions>();
    }
    engine::InputSystem& input() { return *tw->GetSystem<engine::InputSystem>(); }

    PlayerTestWorld tw;
    GreyBox room;
    TouchActions* panel = nullptr;
};

TEST_F(TouchControls, DraggingOnTheLookZoneTurnsTheRig) {
    // Press and moves each get their own step, so the drag reaches the zone as ten frames of 30 px
    // rather than as one jump.
    input().PointerDown(1, {1400.f, 500.f});
    tw.Step();
    for (int i = 0; i < 10; ++i) {
        input().PointerMove(1, {1400.f + 30.f * static_cast<float>(i + 1), 500.f});
        tw.Step();
    }
    EXPECT_TRUE(room.rig->draging);
    // At 60 frames per second one move adds 30 * 6 / 60 = 3 degrees, about 30 over the whole drag;
    // the bound of 20 leaves room for a frame or two lost at the start.
    EXPECT_GT(room.rig->desiredX, 20.f);  // 300 px at 6 degrees per pixel-second
    input().PointerUp(1, {1700.f, 500.f});
    tw.Step();
    EXPECT_FALSE(room.rig->draging);
}

TEST_F(TouchControls, TheHudCrouchButtonCrouchesAndStandsThePlayer) {
    tw.StepSeconds(0.7f);  // the controller takes the button 0.6 s after becoming playable
    ASSERT_EQ(room.controller->sentarse.TryGet(), tw->Find("Hud/Crouch"));
    auto* button = tw->Find("Hud/Crouch")->GetComponent<engine::Button>();
    auto* image = tw->Find("Hud/Crouch")->GetComponent<engine::Image>();
    button->Press();
    tw.Step(2);
    EXPECT_TRUE(room.controller->isSit());
    EXPECT_EQ(image->sprite, "imgsentado");
    button->Press();
    tw.Step();
    EXPECT_FALSE(room.controller->isSit());
    EXPECT_EQ(image->sprite, "imgdepie");
}

TEST_F(TouchControls, TheHudOpacityKeepsEveryWidgetsColour) {
    panel->CambiaHud(0.3f);
    for (const char* widget : {"Hud/Drop/Icon", "Hud/Menu", "Hud/Shoot", "Hud/Shoot/Ammo", "Hud/VideoItem",
                               "Hud/Crouch", "Hud/JoyBase", "Hud/JoyKnob"}) {
        SCOPED_TRACE(widget);
        const engine::Vec4 color = tw->Find(widget)->GetComponent<engine::Graphic>()->color;
        // Red, green and blue are the values the widgets must keep from before the call; the alpha
        // alone is replaced by the 0.3 passed in.
        EXPECT_EQ(color, engine::Vec4(0.2f, 0.4f, 0.6f, 0.3f));
    }
}

TEST_F(TouchControls, UsingControlsShowsAndHidesTheirWidgets) {
    panel->UseControls(false);
    for (const char* widget : {"Hud/Drop", "Hud/Activate", "Hud/Crouch", "Hud/Look", "Hud/Menu",
                               "Hud/VideoItem", "Hud/VideoPuzzle"})
        EXPECT_FALSE(tw->Find(widget)->activeSelf()) << widget;
    // The joystick base is hidden by switching off its Image, so the component is checked here
    // instead of the object's active flag.
    EXPECT_FALSE(tw->Find("Hud/JoyBase")->GetComponent<engine::Image>()->enabled());
    panel->UseControls(true);
    EXPECT_TRUE(tw->Find("Hud/Look")->activeSelf());
    // Despite the name, the argument is the state to give the button: false hides it, and the menu
    // button beside it stays shown.
    panel->DisableVideoBtn(false);
    EXPECT_FALSE(tw->Find("Hud/VideoItem")->activeSelf());
    EXPECT_TRUE(tw->Find("Hud/Menu")->activeSelf());
}

TEST_F(TouchControls, ButtonsForwardToTheManagers) {
    panel->DoGetAction();
    panel->DejarObjeto();
    panel->Levantate();
    panel->DoOpenNotas();
    panel->ActivaVideos();
    panel->ActRewPuzz();
    // The whole list is compared without a clear beforehand, so a call recorded during the set-up
    // would fail the test as well.
    EXPECT_EQ(tw.links().Names(), (std::vector<std::string>{"GetHeldObject", "Depositar", "Levantate",
                                                            "openMenu", "ActivaVntVideo", "ActVideoRew"}));
}

}  // namespace
}  // namespace umbravox
