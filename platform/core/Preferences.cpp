/*
 * Keeps typed values in a map in memory and moves them to and from one JSON file. Load sets the
 * path, clears the map and refills it through ReadFile and ReadEntry; getters, setters and deletes
 * then touch only the map, and Save writes the whole map back. Load and Save share file_ and
 * keepFile_: when Load meets a file it can neither read nor move aside, it raises keepFile_, and
 * Save refuses until another Load clears it. Changes and successful saves end in Notify, after the
 * state has changed.
 */
#include "platform/core/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace engine {

namespace {
constexpr int kFormat = 1;

// write may accept fewer bytes than asked, so the loop resumes at the first byte not yet taken.
// Empty data succeeds without a call.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
// One stored entry, or nothing when it is not of the stored shape or its value does not fit its type.
std::optional<Preferences::Entry> ReadEntry(const Json& v) {
    // Exactly one member, because its name is the type tag: {"int": 3} is read, while {"int": 3,
    // "float": 3.0} would be ambiguous and is refused.
    if (!v.is_object() || v.size() != 1) return std::nullopt;
    if (auto it = v.find("int"); it != v.end()) {
        // Unsigned numbers are tested first, since a huge one read as a signed 64-bit value would
        // wrap: 18446744073709551615 would turn into -1 and pass the range check below. Here
        // 3000000000 is above 2147483647 and gives nothing.
        if (it->is_number_unsigned()) {
            const auto n = it->get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(n);
        }
        if (!it->is_number_integer()) return std::nullopt;
        const auto n = it->get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (auto it = v.find("float"); it != v.end()) {
        // A whole number is accepted too, so {"float": 1} loads as 1.0. A number beyond the float
        // range, such as 1e39, becomes infinite and is dropped by the check below.
        if (!it->is_number()) return std::nullopt;
        const auto f = it->get<float>();
        if (!std::isfinite(f)) return std::nullopt;
        return f;
    }
    if (auto it = v.find("string"); it != v.end() && it->is_string()) return it->get<std::string>();
    return std::nullopt;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) {
    Load(file);
}

std::filesystem::path Preferences::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // An XDG_CONFIG_HOME that is set but empty counts as unset. With HOME unset as well, the
    // result is ./.config/umbravox/prefs.json, relative to the working directory.
    if (xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home != nullptr ? home : ".") / ".config";
    }
    return base / "umbravox" / "prefs.json";
}

void Preferences::Load(const std::filesystem::path& file) {
    // The path has to be set first, because TempPath and ReadFile work from file_. Clearing
    // keepFile_ keeps a refusal for an earlier file from blocking saves to this one.
    file_ = file;
    entries_.clear();
    keepFile_ = false;
    std::error_code ec;
    // A save killed before its rename leaves its temporary file; the real file is still the last good one.
    std::filesystem::path temp = TempPath();
    if (std::filesystem::is_regular_file(temp, ec)) std::filesystem::remove(temp, ec);
    // A missing file is the normal first run: the map stays empty, nothing is logged and a later
    // Save may create the file.
    if (!std::filesystem::exists(file_, ec)) return;

    std::string text;
    if (std::string failure = ReadFile(text); !failure.empty()) {
        // Not a fault of the content: the file stays where it is and no save replaces it.
        keepFile_ = true;
        Log::Warning("Preferences: " + file_.string() + " " + failure +
                     "; starting from defaults, the file is left as it is and will not be replaced");
        return;
    }
    // Stays empty on success. Both a wrong top-level shape and a JSON exception put their reason
    // here, so the two share the set-aside path below.
    std::string problem;
    try {
        Json j = Json::parse(text);
        if (!j.is_object() || !j.contains("entries") || !j["entries"].is_object()) {
            problem = "no \"entries\" object";
        } else {
            for (auto it = j["entries"].begin(); it != j["entries"].end(); ++it) {
                // One bad entry does not condemn the file: it is logged and skipped, and problem
                // stays empty. The next Save writes the map without it.
                std::optional<Entry> entry = ReadEntry(*it);
                if (entry)
                    entries_[it.key()] = std::move(*entry);
                else
                    Log::Warning(
                        "Preferences: " + file_.string() + ": entry '" + it.key() +
                        "' is not {\"int\"|\"float\"|\"string\": value} with a value its type holds; "
                        "it is left out");
            }
        }
    } catch (const Json::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) return;
    // An exception can arrive after some entries were stored; clearing makes a rejected file give
    // plain defaults, never a partial set.
    entries_.clear();
    // Keep the bad file for inspection under a name that no later save overwrites.
    std::filesystem::path aside;
    // Takes the first free number: with .corrupt-1 already there, the file becomes .corrupt-2.
    // exists returns false on an error, which also ends the loop, and the rename then reports any
    // trouble.
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file_, aside, ec);
    // The bad file still holds the real name, so a save would destroy it; keepFile_ prevents that.
    if (ec) {
        keepFile_ = true;
        Log::Warning("Preferences: " + file_.string() + " could not be read (" + problem +
                     "); it could not be moved aside (" + ec.message() +
                     ") and is left as it is, starting from defaults");
        return;
    }
    Log::Warning("Preferences: " + file_.string() + " could not be read (" + problem + "); moved to " +
                 aside.string() + ", starting from defaults");
}

