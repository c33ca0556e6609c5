// A hint's text and visibility.

#include "apps/setup/FrameSetup.h"
#include "platform/core/Object.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/HudBuilder.h"

namespace umbravox::testing {
namespace {

// Gives each test a fresh world with one complete hint, built by MakeHint; the world owns it.
class UIHintTest : public ::testing::Test {
  public:
    void SetUp() override {
        FrameSetup().With(EngineModule::Ui).With(GameTypes::Ui).Install(tw.world());
        tw.world().CreateScene("Hints");
        hint = MakeHint(tw.world(), tw.world().CreateObject("Panel"), "Interact");
    }
    engine::testing::TestWorld tw;
    UIHint* hint = nullptr;
};

// Text and visibility are separate: text set while hidden is kept and is there once the hint is
// shown again.
TEST_F(UIHintTest, AHiddenHintTakesTextWithoutShowingIt) {
    hint->setHintVisibility(false);
    hint->setHint("Take");
    EXPECT_FALSE(hint->Shown());
    hint->setHintVisibility(true);
    EXPECT_EQ(hint->CurrentText(), "Take");
}

// Shown() can be false for two reasons, an empty text or hidingHint. Only setHintVisibility is
// meant to hide, so an empty text must leave hidingHint alone.
TEST_F(UIHintTest, AnEmptyTextSwitchesTheHintOffUntilTheNextText) {
    hint->setHint("Take");
    EXPECT_TRUE(hint->Shown());
    hint->setHint("");
    EXPECT_FALSE(hint->Shown());
    EXPECT_FALSE(hint->hidingHint) << "switched off, not hidden";
    hint->setHint("Throw");
    EXPECT_EQ(hint->CurrentText(), "Throw");
}

TEST_F(UIHintTest, AHintWithoutItsTextChildIsReported) {
    // Announced before the component exists, since adding it or setting its text may already log
    // the error. The log check below also wants the object's name in front.
    tw.ExpectError(":: Cannot find child object 'HintText'(Text). Did you remove or rename it?");
    engine::Object& bare = tw.world().CreateObject("Bare");
    bare.AddComponent<UIHint>()->setHint("Take");  // says nothing more, breaks nothing
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Bare:: Cannot find child object"));
}

}  // namespace
}  // namespace umbravox::testing
