// The main menu's settings screen: what it shows and applies at its start from the store, how its pickers
// and buttons store the player's choices, and that each visit of the menu gets a working screen.

#include <gtest/gtest.h>

#include <string>

#include "apps/setup/FrameSetup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Json.h"
#include "platform/core/Localization.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Services.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/AjustesMenu.h"
#include "settings/SelectLanguage.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// An object with a single component and no fields, so the widget keeps its own defaults. The extra
// level of braces makes "components" a list of one entry.
Json Widget(const char* name, const char* type) {
    return {{"name", name}, {"components", {{{"type", type}}}}};
}

// A settings screen with its widgets; the sensitivity slider spans 1..20 as in the menu.
std::string ScreenScene() {
    // Each path names a root object of the same scene, so a widget renamed here must be renamed in
    // the object list below as well.
    Json screen = {{"name", "Screen"},
                   {"components",
                    {{{"type", "AjustesMenu"},
                      {"fields",
                       {{"Descrip", "/Descrip"},
                        {"Volume", "/Volume"},
                        {"LookSensitivity", "/Sensitivity"},
                        {"tgFog", "/Fog"},
                        {"tgExq", "/Extreme"},
                        {"tgFps", "/Fps"},
                        {"tglIntro", "/Intro"},
                        {"tglTuto", "/Tutorial"},
                        {"btnExitGame", "/Exit"},
                        {"txtBtnDificil", "/DifficultyLabel"},
                        {"txtBtnQuality", "/QualityLabel"},
                        {"txtBtnChapter", "/ChapterLabel"},
                        {"txtDescripChapter", "/ChapterText"},
                        {"txtBtnHud", "/HintLabel"},
                        {"btnPlay", "/Play"},
                        {"appAddresses", {"https://example.org/a", "https://example.org/b"}}}}}}}};
    // Written out because Widget sets no fields. With a minimum of 1 the slider itself accepts
    // 1.5, so when a test sees 1.5 turn into 10, that is the screen's rule and not the slider's
    // clamp.
    Json sensitivity = {
        {"name", "Sensitivity"},
        {"components", {{{"type", "Slider"}, {"fields", {{"minValue", 1}, {"maxValue", 20}}}}}}};
    Json objects = {screen,
                    Widget("Descrip", "Text"),
                    Widget("Volume", "Slider"),
                    sensitivity,
                    Widget("Fog", "Toggle"),
                    Widget("Extreme", "Toggle"),
                    Widget("Fps", "Toggle"),
                    Widget("Intro", "Toggle"),
                    Widget("Tutorial", "Toggle"),
                    Widget("DifficultyLabel", "Text"),
                    Widget("QualityLabel", "Text"),
                    Widget("ChapterLabel", "Text"),
                    Widget("ChapterText", "Text"),
                    Widget("HintLabel", "Text"),
                    {{"name", "Exit"}},
                    {{"name", "Play"}}};
    return Json{{"objects", objects}}.dump();
}

// Holds the world, an empty preference store and a small language table. A test puts its entries
// into the store first and then calls Start, because the screen reads them while it starts; after
// that it drives the screen or its widgets and checks the store, the labels and the engine
// systems.
class SettingsScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameSetup()
            .With(EngineModule::Render)
            .With(EngineModule::Ui)
            .With(EngineModule::Audio)
            .With(EngineModule::Services)
            .With(GameTypes::Settings)
            .Install(tw.world());
        store = &tw->AddSystem<engine::Preferences>();
        auto& table = tw->AddSystem<engine::Localization>();
        // Only a few keys have a text. A label whose key is not in the table shows the key itself,
        // which is why tests expect "btnDifi0" or "toggle2" beside the translated "Extreme".
        table.AddLanguage("English", "en", {{"btnDifi3", "Extreme"}, {"toggle1", "Hints: shown"}});
        table.AddLanguage("Spanish", "es", {{"btnDifi3", "Extremo"}});
        table.SetLanguage("English");
    }

    // Loads the screen and lets both of its start steps run.
    AjustesMenu& Start() {
        tw.LoadSceneText(ScreenScene(), "Menu");
        // 0.8 s is 48 frames at the default frame time. A shorter wait could return before the
        // second start step has run.
        tw.StepSeconds(0.8f);
        return *tw->Find("Screen")->GetComponent<AjustesMenu>();
    }

    // These three helpers dereference what they look up, so the named object must exist in the
    // scene and carry that component.
    std::string Label(const char* path) { return tw->Find(path)->GetComponent<engine::Text>()->text; }
    bool On(const char* path) { return tw->Find(path)->GetComponent<engine::Toggle>()->isOn(); }
    float Value(const char* path) { return tw->Find(path)->GetComponent<engine::Slider>()->value(); }

    engine::testing::TestWorld tw;
    engine::Preferences* store = nullptr;
};

