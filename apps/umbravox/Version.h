#pragma once

namespace umbravox {
[[nodiscard]] const char* Version();
}  // namespace umbravox
