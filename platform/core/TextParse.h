#pragma once
// The one reading of booleans, numbers and vectors written as text: script arguments, command-line options,
// field writes from scripts and service switches all go through it, so every one accepts the same forms.
//
// - A boolean is `true`, `false`, `1` or `0`.
// - A number is plain decimal (`2`, `-0.5`, `1e-3`); a whole number has no point or exponent. Spaces and tabs
//   around it are ignored. Infinity, NaN, hexadecimal and any value the target type cannot hold (`1e39` for a
//   float, `1e-50` for a float, `2147483648` for an int) are refused, with the reason in `why` ("not a
//   number", "not finite", "out of range").
// - A vector is numbers separated by commas, in parentheses or not: `(0, 1.5, 2)`, `0,1.5,2`.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

[[nodiscard]] bool ParseBool(std::string_view text, bool& out);

// False when `text` is not a number the type can hold.
[[nodiscard]] bool ParseNumber(std::string_view text, int& out, std::string* why = nullptr);
[[nodiscard]] bool ParseNumber(std::string_view text, long long& out, std::string* why = nullptr);
[[nodiscard]] bool ParseNumber(std::string_view text, float& out, std::string* why = nullptr);
[[nodiscard]] bool ParseNumber(std::string_view text, double& out, std::string* why = nullptr);

// Any count of numbers; false when one of them is not a finite float.
[[nodiscard]] bool ParseVector(std::string_view text, std::vector<float>& out, std::string* why = nullptr);
// Exactly `count` numbers into `out`.
[[nodiscard]] bool ParseVector(std::string_view text, float* out, int count, std::string* why = nullptr);

}  // namespace engine
