#pragma once
// The one seedable random source for every draw of a World, so a run is reproducible for a seed.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    [[nodiscard]] std::uint64_t seed() const { return seed_; }

    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value01();                 // [0, 1]
    bool Chance(float probability);  // true with that probability

  private:
    std::uint64_t seed_ = 1;
    std::mt19937_64 engine_;
};

}  // namespace engine
