#pragma once
// The sound bank: what the audio middleware knows by name. Read from data/audio/bank.json.
//
// - Clips are the recorded sounds, each with its length; nothing else of them matters headless.
// - Sound groups are what game code plays by name: one or more clips (played in turn, so a run is
//   reproducible without drawing from the world's random source), a volume, a loop flag and 2D or 3D.
// - The playlist holds the music clips that can be switched by name, and the fade times of a switch.
// - Names are exact and case-sensitive. Loading checks every reference; a bad file is a DataError naming the
//   file, the JSON pointer and what is wrong, and no half-read bank is ever returned.
//
// File shape:
//   {"clips":    {"<clip>": {"length": s}, ...},
//    "groups":   {"<group>": {"clips": ["<clip>", ...], "volume"?: 0..1, "loop"?: bool, "space"?:
//    "2D"|"3D"}}, "playlist"?: {"clips": ["<clip>", ...], "fadeIn"?: s, "fadeOut"?: s}}

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.f;  // s [> 0]
};

struct SoundGroup {
    std::string name;
    std::vector<std::string> clips;  // [>= 1], names in the bank's clip table
    float volume = 1.f;              // = 1 // fraction [0, 1], multiplied with the volume of each play
    bool loop = false;               // = false // a looping voice plays until it is stopped
    bool spatial = false;            // = false ("2D") // "3D": positioned where it is played
};

struct Playlist {
    std::vector<std::string> clips;  // names in the bank's clip table; they loop while current
    float fadeIn = 1.f;              // = 1 s // a new current clip rises from silence over this time [>= 0]
    float fadeOut = 1.f;             // = 1 s // the clip it replaces falls to silence over this time [>= 0]
};

class AudioBank {
  public:
    AudioBank() = default;  // empty: every name is unknown

    // Throws DataError naming `file` when it is missing, is not JSON, or breaks the shape above.
    static AudioBank Load(const std::filesystem::path& file);
    // The same from text; `label` stands for the file name in errors.
    static AudioBank Parse(std::string_view jsonText, const std::string& label);

    [[nodiscard]] const SoundGroup* FindGroup(std::string_view name) const;
    [[nodiscard]] const AudioClip* FindClip(std::string_view name) const;
    [[nodiscard]] bool InPlaylist(std::string_view clip) const;
    [[nodiscard]] const Playlist& playlist() const { return playlist_; }
    [[nodiscard]] bool Empty() const { return clips_.empty(); }
    [[nodiscard]] const std::string& Source() const { return source_; }  // the file it came from

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::map<std::string, SoundGroup, std::less<>> groups_;
    Playlist playlist_;
    std::string source_;
};

}  // namespace engine
