// The legacy clip player: Play, events, the end event, looping and stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine::testing {
namespace {

class ClipPlayerTest : public AnimationWorld {
  protected:
    void SetUp() override {
        AnimationWorld::SetUp();
        tw.LoadSceneText(R"({"objects": [{"name": "Rig", "components": [
            {"type": "EventProbe"},
            {"type": "Animation", "fields": {
                "playAutomatically": false,
                "clips": [
                    {"name": "mcocina", "length": 1, "events": [{"time": 0.5, "function": "Step"},
                                                                {"time": 1, "function": "Mark", "stringArg": "EndAnima"}]},
                    {"name": "Spin", "length": 0.25, "loop": true, "events": [{"time": 0.125, "function": "Step"}]}],
                "onClipEnd": [{"target": "/Rig", "component": "EventProbe", "op": "Mark", "arg": "ended"}]}}]}]})");
        rig = tw->Find("Rig");
        player = rig->GetComponent<Animation>();
        probe = rig->GetComponent<EventProbe>();
        player->AddEndListener([this](const std::string& clip) { ended.push_back(clip); });
    }
    std::vector<std::string> Whats() const {
        std::vector<std::string> out;
        for (const auto& c : probe->calls)
            out.push_back(c.what);
        return out;
    }
    Object* rig = nullptr;
    Animation* player = nullptr;
    EventProbe* probe = nullptr;
    std::vector<std::string> ended;
};

TEST_F(ClipPlayerTest, AClipFiresItsEventsThenItsEndOnceAndStops) {
    EXPECT_FALSE(player->IsPlaying()) << "not played automatically";
    ASSERT_TRUE(player->Play("mcocina"));
    EXPECT_TRUE(player->IsPlaying("mcocina"));
    tw.Step(59);
    EXPECT_EQ(Whats(), (std::vector<std::string>{"Step"}));
    EXPECT_TRUE(ended.empty());
    tw.Step(1);
    // The clip's own last event, then the end listeners, then the scene's end event list.
    EXPECT_EQ(Whats(), (std::vector<std::string>{"Step", "Mark:EndAnima", "Mark:ended"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"mcocina"}));
    EXPECT_FALSE(player->IsPlaying());
    tw.Step(120);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(ClipPlayerTest, PlayRestartsAndStopEndsWithoutTheEndEvent) {
    player->Play("mcocina");
    tw.Step(45);
    player->Play("mcocina");
    EXPECT_EQ(player->Time(), 0.f);
    tw.Step(45);
    EXPECT_EQ(probe->Count("Step"), 2) << "once before the restart, once after";
    player->Stop();
    tw.Step(60);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(probe->Count("Mark:ended"), 0);
}

TEST_F(ClipPlayerTest, ALoopingClipFiresEveryPassEvenWithLongFramesAndNeverEnds) {
    player->Play("Spin");
    tw.frameTime = 0.3f;
    tw.Step(5);  // 1.5 s: six passes
    EXPECT_EQ(probe->Count("Step"), 6);
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_TRUE(ended.empty());
}

TEST_F(ClipPlayerTest, AnUnknownClipIsWarnedAboutOnce) {
    EXPECT_FALSE(player->Play("msotano"));
    EXPECT_FALSE(player->Play("msotano"));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no clip 'msotano'"), 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationWorld, APlayerSetToPlayAutomaticallyStartsItsDefaultClip) {
    tw.LoadSceneText(R"({"objects": [{"name": "Door", "components": [{"type": "Animation", "fields": {
        "defaultClip": "Open", "clips": [{"name": "Shut"}, {"name": "Open", "length": 0.5}]}}]}]})");
    auto* player = tw->Find("Door")->GetComponent<Animation>();
    tw.Step(1);
    EXPECT_TRUE(player->IsPlaying("Open"));
    tw.Step(30);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace engine::testing
