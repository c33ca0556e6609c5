// The advertising stand-in's configuration: the JSON reader and the script-facing switch share one key table.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/services/AdsService.h"

namespace engine {

namespace {

using nlohmann::json;

// Spellings used in configuration keys. They are separate from AdFormatName, which reports
// "app-open" where the key here is "appOpen".
constexpr std::array<std::pair<std::string_view, AdFormat>, kAdFormatCount> kFormatKeys{{
    {"interstitial", AdFormat::Interstitial},
    {"rewarded", AdFormat::Rewarded},
    {"appOpen", AdFormat::AppOpen},
}};

// Serves both as a lookup and as the test for whether a key belongs to one format; nullopt means
// it does not.
std::optional<AdFormat> FormatFromKey(std::string_view key) {
    for (const auto& [name, format] : kFormatKeys) {
        if (name == key) return format;
    }
    return std::nullopt;
}

// The keys whose values are objects; everything else is a leaf.
bool IsGroup(std::string_view key) {
    return key == "initialize" || key == "loadError" || key == "showError" || FormatFromKey(key).has_value();
}

// Each setter returns the problem with the value, or an empty string when it was applied.
std::string SetBool(bool& field, const json& value) {
    if (!value.is_boolean()) return "expected true or false";
    field = value.get<bool>();
    return {};
}

std::string SetSeconds(double& field, const json& value) {
    // The type test must come first, since get<double>() throws on a value that is not a number. 0
    // is accepted, -0.5 is refused.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
        return "expected a number of seconds >= 0";
    }
    field = value.get<double>();
    return {};
}

std::string SetInt(int& field, const json& value) {
    // Reads into a local so that the field keeps its old value when the conversion is refused.
    int read = 0;
    if (!internal::ToInt(value, read)) return "expected an integer";
    field = read;
    return {};
}

std::string SetString(std::string& field, const json& value) {
    if (!value.is_string()) return "expected a string";
    field = value.get<std::string>();
    return {};
}

// The field is what follows "loadError." or "showError.". It is empty when the key stopped at the
// group itself, as in "loadError": 3, and the message then says which shape is wanted.
std::string SetError(AdError& error, std::string_view field, const json& value) {
    if (field == "code") return SetInt(error.code, value);
    if (field == "message") return SetString(error.message, value);
    if (field.empty()) return "expected an object {\"code\", \"message\"}";
    return "unknown key";
}

// Splits at the first dot only: "loadError.code" becomes head "loadError" and rest "code", while
// "fill" has an empty rest. The two error groups are handled before the rest is required to be
// empty, because the remaining keys have nothing below them.
std::string SetBehaviour(AdFormatBehaviour& b, std::string_view field, const json& value) {
    const auto dot = field.find('.');
    const std::string_view head = field.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : field.substr(dot + 1);
    if (head == "loadError") return SetError(b.loadError, rest, value);
    if (head == "showError") return SetError(b.showError, rest, value);
    if (!rest.empty()) return "unknown key";
    if (head == "fill") return SetBool(b.fill, value);
    if (head == "loadDelay") return SetSeconds(b.loadDelay, value);
    if (head == "showFails") return SetBool(b.showFails, value);
    if (head == "openDuration") return SetSeconds(b.openDuration, value);
    if (head == "grantReward") return SetBool(b.grantReward, value);
    if (head == "retryDelay") return SetSeconds(b.retryDelay, value);
    return "unknown key";
}

// One dotted key: "initialize.delay", "rewarded.fill", or a behaviour field for every format ("fill").
std::string ApplyKey(AdsConfig& config, std::string_view key, const json& value) {
    // For "rewarded.loadError.code" the head is "rewarded" and the rest, "loadError.code", goes to
    // SetBehaviour, which splits it once more. A key whose head is neither "initialize" nor a
    // format is taken whole as a shared behaviour field.
    const auto dot = key.find('.');
    const std::string_view head = key.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    if (head == "initialize") {
        if (rest == "succeeds") return SetBool(config.initializeSucceeds, value);
        if (rest == "delay") return SetSeconds(config.initializeDelay, value);
        if (rest == "error") return SetString(config.initializeError, value);
        return rest.empty() ? "expected an object" : "unknown key";
    }
    if (const auto format = FormatFromKey(head)) {
        if (rest.empty()) return "expected an object";
        return SetBehaviour(config.For(*format), rest, value);
    }
    // Acceptance depends on the key and value alone, not on the format, so a bad pair is refused
    // at the first format and none is left half changed.
    for (AdFormatBehaviour& behaviour : config.formats) {
        if (std::string problem = SetBehaviour(behaviour, key, value); !problem.empty()) return problem;
    }
    return {};
}

// The value points into the parsed document, which must outlive the leaf and stay unmodified.
struct Leaf {
    std::string key;
    const json* value;
};

// Turns nested groups into dotted keys, the form ApplyKey reads: {"rewarded": {"loadError":
// {"code": 3}}} yields one leaf, "rewarded.loadError.code" with value 3. An empty group yields no
// leaf and so changes nothing.
void Flatten(const json& object, const std::string& prefix, std::vector<Leaf>& out) {
    for (const auto& [name, value] : object.items()) {
        std::string key = prefix.empty() ? name : prefix + "." + name;
        // Both tests matter. A group name with a plain value, or an object under a leaf name, is
        // kept as a leaf so that ApplyKey can refuse it and the message can carry its key.
        if (IsGroup(name) && value.is_object()) {
            Flatten(value, key, out);
        } else {
            out.push_back(Leaf{std::move(key), &value});
        }
    }
}

}  // namespace

