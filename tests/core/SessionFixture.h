#pragma once
// A whole game scene for the session core's tests: the managers, the HUD panel, the camera rig, the start
// point and the core with its five templates (tests/fixtures/core/scenes/Session.json), over the real player,
// interaction and HUD components and the recording stand-ins of Doubles.h.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/OrvCore.h"
#include "core/OrvPlayer.h"
#include "platform/core/Json.h"
#include "settings/MenuHUD.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/Doubles.h"

namespace umbravox::testing {

// The texts the scene shows.
std::map<std::string, std::string, std::less<>> SessionTexts();

// The session scene's JSON with `edit` applied to its object list (tests reorder or add objects).
[[nodiscard]] std::string SessionSceneText(const std::function<void(engine::Json& objects)>& edit = {});

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override { Journal().clear(); }

    // Loads the session scene (or the given JSON) at t = 0; stored preferences are set before.
    void Load(std::string_view sceneText = {});
    // Loads and steps until the first attempt has started (or `seconds`).
    void Start(float seconds = 2.f);

    [[nodiscard]] GameGestor& Manager() { return *GameGestor::Instance; }
    [[nodiscard]] GestorVagon& Flow() { return *GestorVagon::instance; }
    [[nodiscard]] MenuHUD& Panel() { return *MenuHUD::Instance; }
    [[nodiscard]] engine::Object& Player() { return OrvPlayer::instance->object(); }
    [[nodiscard]] engine::Object* Find(std::string_view path) { return tw->Find(path); }
    [[nodiscard]] bool Active(std::string_view path);
    [[nodiscard]] float BlackAlpha();
    [[nodiscard]] int Pref(const char* key);

    CoreWorld tw{SessionTexts()};
};

}  // namespace umbravox::testing
