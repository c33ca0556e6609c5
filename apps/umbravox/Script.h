#pragma once
// The headless script language: one command a line, `#` starts a comment, strings with spaces in double
// quotes (backslash escapes a quote or a backslash).
//
// - Parse checks every line before anything runs: the verb, the number of arguments, numbers where numbers
//   belong (finite, in range) and comparison operators, as ScriptRunner's verb table says. A bad line is a
//   ScriptError naming the file, the line and the fault.
// - What the arguments name (objects, components, fields) is checked when the line runs.
// - `include FILE` is replaced, when the script is read, by the commands of FILE (a path relative to the
//   including file's folder), checked the same way; at most kMaxIncludeDepth deep, and never a file that
//   is already being included.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace umbravox::app {

class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}
    [[nodiscard]] int Line() const { return line_; }

  private:
    int line_;
};

struct ScriptCommand {
    int line = 0;                   // 1-based line in the file
    std::string verb;               // "wait", "expect", ...
    std::vector<std::string> args;  // unquoted
    std::string text;               // the line as written, without its comment
    std::string file;               // the file it was read from: the script's, or an included one's
};

class Script {
  public:
    static constexpr int kMaxIncludeDepth = 8;

    static Script Parse(std::string_view text, std::string file);
    static Script Load(const std::filesystem::path& file);  // ScriptError when unreadable too

    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] const std::vector<ScriptCommand>& Commands() const { return commands_; }

  private:
    static void ParseInto(std::string_view text, const std::string& file, std::vector<std::string>& including,
                          std::vector<ScriptCommand>& out);

    std::string file_;
    std::vector<ScriptCommand> commands_;
};

// Splits a line into words (quotes removed); throws std::invalid_argument on an unclosed quote.
[[nodiscard]] std::vector<std::string> SplitWords(std::string_view line);
// The comparison operators of `expect` and `expect-pref`.
[[nodiscard]] bool IsComparison(std::string_view op);

}  // namespace umbravox::app
