/*
 * Reads the back buffer into memory, turns it the right way up, makes it opaque and writes it as a
 * PNG, reporting failure as text.
 */
#include "platform/window/Screenshot.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/window/internal/Gl.h"

namespace engine {

std::string SaveFramePng(const std::filesystem::path& file, int width, int height) {
    if (width < 1 || height < 1) return "nothing was drawn";
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make the folder " + file.parent_path().string() + ": " + ec.message();

    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> pixels(w * h * 4);
    // A wider alignment set earlier could pad the rows and break the w * 4 stride used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer's content is undefined once the buffers are swapped.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom-up, a PNG's top-down.
    std::vector<std::uint8_t> flipped(pixels.size());
    // With h = 3, output row 0 takes source row 2.
    for (std::size_t row = 0; row < h; ++row)
        std::memcpy(&flipped[row * w * 4], &pixels[(h - 1 - row) * w * 4], w * 4);
    for (std::size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;  // the picture is opaque whatever the back buffer kept in alpha
    if (stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(), width * 4) == 0)
        return "cannot write " + file.string();
    return {};
}

}  // namespace engine
