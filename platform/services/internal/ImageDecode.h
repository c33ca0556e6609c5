#pragma once
// The picture decoder behind ImageDownloader (stb_image, kept private to this module).
//
// - Thread-safe: the download worker calls it.
// - The header is read first; a picture over the limit is refused before any pixel is decoded.

#include <cstdint>
#include <span>

#include "platform/services/ImageDownloader.h"

namespace engine::internal {

// error is None (and image filled), NotAnImage or ImageTooLarge; message says why, without the address.
[[nodiscard]] DownloadResult DecodeImage(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight);

}  // namespace engine::internal
