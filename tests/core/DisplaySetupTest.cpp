// The display setup screen: the resolution list around the current screen size, its arrows, and Apply.

#include <gtest/gtest.h>

#include <string>

#include "apps/setup/FrameSetup.h"
#include "core/SetupScreen.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {
namespace {

// The screen with the given offered sizes; the display starts at 1920 x 1080, full screen, vsync 1.
std::string Screen(const std::string& sizes) {
    // The text in `sizes` is pasted between the brackets of the resolution array, so it has to be
    // JSON objects separated by commas, without brackets of its own.
    return R"({"objects": [
      {"name": "Full", "components": [{"type": "Toggle"}]},
      {"name": "Vsync", "components": [{"type": "Toggle"}]},
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "Setup", "components": [{"type": "SetupScreen", "fields": {
        "fullscreenTog": "/Full", "vsyncTog": "/Vsync", "resolution_label": "/Label", "resolution": [)" +
           sizes + "]}}]}]}";
}

class DisplaySetupTest : public ::testing::Test {
  protected:
    // The Services module has to be installed as well as the widgets, because Display()
    // dereferences that system.
    void SetUp() override {
        FrameSetup()
            .With(EngineModule::Ui)
            .With(EngineModule::Services)
            .With(GameTypes::Core)
            .Install(tw.world());
    }
    SetupScreen& Load(const std::string& sizes) {
        tw.LoadSceneText(Screen(sizes));
        // One frame runs before the component is handed out, so tests see the list and label as
        // they stand after its start.
        tw.Step();
        return *tw->Find("Setup")->GetComponent<SetupScreen>();
    }
    std::string Label() { return tw->Find("Label")->GetComponent<engine::Text>()->text; }
    engine::DisplaySettings& Display() { return tw->GetSystem<engine::Services>()->display; }

    engine::testing::TestWorld tw;
};

TEST_F(DisplaySetupTest, AScreenSizeTheListLacksIsAddedLastAndSelected) {
    SetupScreen& setup =
        Load(R"({"horizontal": 1280, "vertical": 720}, {"horizontal": 2560, "vertical": 1440})");
    // Neither offered size is 1920 x 1080, so the current size becomes the third entry, at index 2
    // counting from zero. The offered sizes keep their places.
    ASSERT_EQ(setup.resolution.size(), 3u);
    EXPECT_EQ(setup.selectedResolution, 2);
    EXPECT_EQ(Label(), "1920 x 1080");
    EXPECT_TRUE(tw->Find("Full")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(tw->Find("Vsync")->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(DisplaySetupTest, TheArrowsStopAtTheEndsOfTheList) {
    SetupScreen& setup =
        Load(R"({"horizontal": 1920, "vertical": 1080}, {"horizontal": 1280, "vertical": 720})");
    EXPECT_EQ(setup.selectedResolution, 0) << "the current size is found, not added";
    setup.ResLeft();
    EXPECT_EQ(setup.selectedResolution, 0);
    // From index 0 the first press moves to 1 and the second stays there. Wrapping round would put
    // the selection back at 0.
    setup.ResRight();
    setup.ResRight();
    EXPECT_EQ(setup.selectedResolution, 1);
    EXPECT_EQ(Label(), "1280 x 720");
}

TEST_F(DisplaySetupTest, ApplySetsTheSelectedSizeFullScreenAndVsyncAsToggled) {
    SetupScreen& setup =
        Load(R"({"horizontal": 1920, "vertical": 1080}, {"horizontal": 1280, "vertical": 720})");
    // The size and both switches are moved away from the display's starting values, 1920 x 1080,
    // full screen and vsync 1. Each check below would therefore fail if ApplyGraphics left its
    // setting untouched.
    setup.ResRight();
    tw->Find("Full")->GetComponent<engine::Toggle>()->SetIsOn(false);
    tw->Find("Vsync")->GetComponent<engine::Toggle>()->SetIsOn(false);
    setup.ApplyGraphics();
    EXPECT_EQ(Display().CurrentResolution(), (engine::Resolution{1280, 720}));
    EXPECT_FALSE(Display().FullScreen());
    EXPECT_EQ(Display().VsyncCount(), 0);
}

}  // namespace
}  // namespace umbravox::testing
