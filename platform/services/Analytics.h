#pragma once
// Analytics events, written as JSON lines to a local file.
//
// - Who calls it: the game's analytics reporter (a finished chapter, ...).
// - One event is one line, appended and flushed at once:
//     {"event":"Lv1Done","params":{"Level":2},"time":"2025-01-31T12:00:00.000Z"}
//   time is UTC wall-clock time with milliseconds. Invalid UTF-8 in texts is replaced, never fatal.
// - The file is $XDG_DATA_HOME/umbravox/analytics.jsonl, else ~/.local/share/umbravox/analytics.jsonl, or the
//   path given; missing directories are created on the first write.
// - A write that fails is a warning (once, until a write succeeds again) and the event is dropped; nothing
//   throws. Main thread only.
// - The observer hears every event as a ServiceRecord of format "analytics" whose detail is the name and the
//   parameters as JSON (`Lv1Done {"Level":2}`), with " (dropped)" when it could not be written.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/ServiceRecord.h"

namespace engine {

// int, floating point (double, so float and double arguments both convert) or text.
using AnalyticsValue = std::variant<int, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

// The user's data directory for the game: $XDG_DATA_HOME/umbravox (an absolute XDG_DATA_HOME only, as the XDG
// rules say), else $HOME/.local/share/umbravox, else the account's home from the password database.
[[nodiscard]] std::filesystem::path UserDataDirectory();
[[nodiscard]] std::filesystem::path DefaultAnalyticsPath();  // UserDataDirectory() / "analytics.jsonl"

class Analytics {
  public:
    explicit Analytics(std::filesystem::path file = DefaultAnalyticsPath()) : file_(std::move(file)) {}

    // Returns whether the line was written. An empty name is refused with a warning.
    bool LogEvent(std::string_view name, const AnalyticsParams& params = {});

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    [[nodiscard]] int EventsWritten() const { return written_; }

  private:
    void Fail(const std::string& why);
    void Report(std::string_view name, const std::string& params, bool written) const;

    std::filesystem::path file_;
    ServiceObserver observer_;
    int written_ = 0;      // = 0 // lines written by this instance
    bool warned_ = false;  // = false // a failure was reported since the last good write
};

}  // namespace engine
