// A menu's fixed labels follow the player's language, also when it changes while they are shown.

#include <gtest/gtest.h>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Localization.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {
namespace {

// Loads a hidden label with a key and two languages, then checks its text while hidden, when shown
// and after a language change.
TEST(LocalizedLabelTest, TheLabelIsLookedUpWhenShownAndAgainWhenTheLanguageChanges) {
    engine::testing::TestWorld tw;
    FrameSetup().With(EngineModule::Ui).With(GameTypes::Ui).Install(tw.world());
    auto& table = tw->AddSystem<engine::Localization>();
    table.AddLanguage("English", "en", {{"Menu/Quit", "Quit"}});
    table.AddLanguage("Spanish", "es", {{"Menu/Quit", "Salir"}});
    // The language is chosen before the scene loads, so a lookup made too early would already
    // replace "placeholder" and fail the first check.
    table.SetLanguage("Spanish");
    tw.LoadSceneText(R"({"objects": [{"name": "Quit", "active": false, "components": [
        {"type": "Text", "fields": {"text": "placeholder"}},
        {"type": "LocalizedLabel", "fields": {"key": "Menu/Quit"}}]}]})");
    engine::Object& label = *tw->Find("Quit");
    const auto& text = *label.GetComponent<engine::Text>();
    tw.Step();
    EXPECT_EQ(text.text, "placeholder") << "hidden, it waits";
    label.SetActive(true);
    // There is no step after SetActive, so the lookup must happen during activation itself and no
    // frame can show the placeholder.
    EXPECT_EQ(text.text, "Salir");
    table.SetLanguage("English");
    // A language change, unlike activation, is given one frame to reach the label.
    tw.Step();
    EXPECT_EQ(text.text, "Quit");
}

}  // namespace
}  // namespace umbravox::testing
