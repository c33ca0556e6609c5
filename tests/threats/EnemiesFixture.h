#pragma once
// The first wagon's enemies as the game makes them, on a bare floor: the girl and the two guards from their
// templates (data/templates/enemies), their director, the camera rig from its template, a player singleton
// with its feet and eyes (its controller only read for docking), the decoy, the game manager with the guards'
// schedule and the sound manager. The player links record what the capture asks of the rest of the game, with
// the time.
//
// - The enemies run their own start-up (set-up 0.45 s after start); the director is the real one. The
//   player singleton only registers (it is not placed: there is no core).
// - Routes: each enemy has two waypoints on the floor; the girl's entry is at (0, 0, 20).

#include <gtest/gtest.h>

#include <string>

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "tests/core/CoreFixture.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox::testing {

class EnemiesTest : public ::testing::Test {
  protected:
    // Loads the scene, then steps 1 s so every enemy is set up.
    void Load();

    [[nodiscard]] StateController& Girl() { return Controller("Girl"); }
    [[nodiscard]] StateController& Captain() { return Controller("Captain"); }
    [[nodiscard]] StateController& Vice() { return Controller("Vice"); }
    [[nodiscard]] StateController& Controller(const char* name);
    [[nodiscard]] GestorIA& Director() { return *GestorIA::Instance; }
    [[nodiscard]] engine::Object& Rig();
    [[nodiscard]] RecordingLinks& Links() { return *links_; }
    [[nodiscard]] double Now() { return tw->time().time; }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};

  private:
    RecordingLinks* links_ = nullptr;
};

}  // namespace umbravox::testing
