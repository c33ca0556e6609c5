/*
 * Turns the bytes of a downloaded picture into RGBA pixels through a private build of stb_image.
 * The work goes from cheap to costly: length, then header, then the caller's size limit, and only
 * then the full decode, with each failure returning early with its own error and message.
 */
#include "platform/services/internal/ImageDecode.h"

#include <cstring>
#include <limits>
#include <string>

// The implementation is private to this file (static functions), so no other module's copy of stb_image can
// clash with it. Only formats with a signature: headerless ones (TGA) would take arbitrary bytes for a
// picture.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
// stb_image itself refuses a width or height above this, whatever limits the caller passes.
#define STBI_MAX_DIMENSIONS 65536
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine::internal {

DownloadResult DecodeImage(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight) {
    DownloadResult result;
    // stb_image takes the length as an int, so a larger span must be turned away before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        result.error = DownloadError::NotAnImage;
        result.message = "empty body";
        return result;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) || width <= 0 ||
        height <= 0) {
        result.error = DownloadError::NotAnImage;
        result.message = "the body is not a PNG, JPEG, GIF or BMP picture";
        return result;
    }
    if (width > maxWidth || height > maxHeight) {
        result.error = DownloadError::ImageTooLarge;
        result.message = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                         ", the limit is " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight);
        return result;
    }
    // The final 4 asks for four channels whatever the source has; `channels` still receives the
    // source's own count, which is why the size below multiplies by 4 and not by it.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) {
        result.error = DownloadError::NotAnImage;
        result.message = std::string("the picture cannot be decoded: ") + stbi_failure_reason();
        return result;
    }
    // Each factor is widened before multiplying, so the byte count is not computed in int.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    result.image.width = width;
    result.image.height = height;
    // The pixels are copied into the result because the decoder's buffer has to go back through
    // stbi_image_free.
    result.image.pixels.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return result;
}

}  // namespace engine::internal
