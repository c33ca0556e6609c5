/*
 * Turns script text into floats, ints, bools and vectors. Each parser trims the text first and
 * returns true only if the whole of it fits; the vector parser hands each comma-separated part to
 * the float one.
 */
#include "platform/core/FieldText.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace engine::internal {

namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}
}  // namespace

bool ParseFloatText(std::string_view text, float& out) {
    text = Trim(text);
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" ends early and is refused.
    if (end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

bool ParseIntText(std::string_view text, int& out) {
    text = Trim(text);
    if (text.empty()) return false;
    // A number too big for int is reported through ec. For "12x" out is already written when false
    // is returned.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseBoolText(std::string_view text, bool& out) {
    text = Trim(text);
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

bool ParseVectorText(std::string_view text, float* out, int count) {
    text = Trim(text);
    if (!text.empty() && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    // With count 3, "1,2" fails because no comma follows the 2, and "1,2,3,4" because one follows
    // the 3. Numbers read before a failure stay in out.
    for (int i = 0; i < count; ++i) {
        auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        if (!ParseFloatText(part, out[i])) return false;
        if (i + 1 < count) {
            if (comma == std::string_view::npos) return false;
            text.remove_prefix(comma + 1);
        } else if (comma != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::internal
