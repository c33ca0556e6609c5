// The hacking panel on its own: the level titles by earned level, a level that never goes down, hacks
// refused above the level, and the panel closing by itself after a hack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/ManagerHacks.h"
#include "tests/core/CoreFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// Builds a hacking panel with four titles, one sub-group and a message line, starting from a level
// that the test puts in the preferences. Tests then drive ManagerHacks directly and read the
// outcome from the scene: title colours, message text and which objects are active. The panel,
// sub-group and message all start inactive, so a test that needs them open calls OpenOnSomething
// first.
class HackPanelTest : public ::testing::Test {
  protected:
    void Load(int storedLevel) {
        // Must be stored before the scene loads, because the panel takes its starting level from
        // here and the titles are checked right after Load.
        tw->GetSystem<engine::Preferences>()->SetInt("HackLevel", storedLevel);
        Json titles = Json::array();
        Json children = Json::array();
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Title" + std::to_string(i);
            titles.push_back("/Hacks/Panel/" + name);
            children.push_back({{"name", name}, {"components", {{{"type", "Image"}}}}});
        }
        children.push_back({{"name", "Group0"}, {"active", false}});
        children.push_back({{"name", "Message"},
                            {"active", false},
                            {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}});
        // The fields refer to objects by absolute path, so renaming or moving a child here means
        // changing its path too, including those collected in titles.
        tw.LoadSceneText(
            Json({{"objects",
                   {{{"name", "Hacks"},
                     {"components",
                      {{{"type", "ManagerHacks"},
                        {"fields",
                         {{"panelHacks", "/Hacks/Panel"},
                          {"wdNotAvailable", "/Hacks/Panel/Message"},
                          {"txtMsg", "/Hacks/Panel/Message/Text"},
                          {"subGrupos", {"/Hacks/Panel/Group0"}},
                          {"titleHack", titles}}}}}},
                     {"children", {{{"name", "Panel"}, {"active", false}, {"children", children}}}}},
                    {{"name", "NotARobot"}}}}})
                .dump());
        tw.Step();
    }

    ManagerHacks& Panel() { return *tw->Find("Hacks")->GetComponent<ManagerHacks>(); }
    // Entry i is true only when TitleI has exactly the earned colour. False just means some other
    // colour, which is why the titles test also checks for the locked one. It works with the panel
    // closed, as the lookup reaches inactive objects.
    std::vector<bool> EarnedTitles() {
        std::vector<bool> earned;
        for (int i = 0; i < 4; ++i)
            earned.push_back(
                tw->Find("Hacks/Panel/Title" + std::to_string(i))->GetComponent<engine::Image>()->color ==
                ManagerHacks::kEarned);
        return earned;
    }
    // Returns the text even while the message object is hidden, so visibility needs its own check.
    std::string Message() { return tw->Find("Hacks/Panel/Message/Text")->GetComponent<engine::Text>()->text; }
    int Stored() { return tw->GetSystem<engine::Preferences>()->GetInt("HackLevel"); }
    // The panel has to be opened before its sub-group, and a hack pressed without this does
    // nothing. The target is a bare object with no components.
    void OpenOnSomething() {
        Panel().OpenHacks(tw->Find("NotARobot"));
        Panel().OpenSubs(0);
    }

    // The pairs give the two hint keys their wording, which the tests compare with what the panel
    // shows.
    CoreWorld tw{{{"Hint/hackFail2", "Level too low"}, {"Hint/hackEnd", "Hack complete"}},
                 engine::testing::TestWorld::GameDataDir()};
};

struct TitlesCase {
    int level;
    std::vector<bool> earned;
};

class HackTitlesTest : public HackPanelTest, public ::testing::WithParamInterface<TitlesCase> {};