// Appends to the full name, so prefs.json gives prefs.json.tmp in the same directory. Load and
// Save must agree on this name for the leftover cleanup to work.
std::filesystem::path Preferences::TempPath() const {
    std::filesystem::path temp = file_;
    temp += ".tmp";
    return temp;
}

std::string Preferences::ReadFile(std::string& text) const {
    int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be opened (") + std::strerror(errno) + ")";
    struct stat info {};
    // Checked on the open descriptor rather than the path, so the type and size belong to the very
    // file that is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "is not a regular file";
    }
    // The limit itself is allowed: 1048576 bytes pass, 1048577 do not. Refusing here avoids
    // reading a large file at all.
    if (info.st_size > static_cast<off_t>(kMaxFileBytes)) {
        ::close(fd);
        return "is " + std::to_string(info.st_size) + " bytes, more than the " +
               std::to_string(kMaxFileBytes) + " a preference file may have";
    }
    text.clear();
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; trying again loses nothing.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before close, which may overwrite errno.
            std::string failure = std::string("cannot be read (") + std::strerror(errno) + ")";
            ::close(fd);
            return failure;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // The file can grow after fstat measured it, so the limit is enforced again on what was
        // really read. The text can exceed it by at most one 16384-byte buffer before this stops.
        if (text.size() > kMaxFileBytes) {
            ::close(fd);
            return "grew beyond the " + std::to_string(kMaxFileBytes) + " bytes a preference file may have";
        }
    }
    ::close(fd);
    return {};
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // The map's transparent comparison lets find take the string_view directly, without building a
    // std::string. The type test must come before std::get, which throws on another type.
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
    // Replaces whatever the key held, including a value of another type; after this, GetFloat on
    // the same key returns its fallback.
    entries_[std::string(key)] = value;
    Notify("set", key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no notation for NaN or infinity; such a value would be written as null and
    // ReadEntry would drop it on the next load. The observer is not told, since nothing changed.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: " + std::string(key) + " cannot hold " + FormatFloat(value) +
                     "; it keeps its value");
        return;
    }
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
    // Deleting an absent key is silent, whereas DeleteAll notifies even when the map was already
    // empty.
    if (it == entries_.end()) return;
    entries_.erase(it);
    Notify("delete", key, "");
}

void Preferences::DeleteAll() {
    entries_.clear();
    Notify("delete-all", "", "");
}

bool Preferences::Save() {
    // A store without a path lives in memory only. Saving it counts as success, and the observer
    // sees "(memory)" in place of a file name.
    if (file_.empty()) {
        Notify("save", "", "(memory)");
        return true;
    }
    Json entries = Json::object();
    for (const auto& [key, e] : entries_) {
        // The inner braces make a one-member object whose name is the type tag, the shape
        // ReadEntry expects: an int 3 is stored as {"int": 3}. The tag keeps a whole-valued float
        // from coming back as an int.
        if (std::holds_alternative<int>(e))
            entries[key] = {{"int", std::get<int>(e)}};
        else if (std::holds_alternative<float>(e))
            entries[key] = {{"float", std::get<float>(e)}};
        else
            entries[key] = {{"string", std::get<std::string>(e)}};
    }
    if (keepFile_) {
        Log::Error(
            "Preferences: " + file_.string() +
            " could not be read when it was loaded, so it is not replaced; the preferences are not saved");
        return false;
    }
    Json doc = {{"format", kFormat}, {"entries", entries}};
    // A text that is not UTF-8 (set from code) is saved with replacement characters rather than refused.
    std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code ec;
    // The error is not examined here: if the directory is still missing, the open below fails and
    // is reported.
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path temp = TempPath();
    // Truncation discards leftovers of a longer earlier attempt. A newly created file is readable
    // and writable by its owner only.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Preferences: cannot write " + temp.string());
        return false;
    }
    // The data must be flushed before the rename; otherwise a power loss could leave the real name
    // pointing at incomplete contents.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so the descriptor is released even when writing failed, and its own error
    // also counts as a failed save.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        Log::Error("Preferences: writing " + temp.string() + " failed; the saved preferences are unchanged");
        return false;
    }
    // Within one directory the rename swaps the file in a single step, so a reader finds either
    // the old contents or the new.
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        Log::Error("Preferences: cannot replace " + file_.string() + "; the saved preferences are unchanged");
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    // The file has already been replaced, so a directory that cannot be opened does not turn the
    // save into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    Notify("save", "", file_.string());
    return true;
}

void Preferences::Notify(std::string_view what, std::string_view key, const std::string& value) const {
    // Calling an empty std::function throws, so a store without an observer skips the call. The
    // observer runs synchronously, inside the setter or save that triggered it.
    if (observer_) observer_(what, key, value);
}

}  // namespace engine
