/*
 * Reads the audio system's recorded call list on demand rather than keeping a copy, so a query
 * reflects the calls made up to that moment. Attach has to run first, because the queries
 * dereference the world pointer it stores. Sound queries start at a saved index, while the music
 * query scans the whole list.
 */
#include "tests/audio/AudioProbe.h"

#include "apps/setup/FrameSetup.h"
#include "platform/audio/AudioSystem.h"

namespace umbravox {

namespace {
const std::vector<engine::AudioCall>& CallsOf(engine::testing::TestWorld& world) {
    return world->GetSystem<engine::AudioSystem>()->Calls();
}
}  // namespace

void AudioProbe::Attach(engine::testing::TestWorld& world) {
    world_ = &world;
    FrameSetup().With(EngineModule::Audio).Install(world.world());
}

std::vector<std::string> AudioProbe::Clips() const {
    std::vector<std::string> clips;
    for (const auto& call : CallsOf(*world_))
        if (call.kind == engine::AudioCallKind::Music) clips.push_back(call.name);
    return clips;
}

int AudioProbe::Count(std::string_view name) const {
    const auto& calls = CallsOf(*world_);
    int n = 0;
    for (std::size_t i = soundsFrom_; i < calls.size(); ++i)
        if (calls[i].kind == engine::AudioCallKind::Play && calls[i].name == name) ++n;
    return n;
}

bool AudioProbe::Heard(std::string_view name, std::string_view where) const {
    const auto& calls = CallsOf(*world_);
    for (std::size_t i = soundsFrom_; i < calls.size(); ++i)
        if (calls[i].kind == engine::AudioCallKind::Play && calls[i].name == name && calls[i].at == where)
            return true;
    return false;
}

int AudioProbe::Stops(std::string_view name) const {
    const auto& calls = CallsOf(*world_);
    int n = 0;
    for (std::size_t i = soundsFrom_; i < calls.size(); ++i)
        if (calls[i].kind == engine::AudioCallKind::Stop && calls[i].name == name) ++n;
    return n;
}

void AudioProbe::ClearSounds() {
    // Moves the start index to the end of the list instead of emptying it, so Clips still reports
    // the music switches made earlier.
    soundsFrom_ = CallsOf(*world_).size();
}

}  // namespace umbravox
