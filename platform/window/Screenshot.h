#pragma once
// Saves what was drawn into the current OpenGL frame (before it is presented) as a PNG file.
//
// - Who calls it: the windowed front end, at a script's `screenshot` command, after the frame was drawn.
// - Creates the folder when needed. Returns an empty string on success, else what went wrong (nothing is
//   written then).

#include <filesystem>
#include <string>

namespace engine {

[[nodiscard]] std::string SaveFramePng(const std::filesystem::path& file, int width, int height);

}  // namespace engine