TEST_P(HackTitlesTest, EarnedTitlesAreCyanAndTheRestRed) {
    Load(GetParam().level);
    EXPECT_EQ(EarnedTitles(), GetParam().earned);
    for (int i = 0; i < 4; ++i) {
        const engine::Color color =
            tw->Find("Hacks/Panel/Title" + std::to_string(i))->GetComponent<engine::Image>()->color;
        EXPECT_TRUE(color == ManagerHacks::kEarned || color == ManagerHacks::kLocked) << "title " << i;
    }
}

// Levels 1, 4, 7 and 10 show one, two, three and four titles earned. Level 9 guards the last step:
// it still gives three, and only 10 brings the fourth.
INSTANTIATE_TEST_SUITE_P(
    ByLevel, HackTitlesTest,
    ::testing::Values(TitlesCase{0, {false, false, false, false}}, TitlesCase{1, {true, false, false, false}},
                      TitlesCase{4, {true, true, false, false}}, TitlesCase{7, {true, true, true, false}},
                      TitlesCase{9, {true, true, true, false}}, TitlesCase{10, {true, true, true, true}}));

TEST_F(HackPanelTest, AnEarnedLevelNeverGoesDownInThePanelOrInTheStore) {
    Load(7);
    // Earning 4 while holding 7 must leave the field, the stored value and the colours alone.
    // Earning 10 afterwards shows that the guard still lets a higher level through, and that the
    // titles are repainted without a reload.
    Panel().HackEarned(4);
    EXPECT_EQ(Panel().levelHack, 7);
    EXPECT_EQ(Stored(), 7);
    EXPECT_EQ(EarnedTitles(), (std::vector<bool>{true, true, true, false}));
    Panel().HackEarned(10);
    EXPECT_EQ(Panel().levelHack, 10);
    EXPECT_EQ(Stored(), 10);
    EXPECT_EQ(EarnedTitles(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(HackPanelTest, AHackAboveTheLevelIsRefusedAndThePanelStaysOpen) {
    Load(0);
    OpenOnSomething();
    Panel().PressHack(1);
    EXPECT_EQ(Message(), "Level too low");
    EXPECT_TRUE(tw->Find("Hacks/Panel/Group0")->activeSelf()) << "a refusal keeps the sub-group open";
    // Waits past the closing delay, since a close wrongly scheduled by the refusal would show only
    // then.
    tw.StepSeconds(ManagerHacks::kCloseDelay + 0.5f);
    EXPECT_TRUE(tw->Find("Hacks/Panel")->activeSelf());
}

TEST_F(HackPanelTest, ADoneHackClosesThePanelThreeSecondsLaterAndAnotherWithinThemRunsToo) {
    Load(4);
    OpenOnSomething();
    Panel().PressHack(3);
    EXPECT_EQ(Message(), "Hack complete");
    EXPECT_FALSE(tw->Find("Hacks/Panel/Group0")->activeSelf());
    tw.StepSeconds(2.f);
    EXPECT_TRUE(tw->Find("Hacks/Panel")->activeSelf());
    // The finished hack closed the sub-group, so it has to be opened again before the second
    // press.
    Panel().OpenSubs(0);
    // A hack equal to the level is allowed: 4 against a stored 4.
    Panel().PressHack(4);
    EXPECT_EQ(Message(), "Hack complete");
    // Counted from the second press, so the panel must be closed by now whether the delay runs
    // from the first hack or starts again with the second.
    tw.StepSeconds(ManagerHacks::kCloseDelay + 0.1f);
    EXPECT_FALSE(tw->Find("Hacks/Panel")->activeSelf());
}

TEST_F(HackPanelTest, PressingWithoutAnOpenPanelDoesNothing) {
    Load(4);
    // Level 4 would be enough for hack 1, so nothing but the closed panel can stop it.
    Panel().PressHack(1);
    EXPECT_FALSE(tw->Find("Hacks/Panel/Message")->activeSelf());
    EXPECT_TRUE(Message().empty());
}

}  // namespace
}  // namespace umbravox::testing
