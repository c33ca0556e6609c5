// The seeded random source: the same seed replays the same draws; ranges keep their bounds.

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Checks that Random repeats its draws for a seed and keeps to its ranges. Draws alternates 50
// whole and 50 fractional numbers in one list, so comparing two lists also covers the order in
// which both kinds advance the generator.
std::vector<float> Draws(Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(r.Range(0, 10)));
        out.push_back(r.Range(-1.f, 1.f));
    }
    return out;
}

TEST(RandomTest, TheSameSeedReplaysTheSameDrawsAndReseedingRestarts) {
    Random a(42), b(42), c(43);
    auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));
    a.Seed(42);
    EXPECT_EQ(first, Draws(a));
}

TEST(RandomTest, RangesKeepTheirBoundsAndEmptyRangesGiveTheirMinimum) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        int n = r.Range(3, 6);
        EXPECT_GE(n, 3);
        // Whole ranges exclude their upper bound, giving 3, 4 or 5 here, while float ranges may
        // reach theirs.
        EXPECT_LT(n, 6);
        float f = r.Range(2.f, 2.5f);
        EXPECT_GE(f, 2.f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_FALSE(r.Chance(0.f));
    EXPECT_TRUE(r.Chance(1.f));
}

}  // namespace
}  // namespace engine
