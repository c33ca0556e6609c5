#pragma once
// Typed entries and the words they are judged against are compared in ASCII lower case, whatever the
// process's locale: a word's other bytes (UTF-8 letters) are kept as they are.

#include <string>

namespace umbravox {

[[nodiscard]] inline std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace umbravox