TEST_F(SettingsScreenTest, AFirstStartShowsTheDefaultsAndMarksTheIntroAndTutorialToPlay) {
    Start();
    EXPECT_EQ(Label("DifficultyLabel"), "btnDifi0");
    EXPECT_EQ(Label("Descrip"), "Mode0");
    EXPECT_EQ(Label("QualityLabel"), "hq0");
    EXPECT_FALSE(On("Fog"));
    EXPECT_FALSE(On("Fps"));
    // Fog and frame rate have no entry and show off, yet the intro, also without one, shows on and
    // is stored as 1. The start therefore has to tell a missing entry from a stored 0, which the
    // next test shows being kept.
    EXPECT_TRUE(On("Intro"));
    EXPECT_EQ(store->GetInt("showintro"), 1);
    EXPECT_TRUE(On("Tutorial"));
    EXPECT_EQ(store->GetInt("showtuto"), 1);
    // A missing sensitivity reads 0, which is below 2, and so it ends up as 10 just as a stored
    // 1.5 does.
    EXPECT_FLOAT_EQ(store->GetFloat("looksensitivity"), 10.f);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 1.f);
    EXPECT_FLOAT_EQ(tw->GetSystem<engine::AudioSystem>()->ListenerVolume(), 1.f);
    // 30 is the target without a stored choice; a stored FPSChoose of 1 gives 60.
    EXPECT_EQ(tw->GetSystem<engine::Services>()->display.TargetFrameRate(), 30);
    EXPECT_FALSE(tw->Find("Exit")->activeSelf());
}

TEST_F(SettingsScreenTest, StoredChoicesComeBackAndAreApplied) {
    store->SetFloat("volume", 0.3f);
    store->SetFloat("looksensitivity", 1.5f);
    store->SetInt("Dificil", 3);
    store->SetInt("Calidad", 2);
    store->SetInt("Niebla", 1);
    store->SetInt("FPSChoose", 1);
    store->SetInt("showintro", 0);
    store->SetInt("showtuto", 0);
    Start();
    // The player's volume is kept (it used to be reset to full at every visit of the menu).
    EXPECT_FLOAT_EQ(Value("Volume"), 0.3f);
    // The slider alone is not enough: the stored volume must also reach the audio system during
    // the start.
    EXPECT_FLOAT_EQ(tw->GetSystem<engine::AudioSystem>()->ListenerVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Value("Sensitivity"), 10.f) << "a sensitivity below 2 is raised";
    // The raised value is written back, so the store and the slider agree afterwards.
    EXPECT_FLOAT_EQ(store->GetFloat("looksensitivity"), 10.f);
    EXPECT_EQ(Label("DifficultyLabel"), "Extreme");
    EXPECT_EQ(Label("QualityLabel"), "hq2");
    EXPECT_EQ(tw->GetSystem<engine::QualitySettings>()->level(), 2);
    EXPECT_TRUE(On("Fog"));
    EXPECT_TRUE(tw->GetSystem<engine::RenderSettings>()->fog);
    EXPECT_EQ(tw->GetSystem<engine::Services>()->display.TargetFrameRate(), 60);
    EXPECT_FALSE(On("Intro")) << "a stored choice is not overwritten";
    EXPECT_FALSE(On("Tutorial"));
}

TEST_F(SettingsScreenTest, PickersWrapAroundTheirRange) {
    AjustesMenu& screen = Start();
    // Nothing is stored, so the picker stands at 0. A step down wraps to 3 and the step up after
    // it returns to 0.
    screen.DificultadCambiada(false);
    EXPECT_EQ(store->GetInt("Dificil"), 3) << "down from ghost";
    screen.DificultadCambiada(true);
    EXPECT_EQ(store->GetInt("Dificil"), 0) << "up from extreme";
    // Four steps up run 1, 2, 3, 0, which covers the whole range and the wrap.
    for (int i = 0; i < 4; ++i)
        screen.QualyChoose(true);
    EXPECT_EQ(store->GetInt("Calidad"), 0) << "up from 3";
    EXPECT_EQ(Label("QualityLabel"), "hq0");

    // With no chapter done, only the first chapter may be played.
    screen.ChapterChoose(true);
    // Chapter 1 is chosen but not open, so the play button is hidden and the tutorial flag drops
    // to 0. Both must come back when the third step wraps from 2 to 0.
    EXPECT_FALSE(tw->Find("Play")->activeSelf());
    EXPECT_EQ(store->GetInt("needTuto"), 0);
    screen.ChapterChoose(true);
    EXPECT_EQ(store->GetInt("chapterGame"), 2);
    screen.ChapterChoose(true);
    EXPECT_EQ(store->GetInt("chapterGame"), 0) << "up from 2";
    EXPECT_TRUE(tw->Find("Play")->activeSelf());
    EXPECT_EQ(store->GetInt("needTuto"), 1);
}

