// The session flow on the shipped data, as a player takes it: the game starts on its start-up scene, the
// main menu's Play starts the game scene, and every way back to the menu leads to a menu whose Play works
// again. Each step is a tap at the widget's place on screen.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/LoadLevelScript.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ControlPlayer.h"
#include "tests/apps/GameSession.h"

namespace umbravox::app::testing {
namespace {

void TapWidget(GameSession& game, const char* path) {
    SCOPED_TRACE(path);
    engine::Object* widget = game.Find(path);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy()) << "shown";
    const auto* rect = widget->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    game.TapAt(rect->ScreenCenter());
}

// How many times the calm music started since line `from` of the transcript.
int CalmMusicSince(GameSession& game, std::size_t from) {
    int count = 0;
    const auto& lines = game.session().transcript().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].kind == "music" && lines[i].details == "Playing") ++count;
    return count;
}

// From the menu: Continue, then the first day begins, with its music.
void PlayFromTheMenu(GameSession& game) {
    ASSERT_NE(game.world().FindScene("MainMenu"), nullptr) << "the menu is up";
    const std::size_t before = game.session().transcript().Lines().size();
    TapWidget(game, "MainMenu/MenuCanvas/ContinueGameButton");
    game.Seconds(3);
    ASSERT_NE(game.world().FindScene(SoundManager::kGameScene), nullptr) << "the game scene is up";
    EXPECT_EQ(game.world().FindScene("MainMenu"), nullptr);
    ASSERT_TRUE(GameGestor::Instance);
    EXPECT_EQ(GameGestor::Instance->partida, 1);
    EXPECT_FALSE(game.Find("Player")->GetComponent<ControlPlayer>()->playerFrozen);
    EXPECT_EQ(CalmMusicSince(game, before), 1) << "the game scene's sound reset plays the calm music";
}

struct WayBack {
    const char* what;
    std::function<void(GameSession&)> leave;  // from play to the menu
};

const WayBack kWaysBack[] = {
    {"the pause menu",
     [](GameSession& game) {
         TapWidget(game, "HUD/Touch/Menu");
         game.Seconds(0.2);
         TapWidget(game, "PauseMenu/Panel/ToMenu");
     }},
    {"the game-over window",
     [](GameSession& game) {
         GameGestor::Instance->GameOver();
         GameGestor::Instance->ActGameOver();
         game.Seconds(0.5);
         TapWidget(game, "Panel/botonAMenu");
     }},
    {"declining to continue",
     [](GameSession& game) {
         GameGestor::Instance->NoQuiereVideo();
         game.Seconds(10);
     }},
    {"the short ending",
     [](GameSession& game) {
         GestorVagon::instance->GoodEnding();
         game.Seconds(17);
         EXPECT_FALSE(game.Find("EndMenu/cvGameOVer/textEnd")->GetComponent<engine::Text>()->text.empty());
         TapWidget(game, "EndMenu/cvGameOVer/ToMenu");
     }},
    {"the long ending",
     [](GameSession& game) {
         GestorVagon::instance->FinLordDead();
         game.Seconds(32);
         TapWidget(game, "EndMenu/cvGameOVer/ToMenu");
     }},
};

class SessionFlowTest : public ::testing::TestWithParam<WayBack> {};

TEST_P(SessionFlowTest, MenuGameMenuGame) {
    // The intro and the tutorial have been seen: the first day starts at once.
    GameSession game("", [](Session& session) {
        session.preferences().SetInt("showintro", 0);
        session.preferences().SetInt("showtuto", 0);
    });
    EXPECT_EQ(game.world().data().Project().BuildIndex("Loading"), 0);
    game.Seconds(1);
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu(game));

    GetParam().leave(game);
    game.Seconds(2);
    EXPECT_EQ(game.world().FindScene(SoundManager::kGameScene), nullptr) << "back in the menu";
    ASSERT_TRUE(LoadLevelScript::Instance) << "the level loader survived";
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu(game));
}

INSTANTIATE_TEST_SUITE_P(WaysBack, SessionFlowTest, ::testing::ValuesIn(kWaysBack),
                         [](const ::testing::TestParamInfo<WayBack>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
}  // namespace umbravox::app::testing
