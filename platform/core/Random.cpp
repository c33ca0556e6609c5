#include "platform/core/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own mapping, not std::uniform_int_distribution, so draws are the same on every standard library.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(engine_() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value01();
}

float Random::Value01() {
    return static_cast<float>(static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0));
}

bool Random::Chance(float probability) {
    return Value01() < probability;
}

}  // namespace engine
