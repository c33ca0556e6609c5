#pragma once
// Localized texts: one file per language under data/localization/<code>.json:
//     {"language": "English", "code": "en", "entries": {"Hint/Door": "The door is locked", ...}}
//
// - Texts are looked up at the moment they are shown, in the current language, so switching language
//   changes every later lookup.
// - A missing key yields the key itself and one warning per key and language.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/System.h"

namespace engine {

class Localization : public System {
  public:
    // Reads every table in the folder. Throws DataError naming a broken file.
    void LoadFolder(const std::filesystem::path& folder);
    // Adds or replaces one language's table (tests, tools).
    void AddLanguage(std::string name, std::string code,
                     std::map<std::string, std::string, std::less<>> entries);

    // By name ("English") or code ("en"); false (and a warning) when unknown.
    bool SetLanguage(std::string_view nameOrCode);
    [[nodiscard]] const std::string& CurrentLanguage() const { return current_; }
    [[nodiscard]] std::string CurrentCode() const;
    [[nodiscard]] std::vector<std::string> Languages() const;

    [[nodiscard]] std::string Get(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;

  private:
    struct Table {
        std::string code;
        std::map<std::string, std::string, std::less<>> entries;
    };
    std::map<std::string, Table, std::less<>> tables_;  // by language name
    std::string current_;
    mutable std::set<std::string, std::less<>> warned_;  // "<language>\n<key>"
};

}  // namespace engine
