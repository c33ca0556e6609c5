// Opening addresses: the strict http(s) check, and how an accepted address reaches the launcher.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebAddress.h"

namespace engine {
namespace {

TEST(WebAddressTest, HttpAndHttpsAddressesAreAccepted) {
    const char* accepted[] = {
        "http://example.com",
        "https://example.com/",
        "https://example.com/path/to?q=1&r=a+b#frag",
        "HTTPS://Example.COM:8443/x",
        "http://127.0.0.1:8080/picture.png",
        "http://[::1]:8080/x",
        "https://user:secret@example.com/",
        "https://example.com/caf%C3%A9",
        "https://example.com/a;b=$(id)'q'!*,~",
    };
    for (const char* address : accepted)
        EXPECT_EQ(WebAddressProblem(address), "") << address;
}

TEST(WebAddressTest, EverythingElseIsRefused) {
    const std::string withNul = std::string("https://example.com/a") + '\0' + "b";
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "javascript:alert(1)",
        "data:text/html,<b>x</b>",
        "ftp://example.com/",
        "httpx://example.com/",
        "-https://example.com/",
        "--help",
        "-",
        " https://example.com/",
        "https://exa mple.com/",
        "https://example.com/\n",
        "https://example.com/\r\nX-Injected: 1",
        "https://example.com/\t",
        "https://example.com/\x7f",
        "https://example.com/\x1b[31m",
        withNul,
        "https://example.com/caf\xC3\xA9",
        "https://example.com/\"quoted\"",
        "https://example.com/<tag>",
        "https://example.com/a|b",
        "https://example.com/a\\b",
        "https://example.com/%zz",
        "https://example.com/%4",
        "http:example.com",
        "http:/example.com",
        "http://",
        "https:///path",
        "https://user@/path",
        "http://:80/",
        "http://example.com:8o/",
        "example.com",
        std::string(kMaxWebAddressLength, 'a').insert(0, "https://"),
    };
    for (const std::string& address : refused) {
        EXPECT_NE(WebAddressProblem(address), "") << "accepted: " << address;
    }
}

TEST(UrlOpenerTest, HeadlessRecordsAcceptedAddressesAndWarnsAboutRefusedOnes) {
    LogCapture log;
    UrlOpener opener(/*headless=*/true);
    std::vector<std::string> records;
    opener.SetObserver([&records](const ServiceRecord& r) { records.push_back(ToString(r)); });

    EXPECT_TRUE(opener.OpenUrl("https://example.com/store"));
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenUrl("--new-window"));

    EXPECT_EQ(opener.OpenedUrls(), std::vector<std::string>{"https://example.com/store"});
    EXPECT_EQ(opener.RunningLaunchers(), 0) << "headless starts nothing";
    EXPECT_EQ(log.Count(LogLevel::Warning, "browser: refused"), 2);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "request browser open https://example.com/store");
    EXPECT_EQ(records[1].rfind("request browser refused: ", 0), 0u);
}

// A launcher that writes its argument count and arguments, one a line, to a file beside it.
class UrlOpenerLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: CTest runs tests in parallel, and a launcher rewritten while
        // another test starts it fails with "Text file busy".
        dir = std::filesystem::path(::testing::TempDir()) /
              ("url-opener-launch-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        launcher = dir / "fake-browser";
        std::ofstream(launcher) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (dir / "args").string()
                                << "'\n";
        chmod(launcher.c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void WaitForLaunchers(UrlOpener& opener) {
        for (int i = 0; i < 1000 && opener.RunningLaunchers() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            opener.Pump();
        }
        ASSERT_EQ(opener.RunningLaunchers(), 0) << "the launcher did not finish";
    }

    std::filesystem::path dir;
    std::filesystem::path launcher;
};

TEST_F(UrlOpenerLaunchTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
    const std::string shellish = "https://example.com/a;b&c=$(touch%20pwned)'q'*";
    UrlOpener opener;
    opener.SetLauncher(launcher.string());
    ASSERT_TRUE(opener.OpenUrl(shellish));
    WaitForLaunchers(opener);

    std::ifstream in(dir / "args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"1", shellish}));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UrlOpenerLaunchTest, ALauncherThatCannotStartOrFailsIsAWarning) {
    struct Case {
        std::string launcher;
        const char* warning;
    };
    const Case cases[] = {
        {(dir / "no-such-browser").string(), "cannot start"},
        {"false", "failed (1)"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        UrlOpener opener;
        opener.SetLauncher(c.launcher);
        EXPECT_TRUE(opener.OpenUrl("https://example.com/")) << "the address itself was fine";
        WaitForLaunchers(opener);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.launcher;
    }
}

}  // namespace
}  // namespace engine
