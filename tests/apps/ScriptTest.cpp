// The script language: what parses, what is refused, and the line an error names.

#include "apps/umbravox/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace umbravox::app {
namespace {

// One script covers the accepted syntax, and the checks below look at the commands where splitting
// into words is least obvious. Comments and blank lines yield no command but still count as lines.
TEST(ScriptTest, GoodLinesParseIntoVerbAndWords) {
    Script s = Script::Parse(R"(# a comment line

wait 1.5
frames 3   # trailing comment
tap Interact
axis Horizontal -0.5
call Player/Eyes Lamp SetLabel "two words"
set * Lamp label "say \"hi\""
expect Panel . position == (1, 2, 3)
expect Panel Lamp label contains "#not a comment"
expect-event sound PuzzleOK
pref Dificil 2
expect-pref volumen >= 0.5
timescale 0
)",
                             "s.txt");
    // A reference into `s`, so the script has to outlive it.
    const auto& c = s.Commands();
    // Fatal on a mismatch, because the checks below index into the list.
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0].verb, "wait");
    EXPECT_EQ(c[0].line, 3);
    // The trailing comment and the spaces before it are cut from the kept text.
    EXPECT_EQ(c[1].text, "frames 3");
    EXPECT_EQ(c[4].args, (std::vector<std::string>{"Player/Eyes", "Lamp", "SetLabel", "two words"}));
    EXPECT_EQ(c[5].args.back(), "say \"hi\"");
    // Parentheses group like quotes do, so the spaces inside don't split the vector, but the
    // parentheses themselves stay in the word.
    EXPECT_EQ(c[6].args.back(), "(1, 2, 3)");
    // Inside quotes a `#` is plain text and does not start a comment.
    EXPECT_EQ(c[7].args.back(), "#not a comment");
}

TEST(ScriptTest, BadLinesNameTheFileTheLineAndTheFault) {
    struct Case {
        const char* line;
        // Matched as a substring of the message, so a fragment is enough.
        const char* fault;
    };
    // Number faults come in distinct kinds: 1e300 is out of range, while 1e9 reads as a number but
    // exceeds the 86400 second limit on one wait.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "'wait' takes: wait S"},
        {"wait soon", "expected a number, found 'soon'"},
        {"wait -1", "needs a value of 0 or more"},
        {"frames 1.5", "expected a whole number"},
        {"frames -2", "expected a whole number"},
        {"tap", "'tap' takes"},
        {"axis Horizontal", "'axis' takes"},
        {"call A B", "'call' takes"},
        {"expect A B c =~ 3", "expected one of == != < <= > >= contains, found '=~'"},
        {"expect A B c ==", "'expect' takes"},
        {"set A B c \"open", "a quoted string is not closed"},
        {"expect A . position == (1, 2", "a '(' is not closed"},
        {"click now", "'click' takes"},
        {"expect-pref K is 3", "expected one of"},
        // numbers a frame count or the clock cannot hold are refused before anything runs
        {"wait 1e-310", "expected a number, found '1e-310' (out of range)"},
        {"wait 1e300", "expected a number, found '1e300' (out of range)"},
        {"wait inf", "expected a number, found 'inf' (not finite)"},
        {"wait nan", "expected a number, found 'nan' (not finite)"},
        {"wait 1e9", "'wait' covers at most 86400 seconds"},
        {"timescale -inf", "(not finite)"},
        {"axis Horizontal nan", "(not finite)"},
        {"drag 0x10 0", "found '0x10' (not a number)"},
        {"frames 99999999999999999999", "(out of range)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            (void)Script::Parse(std::string("wait 1\n\n") + c.line + "\n", "bad.txt");
            // Reached only when parsing did not throw. It is non-fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), 3);
            std::string what = e.what();
            // `rfind` from position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(what.rfind("bad.txt:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

// A route is written as segments: `include` splices a file's commands in, each naming its own file and line.
TEST(ScriptTest, IncludeSplicesTheCommandsOfAFileRelativeToTheIncludingOne) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "uvx-script-include";
    // Clears what an interrupted run may have left; a missing directory is not an error here.
    fs::remove_all(dir);
    fs::create_directories(dir / "route");
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // parser reads it. `b.txt` is named without `route/` because it resolves against the folder of
    // `a.txt`.
    std::ofstream(dir / "route" / "a.txt") << "# segment a\ntap Interact\ninclude b.txt\n";
    std::ofstream(dir / "route" / "b.txt") << "wait 2\n";
    std::ofstream(dir / "loop.txt") << "include loop.txt\n";
    std::ofstream(dir / "bad.txt") << "wait 1\ninclude route/c.txt\n";
    std::ofstream(dir / "route" / "c.txt") << "\njump\n";

    // `main.txt` is not written to disk: the text is passed in, and the path supplies the folder
    // for includes and the name in errors.
    Script s = Script::Parse("wait 1\ninclude route/a.txt\nframes 3\n", (dir / "main.txt").string());
    const auto& c = s.Commands();
    // The includes leave no command of their own: wait, tap, wait, frames.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[1].verb, "tap");
    EXPECT_EQ(c[1].line, 2);
    EXPECT_EQ(fs::path(c[1].file).filename(), "a.txt");
    EXPECT_EQ(c[2].verb, "wait");
    EXPECT_EQ(fs::path(c[2].file).filename(), "b.txt");
    // Back in the outer file, numbering resumes at its own third line, whatever the included files
    // held.
    EXPECT_EQ(c[3].line, 3);
    EXPECT_EQ(c[3].file, (dir / "main.txt").string());

    struct Case {
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"loop.txt", "'loop.txt' is already being included"},
        {"bad.txt", "c.txt:2: unknown command 'jump'"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        try {
            (void)Script::Load(dir / k.file);
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
        }
    }
    try {
        (void)Script::Parse("include nowhere.txt\n", (dir / "main.txt").string());
        ADD_FAILURE() << "parsed";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("main.txt:1: cannot read the included script"),
                  std::string::npos)
            << e.what();
    }
    fs::remove_all(dir);
}

TEST(ScriptTest, AMissingFileIsAScriptError) {
    // A file that can't be opened surfaces as the same exception type as a parse fault, so one
    // handler covers both.
    EXPECT_THROW((void)Script::Load("/nonexistent/script.txt"), ScriptError);
}

}  // namespace
}  // namespace umbravox::app
