// The bot's watch on a board's lamps: which lightings it notes, in what order, and when it stops noting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/umbravox/LightWatch.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace umbravox::app {
namespace {

constexpr engine::Color kDark{0.3f, 0.1f, 0.1f, 1.f};
constexpr engine::Color kLit{1.f, 0.2f, 0.2f, 1.f};

class LightWatchTest : public ::testing::Test {
  protected:
    LightWatchTest() {
        for (const char* name : {"A", "B"}) {
            engine::Object& o = tw->CreateObject(name);
            o.AddComponent<engine::Renderer>()->SetColor("_Color", kDark);
            lamps.push_back(&o);
        }
    }

    void Show(std::size_t lamp, const engine::Color& c) {
        lamps[lamp]->GetComponent<engine::Renderer>()->SetColor("_Color", c);
    }

    // The names of the noted lamps, in order ("ABA").
    std::string Noted() {
        std::string names;
        for (const auto& lamp : watch.Take())
            names += lamp->name();
        return names;
    }

    engine::testing::TestWorld tw;
    std::vector<engine::Object*> lamps;
    LightWatch watch{tw.world()};
};

// Frames of a showing: in each, the lamps switched on ('+') or off ('-'), e.g. "A+" or "A-B+".
TEST_F(LightWatchTest, NotesEachLightingInOrderRepeatsIncludedButNotALampThatStaysLitOrDims) {
    struct Case {
        const char* name;
        std::vector<std::string> frames;
        const char* noted;
        bool startLit = false;  // both lamps lit when the watch begins
    };
    const Case cases[] = {
        {"one after the other", {"A+", "A-", "B+", "B-"}, "AB"},
        {"the same lamp twice with a dark spell", {"A+", "A-", "", "A+", "A-"}, "AA"},
        {"a lamp lit for several frames counts once", {"A+", "", "", "A-"}, "A"},
        {"dimming notes nothing", {"A-", "B-"}, "", true},
        {"two in one frame: in the order they are watched", {"B+A+", "A-B-"}, "AB"},
        {"one lights while the other is still lit", {"A+", "B+", "A-", "B-"}, "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(0, c.startLit ? kLit : kDark);
        Show(1, c.startLit ? kLit : kDark);
        tw.Step();
        watch.Watch(lamps);
        for (const std::string& frame : c.frames) {
            for (std::size_t i = 0; i + 1 < frame.size(); i += 2)
                Show(static_cast<std::size_t>(frame[i] - 'A'), frame[i + 1] == '+' ? kLit : kDark);
            tw.Step();
        }
        EXPECT_EQ(Noted(), c.noted);
        EXPECT_FALSE(watch.watching());
    }
}

TEST_F(LightWatchTest, LightsBeforeTheWatchOrAfterItEndsAreNotNotedAndAGoneLampIsSkipped) {
    Show(0, kLit);
    tw.Step();
    watch.Watch(lamps);  // A is lit already: nothing new
    Show(0, kDark);
    tw.Step();
    Show(1, kLit);
    tw.Step();
    EXPECT_EQ(Noted(), "B");

    Show(1, kDark);
    tw.Step();
    Show(0, kLit);
    tw.Step();
    EXPECT_EQ(Noted(), "") << "the watch ended with the last Take";

    // Watching afresh drops what an earlier watch noted; a lamp destroyed meanwhile is passed over.
    Show(0, kDark);
    watch.Watch(lamps);
    Show(0, kLit);
    tw.Step();
    watch.Watch(lamps);
    tw->Destroy(lamps[0]);
    Show(1, kLit);
    tw.Step();
    tw.Step();
    EXPECT_EQ(Noted(), "B");
}

}  // namespace
}  // namespace umbravox::app
