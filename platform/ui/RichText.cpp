/*
 * Copies label text without its recognised tags: StripRichText pairs a '<' with the next '>' and
 * IsTag judges what lies between. Tags are judged singly, so an opening tag needs no closing one.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

bool IsTag(std::string_view inside) {
    std::string name;
    std::size_t i = 0;
    if (i < inside.size() && inside[i] == '/') ++i;
    const bool closing = i == 1;
    // Splits "size=20" into the name "size" and the rest "=20".
    while (i < inside.size() && std::isalpha(static_cast<unsigned char>(inside[i])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(inside[i++])));
    const std::string_view rest = inside.substr(i);
    static constexpr std::array<std::string_view, 2> kPlain{"b", "i"};
    static constexpr std::array<std::string_view, 3> kValued{"size", "color", "material"};
    for (std::string_view t : kPlain)
        if (name == t) return rest.empty();
    // "color=red" passes, but "color=" and "/color=red" stay as text.
    for (std::string_view t : kValued)
        if (name == t) return closing ? rest.empty() : rest.size() > 1 && rest.front() == '=';
    if (name == "quad") return !closing && (rest.empty() || rest.front() == ' ' || rest == "/");
    return false;
}

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // A rejected '<' is copied alone, so "a<<b>c" still loses its tag and becomes "a<c".
        out += text[i++];
    }
    return out;
}

}  // namespace engine
