// The game manager's two message lines: what they show and when their named timed removals clear them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameGestor.h"
#include "core/Widgets.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/TouchActions.h"
#include "settings/MenuHUD.h"
#include "tests/core/CoreFixture.h"

namespace umbravox {
namespace {

// Singletons span worlds, so a test loads its scene into one world at a time.
class MessagesTest : public ::testing::Test {
  protected:
    // Loads the fixture's own world and finds the manager. A test must call it before using any
    // helper below, since manager is null until then; the table test leaves it out and builds a
    // world for each case.
    void Load() {
        tw.frameTime = 0.1f;  // frame N ends at N / 10 s
        tw.data().LoadScene("Messages");
        manager = tw->Find("Manager")->GetComponent<GameGestor>();
    }
    [[nodiscard]] bool HintShown() const { return manager->myMenu->pistasFondo->activeSelf(); }
    [[nodiscard]] std::string HintText() const { return widget::Text(manager->myMenu->pistas); }
    [[nodiscard]] bool DialogueShown() const { return manager->myTouchHud->fondoHari->activeSelf(); }
    [[nodiscard]] std::string DialogueText() const { return widget::Text(manager->myTouchHud->pistas2); }

    // The words in braces are filled when a text is shown: TimeKO(12) turns {timeko} into 12, and
    // SacaTextoCiudadano with 3 turns {inocuok} into 3.
    testing::CoreWorld tw{{{"Hint/door", "The door is locked"},
                           {"Hint/next", "Look behind the piano"},
                           {"stunmg1b", "She wakes in {timeko} s"},
                           {"Hint/vk9inoculok", "{inocuok} of 12 citizens inoculated"}}};
    GameGestor* manager = nullptr;
};

// One line of a script: at a time, do something to the manager.
struct Cue {
    double at;  // s
    std::function<void(GameGestor&)> act;
};
// What the lines show at a time.
struct Look {
    double at;  // s
    bool hint;
    std::string hintText;
    bool dialogue;
    std::string dialogueText;
};
// One scenario. Cues and looks must each be in rising order of time, because the loop below walks
// both lists once and does not go back.
struct RemovalCase {
    const char* name;
    std::vector<Cue> cues;
    std::vector<Look> looks;
};

// These make cues: each returns a callable that holds its argument. Texts are held as bare
// pointers, so what is passed must outlive the case table, as string literals do.
const auto Hint = [](const char* key) { return [key](GameGestor& g) { g.SacaTexto(key); }; };
const auto KO = [](int s) { return [s](GameGestor& g) { g.TimeKO(s); }; };
const auto Below = [](const char* text) { return [text](GameGestor& g) { g.SacaTextoLimpioBajo(text); }; };
const auto BelowAuto = [](const char* text) {
    return [text](GameGestor& g) { g.SacaTextoLimpioBajoAuto(text); };
};

// Removal times count from the cue: 14.2 s for a hint, 14 s for a count-down, 12 s for an
// automatic dialogue line. A hint at 1.0 is due to clear at 15.2, so it is still there at 15.1 and
// gone at 15.3. Where a later cue takes over the hint line, a look at 15.5 falls after the first
// removal's time and shows that it was cancelled.
TEST_F(MessagesTest, TimedRemovalsClearOnlyWhatTheirNameOwns) {
    const char* door = "The door is locked";
    const char* piano = "Look behind the piano";
    const std::vector<RemovalCase> cases = {
        {"a hint clears 14.2 s after it is shown",
         {{1.0, Hint("Hint/door")}},
         {{15.1, true, door, false, ""}, {15.3, false, "", false, ""}}},
        {"a second hint 10 s later is not cleared by the first one's removal",
         {{1.0, Hint("Hint/door")}, {11.0, Hint("Hint/next")}},
         {{15.5, true, piano, false, ""}, {25.1, true, piano, false, ""}, {25.3, false, "", false, ""}}},
        {"a stun count-down clears after 14 s",
         {{1.0, KO(7)}},
         {{14.9, true, "She wakes in 7 s", false, ""}, {15.1, false, "", false, ""}}},
        {"a hint during a count-down cancels its removal and starts its own",
         {{1.0, KO(7)}, {5.0, Hint("Hint/door")}},
         {{15.5, true, door, false, ""}, {19.1, true, door, false, ""}, {19.3, false, "", false, ""}}},
        {"a count-down cancels a pending hint removal",
         {{1.0, Hint("Hint/door")}, {5.0, KO(3)}},
         {{15.5, true, "She wakes in 3 s", false, ""}, {19.1, false, "", false, ""}}},
        {"the dialogue line hides after 12 s and keeps its text",
         {{1.0, BelowAuto("Go left")}},
         {{12.9, false, "", true, "Go left"}, {13.1, false, "", false, "Go left"}}},
        {"a plain dialogue line starts no removal, but an earlier automatic one still hides the panel",
         {{1.0, BelowAuto("Go left")}, {4.0, Below("Wait here")}},
         {{12.9, false, "", true, "Wait here"}, {13.1, false, "", false, "Wait here"}}},
        {"a plain dialogue line alone stays",
         {{1.0, Below("Wait here")}},
         {{40.0, false, "", true, "Wait here"}}},
        {"a second automatic dialogue line restarts the 12 s",
         {{1.0, BelowAuto("Go left")}, {6.0, BelowAuto("Go right")}},
         {{13.5, false, "", true, "Go right"}, {18.1, false, "", false, "Go right"}}},
        {"the two lines' removals never touch each other",
         {{1.0, BelowAuto("Go left")}, {2.0, Hint("Hint/door")}, {3.0, KO(5)}},
         {{13.1, true, "She wakes in 5 s", false, "Go left"}, {17.1, false, "", false, "Go left"}}},
    };
    // Each case gets a new world, so its clock starts at zero and no removal or text is left over
    // from the case before.
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CoreWorld world{
            {{"Hint/door", door}, {"Hint/next", piano}, {"stunmg1b", "She wakes in {timeko} s"}}};
        world.frameTime = 0.1f;
        world.data().LoadScene("Messages");
        auto* g = world->Find("Manager")->GetComponent<GameGestor>();
        std::size_t cue = 0;
        for (const Look& look : c.looks) {
            // Steps up to the look's time. The small tolerance accepts a sum of 0.1 s frames that
            // lands a hair under the mark; without it an extra frame could run.
            while (world->time().time + 1e-6 < look.at) {
                // Due cues act before the step, so a cue at 1.0 acts when the clock reads 1.0 and
                // its removal counts from there. The index is kept across looks, so no cue acts
                // twice.
                while (cue < c.cues.size() && c.cues[cue].at <= world->time().time + 1e-6)
                    c.cues[cue++].act(*g);
                world.Step();
            }
            SCOPED_TRACE("at " + std::to_string(look.at) + " s");
            EXPECT_EQ(g->myMenu->pistasFondo->activeSelf(), look.hint);
            EXPECT_EQ(widget::Text(g->myMenu->pistas), look.hintText);
            EXPECT_EQ(g->myTouchHud->fondoHari->activeSelf(), look.dialogue);
            EXPECT_EQ(widget::Text(g->myTouchHud->pistas2), look.dialogueText);
        }
    }
}

TEST_F(MessagesTest, APauseHoldsEveryRemoval) {
    Load();
    manager->SacaTexto("Hint/door");
    manager->SacaTextoLimpioBajoAuto("Go left");
    tw.StepSeconds(5.f);
    // The 60 s stop is longer than both removal times, so a removal that counted unscaled time
    // would have fired by the checks below.
    tw->SetTimeScale(0.f);
    tw.StepSeconds(60.f);  // frames run, scaled time stands still
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(DialogueShown());
    tw->SetTimeScale(1.f);
    tw.StepSeconds(7.2f);  // 12.2 s of scaled time: the dialogue line is gone, the hint is not
    EXPECT_FALSE(DialogueShown());
    EXPECT_TRUE(HintShown());
    // Now 14.4 s of scaled time have passed, just over the hint's 14.2 s.
    tw.StepSeconds(2.2f);
    EXPECT_FALSE(HintShown());
}

TEST_F(MessagesTest, TextsAreLookedUpAndFilledWhenShown) {
    Load();
    struct Case {
        const char* name;
        std::function<void(GameGestor&)> act;
        std::string shown;
    };
    const Case cases[] = {
        {"a key is translated", [](GameGestor& g) { g.SacaTexto("Hint/door"); }, "The door is locked"},
        {"the M1 variant is the same", [](GameGestor& g) { g.SacaTextoM1("Hint/door"); },
         "The door is locked"},
        {"the citizen count fills {inocuok}",
         [](GameGestor& g) { g.SacaTextoCiudadano("Hint/vk9inoculok", 3); }, "3 of 12 citizens inoculated"},
        {"a clean text is shown as given", [](GameGestor& g) { g.SacaTextoLimpio("Try again!"); },
         "Try again!"},
        {"the count-down fills {timeko}", [](GameGestor& g) { g.TimeKO(12); }, "She wakes in 12 s"},
    };
    // The cases share one manager and no frame runs between them, so each text must be in place
    // when its call returns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*manager);
        EXPECT_TRUE(HintShown());
        EXPECT_EQ(HintText(), c.shown);
    }
}

TEST_F(MessagesTest, ClearingTheHintLineAlsoClearsTheDayBanner) {
    Load();
    manager->SacaTexto("Hint/door");
    // No step follows: the panel, its text and the banner must be clear as soon as the call
    // returns.
    manager->LimpiaPistas();
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(HintText(), "");
    EXPECT_EQ(widget::Text(manager->myMenu->dias), "");
}

}  // namespace
}  // namespace umbravox
