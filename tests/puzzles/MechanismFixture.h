#pragma once
// What the small mechanisms' tests share: the game manager with its hint line and the sound manager as
// scene objects, the hint shown last, and how often a sound group was played.

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {

// The game manager, its menu holder (hint line "Panel/pistasFondo/pistas"), its touch panel and the sound
// manager; a test appends its own objects.
inline engine::Json MessageObjects() {
    using engine::Json;
    const Json text = {{"type", "Text"}};
    return Json::array(
        {{{"name", "Manager"},
          {"components",
           {{{"type", "GameGestor"}, {"fields", {{"myMenu", "/Panel"}, {"myTouchHud", "/Touch"}}}}}}},
         {{"name", "Panel"},
          {"components",
           {{{"type", "Canvas"}},
            {{"type", "MenuHUD"},
             {"fields",
              {{"pistasFondo", "/Panel/pistasFondo"},
               {"pistas", "/Panel/pistasFondo/pistas"},
               {"dias", "/Panel/dias"}}}}}},
          {"children",
           {{{"name", "pistasFondo"},
             {"components", {{{"type", "Image"}}}},
             {"children", {{{"name", "pistas"}, {"components", {text}}}}}},
            {{"name", "dias"}, {"components", {text}}}}}},
         {{"name", "Touch"},
          {"components",
           {{{"type", "TouchActions"},
             {"fields",
              {{"fondoHari", "/Touch/fondoHari"},
               {"pistas2", "/Touch/fondoHari/pistas2"},
               {"btnHari", "/Touch/btnHari"}}}}}},
          {"children",
           {{{"name", "fondoHari"},
             {"components", {{{"type", "Image"}}}},
             {"children", {{{"name", "pistas2"}, {"components", {text}}}}}},
            {{"name", "btnHari"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}},
         {{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}}});
}

inline std::string Hint(engine::testing::TestWorld& tw) {
    return tw->Find("Panel/pistasFondo/pistas")->GetComponent<engine::Text>()->text;
}

inline int Plays(engine::testing::TestWorld& tw, std::string_view name) {
    const auto& calls = tw->GetSystem<engine::AudioSystem>()->Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
        return c.kind == engine::AudioCallKind::Play && c.name == name;
    }));
}

}  // namespace umbravox::testing
