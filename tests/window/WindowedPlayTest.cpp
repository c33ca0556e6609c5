// Plays the window script in a real window (on the display there is, else a virtual one) and looks at its
// screenshots for what a player must see. Skipped, not failed, where no window can be opened.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kNoWindow = 3;  // the program's exit status when no window can be opened
constexpr int kWidth = 960;   // px of the window; the engine's screen stays 1920 x 1080
constexpr int kHeight = 540;
constexpr float kScreenWidth = 1920.f;
constexpr float kScreenHeight = 1080.f;
constexpr unsigned char kBright = 160;  // white text and outlines over the grey wagon

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A picture as the program saved it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    static Picture Load(const fs::path& file) {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
        if (data != nullptr) {
            p.rgb.assign(data,
                         data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
            stbi_image_free(data);
        }
        return p;
    }
};

// An area of the engine's screen as the scene data places widgets: pixels of 1920 x 1080, origin
// bottom-left, y up.
struct ScreenBox {
    float x, y, w, h;
};

struct Measure {
    int bright = 0;         // pixels whose every channel is at least kBright: text, reticle, outlines
    double luminance = 0.;  // mean, 0..255
};

Measure MeasureBox(const Picture& p, ScreenBox box) {
    const int x0 = static_cast<int>(box.x / kScreenWidth * static_cast<float>(p.width));
    const int x1 = static_cast<int>((box.x + box.w) / kScreenWidth * static_cast<float>(p.width));
    const int y0 =
        static_cast<int>((kScreenHeight - box.y - box.h) / kScreenHeight * static_cast<float>(p.height));
    const int y1 = static_cast<int>((kScreenHeight - box.y) / kScreenHeight * static_cast<float>(p.height));
    Measure m;
    long long count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, p.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, p.width); ++x) {
            const unsigned char* px =
                &p.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                        static_cast<std::size_t>(x)) *
                       3];
            if (px[0] >= kBright && px[1] >= kBright && px[2] >= kBright) ++m.bright;
            m.luminance += 0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2];
            ++count;
        }
    }
    if (count > 0) m.luminance /= static_cast<double>(count);
    return m;
}

class WindowedPlayTest : public ::testing::Test {
  protected:
    struct Run {
        bool tried = false;
        std::string skipReason;
        int status = -1;
        fs::path shots;
        std::string transcript;
    };

    static Run& Played() {
        static Run run;
        if (run.tried) return run;
        run.tried = true;
        std::string prefix;
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            if (!OnPath("xvfb-run")) {
                run.skipReason = "no display and no xvfb-run (scripts/setup installs xvfb)";
                return run;
            }
            // Each test program starts its own server; spread their numbers so parallel ones rarely meet.
            prefix =
                "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 400) + " -s '-screen 0 1280x800x24' ";
        }
        // Under the sanitizers the display stack (SDL, X, Mesa and its LLVM) keeps allocations at exit that
        // are not ours; our code's leaks are checked by the tests that run in-process.
        const char* asan = std::getenv("ASAN_OPTIONS");
        prefix = "ASAN_OPTIONS='" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0' " + prefix;
        const fs::path dir = fs::temp_directory_path() / ("uvx-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        run.shots = dir / "shots";
        const fs::path transcript = dir / "transcript.txt";
        const std::string command = prefix +
                                    "'" UVX_PROGRAM "' play --data '" UVX_SOURCE_DATA_DIR
                                    "' --scene ASalaLoader --script '" UVX_SOURCE_DATA_DIR
                                    "/scripts/window.txt' --seed 1 --quiet --width " +
                                    std::to_string(kWidth) + " --height " + std::to_string(kHeight) +
                                    " --screenshot '" + run.shots.string() + "' --prefs '" +
                                    (dir / "prefs.json").string() + "' --transcript '" + transcript.string() +
                                    "' 2>'" + (dir / "stderr.txt").string() + "'";
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(transcript);
        std::stringstream text;
        text << in.rdbuf();
        run.transcript = text.str();
        std::ifstream err(dir / "stderr.txt");
        std::stringstream why;
        why << err.rdbuf();
        // The program found no display, or the virtual display would not start: nothing to test here.
        if (run.status == kNoWindow || why.str().find("xvfb-run: error") != std::string::npos)
            run.skipReason = "no window could be opened: " + why.str();
        return run;
    }

    void SetUp() override {
        const Run& run = Played();
        if (!run.skipReason.empty()) GTEST_SKIP() << run.skipReason;
        ASSERT_EQ(run.status, 0) << run.transcript;
    }

    static Picture Shot(const std::string& name) {
        Picture p = Picture::Load(Played().shots / (name + ".png"));
        EXPECT_EQ(p.width, kWidth) << name;
        EXPECT_EQ(p.height, kHeight) << name;
        return p;
    }
};

TEST_F(WindowedPlayTest, EveryScreenshotOfTheScriptIsWritten) {
    const std::string& transcript = Played().transcript;
    for (const char* name : {"day", "bottle"}) {
        EXPECT_NE(transcript.find(std::string("screenshot ") + name + " "), std::string::npos) << name;
        EXPECT_TRUE(fs::is_regular_file(Played().shots / (std::string(name) + ".png"))) << name;
    }
    EXPECT_EQ(transcript.find("not taken"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("run end"), std::string::npos);
}

// At the start of the day: the banner's text over the wagon, whose floor and walls fill the view.
TEST_F(WindowedPlayTest, TheDayBannerShowsOverTheWagon) {
    const Picture day = Shot("day");
    ASSERT_FALSE(day.rgb.empty());
    const Measure banner = MeasureBox(day, {260, 920, 1400, 80});  // Panel/dias
    EXPECT_GT(banner.bright, 300) << "the banner's text is not drawn";

    // Lit geometry, not the clear colour, where the floor and both walls of the aisle are.
    struct Surface {
        const char* what;
        ScreenBox box;
    };
    for (const Surface& s : {Surface{"floor", {700, 0, 500, 120}}, Surface{"left wall", {0, 560, 90, 250}},
                             Surface{"right wall", {1830, 560, 90, 250}}}) {
        EXPECT_GT(MeasureBox(day, s.box).luminance, 25.) << s.what << " is not drawn";
    }
}

// Looking at the bottle: the reticle on it, its name and the pick-up hint, none of which showed before. The
// hints are measured against the first picture, so the touch controls that share their boxes cancel out.
TEST_F(WindowedPlayTest, TheReticleAndHintsShowAtTheBottle) {
    const Picture day = Shot("day");
    const Picture bottle = Shot("bottle");
    ASSERT_FALSE(day.rgb.empty());
    ASSERT_FALSE(bottle.rgb.empty());
    EXPECT_GT(MeasureBox(bottle, {936, 516, 48, 48}).bright, 10) << "no reticle";  // HUD/Reticle
    struct Hint {
        const char* what;
        ScreenBox box;
    };
    for (const Hint& h : {Hint{"the object's name", {420, 414, 1080, 72}},   // HUD/InteractionTextLabel
                          Hint{"the pick-up hint", {1530, 82, 300, 44}}}) {  // HUD/Touch/Activa/HintText
        const int before = MeasureBox(day, h.box).bright;
        const int after = MeasureBox(bottle, h.box).bright;
        EXPECT_GT(after - before, 15) << h.what << " is not drawn at the bottle (" << before
                                      << " bright pixels before, " << after << " after)";
    }
}

}  // namespace