// Returns either a complete configuration or a problem text, never a partly filled configuration.
// Keys that are absent keep the defaults of AdsConfig, and the first bad key ends the reading.
AdsConfigResult ParseAdsConfig(std::string_view jsonText, std::string_view sourceName) {
    const std::string source(sourceName);
    // With exceptions off, malformed text comes back as a discarded value, tested on the next
    // line. Comments in the text are allowed.
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (root.is_discarded()) return {std::nullopt, source + ": not valid JSON"};
    if (!root.is_object()) return {std::nullopt, source + ": expected an object at the top level"};

    std::vector<Leaf> leaves;
    Flatten(root, "", leaves);
    // Shared behaviour first, so a format's own object overrides it wherever it appears in the file.
    std::stable_partition(leaves.begin(), leaves.end(), [](const Leaf& leaf) {
        // True sends a leaf to the front. With "fill": true and "rewarded": {"fill": false}, the
        // shared key sets every format first and the rewarded one is then set back to false.
        const std::string_view head = std::string_view(leaf.key).substr(0, leaf.key.find('.'));
        return !FormatFromKey(head).has_value();
    });

    AdsConfig config;
    for (const Leaf& leaf : leaves) {
        if (std::string problem = ApplyKey(config, leaf.key, *leaf.value); !problem.empty()) {
            return {std::nullopt, source + ": " + leaf.key + ": " + problem};
        }
    }
    return {std::move(config), {}};
}

AdsConfigResult LoadAdsConfig(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAdsConfig(text.str(), file.string());
}

bool AdsService::SetOption(std::string_view key, std::string_view value) {
    // The text is read as JSON first, so 2.5 arrives as a number and true as a boolean. A message
    // that is itself valid JSON, such as 42, needs its own quotes to count as a string.
    json parsed = json::parse(value, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) parsed = std::string(value);  // scripts may pass a bare message text

    // Works on a copy, so a refused key leaves the live configuration untouched.
    AdsConfig changed = config_;
    if (std::string problem = ApplyKey(changed, key, parsed); !problem.empty()) {
        Log::Warning("ads: option " + std::string(key) + ": " + problem);
        return false;
    }
    config_ = std::move(changed);
    Report("request", std::nullopt, "config " + std::string(key) + "=" + std::string(value));
    return true;
}

}  // namespace engine
