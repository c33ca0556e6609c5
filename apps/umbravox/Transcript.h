#pragma once
// The story of a run, one event a line: "t=<game s, 3 decimals> f=<frame> <kind> <details>".
//
// - The format is a contract that tests and tools read (see docs/transcript.md).
// - Lines go to standard output (unless quiet) and to a file when given, as they happen.
// - Every line is also kept, so scripts can expect events since the start of the run.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace umbravox::app {

struct TranscriptLine {
    double time = 0.0;    // s of game time
    long long frame = 0;  // frame counter
    std::string kind;     // "log.info", "sound", "scene", ...
    std::string details;
    [[nodiscard]] std::string Format() const;
};

class Transcript {
  public:
    using Clock = std::function<std::pair<double, long long>()>;

    explicit Transcript(Clock clock);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    void SetEcho(bool echo) { echo_ = echo; }
    // Opens (truncates) the file; false when it cannot be written.
    bool OpenFile(const std::filesystem::path& file);

    void Emit(std::string_view kind, std::string_view details);
    [[nodiscard]] const std::vector<TranscriptLine>& Lines() const { return lines_; }
    // A line of `kind` (or of a kind under it: "log" covers "log.info") whose details contain `text`.
    [[nodiscard]] bool Has(std::string_view kind, std::string_view text) const;

  private:
    Clock clock_;
    bool echo_ = true;
    std::FILE* file_ = nullptr;
    std::vector<TranscriptLine> lines_;
};

// Quotes a name for a transcript line when it has spaces or quotes: Door -> Door, Door Open -> "Door Open".
[[nodiscard]] std::string QuoteIfNeeded(std::string_view text);

}  // namespace umbravox::app