TEST_F(SettingsScreenTest, TogglesStoreTheirStateOnceTheScreenIsUp) {
    Start();
    // A first start leaves fog and frame rate off and the intro and tutorial on, so each of these
    // four calls changes its toggle. They go through the widgets, not the screen's methods, and so
    // also test that the screen listens to them.
    tw->Find("Fog")->GetComponent<engine::Toggle>()->SetIsOn(true);
    tw->Find("Fps")->GetComponent<engine::Toggle>()->SetIsOn(true);
    tw->Find("Intro")->GetComponent<engine::Toggle>()->SetIsOn(false);
    tw->Find("Tutorial")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_EQ(store->GetInt("Niebla"), 1);
    EXPECT_TRUE(tw->GetSystem<engine::RenderSettings>()->fog);
    EXPECT_EQ(store->GetInt("FPSChoose"), 1);
    EXPECT_EQ(tw->GetSystem<engine::Services>()->display.TargetFrameRate(), 60);
    EXPECT_EQ(store->GetInt("showintro"), 0);
    EXPECT_EQ(store->GetInt("showtuto"), 0);
}

TEST_F(SettingsScreenTest, TheHintButtonAlternatesStartingWithHidden) {
    AjustesMenu& screen = Start();
    screen.TglHUD();
    // With nothing stored beforehand, the first press stores 0 and the second stores 1. The labels
    // go with those values: "toggle2" for 0, the text of "toggle1" for 1.
    EXPECT_EQ(store->GetInt("OcultaHint"), 0);
    EXPECT_EQ(Label("HintLabel"), "toggle2");
    screen.TglHUD();
    EXPECT_EQ(store->GetInt("OcultaHint"), 1);
    EXPECT_EQ(Label("HintLabel"), "Hints: shown");
}

TEST_F(SettingsScreenTest, AStorePageOutsideTheConfiguredOnesOpensNothing) {
    AjustesMenu& screen = Start();
    // Held by reference, so pages opened by the later calls show up in it.
    const auto& opened = tw->GetSystem<engine::Services>()->browser.OpenedUrls();
    // Two addresses are configured, so 1 is the last valid index, 2 is one past the end and -1
    // lies before the start. The two bad ones each leave a warning.
    screen.AppOpen(1);
    screen.AppOpen(2);
    screen.AppOpen(-1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.org/b");
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "no store page"), 2);
}

TEST_F(SettingsScreenTest, EachVisitOfTheMenuGetsItsOwnScreen) {
    Start();
    tw.LoadSceneText(ScreenScene(), "Again");  // a second screen while the first lives: it goes
    tw.Step();
    EXPECT_EQ(tw->FindAll<AjustesMenu>().size(), 1u);

    // The surviving screen lives in "Menu", so unloading that scene must clear Instance. If it
    // stayed set, the screen loaded next would be taken for a second one and removed.
    tw->UnloadScene(*tw->FindScene("Menu"));
    tw.Step();
    EXPECT_FALSE(AjustesMenu::Instance);
    tw.LoadSceneText(ScreenScene(), "Next");
    tw.Step();
    ASSERT_TRUE(AjustesMenu::Instance) << "the next visit's screen is not refused";
    // Comparing scenes proves that Instance is the new screen and not one left over from "Again".
    EXPECT_EQ(AjustesMenu::Instance->object().scene(), tw->FindScene("Next"));
}

TEST_F(SettingsScreenTest, ALanguageButtonSwitchesTheTableAndRemembersTheChoice) {
    tw.LoadSceneText(R"({"objects": [{"name": "Es", "components": [{"type": "selectLanguage"}]}]})");
    tw.Step();
    tw->Find("Es")->GetComponent<selectLanguage>()->CambiaLng("Spanish");
    EXPECT_EQ(tw->GetSystem<engine::Localization>()->CurrentLanguage(), "Spanish");
    // The button is given the language's name, "Spanish", but the store keeps its code, "es".
    EXPECT_EQ(store->GetString("language"), "es");
    // This name is not in the table, so the earlier choice must stay.
    tw->Find("Es")->GetComponent<selectLanguage>()->CambiaLng("Klingon");
    EXPECT_EQ(store->GetString("language"), "es") << "an unknown language changes nothing";
}

}  // namespace
}  // namespace umbravox::testing
