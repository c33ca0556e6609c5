/*
 * Decides whether a string may be used as a web address and, if not, says why in words. The
 * character pass runs first over the whole string, so the later scheme, authority and port steps
 * work on printable ASCII. The first rule broken decides the message.
 */
#include "platform/services/WebAddress.h"

#include <cstdio>

namespace engine {

namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Unreserved, reserved and '%' of RFC 3986; nothing else may appear anywhere in the address.
bool IsAddressChar(char c) {
    if (IsAlpha(c) || IsDigit(c)) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string ByteAt(std::string_view address, std::size_t i) {
    char text[64];
    // The cast to unsigned char keeps a byte such as 0xe9 from being sign-extended and printed as
    // 0xffffffe9.
    std::snprintf(text, sizeof text, "character 0x%02x at %zu is not allowed",
                  static_cast<unsigned char>(address[i]), i);
    return text;
}

}  // namespace

std::string WebAddressProblem(std::string_view address) {
    if (address.empty()) return "empty address";
    if (address.size() > kMaxWebAddressLength) return "address longer than 8192 characters";
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (!IsAddressChar(address[i])) return ByteAt(address, i);
        // An escape needs two characters after it: for "%4" at the very end, i + 2 equals the
        // size, so the test fails before anything past the view is read.
        if (address[i] == '%' &&
            (i + 2 >= address.size() || !IsHex(address[i + 1]) || !IsHex(address[i + 2]))) {
            return "'%' at " + std::to_string(i) + " is not followed by two hex digits";
        }
    }

    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ':'
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(address[0])) return "no scheme";
    const std::string_view scheme = address.substr(0, colon);
    for (char c : scheme) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return "no scheme";
    }
    if (!EqualsNoCase(scheme, "http") && !EqualsNoCase(scheme, "https")) {
        return "scheme \"" + std::string(scheme) + "\" is not http or https";
    }

    // "//" authority, where authority = [ userinfo "@" ] host [ ":" port ]
    std::string_view rest = address.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return "no \"//\" after the scheme";
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // A ']' after the last colon means that colon is inside a bracketed IPv6 host: "[::1]" stays
    // whole, while "[::1]:80" splits into host and port. An empty port, as in "host:", passes.
    if (const std::size_t portColon = authority.rfind(':');
        portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos) {
        host = authority.substr(0, portColon);
        for (char c : authority.substr(portColon + 1)) {
            if (!IsDigit(c)) return "port is not a number";
        }
    }
    if (host.empty()) return "no host";
    return {};
}

}  // namespace engine
