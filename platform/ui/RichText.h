#pragma once
// Rich-text markup of labels: <b>, <i>, <size=N>, <color=#RRGGBB> or <color=name>, <material=N> and their
// closing tags, and <quad .../>. StripRichText gives the text a reader sees, for transcripts and tests.
//
// - Tag names are matched without regard to case. Anything else in angle brackets is text and stays, as
//   does an unclosed '<'.

#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string StripRichText(std::string_view text);

}  // namespace engine
