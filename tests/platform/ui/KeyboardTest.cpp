// The on-screen keyboard, driven headless as a player would: open, type, confirm, cancel, lose focus.

#include <gtest/gtest.h>

#include "platform/ui/TouchScreenKeyboard.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Sets just the options these tests vary. A limit of 0 cuts nothing here: all eight letters of
// "railwayz" go in.
KeyboardOptions Options(bool autocorrection, bool multiline, int limit) {
    KeyboardOptions o;
    o.autocorrection = autocorrection;
    o.multiline = multiline;
    o.characterLimit = limit;
    return o;
}

class KeyboardTest : public UiTest {
  protected:
    // Asks the world's systems for the keyboard on each call, so the fixture keeps no pointer of
    // its own.
    TouchScreenKeyboard& keyboard() { return *tw->GetSystem<TouchScreenKeyboard>(); }
};

TEST_F(KeyboardTest, EveryWayOfClosingKeepsWhatWasTyped) {
    struct Case {
        const char* name;
        void (TouchScreenKeyboard::*close)();
        KeyboardStatus status;
    };
    const Case cases[] = {{"done", &TouchScreenKeyboard::Done, KeyboardStatus::Done},
                          {"cancelled", &TouchScreenKeyboard::Cancel, KeyboardStatus::Canceled},
                          {"focus lost", &TouchScreenKeyboard::LoseFocus, KeyboardStatus::LostFocus}};
    // One keyboard serves all three cases, so each Open has to replace the text and status left by
    // the case before. "rail" and "wayz" join to "railwayz", and the backspace leaves "railway".
    for (const Case& c : cases) {
        keyboard().Open("", Options(false, false, 0));
        EXPECT_TRUE(keyboard().visible());
        EXPECT_FALSE(keyboard().options().autocorrection);
        keyboard().Type("rail");
        keyboard().Type("wayz");
        keyboard().Backspace();
        (keyboard().*c.close)();
        EXPECT_FALSE(keyboard().visible()) << c.name;
        EXPECT_EQ(keyboard().status(), c.status) << c.name;
        EXPECT_EQ(keyboard().text(), "railway") << c.name;
    }
    EXPECT_EQ(keyboard().openCount(), 3);
}

TEST_F(KeyboardTest, ALineBreakConfirmsASingleLineAndTheLimitCutsText) {
    std::vector<std::string> heard;
    keyboard().AddListener([&](KeyboardStatus s, const std::string& text) {
        heard.push_back(std::string(KeyboardStatusName(s)) + ":" + text);
    });
    keyboard().Open("ab", Options(true, false, 4));
    keyboard().Type("cdef");
    keyboard().Type("\n");
    // With "ab" present and a limit of 4, just "cd" of "cdef" fits. The line break then closes the
    // keyboard without joining the text. Opening, typing and closing each notify once.
    EXPECT_EQ(heard, (std::vector<std::string>{"Visible:ab", "Visible:abcd", "Done:abcd"}));

    keyboard().Open("", Options(true, true, 3));
    // The three characters kept are é, the line break and ñ, and x is dropped. In UTF-8 a limit of
    // 3 bytes would already stop after the line break. As multiline is on, the break is text and
    // the keyboard stays open.
    keyboard().Type("é\nñx");  // characters, not bytes, count
    EXPECT_TRUE(keyboard().visible());
    EXPECT_EQ(keyboard().text(), "é\nñ");
}

TEST_F(KeyboardTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
    Ref<Object> terminal;
    terminal.SetFieldName("terminal");
    int heard = 0;
    // Using the unassigned reference raises the error. This listener is added first, so the
    // counter after it shows that the failure does not end the round.
    keyboard().AddListener([&](KeyboardStatus, const std::string&) { terminal->SetActive(true); });
    keyboard().AddListener([&](KeyboardStatus, const std::string&) { ++heard; });
    tw.ExpectError("'terminal' is not assigned");
    keyboard().Open("");
    keyboard().Done();
    // One notice comes from Open and one from Done.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(keyboard().status(), KeyboardStatus::Done);
}

TEST_F(KeyboardTest, DrivingAClosedKeyboardIsIgnoredWithAWarning) {
    EXPECT_EQ(keyboard().status(), KeyboardStatus::None);
    keyboard().Type("x");
    keyboard().Done();
    EXPECT_EQ(keyboard().status(), KeyboardStatus::None);
    EXPECT_EQ(keyboard().text(), "");
    // Type and Done warn once each, and neither changes the status or the text.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "while the keyboard is not open"), 2);
}

}  // namespace
}  // namespace engine::testing
