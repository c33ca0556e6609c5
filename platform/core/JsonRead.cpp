/*
 * Turns JSON text into a document and pulls typed values out of it, so that bad data ends as a
 * DataError. ToFloat and ToInt do the range checks and only report success; ReadNumber and ReadInt
 * wrap them and send a misfit to the context's Fail, which does not return. The readers that take
 * a key or an index open a LoadContext::Scope, so the error carries the place of the value itself.
 */
#include "platform/core/JsonRead.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/DataError.h"
#include "platform/core/LoadContext.h"

namespace engine::internal {

namespace {

// Halfway between the largest float and the next power of two: anything below rounds to a finite float.
constexpr double kFloatRoundsFinite = 0x1.ffffffp+127;

std::string NumberText(const Json& j) {
    return j.dump();  // a number dumps without recursion
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& label) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw DataError(label, "", std::string("not valid JSON: ") + e.what());
    }
}

Json ParseJsonFile(const std::filesystem::path& path, const std::string& label) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(label, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    // End of file is normal here, so only bad() counts as a read failure. An empty file passes
    // this test and is then refused by ParseJson, since empty text is not JSON.
    if (in.bad()) throw DataError(label, "", "cannot read the file");
    return ParseJson(text.str(), label);
}

std::string PointerStep(std::string_view key) {
    std::string step = "/";
    // One pass over the key, so the '~' that an escape adds is not escaped again: "a/b~c" becomes
    // "/a~1b~0c".
    for (char c : key) {
        if (c == '~')
            step += "~0";
        else if (c == '/')
            step += "~1";
        else
            step += c;
    }
    return step;
}

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number";
        // Signed and unsigned integers both land here. 3 is "a whole number", while 3.0 is stored
        // as a float and is "a number".
        default:
            return "a whole number";
    }
}

bool ToFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with values such as 1e39.
    if (!(std::fabs(d) < kFloatRoundsFinite)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ToInt(const Json& j, int& out) {
    // Unsigned goes first because is_number_integer is also true for unsigned values, and one
    // above the int64 range would wrap if read as signed. 3000000000 stops here, being above
    // 2147483647; -5 goes on to the signed branch.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

float ReadNumber(const Json& j, LoadContext& ctx) {
    // The kind is tested before the range, so text in place of a number is not reported as too
    // large.
    if (!j.is_number()) ctx.Fail("expected a number, found " + JsonKind(j));
    float out = 0.f;
    if (!ToFloat(j, out)) ctx.Fail("the number " + NumberText(j) + " is too large for a float");
    return out;
}

int ReadInt(const Json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("expected a whole number, found " + JsonKind(j));
    int out = 0;
    if (!ToInt(j, out)) ctx.Fail("the whole number " + NumberText(j) + " is out of range");
    return out;
}

// The list must have exactly `count` elements, and `out` needs room for them. If a later element
// fails, the earlier ones have already been written.
void ReadFloats(const Json& j, LoadContext& ctx, float* out, int count) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(count))
        ctx.Fail("expected a list of " + std::to_string(count) + " numbers, found " + JsonKind(j) +
                 (j.is_array() ? " of " + std::to_string(j.size()) : std::string()));
    for (int i = 0; i < count; ++i) {
        LoadContext::Scope s(ctx, static_cast<std::size_t>(i));
        out[i] = ReadNumber(j[static_cast<std::size_t>(i)], ctx);
    }
}

std::string ReadString(const Json& object, LoadContext& ctx, const char* key) {
    // The scope opens before the presence test, so the error for a missing key points at that key.
    // The test must precede object[key], because the library does not allow reading an absent key
    // of a const object.
    LoadContext::Scope s(ctx, key);
    if (!object.contains(key)) ctx.Fail("missing");
    const Json& v = object[key];
    if (!v.is_string()) ctx.Fail("expected a string, found " + JsonKind(v));
    return v.get<std::string>();
}

bool ReadBool(const Json& object, LoadContext& ctx, const char* key, bool fallback) {
    // Only an absent key gives the fallback; a present null or 0 is an error.
    if (!object.contains(key)) return fallback;
    LoadContext::Scope s(ctx, key);
    const Json& v = object[key];
    if (!v.is_boolean()) ctx.Fail("expected true or false, found " + JsonKind(v));
    return v.get<bool>();
}

// `object` must be a JSON object, since key() throws a library exception on the elements of a
// list. Stops at the first unknown key.
void CheckKeys(const Json& object, LoadContext& ctx, std::initializer_list<const char*> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed)
            ok = ok || it.key() == a;
        if (!ok) {
            LoadContext::Scope s(ctx, it.key());
            ctx.Fail("unknown key '" + it.key() + "'");
        }
    }
}

}  // namespace engine::internal
