#pragma once
// The engine log: info, warning and error lines with exact texts.
//
// - Game code writes the messages its behaviour quotes with these calls; the text is kept as given.
// - Sinks receive every line (the console, the transcript, tests). Sinks are called on the thread that
//   logs, under a lock, so a sink must not log itself.
// - Tests use LogCapture to collect lines and to keep expected errors off the console.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. Sinks run in the order they were added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The console sink (stderr) is on by default; headless runs and tests turn it down.
    static void SetConsoleLevel(LogLevel minimum);
    static void SetConsoleEnabled(bool enabled);
};

// Collects every line logged while it lives. Silences the console for its lifetime unless told not to.
class LogCapture {
  public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;  // on purpose: one capture, one sink
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogLine> Lines() const;
    [[nodiscard]] std::vector<LogLine> Lines(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    [[nodiscard]] int Count(LogLevel level, std::string_view fragment = {}) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int sinkId_ = 0;
    bool restoreConsole_ = false;
};

}  // namespace engine
