#include "settings/PrefKeys.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"

namespace umbravox::pref {

namespace {

engine::Preferences* Store(const engine::World& world, const char* key) {
    auto* store = world.GetSystem<engine::Preferences>();
    if (store == nullptr)
        engine::Log::Warning(std::string("Preferences: no preference store installed; '") + key +
                             "' reads as 0 and is not kept");
    return store;
}

}  // namespace

int Get(const engine::World& world, IntPref key) {
    auto* store = Store(world, key.key);
    return store != nullptr ? store->GetInt(key.key) : 0;
}

float Get(const engine::World& world, FloatPref key) {
    auto* store = Store(world, key.key);
    return store != nullptr ? store->GetFloat(key.key) : 0.f;
}

void Set(engine::World& world, IntPref key, int value) {
    if (auto* store = Store(world, key.key)) store->SetInt(key.key, value);
}

void Set(engine::World& world, FloatPref key, float value) {
    if (auto* store = Store(world, key.key)) store->SetFloat(key.key, value);
}

bool Has(const engine::World& world, IntPref key) {
    auto* store = Store(world, key.key);
    return store != nullptr && store->HasKey(key.key);
}

bool Has(const engine::World& world, FloatPref key) {
    auto* store = Store(world, key.key);
    return store != nullptr && store->HasKey(key.key);
}

bool Save(engine::World& world) {
    auto* store = world.GetSystem<engine::Preferences>();
    if (store == nullptr) {
        engine::Log::Warning("Preferences: no preference store installed; nothing saved");
        return false;
    }
    return store->Save();
}

}  // namespace umbravox::pref
