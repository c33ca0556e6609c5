#pragma once
// The persistent key-value store: ints, floats and strings.
//
// - Reads return 0 / 0.0 / "" (or the given default) when a key is missing or holds another type.
// - Nothing reaches the disk until Save(). Save writes a temporary file beside the target, flushes it and
//   renames it over the old one, so a crash during a save leaves the previous file whole.
// - A file that cannot be read as preferences is renamed aside ("<name>.corrupt-<n>") with a warning, and
//   play starts from defaults; the bad file is kept for inspection, never overwritten.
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
    // Writes atomically; false (with an error logged) when the file could not be written.
    bool Save();

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    [[nodiscard]] const std::map<std::string, Entry, std::less<>>& Entries() const { return entries_; }
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    void Notify(std::string_view what, std::string_view key, const std::string& value) const;

    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    Observer observer_;
};

}  // namespace engine
