#pragma once
// Every key the game keeps in the persistent preference store, with its type. No other file spells a key:
// readers and writers name the constant (pref::Dificil) and go through the typed accessors below, so an int
// key can never be read as a float.
//
// - Missing keys read as 0 (the store's rule); "alphra" and "Edad" have callers that test presence first.
// - Each key carries its range. A stored value of another type (a float under "Dificil", say) reads as 0
//   with a warning naming the key; one out of range reads clamped into it, with a warning. Writes are
//   clamped the same way. The stored entry is left as found until the game writes the key again.
// - The accessors reach the world's engine::Preferences; without one they log a warning and read 0 / write
//   nothing.
// - Nothing reaches the disk until Save().

#include <limits>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace umbravox {

struct IntPref {
    const char* key;
    int min = std::numeric_limits<int>::lowest();  // lowest value kept
    int max = std::numeric_limits<int>::max();     // highest value kept
};
struct FloatPref {
    const char* key;
    float min = std::numeric_limits<float>::lowest();
    float max = std::numeric_limits<float>::max();
};
struct StringPref {
    const char* key;
};

namespace pref {

inline constexpr IntPref Dificil{"Dificil", 0, 3};              // 0-3 difficulty
inline constexpr IntPref Calidad{"Calidad", 0, 3};              // 0-3 graphics quality level
inline constexpr IntPref Niebla{"Niebla", 0, 1};                // 0/1 scene fog
inline constexpr IntPref HQExtreme{"HQExtreme", 0, 1};          // 0/1 extreme-quality toggle state
inline constexpr IntPref FPSChoose{"FPSChoose", 0, 1};          // 0/1: 30 or 60 frames per second
inline constexpr IntPref FixedBlack{"FixedBlack", 0, 1};        // 0/1 black-screen fix toggle state
inline constexpr FloatPref volume{"volume", 0.f, 1.f};          // 0-1 global listener volume
inline constexpr FloatPref looksensitivity{"looksensitivity"};  // look sensitivity
inline constexpr FloatPref alphra{"alphra", 0.f, 1.f};    // 0-1 opacity of the touch controls (missing: 0.5)
inline constexpr IntPref SuaveVer{"SuaveVer", 0, 1};      // 0/1 look smoothing
inline constexpr IntPref GamePad{"GamePad", 0, 1};        // 0/1 gamepad input
inline constexpr IntPref OcultaHint{"OcultaHint", 0, 1};  // 0/1 hide-hints choice
inline constexpr IntPref showintro{"showintro", 0, 1};    // 0/1 play the intro at the start of a game
inline constexpr IntPref showtuto{"showtuto", 0, 1};      // 0/1 tutorial toggle state
inline constexpr IntPref needTuto{"needTuto", 0, 1};      // 0/1 the chosen chapter starts with the tutorial
inline constexpr IntPref chapterGame{"chapterGame", 0, 2};  // 0-2 chapter to play
inline constexpr IntPref chdone{"chdone"};                  // highest chapter that may be started
inline constexpr IntPref Edad{"Edad"};                // the player's age; its presence skips the question
inline constexpr IntPref HackLevel{"HackLevel"};      // hacking level earned
inline constexpr IntPref skinChoosed{"skinChoosed"};  // 1: the special skin; anything else the normal one
inline constexpr IntPref qtBatery{"qtBatery"};        // spare flashlight batteries
inline constexpr IntPref bootSpeed{"bootSpeed"};      // special walking mode
inline constexpr IntPref tengoDetonador{"tengoDetonador"};  // the player holds the detonator
inline constexpr StringPref language{"language"};           // the language chosen in the menu, by code

// Every key, for tools and checks that walk the table.
inline constexpr std::string_view kAllKeys[] = {
    Dificil.key,   Calidad.key,         Niebla.key,   HQExtreme.key,   FPSChoose.key,      FixedBlack.key,
    volume.key,    looksensitivity.key, alphra.key,   SuaveVer.key,    GamePad.key,        OcultaHint.key,
    showintro.key, showtuto.key,        needTuto.key, chapterGame.key, chdone.key,         Edad.key,
    HackLevel.key, skinChoosed.key,     qtBatery.key, bootSpeed.key,   tengoDetonador.key, language.key,
};

[[nodiscard]] int Get(const engine::World& world, IntPref key);
[[nodiscard]] float Get(const engine::World& world, FloatPref key);
void Set(engine::World& world, IntPref key, int value);
void Set(engine::World& world, FloatPref key, float value);
[[nodiscard]] bool Has(const engine::World& world, IntPref key);
[[nodiscard]] bool Has(const engine::World& world, FloatPref key);
[[nodiscard]] std::string Get(const engine::World& world, StringPref key);  // "" when missing
void Set(engine::World& world, StringPref key, const std::string& value);
bool Save(engine::World& world);  // false when there is no store or the write failed

}  // namespace pref
}  // namespace umbravox
