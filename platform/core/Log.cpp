/*
 * Delivers each log line to stderr and then to every registered sink, and lets tests collect lines
 * for later checks. One process-wide LogState, guarded by its mutex, holds the sinks and the
 * console settings. The level shortcuts all go through Write, which calls the sinks while it holds
 * that mutex. LogCapture registers itself as a sink and answers its queries from its own copies
 * under a second mutex.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;  // recursive so a capture can be created from a sink-free context freely
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool consoleEnabled = true;
    LogLevel consoleMinimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    LogLine line{level, std::string(text)};
    // The minimum applies to the console only: with Warning set, an Info line skips stderr but
    // still reaches the sinks. The comparison relies on LogLevel being declared in rising
    // severity.
    if (s.consoleEnabled && level >= s.consoleMinimum) {
        std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.text.c_str());
    }
    for (auto& [id, sink] : s.sinks)
        sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

// Shares the mutex with Write, so a call from another thread waits until the line in progress is
// delivered. An unknown id changes nothing.
void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleLevel(LogLevel minimum) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleMinimum = minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleEnabled = enabled;
}

LogCapture::LogCapture(bool silenceConsole) {
    if (silenceConsole) {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // Remember the earlier setting: a capture nested in another finds the console already off
        // and leaves it off when it ends.
        restoreConsole_ = s.consoleEnabled;
        s.consoleEnabled = false;
    }
    sinkId_ = Log::AddSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Unregister first, because the sink writes to mutex_ and lines_ of this object, which are
    // about to be destroyed.
    Log::RemoveSink(sinkId_);
    if (restoreConsole_) Log::SetConsoleEnabled(true);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<LogLine> LogCapture::Lines(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> out;
    for (const auto& l : lines_)
        if (l.level == level) out.push_back(l);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

// Must not lock mutex_ itself: Count does, and a std::mutex cannot be taken twice by one thread.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return Count(level, fragment) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
