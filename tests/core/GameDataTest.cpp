// The game's own cinematics under data/: each loads, and its timeline hands the end back to the level flow.

#include <gtest/gtest.h>

#include <string>

#include "core/CoreTypes.h"
#include "core/GestorVagon.h"
#include "core/LoadLevelScript.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/loading/SceneOperation.h"
#include "platform/timeline/Director.h"
#include "platform/timeline/TimelineAsset.h"
#include "tests/core/CoreFixture.h"
#include "ui/OrvMenuButton.h"

namespace umbravox {
namespace {

// Signals reach the level flow by name, so a misspelt name in the data would not show up when
// compiling; this test looks each one up in the type information instead.
TEST(GameDataTest, EveryCinematicEndsThroughTheLevelFlowsSignalTrack) {
    // No replacement texts are given; the world reads the game's real data directory.
    testing::CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
    const engine::TypeInfo& flow = engine::TypeOf<GestorVagon>();
    for (const char* key : {"core/IntroCinematic", "core/GameOverCinematic", "core/ShortEndingCinematic",
                            "core/LongEndingCinematic", "core/BossEntryCinematic"}) {
        SCOPED_TRACE(key);
        const engine::Object* cinematic = tw.data().LoadTemplate(key);
        ASSERT_NE(cinematic, nullptr);
        const auto* director = cinematic->GetComponent<engine::Director>();
        ASSERT_NE(director, nullptr);
        const engine::TimelineAsset* timeline = director->asset.TryGet();
        ASSERT_NE(timeline, nullptr);
        const engine::TimelineTrack* track = nullptr;
        // The pointer refers into the asset's own track list; if two tracks shared the name, the
        // later one would be used.
        for (const auto& t : timeline->tracks)
            if (t.name == GestorVagon::kSignalTrack) track = &t;
        ASSERT_NE(track, nullptr);
        // Stops here on an empty track, since back() below needs at least one signal.
        ASSERT_FALSE(track->signals.empty());
        EXPECT_EQ(track->signals.back().name, "ComunFinCinematic");
        // The end signal must sit exactly at the timeline's duration, for example at 5 s in a 5 s
        // timeline.
        EXPECT_FLOAT_EQ(track->signals.back().time, timeline->duration);
        for (const auto& signal : track->signals) {
            const engine::OpInfo* op = flow.FindOp(signal.name);
            ASSERT_NE(op, nullptr) << signal.name;
            // The operation must take no argument, as it is called from a plain named signal.
            EXPECT_EQ(op->arg, engine::ArgKind::None) << signal.name;
        }
    }
}

TEST(GameDataTest, TheMainMenuStartsAGameThroughTheLevelLoader) {
    testing::CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
    tw.data().LoadScene("MainMenu");
    tw.Step();
    ASSERT_TRUE(LoadLevelScript::Instance);
    EXPECT_EQ(LoadLevelScript::Instance->SceneGame, "ASalaLoader");
    auto* play = tw->Find("MainMenu/MenuCanvas/ContinueGameButton")->GetComponent<OrvMenuButton>();
    play->ForceHighlight();  // as the pointer entering it does
    play->executeClick();
    // No step runs between the click and these checks, so the click itself must set the busy flag
    // and create the load handle.
    EXPECT_TRUE(LoadLevelScript::Instance->loading);
    ASSERT_NE(LoadLevelScript::Instance->HandleGame, nullptr);
    EXPECT_EQ(LoadLevelScript::Instance->HandleGame->key(), "ASalaLoader");
    EXPECT_TRUE(LoadLevelScript::Instance->object().persistent());  // it will survive the load
}

}  // namespace
}  // namespace umbravox
