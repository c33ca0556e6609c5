/*
 * Turns text into booleans, numbers and lists of floats, and answers false for text it refuses.
 * All number types share the Parse template, which also reads each part of a list. The output is
 * written only after the whole text has passed, so a refusal leaves it unchanged. The reason goes
 * to `why`, which may be null.
 */
#include "platform/core/TextParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

bool Refuse(std::string* why, const char* reason) {
    if (why != nullptr) *why = reason;
    return false;
}

template <class T>
bool Parse(std::string_view text, T& out, std::string* why) {
    text = Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(text.data(), end, value, std::chars_format::general);
    else
        r = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end must be reached: "12px" is
    // refused, and so is "1.5" for an int. Digits that are too large are still read to their end,
    // so they pass on to the range test below and get their own reason.
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        return Refuse(why, std::is_floating_point_v<T> ? "not a number" : "not a whole number");
    if (r.ec == std::errc::result_out_of_range) return Refuse(why, "out of range");
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating-point text, so they are turned away here.
        if (!std::isfinite(value)) return Refuse(why, "not finite");
    }
    out = value;
    return true;
}

}  // namespace

bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    // Case matters: "True" is refused.
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ParseNumber(std::string_view text, int& out, std::string* why) {
    return Parse(text, out, why);
}
bool ParseNumber(std::string_view text, long long& out, std::string* why) {
    return Parse(text, out, why);
}
bool ParseNumber(std::string_view text, float& out, std::string* why) {
    return Parse(text, out, why);
}
bool ParseNumber(std::string_view text, double& out, std::string* why) {
    return Parse(text, out, why);
}

bool ParseVector(std::string_view text, std::vector<float>& out, std::string* why) {
    text = Trim(text);
    // Brackets are removed only as a pair; "(1,2" keeps its bracket and fails as a number.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    std::vector<float> values;
    while (true) {
        const auto comma = text.find(',');
        float v = 0.f;
        // With no comma left, npos as the length takes the rest. An empty part is not a number, so
        // "1,2," and an empty text are both refused.
        if (!ParseNumber(text.substr(0, comma), v, why)) return false;
        values.push_back(v);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    out = std::move(values);
    return true;
}

bool ParseVector(std::string_view text, float* out, int count, std::string* why) {
    std::vector<float> values;
    if (!ParseVector(text, values, why)) return false;
    // Tested before copying, so `out` needs room for exactly `count` floats and is never partly
    // filled.
    if (static_cast<int>(values.size()) != count) {
        if (why != nullptr)
            *why = std::to_string(values.size()) + " numbers where " + std::to_string(count) + " belong";
        return false;
    }
    std::copy(values.begin(), values.end(), out);
    return true;
}

}  // namespace engine
