/*
 * Turns an event and its parameters into one JSON line and appends it to the file. LogEvent builds
 * the whole text first, then creates the directory and opens, writes and flushes the file on each
 * call, so no file handle stays open between events. An attempt with a name ends in Report; a
 * failed one passes through Fail first, and warned_ keeps a run of failures down to one log line.
 * The path helpers pick the default file from the environment.
 */
#include "platform/services/Analytics.h"

#include <pwd.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Only the part below a whole second is kept: 1700000000123 ms since the epoch gives 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];  // roomy enough that the compiler can prove no field is cut off
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::filesystem::path HomeDirectory() {
    // An empty HOME counts as unset and falls through to the password database, then to the
    // working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
    return ".";
}

}  // namespace

std::filesystem::path UserDataDirectory() {
    // A relative, empty or unset value fails the test for a leading slash and leads to the home
    // directory instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "umbravox";
    }
    return HomeDirectory() / ".local" / "share" / "umbravox";
}

std::filesystem::path DefaultAnalyticsPath() {
    return UserDataDirectory() / "analytics.jsonl";
}

bool Analytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warning("analytics: an event without a name was dropped");
        return false;
    }
    // ordered_json keeps insertion order, so a line reads event, params, time; the plain json type
    // would sort the keys.
    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& param : params) {
        const auto& key = param.first;
        std::visit([&line, &key](const auto& v) { line["params"][key] = v; }, param.second);
    }
    // Non-finite numbers become null; bad UTF-8 is replaced instead of throwing.
    constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;
    // The parameters are dumped on their own as well, because the observer gets them without name
    // and time. An indent of -1 keeps the dump on one line.
    const std::string paramsText = line["params"].dump(-1, ' ', false, kReplace);
    line["time"] = UtcTimestamp();
    const std::string text = line.dump(-1, ' ', false, kReplace) + "\n";

    std::error_code error;
    // A bare file name has no parent to create. Directories that already exist raise no error.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        Fail("cannot create " + file_.parent_path().string() + ": " + error.message());
        Report(name, paramsText, false);
        return false;
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // The flush belongs to the test: a full disk may show only when the buffered bytes are handed
    // over.
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
        Fail("cannot write " + file_.string());
        Report(name, paramsText, false);
        return false;
    }
    ++written_;
    // Rearms the warning, so the next failure is logged again.
    warned_ = false;
    Report(name, paramsText, true);
    return true;
}

void Analytics::Report(std::string_view name, const std::string& params, bool written) const {
    if (!observer_) return;
    // The name goes through JSON escaping too, so a record is always one clean line.
    std::string shown =
        nlohmann::json(std::string(name)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Cuts the quotes JSON puts around the text: 9 characters of "Lv1Done" with quotes become the
    // 7 without.
    shown = shown.substr(1, shown.size() - 2);
    observer_(
        ServiceRecord{"request", "analytics", "", shown + " " + params + (written ? "" : " (dropped)")});
}

void Analytics::Fail(const std::string& why) {
    if (warned_) return;
    warned_ = true;
    Log::Warning("analytics: " + why + "; events are dropped until a write succeeds");
}

}  // namespace engine
