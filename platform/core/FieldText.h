#pragma once
// The text forms of field values that scripts write ("1.5", "true", "(0, 1.5, 2)"), read by the field
// traits' Parse. Surrounding spaces and tabs are ignored; anything else left over makes the text a misfit.

#include <string_view>

namespace engine::internal {

[[nodiscard]] bool ParseFloatText(std::string_view text, float& out);
[[nodiscard]] bool ParseIntText(std::string_view text, int& out);
[[nodiscard]] bool ParseBoolText(std::string_view text, bool& out);  // true/false or 1/0
// `count` numbers separated by commas, optionally in parentheses.
[[nodiscard]] bool ParseVectorText(std::string_view text, float* out, int count);

}  // namespace engine::internal
