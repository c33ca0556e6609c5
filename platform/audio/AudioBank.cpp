/*
 * Turns the sound bank's JSON text into lookup tables for clips, sound groups and the playlist.
 * Load reads the whole file and hands it to Parse, which drives one Reader down the document. The
 * clip table is filled first because groups and the playlist are then checked against it. Reader's
 * Enter and Leave keep a path in step with the value being read, so a failed check can name its
 * place. The finders afterwards only look names up in the finished tables.
 */
#include "platform/audio/AudioBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "platform/core/DataError.h"
#include "platform/core/JsonRead.h"

namespace engine {

namespace {

// Walks one file, keeping the JSON pointer of the value being read for the error messages.
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Throws with the path as it stands, so call it while the faulty value is still entered.
    // Nothing unwinds the path afterwards: the reader is local to Parse and dies with the
    // exception.
    [[noreturn]] void Fail(const std::string& message) const { throw DataError(file_, Pointer(), message); }
    // Each Enter needs its Leave before the next sibling is read, or later errors would point too
    // deep. Entering "groups", "door" and "clips" gives the pointer "/groups/door/clips".
    void Enter(const std::string& key) { path_.push_back(key); }
    void Leave() { path_.pop_back(); }

    // Enters the offending key before failing, so the error points at the key itself and not at
    // the object around it.
    void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
                Enter(it.key());
                Fail("unknown key");
            }
        }
    }
    // Returns the same reference it was given, so a check can be wrapped around a value in the
    // middle of an expression.
    const Json& Object(const Json& j, const char* what) const {
        if (!j.is_object()) Fail(std::string("expected an object of ") + what);
        return j;
    }
    // Both bounds are inclusive. The comparison is made in double, before narrowing, so a value
    // just outside the range is refused and not rounded into it.
    float Number(const Json& j, float low, float high, const char* what) const {
        if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < low ||
            j.get<double>() > high)
            Fail(std::string("expected ") + what);
        return j.get<float>();
    }
    // Order and duplicates are kept: a group that lists a clip twice gives it two turns. Errors
    // point at the list, not at the entry.
    std::vector<std::string> Names(const Json& j) const {
        if (!j.is_array() || j.empty()) Fail("expected a non-empty list of clip names");
        std::vector<std::string> out;
        for (const Json& name : j) {
            if (!name.is_string() || name.get<std::string>().empty()) Fail("expected clip names (strings)");
            out.push_back(name.get<std::string>());
        }
        return out;
    }

  private:
    // At the root the path is empty, and so is the pointer.
    [[nodiscard]] std::string Pointer() const {
        std::string p;
        for (const auto& part : path_)
            p += "/" + part;
        return p;
    }

    std::string file_;
    std::vector<std::string> path_;
};

}  // namespace

