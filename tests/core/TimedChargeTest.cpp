// The timed charge on the frame clock: what its sign shows and when, when it explodes, and what a second
// switch-on or an early blast does to it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GestorTimming.h"
#include "core/Widgets.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "tests/core/CoreFixture.h"

namespace umbravox {
namespace {

constexpr double kSlack = 0.05;  // s: a frame or two

struct Sign {
    std::string text;
    double at;  // s after the charge is switched on
};

class TimedCharge : public ::testing::Test {
  protected:
    void Load(int seconds) {
        tw.LoadSceneText(R"({"objects": [{"name": "Charge", "layer": 5, "tag": "Respawn", "active": false,
          "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 0.3, 0.2]}},
                         {"type": "Rigidbody", "fields": {"isKinematic": true}},
                         {"type": "Renderer"}, {"type": "AudioSource", "fields": {"playOnAwake": false}},
                         {"type": "GestorTimming", "fields": {"miBox": "/Charge", "clock": "tick",
                                                              "explosion": "boom", "contador": )" +
                         std::to_string(seconds) + R"(}}],
          "children": [{"name": "Sign", "components": [{"type": "Text"}]}]}]})");
        charge = tw->Find("Charge");
    }
    GestorTimming& Timer() { return *charge->GetComponent<GestorTimming>(); }
    engine::Vec3 BoxSize() { return charge->GetComponent<engine::BoxCollider>()->size; }
    std::string SignText() { return widget::Text(tw->Find("Charge/Sign")); }

    // Switches the charge on and records each new text of its sign for `seconds`; `at` runs `action` once.
    std::vector<Sign> Run(float seconds, double actionAt = -1, const std::function<void()>& action = {}) {
        std::vector<Sign> seen;
        const double t0 = tw->time().time;
        charge->SetActive(true);
        std::string last = "(none)";
        bool acted = false;
        while (tw->time().time - t0 < seconds) {
            tw.Step();
            const double t = tw->time().time - t0;
            if (action && !acted && t >= actionAt) {
                acted = true;
                action();
            }
            if (charge->activeSelf() && SignText() != last) seen.push_back({last = SignText(), t});
        }
        return seen;
    }

    static void ExpectSigns(const std::vector<Sign>& seen, const std::vector<Sign>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].text, expected[i].text);
            EXPECT_NEAR(seen[i].at, expected[i].at, kSlack) << seen[i].text;
        }
    }

    testing::CoreWorld tw;
    engine::Object* charge = nullptr;
};

TEST_F(TimedCharge, CountsDownEverySecondThenExplodesAndSwitchesOff) {
    Load(3);
    ExpectSigns(Run(4.5f), {{"00:3", 0}, {"00:02", 1}, {"00:01", 2}, {"00:00", 3}, {"", 4}});
    EXPECT_TRUE(Timer().explotado);
    EXPECT_EQ(charge->tag(), "Dinamita");
    EXPECT_EQ(charge->layer(), 0);
    EXPECT_FALSE(charge->GetComponent<engine::Renderer>()->enabled());
    EXPECT_EQ(BoxSize(), engine::Vec3(1.4f, 1.3f, 1.2f));
    EXPECT_TRUE(charge->activeSelf());
    tw.StepSeconds(0.8f);  // 1.2 s after the blast
    EXPECT_FALSE(charge->activeSelf());
}

TEST_F(TimedCharge, ABlastByHandStopsTheCountdownSoTheChargeExplodesOnce) {
    Load(3);
    // Set off just before the countdown's own end: that end must not blast (and grow the box) again.
    Run(3.9f, 3.5, [this] { Timer().DetonarInmediato(); });
    EXPECT_EQ(SignText(), "");
    EXPECT_EQ(BoxSize(), engine::Vec3(1.4f, 1.3f, 1.2f));
    tw.StepSeconds(1.f);
    EXPECT_FALSE(charge->activeSelf());
}

TEST_F(TimedCharge, SwitchedOnAgainAfterTheBlastItRestoresTheBoxAndExplodesTwoSecondsLater) {
    Load(2);
    Run(4.5f);
    ASSERT_FALSE(charge->activeSelf());
    ExpectSigns(Run(2.2f), {{"00:0", 0}, {"00:0-1", 1}, {"", 2}});
    EXPECT_EQ(charge->tag(), "Dinamita");
    EXPECT_EQ(BoxSize(), engine::Vec3(1.4f, 1.3f, 1.2f));  // restored at the switch-on, grown once since
}

TEST_F(TimedCharge, WithoutAutoStartItWaitsForTheBlast) {
    Load(3);
    Timer().autoExplota = false;
    const std::vector<Sign> seen = Run(5.f);
    EXPECT_FALSE(Timer().explotado);
    EXPECT_EQ(charge->tag(), "Untagged");
    EXPECT_EQ(SignText(), "00:3");
    (void)seen;
}

}  // namespace
}  // namespace umbravox
