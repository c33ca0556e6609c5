// The skin chooser of the main menu and the skin applier of the game scene, through the stored choice.

#include <gtest/gtest.h>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "settings/ChooseSkin.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {
namespace {

// Sprites are plain names here, so a test can tell the two pictures apart by comparing strings.
constexpr const char* kChooser = R"({"objects": [
  {"name": "Picture", "components": [{"type": "Image"}]},
  {"name": "Chooser", "components": [{"type": "ChooseSkin", "fields": {
    "imgSKin": "/Picture", "imgBoss": "normal", "imgSpecial": "special"}}]}]})";

// Head and body have a renderer each and a different texture name for each skin, so a mix-up
// between parts or skins shows.
constexpr const char* kCharacter = R"({"objects": [
  {"name": "Head", "components": [{"type": "Renderer"}]},
  {"name": "Body", "components": [{"type": "Renderer"}]},
  {"name": "Character", "components": [{"type": "GestorSkin", "fields": {
    "matCabeza": "/Head", "matCuerpo": "/Body", "cabezaNormal": "head0", "cuerpoNormal": "body0",
    "cabezaSpecial": "head1", "cuerpoSpecial": "body1"}}]}]})";

class SkinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameSetup()
            .With(EngineModule::Render)
            .With(EngineModule::Ui)
            .With(GameTypes::Settings)
            .Install(tw.world());
        store = &tw->AddSystem<engine::Preferences>();
    }
    std::string Picture() { return tw->Find("Picture")->GetComponent<engine::Image>()->sprite; }
    // Reads the "_MainTex" slot, the one in which the tests expect the applied skin.
    std::string Texture(const char* path) {
        return tw->Find(path)->GetComponent<engine::Renderer>()->GetTexture("_MainTex");
    }

    engine::testing::TestWorld tw;
    engine::Preferences* store = nullptr;
};

TEST_F(SkinTest, AFreshInstallShowsTheNormalSkinAndStoresItOnceTheChooserIsUp) {
    tw.LoadSceneText(kChooser);
    tw.StepSeconds(1.f);
    // After 1 s nothing is stored yet. The entry has to appear within the next 0.6 s, so the
    // default is written late in the start and not on the first frame.
    EXPECT_FALSE(store->HasKey("skinChoosed"));
    tw.StepSeconds(0.6f);
    EXPECT_EQ(Picture(), "normal");
    EXPECT_EQ(store->GetInt("skinChoosed"), 0);
}

TEST_F(SkinTest, TheArrowsWrapBetweenTheTwoSkinsAndTheChoiceIsKept) {
    tw.LoadSceneText(kChooser, "Menu");
    // Waits out that delayed write, so it cannot land on top of the choices made below.
    tw.StepSeconds(1.6f);
    auto& chooser = *tw->Find("Chooser")->GetComponent<ChooseSkin>();
    chooser.SkinChoose(false);  // down from the normal skin
    EXPECT_EQ(Picture(), "special");
    EXPECT_EQ(store->GetInt("skinChoosed"), 1);
    chooser.SkinChoose(true);  // up from the special skin
    EXPECT_EQ(store->GetInt("skinChoosed"), 0);
    // Leaves the special skin stored. Ending on the normal one would prove nothing, since a new
    // chooser shows that by default.
    chooser.SkinChoose(true);

    tw->UnloadScene(*tw->FindScene("Menu"));  // back to the menu later
    tw.LoadSceneText(kChooser, "MenuAgain");
    tw.StepSeconds(1.6f);
    EXPECT_EQ(Picture(), "special");
}

struct ApplierCase {
    int stored;  // -1: nothing stored
    const char* head;
    const char* body;
};

TEST_F(SkinTest, TheGameShowsTheSpecialSkinOnlyForAStoredOne) {
    // Only a stored 1 gives the special skin; no entry, 0 and the unknown value 2 all give the
    // normal one.
    for (const ApplierCase& c : {ApplierCase{-1, "head0", "body0"}, ApplierCase{0, "head0", "body0"},
                                 ApplierCase{1, "head1", "body1"}, ApplierCase{2, "head0", "body0"}}) {
        SCOPED_TRACE(c.stored);
        // All cases share one store, so without this the first case could find an entry and later
        // ones the value before theirs.
        store->DeleteAll();
        if (c.stored >= 0) store->SetInt("skinChoosed", c.stored);
        // The offset of 1 turns -1 to 2 into the scene names Game0 to Game3.
        engine::Scene& scene = tw.LoadSceneText(kCharacter, "Game" + std::to_string(c.stored + 1));
        tw.Step();
        EXPECT_EQ(Texture("Head"), c.head);
        EXPECT_EQ(Texture("Body"), c.body);
        // The scene must be gone before the next case, because Head and Body are looked up by name
        // and would otherwise exist twice.
        tw->UnloadScene(scene);
        tw.Step();
    }
}

}  // namespace
}  // namespace umbravox::testing
