#pragma once
// Pictures for the download tests, encoded in memory with stb_image_write.

#include <cstdint>
#include <string>

namespace engine::test {

// The colour MakePng puts at (x, y): a pattern that catches swapped channels, flipped rows and wrong strides.
struct Rgba {
    std::uint8_t r, g, b, a;
};
[[nodiscard]] Rgba PatternAt(int x, int y);

// A PNG of width x height pixels with PatternAt's colours.
[[nodiscard]] std::string MakePng(int width, int height);

}  // namespace engine::test
