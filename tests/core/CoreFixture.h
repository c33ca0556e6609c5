#pragma once
// The world the session core's tests run in: the game's types, the engine modules the core drives, an
// in-memory preference store and a small English table.

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/TestWorld.h"

namespace umbravox::testing {

// Declares every game type the core's scenes use (once per process) and the test doubles.
void DeclareGameTypes();

// A TestWorld over tests/fixtures/core (or the given data folder) with preferences, a small English table and
// the program's whole frame (every engine module, every game type).
class CoreWorld : public engine::testing::TestWorld {
  public:
    explicit CoreWorld(std::map<std::string, std::string, std::less<>> texts = {},
                       std::filesystem::path dataRoot = FixturesDir() / "core");
    // Steps until the scaled clock reads at least `t` seconds.
    void RunUntil(double t);
};

}  // namespace umbravox::testing
