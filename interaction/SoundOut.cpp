#include "interaction/SoundOut.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

// The audio middleware module has not landed yet; until it does these calls are dropped.
void PlaySoundFlat(engine::World& /*world*/, std::string_view name) {
    if (name.empty()) return;
}

void PlaySoundAt(engine::World& /*world*/, std::string_view name, const engine::Object& /*at*/) {
    if (name.empty()) return;
}

}  // namespace umbravox
