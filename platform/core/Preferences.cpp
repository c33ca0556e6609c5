#include "platform/core/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace engine {

namespace {
constexpr int kFormat = 1;

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

Preferences::Preferences(std::filesystem::path file) {
    Load(file);
}

std::filesystem::path Preferences::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home != nullptr ? home : ".") / ".config";
    }
    return base / "umbravox" / "prefs.json";
}

void Preferences::Load(const std::filesystem::path& file) {
    file_ = file;
    entries_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string problem;
    std::map<std::string, Entry, std::less<>> read;
    try {
        std::ifstream in(file_);
        Json j = Json::parse(in);
        if (!j.is_object() || !j.contains("entries") || !j["entries"].is_object()) {
            problem = "no \"entries\" object";
        } else {
            for (auto it = j["entries"].begin(); it != j["entries"].end() && problem.empty(); ++it) {
                const Json& v = *it;
                if (v.is_object() && v.size() == 1 && v.contains("int") && v["int"].is_number_integer())
                    read[it.key()] = v["int"].get<int>();
                else if (v.is_object() && v.size() == 1 && v.contains("float") && v["float"].is_number())
                    read[it.key()] = v["float"].get<float>();
                else if (v.is_object() && v.size() == 1 && v.contains("string") && v["string"].is_string())
                    read[it.key()] = v["string"].get<std::string>();
                else
                    problem = "entry '" + it.key() + "' is not {\"int\"|\"float\"|\"string\": value}";
            }
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        entries_ = std::move(read);
        return;
    }
    // Keep the bad file for inspection under a name that no later save overwrites.
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file_, aside, ec);
    Log::Warning("Preferences: " + file_.string() + " could not be read (" + problem + "); moved to " +
                 aside.string() + ", starting from defaults");
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = entries_.find(key);
    return it != entries_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                           : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = entries_.find(key);
    return it != entries_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                             : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = entries_.find(key);
    return it != entries_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    entries_[std::string(key)] = value;
    Notify("set", key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    entries_[std::string(key)] = value;
    Notify("set", key, FormatFloat(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    entries_[std::string(key)] = std::string(value);
    Notify("set", key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    Notify("delete", key, "");
}

void Preferences::DeleteAll() {
    entries_.clear();
    Notify("delete-all", "", "");
}

bool Preferences::Save() {
    if (file_.empty()) {
        Notify("save", "", "(memory)");
        return true;
    }
    Json entries = Json::object();
    for (const auto& [key, e] : entries_) {
        if (std::holds_alternative<int>(e))
            entries[key] = {{"int", std::get<int>(e)}};
        else if (std::holds_alternative<float>(e))
            entries[key] = {{"float", std::get<float>(e)}};
        else
            entries[key] = {{"string", std::get<std::string>(e)}};
    }
    Json doc = {{"format", kFormat}, {"entries", entries}};
    std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Preferences: cannot write " + temp.string());
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        Log::Error("Preferences: writing " + temp.string() + " failed; the saved preferences are unchanged");
        return false;
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        Log::Error("Preferences: cannot replace " + file_.string() + "; the saved preferences are unchanged");
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    Notify("save", "", file_.string());
    return true;
}

void Preferences::Notify(std::string_view what, std::string_view key, const std::string& value) const {
    if (observer_) observer_(what, key, value);
}

}  // namespace engine
