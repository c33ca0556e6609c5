// The code lock terminals on a bare floor with the real game manager and sound manager: how an entry is
// judged however the keyboard closes, a keyboard taken over by another terminal, the boxes that yield the
// crowbar, and the name terminal's special words.

#include <gtest/gtest.h>

#include <string>

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchScreenKeyboard.h"
#include "puzzles/CogePassword.h"
#include "puzzles/PuzzleMaquinas.h"
#include "tests/core/CoreFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// A door or safe that starts locked: RequireInventoryItem() is true until something lifts the
// requirement, which is how Requires() tells a judged entry from an ignored one.
Json Locked(const char* name) {
    return {{"name", name},
            {"components",
             {{{"type", "BoxCollider"}},
              {{"type", "OrvInteraccionActivar"},
               {"fields", {{"requiereObjetoInventario", true}, {"requiredItemType", "BlockEver"}}}}}}};
}

// Placed among a terminal's children, so its name ends the path in the terminal's fields:
// Label("Screen") under Machines is "/Machines/Screen".
Json Label(const char* name) {
    return {{"name", name}, {"components", {{{"type", "Text"}}}}};
}

class TerminalTest : public ::testing::Test {
  protected:
    // Both terminals stand in one world and so share its one keyboard, which the takeover test
    // depends on. The field paths must match the object names given here, and the panel starts
    // with the texture "poster" so that a replaced picture would show.
    void SetUp() override {
        Json objects =
            Json::array({{{"name", "GameManager"}, {"components", {{{"type", "GameGestor"}}}}},
                         {{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}},
                         Locked("Door1"),
                         Locked("Door2"),
                         Locked("Safe"),
                         {{"name", "Crowbar"}, {"active", false}, {"position", {0, 0, 0}}},
                         {{"name", "Machines"},
                          {"components",
                           {{{"type", "PuzzleMaquinas"},
                             {"fields",
                              {{"Ordenador", "/Machines/Screen"},
                               {"door1", "/Door1"},
                               {"door2", "/Door2"},
                               {"crowbar", "/Crowbar"},
                               {"cajaFuerte", "/Safe"}}}}}},
                          {"children", {Label("Screen")}}},
                         {{"name", "Names"},
                          {"components",
                           {{{"type", "CogePassword"},
                             {"fields",
                              {{"Ordenador", "/Names/Screen"},
                               {"placa", "/Names/Plate"},
                               {"fraseBuena", "conductor"},
                               {"huevos", {"puzzles/EggConductor", "puzzles/EggStoker"}},
                               {"ZonaPared", {"/Panel"}}}}}}},
                          {"children", {Label("Screen"), Label("Plate")}}},
                         {{"name", "Panel"},
                          {"components",
                           {{{"type", "Renderer"},
                             {"fields", {{"textures", {{{"name", "_MainTex"}, {"value", "poster"}}}}}}}}}}});
        tw.LoadSceneText(Json({{"objects", objects}}).dump());
        tw.StepSeconds(0.3f);  // the game manager registers, the doors finish their set-up
    }

    engine::TouchScreenKeyboard& Keyboard() { return *tw->GetSystem<engine::TouchScreenKeyboard>(); }
    PuzzleMaquinas& Machines() { return *tw->Find("Machines")->GetComponent<PuzzleMaquinas>(); }
    CogePassword& Names() { return *tw->Find("Names")->GetComponent<CogePassword>(); }
    std::string Screen(const char* terminal) {
        return tw->Find(std::string(terminal) + "/Screen")->GetComponent<engine::Text>()->text;
    }
    // True means still locked, so an accepted entry is expected to turn this to false.
    bool Requires(const char* name) {
        return tw->Find(name)->GetComponent<OrvInteraccionActivar>()->RequireInventoryItem();
    }
    // Uses a terminal and waits for its keyboard. The typing routine alone: the machines terminal's hint
    // needs the HUD, which this floor does not have.
    void Use(KeyboardTerminal& terminal) {
        // The qualified name switches off virtual dispatch, so the base routine runs whichever
        // terminal is passed.
        terminal.KeyboardTerminal::SacaTeclado();
        // The extra 0.05 s puts the check below just past the opening delay instead of on its
        // edge.
        tw.StepSeconds(KeyboardTerminal::kOpenDelay + 0.05f);
        // A fatal assertion needs a void function and leaves only Use(): the calling test carries
        // on with its next line.
        ASSERT_TRUE(Keyboard().visible());
    }

