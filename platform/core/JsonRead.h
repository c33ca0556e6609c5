#pragma once
// Parsing JSON text and reading its values for the data loaders (scenes, templates, assets, project
// settings, localization, input maps, the sound bank).
//
// - Only loaders include this: it exposes the JSON library, which no game header may see.
// - Every failure of the library, a syntax error or a number no double can hold ("1e400"), becomes a
//   DataError naming the file, never a library exception.
// - Numbers in data are finite floats and whole numbers within int range. A wider value is refused, never
//   rounded to infinity or truncated (a layer of 2^32 + 14 is not layer 14).

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace engine {

class LoadContext;

namespace internal {

// Throws DataError(label, "", ...) for text that is not JSON.
[[nodiscard]] Json ParseJson(std::string_view text, const std::string& label);
// Reads and parses a whole file; one that cannot be read is a DataError of `label` too.
[[nodiscard]] Json ParseJsonFile(const std::filesystem::path& path, const std::string& label);

// One key as a JSON pointer step: "/" + the key with '~' and '/' escaped.
[[nodiscard]] std::string PointerStep(std::string_view key);

// "a string", "a list", ... for error messages.
[[nodiscard]] std::string JsonKind(const Json& j);

// A number whose magnitude a float holds; false (out unchanged) for anything else.
[[nodiscard]] bool ToFloat(const Json& j, float& out);
// A whole number within int range; false (out unchanged) for anything else, a fraction included.
[[nodiscard]] bool ToInt(const Json& j, int& out);

// The same readers inside a data file: a misfit is the context's DataError at the current place.
float ReadNumber(const Json& j, LoadContext& ctx);
int ReadInt(const Json& j, LoadContext& ctx);
void ReadFloats(const Json& j, LoadContext& ctx, float* out, int count);
std::string ReadString(const Json& object, LoadContext& ctx, const char* key);
bool ReadBool(const Json& object, LoadContext& ctx, const char* key, bool fallback);
// Refuses any key of `object` not in `allowed`.
void CheckKeys(const Json& object, LoadContext& ctx, std::initializer_list<const char*> allowed);

}  // namespace internal
}  // namespace engine
