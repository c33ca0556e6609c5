#include "audio/AudioCalls.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox::audio {

void PlayFlat(engine::World& /*world*/, std::string_view name, float /*volume*/, float /*pitch*/) {
    engine::Log::Info("audio play " + std::string(name));
}

void PlayAt(engine::World& /*world*/, std::string_view name, const engine::Ref<engine::Object>& where) {
    engine::Log::Info("audio play " + std::string(name) + " at " + where->name());
}

void StopAll(engine::World& /*world*/, std::string_view name) {
    engine::Log::Info("audio stop " + std::string(name));
}

void PlayClip(engine::World& /*world*/, std::string_view clip) {
    engine::Log::Info("music " + std::string(clip));
}

void StopMusic(engine::World& /*world*/) {
    engine::Log::Info("music stop");
}

}  // namespace umbravox::audio
