// The overlay's command line runs script lines in the live session: a good line acts, a bad one is
// answered with what is wrong and the session goes on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "apps/play/DevOverlay.h"
#include "apps/umbravox/Session.h"
#include "platform/core/World.h"

namespace umbravox::play {
namespace {

namespace fs = std::filesystem;

TEST(DevOverlayTest, CommandLinesActOrSayWhatIsWrong) {
    const fs::path prefs =
        fs::temp_directory_path() / ("uvx-overlay-" + std::to_string(::getpid()) + ".json");
    app::RunOptions options;
    options.dataDir = UVX_TEST_FIXTURES_DIR "/apps";
    options.prefs = prefs;
    options.scene = "Ui";
    options.seed = 7;
    options.quiet = true;
    app::Session session(options);
    session.Start();

    struct Case {
        const char* line;
        const char* answer;  // how the answer starts
    };
    const Case cases[] = {
        {"wait 0.5", "ok: wait 0.5"},
        {"", ""},
        {"dance now", "error: overlay:1: unknown command 'dance'"},
        {"wait", "error: overlay:1:"},
        {"print Nobody . active", "error: overlay:1: no object 'Nobody'"},
        {"expect HUD . active == false", "expectation failed: expect HUD"},
        {"screenshot day", "ok: screenshot day"},  // no window taker here: only noted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(DevOverlay::RunCommand(session, c.line).rfind(c.answer, 0), 0u)
            << DevOverlay::RunCommand(session, c.line);
    }
    EXPECT_GE(session.world().time().time, 0.5);  // the good wait stepped the session
    fs::remove(prefs);
}

}  // namespace
}  // namespace umbravox::play
