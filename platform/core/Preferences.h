#pragma once
// The persistent key-value store: ints, floats and strings.
//
// - Reads return 0 / 0.0 / "" (or the given default) when a key is missing or holds another type.
// - Nothing reaches the disk until Save(). Save writes a temporary file beside the target, flushes it and
//   renames it over the old one, so a crash during a save leaves the previous file whole.
// - A file whose content is not preferences is renamed aside ("<name>.corrupt-<n>") with a warning, and
//   play starts from defaults; the bad file is kept for inspection, never overwritten. One entry of the
//   wrong shape, or with a value its type cannot hold, is left out with a warning; the others load.
// - A file that cannot be read for another reason (permissions, larger than kMaxFileBytes, not a regular
//   file), or a bad one that cannot be moved aside, stays where it is: the warning says what happened, play
//   starts from defaults and Save() refuses to replace it.
// - A float that is not finite is never stored: SetFloat warns and the key keeps its value, so every saved
//   file loads again.
// - Loading removes the temporary file a save that was cut off may have left.
// - Every set and save can be observed (the transcript prints them).

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/System.h"

namespace engine {

class Preferences : public System {
  public:
    using Entry = std::variant<int, float, std::string>;
    // The largest preference file read: far beyond any real one (a few hundred bytes), small enough to parse
    // in an instant.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    using Observer =
        std::function<void(std::string_view what, std::string_view key, const std::string& value)>;

    Preferences() = default;  // in memory only until a path is given
    explicit Preferences(std::filesystem::path file);

    // $XDG_CONFIG_HOME/umbravox/prefs.json, else ~/.config/umbravox/prefs.json.
    [[nodiscard]] static std::filesystem::path DefaultPath();

    // Replaces the contents with the file's; a missing file means empty; a corrupt one is set aside.
    void Load(const std::filesystem::path& file);

    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes atomically; false (with an error logged) when the file could not be written or is kept as it
    // was found (see above).
    bool Save();

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    [[nodiscard]] const std::map<std::string, Entry, std::less<>>& Entries() const { return entries_; }
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    void Notify(std::string_view what, std::string_view key, const std::string& value) const;
    [[nodiscard]] std::filesystem::path TempPath() const;
    // The whole file into `text`; empty on success, else what went wrong ("cannot be opened (...)").
    std::string ReadFile(std::string& text) const;

    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    Observer observer_;
    bool keepFile_ = false;  // the file on disk was not read and must not be replaced
};

}  // namespace engine