AudioBank AudioBank::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // No value has been reached yet, so the pointer is empty.
    if (!in) throw DataError(file.string(), "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

AudioBank AudioBank::Parse(std::string_view jsonText, const std::string& label) {
    // Stands outside the try block, so whatever ParseJson throws leaves here unchanged.
    const Json root = internal::ParseJson(jsonText, label);
    try {
        Reader r(label);
        r.Object(root, "\"clips\", \"groups\" and \"playlist\"");
        r.CheckKeys(root, {"clips", "groups", "playlist"});

        AudioBank bank;
        bank.source_ = label;
        // Every section is optional. The contains test must come first, because a const Json may
        // not be indexed with a missing key.
        if (root.contains("clips")) {
            r.Enter("clips");
            for (const auto& [name, spec] : r.Object(root["clips"], "clip names to {\"length\"}").items()) {
                r.Enter(name);
                r.Object(spec, "{\"length\": seconds}");
                r.CheckKeys(spec, {"length"});
                if (!spec.contains("length")) r.Fail("a clip needs a \"length\"");
                r.Enter("length");
                // The tiny lower bound is what turns the inclusive range check into "greater than
                // zero".
                const float length = r.Number(spec["length"], 1e-6f, 1e6f, "a length in seconds > 0");
                r.Leave();
                bank.clips_[name] = AudioClip{name, length};
                r.Leave();
            }
            r.Leave();
        }
        // Expects the path to stand on the list of names, and adds the index only on failure. An
        // unknown second clip in group "door" is reported at "/groups/door/clips/1". Without a
        // "clips" section every reference fails here.
        auto checkClip = [&](const std::string& clip, std::size_t index) {
            if (bank.clips_.count(clip) == 0) {
                r.Enter(std::to_string(index));
                r.Fail("no clip '" + clip + "' in \"clips\"");
            }
        };
        if (root.contains("groups")) {
            r.Enter("groups");
            for (const auto& [name, spec] : r.Object(root["groups"], "sound group names to groups").items()) {
                r.Enter(name);
                r.Object(spec, "group fields");
                r.CheckKeys(spec, {"clips", "volume", "loop", "space"});
                SoundGroup group;
                group.name = name;
                if (!spec.contains("clips")) r.Fail("a group needs \"clips\"");
                r.Enter("clips");
                group.clips = r.Names(spec["clips"]);
                for (std::size_t i = 0; i < group.clips.size(); ++i)
                    checkClip(group.clips[i], i);
                r.Leave();
                // A field left out keeps the default from SoundGroup.
                if (spec.contains("volume")) {
                    r.Enter("volume");
                    group.volume = r.Number(spec["volume"], 0.f, 1.f, "a volume fraction in [0, 1]");
                    r.Leave();
                }
                if (spec.contains("loop")) {
                    r.Enter("loop");
                    if (!spec["loop"].is_boolean()) r.Fail("expected true or false");
                    group.loop = spec["loop"].get<bool>();
                    r.Leave();
                }
                if (spec.contains("space")) {
                    r.Enter("space");
                    const Json& space = spec["space"];
                    // Comparing the Json value with text also refuses numbers, booleans and null,
                    // so no separate type check is needed.
                    if (space != "2D" && space != "3D") r.Fail("expected \"2D\" or \"3D\"");
                    group.spatial = space == "3D";
                    r.Leave();
                }
                bank.groups_[name] = std::move(group);
                r.Leave();
            }
            r.Leave();
        }
        if (root.contains("playlist")) {
            r.Enter("playlist");
            const Json& spec = r.Object(root["playlist"], "\"clips\", \"fadeIn\" and \"fadeOut\"");
            r.CheckKeys(spec, {"clips", "fadeIn", "fadeOut"});
            // The playlist may leave its list out, but a list that is present must not be empty.
            if (spec.contains("clips")) {
                r.Enter("clips");
                bank.playlist_.clips = r.Names(spec["clips"]);
                for (std::size_t i = 0; i < bank.playlist_.clips.size(); ++i)
                    checkClip(bank.playlist_.clips[i], i);
                r.Leave();
            }
            for (const char* key : {"fadeIn", "fadeOut"}) {
                if (!spec.contains(key)) continue;
                r.Enter(key);
                // Zero is allowed and makes that side of a switch immediate.
                const float seconds = r.Number(spec[key], 0.f, 1e6f, "a fade time in seconds >= 0");
                (std::string_view(key) == "fadeIn" ? bank.playlist_.fadeIn : bank.playlist_.fadeOut) =
                    seconds;
                r.Leave();
            }
            r.Leave();
        }
        return bank;
    } catch (const Json::exception& e) {  // a net under the reader's checks: still this file's error
        throw DataError(label, "", e.what());
    }
}

// The maps compare with std::less<>, so a string_view is looked up without building a string. The
// pointer goes into the map and must not be kept past a change or the end of the bank.
const SoundGroup* AudioBank::FindGroup(std::string_view name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

const AudioClip* AudioBank::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// Narrower than FindClip: a clip can be in the bank and still not be switchable as music.
bool AudioBank::InPlaylist(std::string_view clip) const {
    return std::find(playlist_.clips.begin(), playlist_.clips.end(), clip) != playlist_.clips.end();
}

}  // namespace engine
