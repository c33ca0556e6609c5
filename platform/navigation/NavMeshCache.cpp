// The disk cache of built navigation tiles: the key hash, the file names and their pruning, the format.
//
// File layout (native byte order; the cache is local to one machine):
//   char[8]  magic "UVXNAVMC"
//   u32      format version (kCacheFormatVersion)
//   u32      tile count
//   u64      input hash (also in the file name)
//   u64      payload hash (FNV-1a over every record below)
//   records  u32 size, then `size` bytes of one compressed tile-cache layer

#include <DetourCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "platform/navigation/internal/NavMeshCore.h"

namespace engine::internal {

namespace {

constexpr std::array<char, 8> kMagic{'U', 'V', 'X', 'N', 'A', 'V', 'M', 'C'};
// Adds up to 8 + 4 + 4 + 8 + 8 = 32 bytes. It has to change together with the appends in
// SaveCacheFile and the reads in LoadCacheFile.
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 + 4 + 8 + 8;

// A running 64-bit FNV-1a: each byte is xored in before a multiplication that wraps modulo 2^64.
// The state carries over between calls, so the result depends on the order of the bytes but not on
// how they were split into calls.
class Fnv1a {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211ull;
        }
    }
    template <class T>
    void Value(const T& value) {
        // Padding bytes have unspecified contents, so hashing a whole struct could give equal
        // inputs different keys.
        static_assert(std::is_arithmetic_v<T>, "hash fields one by one, never padded structs");
        Bytes(&value, sizeof(value));
    }
    [[nodiscard]] std::uint64_t Get() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Copies the value's bytes as they lie in memory, so T alone decides the width on disk. Callers
// cast sizes to a 32-bit type to match what Read expects.
template <class T>
void Append(std::vector<unsigned char>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

template <class T>
bool Read(const std::vector<unsigned char>& in, std::size_t& at, T& value) {
    // Needs `at` <= in.size(), or the unsigned subtraction would wrap and let the read through. On
    // failure neither `at` nor `value` changes.
    if (in.size() - at < sizeof(T)) return false;
    // Copied rather than cast, because a record can start at an offset that is not aligned for T.
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

}  // namespace

// Links are not part of the key: the cached layers hold the rasterized ground only, and links are joined
// to it whenever the tile cache makes polygons.
std::uint64_t HashBuildInput(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    // Whatever alters the built layers has to be fed in here, or a stale file would still match.
    // Floats count by their bytes, so even the smallest change of a setting gives a new key.
    Fnv1a h;
    h.Value(kCacheFormatVersion);
    h.Value(DT_TILECACHE_VERSION);
    h.Value(DT_NAVMESH_VERSION);
    h.Value(kMaxSimplificationError);
    h.Value(settings.agentTypeId);
    h.Value(settings.agentRadius);
    h.Value(settings.agentHeight);
    h.Value(settings.maxClimb);
    h.Value(settings.maxSlope);
    h.Value(settings.cellSize);
    h.Value(settings.cellHeight);
    h.Value(settings.tileSize);
    h.Value(settings.maxObstacles);
    // The count goes in ahead of the data so that the border between vertices and indices is part
    // of the key; the bytes alone would not show where one array ends.
    h.Value(input.geometry.vertices.size());
    h.Bytes(input.geometry.vertices.data(), input.geometry.vertices.size_bytes());
    h.Value(input.geometry.indices.size());
    h.Bytes(input.geometry.indices.data(), input.geometry.indices.size_bytes());
    return h.Get();
}

namespace {

constexpr std::string_view kFilePrefix = "navmesh-";
constexpr std::string_view kFileSuffix = ".bin";
constexpr std::size_t kMaxNameChars = 64;  // of the file-safe name; the name's hash tells long ones apart

// Pads with zeros to at least `digits` characters, in lower case. IsHex and the length checks used
// in pruning rely on both.
std::string Hex(std::uint64_t value, int digits) {
    char text[20];
    std::snprintf(text, sizeof(text), "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// Everything before the input hash in a named file's name.
std::string NamedPrefix(const std::string& name) {
    std::string safe;
    // A '-' also becomes '_', as does each byte of a non-ASCII character.
    for (char c : name.substr(0, kMaxNameChars)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '.' || c == '+';
        safe += plain ? c : '_';
    }
    Fnv1a h;
    // Hashes the whole original name, not the shortened safe one. "a b" and "a_b" both become
    // "a_b" and still get different prefixes through these 8 digits, the low 32 bits of the hash.
    h.Bytes(name.data(), name.size());
    return std::string(kFilePrefix) + safe + "-" + Hex(h.Get() & 0xffffffffu, 8) + "-";
}

bool IsHex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// navmesh-<16 hex digits>.bin
bool IsUnnamedCacheFile(std::string_view file) {
    // The exact length, 8 + 16 + 4 = 28, keeps named files out: theirs carry a name part and 8
    // more digits in between. It is tested first, so the substr is always in range.
    return file.size() == kFilePrefix.size() + 16 + kFileSuffix.size() && file.starts_with(kFilePrefix) &&
           file.ends_with(kFileSuffix) && IsHex(file.substr(kFilePrefix.size(), 16));
}

}  // namespace

std::filesystem::path CacheFilePath(const std::filesystem::path& directory, std::uint64_t hash,
                                    const std::string& name) {
    const std::string prefix = name.empty() ? std::string(kFilePrefix) : NamedPrefix(name);
    return directory / (prefix + Hex(hash, 16) + std::string(kFileSuffix));
}

// Deletes the files of the same name with other input hashes, plus the unnamed ones, from the
// folder of `keep`, and returns how many went. `keep` itself survives.
int PruneCacheFiles(const std::filesystem::path& keep, const std::string& name) {
    // Without a name, nothing in a file's name tells which mesh it belongs to, so nothing is
    // deleted.
    if (name.empty()) return 0;
    const std::string prefix = NamedPrefix(name);
    const std::string kept = keep.filename().string();
    int removed = 0;
    std::error_code ec;
    // Collected first and deleted after the walk, since it is unspecified whether a directory
    // iterator notices entries removed while it runs.
    std::vector<std::filesystem::path> doomed;
    // Stepped with error codes: a folder that changes or fails under us ends the pass, never throws.
    for (std::filesystem::directory_iterator it(keep.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file == kept || !it->is_regular_file(ec)) continue;
        // Prefix, 16 digits and suffix must fill the name exactly, so files that merely begin
        // alike are left alone.
        const bool older = file.size() == prefix.size() + 16 + kFileSuffix.size() &&
                           file.starts_with(prefix) && file.ends_with(kFileSuffix) &&
                           IsHex(std::string_view(file).substr(prefix.size(), 16));
        if (older || IsUnnamedCacheFile(file)) doomed.push_back(it->path());
    }
    for (const auto& path : doomed)
        if (std::filesystem::remove(path, ec)) ++removed;
    return removed;
}

// Checks a layer's header against the current grid and settings before the tile is accepted from
// disk.
bool IsPlausibleTile(const TileBlob& tile, const TileLayout& layout, const NavMeshBuildSettings& settings) {
    // The cell data starts after the header size rounded up to a multiple of 4, while the memcpy
    // below takes just the struct itself.
    const int headerSize = dtAlign4(static_cast<int>(sizeof(dtTileCacheLayerHeader)));
    if (tile.size() < static_cast<std::size_t>(headerSize)) return false;
    dtTileCacheLayerHeader header;
    std::memcpy(&header, tile.data(), sizeof(header));
    if (header.magic != DT_TILECACHE_MAGIC || header.version != DT_TILECACHE_VERSION) return false;
    // The tile grid's y runs along the world's z axis, hence tilesZ.
    if (header.tx < 0 || header.tx >= layout.tilesX || header.ty < 0 || header.ty >= layout.tilesZ)
        return false;
    if (header.tlayer < 0 || header.tlayer > 255) return false;
    if (header.width != settings.tileSize || header.height != settings.tileSize) return false;
    if (header.minx > header.maxx || header.maxx >= header.width) return false;
    if (header.miny > header.maxy || header.maxy >= header.height) return false;
    if (header.hmin > header.hmax) return false;
    // Raw layers: heights, areas and connections, one byte each per cell.
    const std::size_t cells = static_cast<std::size_t>(header.width) * header.height;
    // The size must match exactly: with a tileSize of 48 that is 48 * 48 = 2304 cells, so 6912
    // bytes after the header.
    return tile.size() == static_cast<std::size_t>(headerSize) + cells * 3;
}

// Three outcomes: `found` false means no file, `found` with an `error` means a file that was
// rejected, and `found` with an empty `error` means success. Every rejection leaves `tiles` empty,
// so a caller never gets part of a mesh.
CacheLoad LoadCacheFile(const std::filesystem::path& file, std::uint64_t hash, const TileLayout& layout,
                        const NavMeshBuildSettings& settings) {
    CacheLoad load;
    std::error_code ec;
    // A failed lookup also returns false here and counts as no file.
    if (!std::filesystem::exists(file, ec)) return load;
    load.found = true;

    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        load.error = "cannot be opened";
        return load;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        load.error = "not a navigation cache file";
        return load;
    }
    std::size_t at = kMagic.size();
    std::uint32_t version = 0, count = 0;
    std::uint64_t fileHash = 0, payloadHash = 0;
    // These reads cannot fail, since the size was checked against kHeaderBytes above. Their order
    // is the file layout.
    Read(bytes, at, version);
    Read(bytes, at, count);
    Read(bytes, at, fileHash);
    Read(bytes, at, payloadHash);
    if (version != kCacheFormatVersion) {
        load.error =
            "format version " + std::to_string(version) + ", expected " + std::to_string(kCacheFormatVersion);
        return load;
    }
    if (fileHash != hash) {
        load.error = "built from another input";
        return load;
    }
    // Covers everything after the header, and runs before any record is parsed. The tile count
    // lies outside it; a wrong count shows up below as a truncated record or as trailing bytes.
    Fnv1a payload;
    payload.Bytes(bytes.data() + at, bytes.size() - at);
    if (payload.Get() != payloadHash) {
        load.error = "checksum mismatch";
        return load;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        // Compares with the bytes left instead of adding `size` to `at`, so a huge size cannot
        // overflow the sum.
        if (!Read(bytes, at, size) || bytes.size() - at < size) {
            load.error = "truncated at tile " + std::to_string(i);
            load.tiles.clear();
            return load;
        }
        TileBlob tile(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        if (!IsPlausibleTile(tile, layout, settings)) {
            load.error = "tile " + std::to_string(i) + " does not fit the mesh";
            load.tiles.clear();
            return load;
        }
        load.tiles.push_back(std::move(tile));
    }
    if (at != bytes.size()) {
        load.error = "trailing bytes";
        load.tiles.clear();
    }
    return load;
}

// Returns an empty string on success, otherwise the reason. No tiles is valid input and gives a
// file of just the 32 header bytes.
std::string SaveCacheFile(const std::filesystem::path& file, std::uint64_t hash,
                          const std::vector<TileBlob>& tiles) {
    // Built apart from the header because its hash has to be written ahead of it.
    std::vector<unsigned char> payload;
    for (const TileBlob& tile : tiles) {
        Append(payload, static_cast<std::uint32_t>(tile.size()));
        payload.insert(payload.end(), tile.begin(), tile.end());
    }
    Fnv1a payloadHash;
    payloadHash.Bytes(payload.data(), payload.size());

    std::vector<unsigned char> out(kMagic.begin(), kMagic.end());
    Append(out, kCacheFormatVersion);
    Append(out, static_cast<std::uint32_t>(tiles.size()));
    Append(out, hash);
    Append(out, payloadHash.Get());
    out.insert(out.end(), payload.begin(), payload.end());

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create '" + file.parent_path().string() + "': " + ec.message();
    // A reader never sees half a file: write beside it, then rename over it.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path temp = file;
    // Staying in the same folder keeps the rename within one file system. The name no longer ends
    // in ".bin", so PruneCacheFiles passes over it.
    temp += ".tmp" + std::to_string(stamp);
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream stream(temp, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!stream) {
            std::filesystem::remove(temp, ec);
            return "cannot write '" + temp.string() + "'";
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot rename to '" + file.string() + "'";
    }
    return {};
}

}  // namespace engine::internal
