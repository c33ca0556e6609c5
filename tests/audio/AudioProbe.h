#pragma once
// What the audio middleware was asked to play, for the sound tests: music clip switches and sound plays.

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestWorld.h"

namespace umbravox {

class AudioProbe {
  public:
    // Installs the middleware (bank from the world's data folder) and watches it.
    void Attach(engine::testing::TestWorld& world);

    // Every playlist switch asked for, in order.
    [[nodiscard]] std::vector<std::string> Clips() const;
    // Plays of `name` since the last ClearSounds (flat or positioned).
    [[nodiscard]] int Count(std::string_view name) const;
    // A positioned play of `name` at the object called `where` since the last ClearSounds.
    [[nodiscard]] bool Heard(std::string_view name, std::string_view where) const;
    // Stops of `name` asked for since the last ClearSounds.
    [[nodiscard]] int Stops(std::string_view name) const;
    void ClearSounds();

  private:
    engine::testing::TestWorld* world_ = nullptr;
    std::size_t soundsFrom_ = 0;  // index of the first call after the last ClearSounds
};

}  // namespace umbravox