    // The machines screen is expected to read "Safe code: 5093", that is this text with {safecode}
    // filled in, so a change of wording here must be made in the expectations too.
    CoreWorld tw{{{"Hint/safeCode", "Safe code: {safecode}"},
                  {"Hint/hackDenied", "Access denied"},
                  {"eggOk", "Entry received:"}},
                 engine::testing::TestWorld::GameDataDir()};
};

enum class Close { Done, Cancel, LoseFocus };

// The name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
struct EntryCase {
    const char* name;
    const char* typed;
    Close close;
    bool accepted;
};

// TerminalTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MachinesEntryTest : public TerminalTest, public ::testing::WithParamInterface<EntryCase> {};

// The word alone decides: "velda" is accepted after Done, Cancel and a lost focus alike, so
// cancelling does not withdraw what was typed.
TEST_P(MachinesEntryTest, IsJudgedExactlyHoweverTheKeyboardCloses) {
    const EntryCase& c = GetParam();
    Use(Machines());
    EXPECT_TRUE(Machines().usandoTeclado);
    Keyboard().Type(c.typed);
    if (c.close == Close::Done) Keyboard().Done();
    if (c.close == Close::Cancel) Keyboard().Cancel();
    if (c.close == Close::LoseFocus) Keyboard().LoseFocus();
    // The terminal gets one frame to notice that the keyboard has closed, and its verdict must be
    // in by then.
    tw.Step();

    EXPECT_EQ(Screen("Machines"), c.accepted ? "Safe code: 5093" : "Access denied");
    // One verdict covers all three locks; none may open on its own.
    for (const char* locked : {"Door1", "Door2", "Safe"})
        EXPECT_EQ(Requires(locked), !c.accepted) << locked;
    // The entry is logged whether accepted or refused. For the empty entry the text looked for is
    // just the prefix with its trailing space.
    EXPECT_TRUE(tw.log().Contains(std::string("pass metido ") + c.typed));
    if (!c.accepted) {
        EXPECT_FALSE(Machines().usandoTeclado);
    }
}

