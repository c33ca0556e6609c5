// The preference table: typed reads and writes through the world's store, and what happens without one.

#include <gtest/gtest.h>

#include <functional>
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
    // insert returns false in second for a name already in the set, so a duplicate fails and is
    // printed.
    for (std::string_view key : pref::kAllKeys)
        EXPECT_TRUE(seen.insert(key).second) << key;
}

TEST(PrefKeysTest, KeysKeepTheirTypeThroughTheStore) {
    engine::testing::TestWorld tw;
    auto& store = tw->AddSystem<engine::Preferences>();
    // The store exists but is empty: a missing int key reads as 0, while Has still tells missing
    // apart from a stored 0.
    EXPECT_EQ(pref::Get(tw.world(), pref::Dificil), 0);  // missing reads 0
    EXPECT_FALSE(pref::Has(tw.world(), pref::alphra));
    pref::Set(tw.world(), pref::Dificil, 3);
    pref::Set(tw.world(), pref::volume, 0.3f);
    // These reads go round the keys and use the raw names, which shows that each value was stored
    // under its key's name and with its key's type.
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
    // Set, Get and Has are each given the key, which makes three lines naming it. Save gets no
    // key, and further warnings are allowed.
    EXPECT_GE(tw.log().Count(engine::LogLevel::Warning, "'showintro'"), 3);
}

// What a stored entry reads as through its key: the wrong type is the default, out of range is clamped,
// both with a warning naming the key; in range is as stored, silently.
struct ReadCase {
    const char* what;
    // Writes straight to the store, past the keys, because pref::Set clamps and could not leave an
    // entry of the wrong type or out of range.
    std::function<void(engine::Preferences&)> store;
    // Int keys are widened to float so that both kinds share one table; the small whole numbers
    // used here are exact as floats.
    std::function<float(const engine::World&)> read;
    float expected;
    const char* warning;  // "" for none
};

TEST(PrefKeysTest, ReadsKeepEachKeyToItsTypeAndRange) {
    // Types are not converted: a float 2 under the int key Dificil reads 0, not 2, and an int 1
    // under volume reads 0, not 1. Values of the right type go to the nearest bound: 99 becomes 3,
    // -4 becomes 0 and 1.5 becomes 1. Each fragment quotes the entry as it was stored, not the
    // value that was returned.
    const ReadCase cases[] = {
        {"a float difficulty", [](engine::Preferences& p) { p.SetFloat("Dificil", 2.f); },
         [](const engine::World& w) { return float(pref::Get(w, pref::Dificil)); }, 0.f,
         "'Dificil' holds a float"},
        {"a difficulty of 99", [](engine::Preferences& p) { p.SetInt("Dificil", 99); },
         [](const engine::World& w) { return float(pref::Get(w, pref::Dificil)); }, 3.f, "'Dificil' = 99"},
        {"a difficulty below 0", [](engine::Preferences& p) { p.SetInt("Dificil", -4); },
         [](const engine::World& w) { return float(pref::Get(w, pref::Dificil)); }, 0.f, "'Dificil' = -4"},
        {"a chapter in range", [](engine::Preferences& p) { p.SetInt("chapterGame", 2); },
         [](const engine::World& w) { return float(pref::Get(w, pref::chapterGame)); }, 2.f, ""},
        {"an int volume", [](engine::Preferences& p) { p.SetInt("volume", 1); },
         [](const engine::World& w) { return pref::Get(w, pref::volume); }, 0.f, "'volume' holds an int"},
        {"a volume above 1", [](engine::Preferences& p) { p.SetFloat("volume", 1.5f); },
         [](const engine::World& w) { return pref::Get(w, pref::volume); }, 1.f, "'volume' = 1.5"},
        {"a text sensitivity", [](engine::Preferences& p) { p.SetString("looksensitivity", "fast"); },
         [](const engine::World& w) { return pref::Get(w, pref::looksensitivity); }, 0.f,
         "'looksensitivity' holds a string"},
        {"a large sensitivity", [](engine::Preferences& p) { p.SetFloat("looksensitivity", 40.f); },
         [](const engine::World& w) { return pref::Get(w, pref::looksensitivity); }, 40.f, ""},
        // The skin applier counts anything but 1 as the normal skin, so the key keeps what it holds.
        {"a skin of 2", [](engine::Preferences& p) { p.SetInt("skinChoosed", 2); },
         [](const engine::World& w) { return float(pref::Get(w, pref::skinChoosed)); }, 2.f, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, store and log, so a warning from one case cannot satisfy
        // or spoil the next.
        engine::testing::TestWorld tw;
        auto& store = tw->AddSystem<engine::Preferences>();
        c.store(store);
        EXPECT_FLOAT_EQ(c.read(tw.world()), c.expected);
        // With a fragment, one matching line is enough. Without one, there must be no warning that
        // mentions Preferences, though unrelated warnings do not count.
        if (*c.warning != '\0')
            EXPECT_TRUE(tw.log().Contains(c.warning)) << "no warning containing " << c.warning;
        else
            EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "Preferences"), 0);
    }
}

TEST(PrefKeysTest, WritesOutOfRangeAreClampedAndAWrongTypedEntryIsLeftUntilWritten) {
    engine::testing::TestWorld tw;
    auto& store = tw->AddSystem<engine::Preferences>();
    // The clamp also works on the way in: 7 is stored as 3, and the warning quotes the 7 that was
    // offered.
    pref::Set(tw.world(), pref::Dificil, 7);
    EXPECT_EQ(store.GetInt("Dificil"), 3);
    EXPECT_TRUE(tw.log().Contains("'Dificil' = 7"));

    // Plants a float under an int key. Reading it gives the default 0 and leaves the float in
    // place.
    store.SetFloat("Calidad", 2.f);
    EXPECT_EQ(pref::Get(tw.world(), pref::Calidad), 0);
    EXPECT_FLOAT_EQ(store.GetFloat("Calidad"), 2.f) << "a read does not throw the stored entry away";
    // A write replaces the mistyped entry with an int, so the same read that gave 0 now gives 2.
    pref::Set(tw.world(), pref::Calidad, 2);
    EXPECT_EQ(pref::Get(tw.world(), pref::Calidad), 2);
}

TEST(PrefKeysTest, TheChosenLanguageIsAStringKey) {
    engine::testing::TestWorld tw;
    auto& store = tw->AddSystem<engine::Preferences>();
    EXPECT_EQ(pref::Get(tw.world(), pref::language), "");
    pref::Set(tw.world(), pref::language, "es");
    EXPECT_EQ(store.GetString("language"), "es");
    // Replaces the stored "es" with an int. The key then reads as the empty default, not as the
    // text "3".
    store.SetInt("language", 3);
    EXPECT_EQ(pref::Get(tw.world(), pref::language), "");
    EXPECT_TRUE(tw.log().Contains("'language' holds an int"));
}

}  // namespace
}  // namespace umbravox
