// The state machine's data assets: bad values are refused naming the file and the field, and every asset
// the game ships loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/DataError.h"
#include "platform/core/Json.h"
#include "platform/core/TypeInfo.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// Adds nothing to the fixture; it gives these tests their own suite name. No arena is loaded, as
// only the fixture world's data store is needed.
class AiAssets : public EnemyTest {};

TEST_F(AiAssets, ABadAssetIsRefusedNamingItsFileAndField) {
    struct Case {
        const char* path;
        const char* type;
        const char* pointer;
    };
    // Each pointer is a path inside the file: /fields/transitions/0/decision is the decision of
    // the first transition.
    for (const Case& c : {Case{"ai/BadStats", "EnemyStats", "/fields/walkSpeed"},
                          Case{"ai/BadState", "State", "/fields/transitions/0/decision"},
                          Case{"ai/BadLook", "LookDecision", "/fields/layerPlayer"}}) {
        SCOPED_TRACE(c.path);
        try {
            (void)tw.data().LoadAsset(c.path, *engine::Registry::Instance().Find(c.type));
            // Reached only when the load did not throw; without it an accepted bad file would
            // pass.
            ADD_FAILURE() << "loaded";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), std::string("assets/") + c.path + ".json");
            EXPECT_EQ(e.Pointer(), c.pointer);
        }
    }
}

// Uses the game's own data folder instead of the fixtures.
TEST(GameAiAssets, EveryShippedAssetLoads) {
    CoreWorld game{{}, engine::testing::TestWorld::GameDataDir()};
    const std::filesystem::path folder = engine::testing::TestWorld::GameDataDir() / "assets" / "ai";
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Asset paths carry neither the assets folder nor the extension: assets/ai/X.json becomes
        // ai/X.
        const std::string path = "ai/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        std::ifstream in(entry.path());
        const engine::Json json = engine::Json::parse(in);
        const engine::TypeInfo* type = engine::Registry::Instance().Find(json.at("type").get<std::string>());
        // Stops the test here, because type is dereferenced next.
        ASSERT_NE(type, nullptr);
        EXPECT_NO_THROW((void)game.data().LoadAsset(path, *type));
        ++loaded;
    }
    // Keeps an empty folder from counting as a pass.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace umbravox::testing
