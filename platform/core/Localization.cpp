/*
 * Keeps one table of texts per language and answers lookups from the table that current_ names.
 * LoadFolder validates each file and passes it to AddLanguage, which also picks the starting
 * language; SetLanguage changes only current_, so no text is copied on a switch. Before any
 * language is added, lookups return their keys.
 */
#include "platform/core/Localization.h"

#include <algorithm>

#include "platform/core/DataError.h"
#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"

namespace engine {

void Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A missing folder is not an error and leaves the tables as they are; the error_code overload
    // keeps this test from throwing.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, and order matters: the first language added becomes current,
    // and a later file with the same language name replaces the earlier one. With de.json and
    // en.json in an empty instance, the game starts in the language of de.json.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string label = "localization/" + path.filename().string();
        const Json j = internal::ParseJsonFile(path, label);
        if (!j.is_object()) throw DataError(label, "", "expected an object");
        if (!j.contains("language") || !j["language"].is_string())
            throw DataError(label, "/language", "expected the language's name");
        if (!j.contains("entries") || !j["entries"].is_object())
            throw DataError(label, "/entries", "expected an object of key to text");
        std::map<std::string, std::string, std::less<>> entries;
        for (auto it = j["entries"].begin(); it != j["entries"].end(); ++it) {
            if (!it->is_string())
                throw DataError(label, "/entries" + internal::PointerStep(it.key()), "expected a text");
            entries[it.key()] = it->get<std::string>();
        }
        // Without a string "code" the file name serves: fr.json gives "fr".
        std::string code =
            j.contains("code") && j["code"].is_string() ? j["code"].get<std::string>() : path.stem().string();
        AddLanguage(j["language"].get<std::string>(), code, std::move(entries));
    }
}

void Localization::AddLanguage(std::string name, std::string code,
                               std::map<std::string, std::string, std::less<>> entries) {
    // Must come before the next line, which moves `name` away. Adding a known language replaces
    // its whole table; entries are not merged.
    if (current_.empty()) current_ = name;
    tables_[std::move(name)] = Table{std::move(code), std::move(entries)};
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    // Matching is exact, case included, and goes in name order. current_ takes the name even when
    // a code was given, because tables_ is keyed by name. An unknown language leaves the current
    // one in place.
    for (const auto& [name, table] : tables_)
        if (name == nameOrCode || table.code == nameOrCode) {
            current_ = name;
            return true;
        }
    Log::Warning("Localization: no language '" + std::string(nameOrCode) + "'");
    return false;
}

std::string Localization::CurrentCode() const {
    auto it = tables_.find(current_);
    return it == tables_.end() ? std::string() : it->second.code;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> out;
    for (const auto& [name, t] : tables_)
        out.push_back(name);
    return out;
}

// Tests for a text without the warning that Get logs.
bool Localization::Has(std::string_view key) const {
    auto it = tables_.find(current_);
    return it != tables_.end() && it->second.entries.find(key) != it->second.entries.end();
}

std::string Localization::Get(std::string_view key) const {
    auto it = tables_.find(current_);
    if (it != tables_.end()) {
        auto e = it->second.entries.find(key);
        // An entry with empty text counts as found and is returned empty.
        if (e != it->second.entries.end()) return e->second;
    }
    std::string mark = current_ + "\n" + std::string(key);
    // insert reports true only for a new mark, such as "English\nHint/Door". Marks are never
    // removed, so switching away and back does not repeat a warning.
    if (warned_.insert(mark).second)
        Log::Warning("Localization: no text for '" + std::string(key) + "' in " +
                     (current_.empty() ? std::string("(no language)") : current_));
    return std::string(key);
}

}  // namespace engine
