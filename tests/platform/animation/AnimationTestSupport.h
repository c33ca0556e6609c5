#pragma once
// What the animation tests share: a component that records the animation events it receives, and a world
// over tests/fixtures/animation with the module installed.

#include <string>
#include <vector>

#include "platform/animation/AnimationModule.h"
#include "platform/core/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {

class EventProbe : public Component {
  public:
    struct Call {
        long long frame;
        std::string what;  // "Step", "Mark:<text>", "Hit:<number>"
    };
    std::vector<Call> calls;

    void Step() { Record("Step"); }
    void Mark(std::string text) { Record("Mark:" + text); }
    void Hit(float amount) { Record("Hit:" + FormatFloat(amount)); }
    [[nodiscard]] int Count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls)
            n += c.what == what ? 1 : 0;
        return n;
    }

  private:
    void Record(std::string what) { calls.push_back({world().time().frameCount, std::move(what)}); }
};

inline void DeclareEventProbe() {
    UVX_ONCE(DeclareComponent<EventProbe>("EventProbe")
                 .Op("Step", &EventProbe::Step)
                 .Op("Mark", &EventProbe::Mark)
                 .Op("Hit", &EventProbe::Hit));
}

class AnimationWorld : public ::testing::Test {
  protected:
    AnimationWorld() : tw(TestWorld::FixturesDir() / "animation") {}
    void SetUp() override {
        DeclareEventProbe();
        InstallAnimation(tw.world());
    }
    TestWorld tw;
};

}  // namespace engine::testing
