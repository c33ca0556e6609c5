// The pause menu of the game scene: what it applies from the store at its start, its sensitivity slider,
// and that one menu serves the whole run.

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/CamController.h"
#include "tests/apps/GameSession.h"
#include "ui/OrvGameMenu.h"

namespace umbravox::app::testing {
namespace {

constexpr const char* kGameScene = "ASalaLoader";
constexpr double kUp = 2.5;  // s: the session's managers and the menu are up

// Reads the opacity of one touch control, the menu button, which the tests below take as the sign
// of whether a transparency was applied.
float MenuButtonAlpha(GameSession& game) {
    return game.Find("HUD/Touch/Menu")->GetComponent<engine::Image>()->color.a;
}

// Starts without a setup callback, so the test itself stores neither setting. The two are treated
// differently: the sensitivity is written back as 5, while the transparency stays unstored.
TEST(PauseMenuTest, AFirstRunSensitivityBecomesFiveAndUnstoredTransparencyLeavesTheControlsAlone) {
    GameSession game(kGameScene);
    game.Seconds(kUp);
    engine::Preferences& store = game.session().preferences();
    EXPECT_FLOAT_EQ(store.GetFloat("looksensitivity"), 5.f);
    EXPECT_FLOAT_EQ(game.Find("PauseMenu/Panel/LookSensitivity")->GetComponent<engine::Slider>()->value(),
                    5.f);
    // The slider rests at 0.5 while the button's alpha stays 1, so the slider's resting place must
    // not be applied as if it were a stored choice.
    EXPECT_FLOAT_EQ(game.Find("PauseMenu/Panel/Transparency")->GetComponent<engine::Slider>()->value(), 0.5f);
    EXPECT_FLOAT_EQ(MenuButtonAlpha(game), 1.f) << "the template's opacity";
    EXPECT_FALSE(store.HasKey("alphra"));
}

TEST(PauseMenuTest, StoredSettingsAreAppliedAtTheStart) {
    // The values go in through the setup callback because the menu reads the store at its start;
    // set after that, they would not test the start.
    GameSession game(kGameScene, [](Session& session) {
        // Being below the first-run value of 5 as well, a kept 0.7 shows that it was neither
        // raised nor replaced.
        session.preferences().SetFloat("looksensitivity", 0.7f);  // above the menu's floor of 0.5
        // Differs from both the unstored slider position of 0.5 and the template's alpha of 1, so
        // neither can pass for it.
        session.preferences().SetFloat("alphra", 0.2f);
    });
    game.Seconds(kUp);
    EXPECT_FLOAT_EQ(game.session().preferences().GetFloat("looksensitivity"), 0.7f);
    EXPECT_FLOAT_EQ(MenuButtonAlpha(game), 0.2f);
    EXPECT_FLOAT_EQ(game.Find("PauseMenu/Panel/Transparency")->GetComponent<engine::Slider>()->value(), 0.2f);
}

TEST(PauseMenuTest, TheSensitivitySliderTurnsTheViewFasterAndIsKept) {
    GameSession game(kGameScene);
    game.Seconds(kUp);
    // The panel has to be opened first, since the slider is then worked by a tap on the screen and
    // not by setting its value.
    game.TapAt(game.Find("HUD/Touch/Menu")->GetComponent<engine::RectTransform>()->ScreenCenter());
    game.Seconds(0.1);
    ASSERT_TRUE(game.Find("PauseMenu/Panel")->activeSelf());
    const engine::Rect slider =
        game.Find("PauseMenu/Panel/LookSensitivity")->GetComponent<engine::RectTransform>()->ScreenRect();
    // One unit inside the right edge keeps the tap on the slider; the tolerance of 0.05 below
    // takes up the small shortfall from 20.
    game.TapAt({slider.Max().x - 1.f, slider.Center().y});  // the far end: 20
    game.Seconds(0.1);
    EXPECT_NEAR(CamController::instance->sensivityValue, 20.f, 0.05f);
    EXPECT_NEAR(game.session().preferences().GetFloat("looksensitivity"), 20.f, 0.05f);
}

TEST(PauseMenuTest, ALaterMenuGivesWayToTheOneAlreadyServing) {
    GameSession game(kGameScene);
    game.Seconds(kUp);
    OrvMenu* first = OrvMenu::Instance.TryGet();
    ASSERT_NE(first, nullptr);
    // Puts a second copy of the menu into the running world, then gives it 0.1 s to notice the
    // first.
    game.world().Instantiate(*game.world().data().LoadTemplate("level/PauseMenu"));
    game.Seconds(0.1);
    EXPECT_EQ(OrvMenu::Instance.TryGet(), first);
    // The count catches a second menu that lives on without having taken over the instance.
    EXPECT_EQ(game.world().FindAll<OrvMenu>(true).size(), 1u);
}

}  // namespace
}  // namespace umbravox::app::testing
