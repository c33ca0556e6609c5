/*
 * Gives typed access to the preference store through key objects that carry their name and, for
 * numbers, their range. Reads and writes both clamp numbers to that range, and a missing store, a
 * wrong type or an out-of-range number is logged instead of stopping the game. Set changes the
 * store's entries; Save is the separate step that asks the store to keep them.
 */
#include "settings/PrefKeys.h"

#include <algorithm>
#include <string>
#include <variant>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"

namespace umbravox::pref {

namespace {

// The warning is logged on every access without a store, and callers must handle the null result.
engine::Preferences* Store(const engine::World& world, const char* key) {
    auto* store = world.GetSystem<engine::Preferences>();
    if (store == nullptr)
        engine::Log::Warning(std::string("Preferences: no preference store installed; '") + key +
                             "' reads as 0 and is not kept");
    return store;
}

template <class T>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, int>) return "an int";
    if constexpr (std::is_same_v<T, float>) return "a float";
    return "a string";
}

const char* HeldTypeName(const engine::Preferences::Entry& entry) {
    // The visitor receives a const reference, so the type is decayed before TypeName compares it
    // with plain int and float.
    return std::visit([](const auto& v) { return TypeName<std::decay_t<decltype(v)>>(); }, entry);
}

// The stored value of `key` as T, within [min, max]: 0 when missing; 0 with a warning when it holds another
// type; clamped with a warning when out of range.
template <class T>
T Read(const engine::World& world, const char* key, T min, T max) {
    auto* store = Store(world, key);
    if (store == nullptr) return T{};
    const auto& entries = store->Entries();
    auto it = entries.find(key);
    // A missing key gives 0 without clamping, even if the key's range excludes 0. Callers that
    // need another default ask Has first.
    if (it == entries.end()) return T{};
    // The held type must match exactly and nothing is converted: an int stored under a float key
    // reads as 0, not as its value.
    if (!std::holds_alternative<T>(it->second)) {
        engine::Log::Warning(std::string("Preferences: '") + key + "' holds " + HeldTypeName(it->second) +
                             ", not " + TypeName<T>() + "; it reads as 0");
        return T{};
    }
    const T value = std::get<T>(it->second);
    // For a range of 0 to 3, a stored 7 reads as 3 and a stored -1 as 0. The entry itself is left
    // unchanged, so the warning returns on the next read. The range must have min no greater than
    // max, as std::clamp requires.
    const T kept = std::clamp(value, min, max);
    if (kept != value)
        engine::Log::Warning(std::string("Preferences: '") + key + "' = " + std::to_string(value) +
                             " is out of range [" + std::to_string(min) + ", " + std::to_string(max) +
                             "]; it reads as " + std::to_string(kept));
    return kept;
}

// The write-side counterpart of Read: the caller's value is limited before it reaches the store,
// so 7 for a range of 0 to 3 is stored as 3.
template <class T>
T Clamped(const char* key, T value, T min, T max) {
    const T kept = std::clamp(value, min, max);
    if (kept != value)
        engine::Log::Warning(std::string("Preferences: '") + key + "' = " + std::to_string(value) +
                             " is out of range; " + std::to_string(kept) + " is stored");
    return kept;
}

}  // namespace

int Get(const engine::World& world, IntPref key) {
    return Read<int>(world, key.key, key.min, key.max);
}

float Get(const engine::World& world, FloatPref key) {
    return Read<float>(world, key.key, key.min, key.max);
}

// Text has no range to clamp, so it does not go through Read; a missing store, a missing key and a
// wrong type all give an empty string.
std::string Get(const engine::World& world, StringPref key) {
    auto* store = Store(world, key.key);
    if (store == nullptr) return {};
    const auto& entries = store->Entries();
    auto it = entries.find(key.key);
    if (it == entries.end()) return {};
    if (!std::holds_alternative<std::string>(it->second)) {
        engine::Log::Warning(std::string("Preferences: '") + key.key + "' holds " + HeldTypeName(it->second) +
                             ", not a string; it reads as empty");
        return {};
    }
    return std::get<std::string>(it->second);
}

void Set(engine::World& world, IntPref key, int value) {
    if (auto* store = Store(world, key.key))
        store->SetInt(key.key, Clamped(key.key, value, key.min, key.max));
}

void Set(engine::World& world, FloatPref key, float value) {
    if (auto* store = Store(world, key.key))
        store->SetFloat(key.key, Clamped(key.key, value, key.min, key.max));
}

void Set(engine::World& world, StringPref key, const std::string& value) {
    if (auto* store = Store(world, key.key)) store->SetString(key.key, value);
}

// False means either that the key is missing or that there is no store; the second case also logs
// a warning.
bool Has(const engine::World& world, IntPref key) {
    auto* store = Store(world, key.key);
    return store != nullptr && store->HasKey(key.key);
}

bool Has(const engine::World& world, FloatPref key) {
    auto* store = Store(world, key.key);
    return store != nullptr && store->HasKey(key.key);
}

bool Save(engine::World& world) {
    // Looks the store up directly because the warning in Store names a single key, while saving
    // concerns them all.
    auto* store = world.GetSystem<engine::Preferences>();
    if (store == nullptr) {
        engine::Log::Warning("Preferences: no preference store installed; nothing saved");
        return false;
    }
    return store->Save();
}

}  // namespace umbravox::pref
