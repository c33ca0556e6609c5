#pragma once
// The one check every outgoing address passes: opening a page in the browser and downloading a picture.
//
// - Accepted: "http://" or "https://" (scheme in any letter case) followed by a non-empty host, optional
//   ":port" of digits, and path, query or fragment made of the characters an address may hold (RFC 3986:
//   letters, digits, -._~:/?#[]@!$&'()*+,;= and %XX escapes). At most kMaxWebAddressLength bytes.
// - Refused: every other scheme (file:, javascript:, ftp:, ...), no scheme, an empty host, spaces, control
//   characters, bytes above 0x7E, a lone '%'. So an accepted address never starts with '-' and can be
//   handed to another program as one argument.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxWebAddressLength = 8192;

// Why an address is refused ("scheme \"file\" is not http or https"), or empty when it is accepted.
[[nodiscard]] std::string WebAddressProblem(std::string_view address);
[[nodiscard]] inline bool IsWebAddress(std::string_view address) {
    return WebAddressProblem(address).empty();
}

}  // namespace engine