// "Velda" and "veldas" pin an exact comparison: neither another letter case nor a longer word that
// begins with the right one will do.
INSTANTIATE_TEST_SUITE_P(Entries, MachinesEntryTest,
                         ::testing::Values(EntryCase{"RightWord", "velda", Close::Done, true},
                                           EntryCase{"RightWordCancelled", "velda", Close::Cancel, true},
                                           EntryCase{"RightWordFocusLost", "velda", Close::LoseFocus, true},
                                           EntryCase{"OtherLetterCase", "Velda", Close::Done, false},
                                           EntryCase{"CancelledEmpty", "", Close::Cancel, false},
                                           EntryCase{"LongerWord", "veldas", Close::Done, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Four refusals come before the right word, so a lock-out after four or fewer wrong attempts would
// fail here. Each round opens the keyboard afresh, which also shows that a refusal leaves the
// terminal usable.
TEST_F(TerminalTest, ARightPasswordAfterAWrongOneStillUnlocksWithNoLimitOnAttempts) {
    for (const char* wrong : {"a", "b", "c", "d"}) {
        Use(Machines());
        Keyboard().Type(wrong);
        Keyboard().Done();
        tw.Step();
    }
    Use(Machines());
    Keyboard().Type("velda");
    Keyboard().Done();
    tw.Step();
    EXPECT_FALSE(Requires("Door1"));
    EXPECT_FALSE(Requires("Safe"));
}

TEST_F(TerminalTest, AKeyboardTakenOverByAnotherTerminalIsJudgedOnlyByTheNewerOne) {
    Use(Machines());
    // Opened while the machines terminal is still waiting for its own entry, so two terminals now
    // have an interest in the same keyboard.
    Use(Names());
    // The machines terminal's right word on purpose: if that terminal were still listening, its
    // doors would open and give it away.
    Keyboard().Type("velda");
    Keyboard().Done();
    tw.Step();
    EXPECT_TRUE(Requires("Door1")) << "the machines terminal judged a word typed for the name terminal";
    EXPECT_NE(Screen("Machines"), "Safe code: 5093");
    EXPECT_EQ(tw->Find("Names/Plate")->GetComponent<engine::Text>()->text, "Entry received:\nvelda");
}

TEST_F(TerminalTest, OnlyTheFourthBrokenBoxYieldsTheCrowbarWhereItBroke) {
    tw->Destroy(tw->Find("GameManager"));  // its hints need the HUD; without a manager they are skipped
    tw.Step();
    // One object stands for all five boxes, as the count goes by calls to RewardBox and not by
    // distinct objects.
    engine::Object& box = tw->CreateObject("Box");
    for (int n = 1; n <= 5; ++n) {
        // The box number is its x, so the crowbar's position tells which box placed it: the fourth
        // gives (4, 0, 2), and the fifth, at x = 5, must not move it.
        box.SetPosition({static_cast<float>(n), 0.f, 2.f});
        Machines().RewardBox(&box);
        engine::Object& crowbar = *tw->Find("Crowbar");
        EXPECT_EQ(crowbar.activeSelf(), n >= 4) << "box " << n;
        if (n >= 4) {
            EXPECT_EQ(crowbar.Position(), engine::Vec3(4.f, 0.f, 2.f)) << "box " << n;
        }
    }
    // Counting goes on after the crowbar has been given.
    EXPECT_EQ(Machines().boxOpen, 5);
}

TEST_F(TerminalTest, ASpecialWordInAnyCaseAsksForItsPictureAndAFailedDownloadLeavesThePanels) {
    auto* services = tw->GetSystem<engine::Services>();
    // A request made offline still leaves a record, so the test can see that the picture was asked
    // for although none arrives.
    services->downloads.SetOffline(true);
    Use(Names());
    Keyboard().Type("STOKER");
    Keyboard().Done();
    // Two frames instead of the usual one, so that the panel is looked at after the request has
    // had time to fail.
    tw.Step(2);

    EXPECT_TRUE(Names().easterAbiero);
    EXPECT_TRUE(tw.log().Contains("Yep.1"));
    bool asked = false;
    for (const auto& r : services->Records())
        asked = asked || r.detail == "get https://pictures.umbravox.game/eggs/stoker.png";
    EXPECT_TRUE(asked);
    // Still the texture from SetUp: a failed download must not blank the panel.
    EXPECT_EQ(tw->Find("Panel")->GetComponent<engine::Renderer>()->GetTexture("_MainTex"), "poster");
    EXPECT_TRUE(Names().shownPicture().empty());
    EXPECT_EQ(Screen("Names"), "Enter Prisoner name") << "a special word is not the prisoner's name";
}

TEST_F(TerminalTest, AWordThatIsBothSpecialAndTheNameEndsThePuzzleTwice) {
    tw->GetSystem<engine::Services>()->downloads.SetOffline(true);
    Use(Names());
    // This word is both the terminal's fraseBuena and one of its special words, and the capital C
    // must not keep it from counting as either.
    Keyboard().Type("Conductor");
    Keyboard().Done();
    tw.Step();
    // Counts log lines that contain the text, one for each time the puzzle ends.
    int wins = 0;
    for (const auto& line : tw.log().Lines())
        wins += line.text.find("Hemos ganado") != std::string::npos ? 1 : 0;
    EXPECT_EQ(wins, 2);
    EXPECT_TRUE(Names().usandoTeclado) << "cleared only by a refusal";
}

}  // namespace
}  // namespace umbravox::testing
