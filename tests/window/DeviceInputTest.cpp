// Desktop devices reach the game's engine names through the shipped bindings: keys by the map's key names,
// the mouse as the touch pointer on the engine's screen, controller sticks with up read as positive.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"
#include "platform/window/DeviceInput.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class DeviceInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallInput(tw.world());
        devices_ = std::make_unique<DeviceInput>(input());
        // A 960 x 540 window showing the 1920 x 1080 screen of a scripted run.
        devices().SetScreenMapping({960.f, 540.f}, {1920.f, 1080.f});
    }
    DeviceInput& devices() { return *devices_; }
    InputSystem& input() { return *tw->GetSystem<InputSystem>(); }

    void Key(SDL_Keycode key, bool down, bool blocked = false, int repeat = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = static_cast<Uint8>(repeat);
        devices().Handle(e, blocked, false);
    }
    void Mouse(Uint32 type, int x, int y, bool blocked = false, Uint8 button = SDL_BUTTON_LEFT, int dx = 0,
               int dy = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.xrel = dx;
            e.motion.yrel = dy;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        devices().Handle(e, false, blocked);
    }
    void Stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        devices().Handle(e, false, false);
    }

    testing::TestWorld tw{testing::TestWorld::GameDataDir()};

  private:
    std::unique_ptr<DeviceInput> devices_;
};

TEST_F(DeviceInputTest, KeysPressTheButtonsAndAxesTheBindingsName) {
    struct Case {
        SDL_Keycode key;
        const char* button;
    };
    const Case cases[] = {
        {SDLK_e, "Interact"},         {SDLK_g, "Drop"},      {SDLK_q, "Close"},
        {SDLK_i, "Put In Inventory"}, {SDLK_ESCAPE, "Menu"}, {SDLK_LSHIFT, "Run"},
        {SDLK_LCTRL, "Crouch"},       {SDLK_UP, "Vertical"}, {SDLK_F1, "Developer Overlay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Key(c.key, true);
        tw.Step();
        EXPECT_TRUE(input().GetButtonDown(c.button));
        Key(c.key, false);
        tw.Step();
        EXPECT_FALSE(input().GetButton(c.button));
    }
    Key(SDLK_a, true);
    tw.Step();
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), -1.f);
}

TEST_F(DeviceInputTest, AKeyHeldWhenTheOverlayTakesTheKeyboardIsLetGo) {
    Key(SDLK_w, true);
    tw.Step();
    ASSERT_FLOAT_EQ(input().GetAxis("Vertical"), 1.f);
    Key(SDLK_w, true, false, 1);  // the key repeats: nothing new
    Key(SDLK_e, true, /*blocked=*/true);
    tw.Step();
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), 0.f);  // the overlay's text field has the keyboard now
    EXPECT_FALSE(input().GetButton("Interact"));
}

TEST_F(DeviceInputTest, TheLeftButtonIsAFingerOnTheEnginesScreen) {
    Mouse(SDL_MOUSEMOTION, 480, 135);
    Mouse(SDL_MOUSEBUTTONDOWN, 480, 135);
    tw.Step();
    const PointerState* finger = input().Pointer(DeviceInput::kTouchPointer);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->position, Vec2(960.f, 810.f));  // window y runs down, the screen's up
    EXPECT_TRUE(finger->pressed);

    Mouse(SDL_MOUSEMOTION, 500, 135);
    tw.Step();
    EXPECT_EQ(input().Pointer(DeviceInput::kTouchPointer)->delta,
              Vec2(40.f, 0.f));  // a drag on the look zone

    // A release lands even when an overlay window has the mouse, so the finger never stays down.
    Mouse(SDL_MOUSEBUTTONUP, 500, 135, /*blocked=*/true);
    tw.Step();
    EXPECT_TRUE(input().Pointer(DeviceInput::kTouchPointer)->releasedThisFrame);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, /*blocked=*/true);
    tw.Step(2);
    EXPECT_EQ(input().Pointer(DeviceInput::kTouchPointer), nullptr);
}

// Holding the right button looks from anywhere: a finger on the look zone that follows the mouse's motion.
TEST_F(DeviceInputTest, TheRightButtonHoldsALookFingerThatFollowsTheMouse) {
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 500, false, SDL_BUTTON_RIGHT);
    tw.Step();
    const PointerState* look = input().Pointer(DeviceInput::kLookPointer);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->position, Vec2(1440.f, 540.f));  // inside the look zone, not under the mouse
    Mouse(SDL_MOUSEMOTION, 30, 495, false, SDL_BUTTON_RIGHT, 10, -5);
    tw.Step();
    EXPECT_EQ(input().Pointer(DeviceInput::kLookPointer)->delta, Vec2(20.f, 10.f));  // up on the screen
    EXPECT_EQ(input().Pointer(DeviceInput::kTouchPointer), nullptr);
    Mouse(SDL_MOUSEBUTTONUP, 30, 495, true, SDL_BUTTON_RIGHT);
    tw.Step();
    EXPECT_TRUE(input().Pointer(DeviceInput::kLookPointer)->releasedThisFrame);
}

TEST_F(DeviceInputTest, AStickPushedUpWalksForward) {
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // SDL reads up as negative
    Stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    tw.Step();
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), 1.f);
    EXPECT_FLOAT_EQ(input().GetAxis("YoPADX"), 1.f);
    EXPECT_TRUE(devices().UsingGamepad());
    Key(SDLK_d, true);
    EXPECT_FALSE(devices().UsingGamepad());
}

}  // namespace
}  // namespace engine
