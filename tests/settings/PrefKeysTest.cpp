// The preference table: typed reads and writes through the world's store, and what happens without one.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "settings/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace umbravox {
namespace {

TEST(PrefKeysTest, EveryKeyIsNamedOnce) {
    std::set<std::string_view> seen;
    for (std::string_view key : pref::kAllKeys)
        EXPECT_TRUE(seen.insert(key).second) << key;
}

TEST(PrefKeysTest, KeysKeepTheirTypeThroughTheStore) {
    engine::testing::TestWorld tw;
    auto& store = tw->AddSystem<engine::Preferences>();
    EXPECT_EQ(pref::Get(tw.world(), pref::Dificil), 0);  // missing reads 0
    EXPECT_FALSE(pref::Has(tw.world(), pref::alphra));
    pref::Set(tw.world(), pref::Dificil, 3);
    pref::Set(tw.world(), pref::volume, 0.3f);
    EXPECT_EQ(store.GetInt("Dificil"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.3f);
    EXPECT_FLOAT_EQ(pref::Get(tw.world(), pref::volume), 0.3f);
    EXPECT_TRUE(pref::Has(tw.world(), pref::volume));
    EXPECT_TRUE(pref::Save(tw.world()));
}

TEST(PrefKeysTest, WithoutAStoreReadsAreZeroAndWritesAreDroppedWithAWarning) {
    engine::testing::TestWorld tw;
    pref::Set(tw.world(), pref::showintro, 1);
    EXPECT_EQ(pref::Get(tw.world(), pref::showintro), 0);
    EXPECT_FALSE(pref::Has(tw.world(), pref::showintro));
    EXPECT_FALSE(pref::Save(tw.world()));
    EXPECT_GE(tw.log().Count(engine::LogLevel::Warning, "'showintro'"), 3);
}

}  // namespace
}  // namespace umbravox
