// Plain audio sources: set from scene data, played on their object, silenced with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() : audio(InstallAudio(tw.world())) {
        audio.OnCall([this](const AudioCall& c) { heard.push_back(ToString(c)); });
    }

    // "Radio" at (1, 0, 2) with a looping "creak" source that plays on awake, and a silent "Box".
    AudioSource& LoadRadio() {
        tw.LoadSceneText(R"({"objects": [
            {"name": "Radio", "position": [1, 0, 2], "components": [
                {"type": "AudioSource", "fields": {"clip": "creak", "loop": true, "volume": 0.5}}]},
            {"name": "Box", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]}]})");
        return *tw->Find("Radio")->GetComponent<AudioSource>();
    }

    std::vector<std::string> heard;  // first: outlives the world, whose teardown still stops sounds
    testing::TestWorld tw;
    AudioSystem& audio;
};

TEST_F(AudioSourceTest, ASourceFromSceneDataPlaysOnAwakeWhereItsObjectIs) {
    AudioSource& radio = LoadRadio();
    EXPECT_TRUE(radio.isPlaying());
    EXPECT_EQ(heard, std::vector<std::string>{"source play creak at Radio (1.0, 0.0, 2.0) volume 0.5 loop"});
    tw.StepSeconds(5.f);
    EXPECT_TRUE(radio.isPlaying()) << "a loop plays on past its clip's length";
    EXPECT_FALSE(tw->Find("Box")->GetComponent<AudioSource>()->isPlaying()) << "playOnAwake off, and no clip";
}

TEST_F(AudioSourceTest, ASourceStopsWhenItOrItsObjectGoesAway) {
    struct Case {
        const char* what;
        std::function<void(testing::TestWorld&, AudioSource&)> silence;
    };
    const Case cases[] = {
        {"object deactivated", [](testing::TestWorld&, AudioSource& s) { s.object().SetActive(false); }},
        {"source disabled", [](testing::TestWorld&, AudioSource& s) { s.SetEnabled(false); }},
        {"object destroyed", [](testing::TestWorld& w, AudioSource& s) { w->Destroy(&s.object()); }},
        {"source destroyed", [](testing::TestWorld& w, AudioSource& s) { w->Destroy(&s); }},
        {"stopped", [](testing::TestWorld&, AudioSource& s) { s.Stop(); }},
    };
    for (const Case& c : cases) {
        testing::TestWorld own;
        AudioSystem& ownAudio = InstallAudio(own.world());
        own.LoadSceneText(R"({"objects": [{"name": "Radio", "components": [
            {"type": "AudioSource", "fields": {"clip": "creak", "loop": true}}]}]})");
        AudioSource& radio = *own->Find("Radio")->GetComponent<AudioSource>();
        ASSERT_TRUE(radio.isPlaying()) << c.what;
        c.silence(own, radio);
        own.Step();
        EXPECT_EQ(ownAudio.VoiceCount("creak"), 0) << c.what;
        EXPECT_EQ(ToString(ownAudio.Calls().back()), "source stop creak at Radio") << c.what;
    }
}

TEST_F(AudioSourceTest, PlayRestartsTheClipWhileOneShotsPlayBesideIt) {
    AudioSource& radio = LoadRadio();
    radio.Play();
    EXPECT_EQ(audio.VoiceCount("creak"), 1) << "Play replaces the running clip";
    radio.PlayOneShot("click", 0.25f);
    radio.PlayOneShot("click");
    EXPECT_EQ(audio.VoiceCount("click"), 2);
    tw.StepSeconds(0.3f);
    EXPECT_EQ(audio.VoiceCount("click"), 0) << "one-shots end after their clip";
    EXPECT_TRUE(radio.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAnInactiveSourceOrAnUnknownClipIsAWarningAndSilent) {
    AudioSource& radio = LoadRadio();
    radio.object().SetActive(false);
    radio.Play();
    EXPECT_FALSE(radio.isPlaying());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "AudioSource on 'Radio' cannot play"));

    AudioSource& box = *tw->Find("Box")->GetComponent<AudioSource>();
    box.clip = "static";
    box.Play();
    box.Play();
    EXPECT_FALSE(box.isPlaying());
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "\"static\""), 1);
    EXPECT_EQ(heard.back(), "source play static at Box (0.0, 0.0, 0.0) volume 1 unknown");
}

TEST(AudioSourceWithoutAudioTest, ASourceWithoutTheAudioSystemWarnsOnceAndStaysSilent) {
    testing::TestWorld tw;
    Object& radio = tw->CreateObject("Radio");
    AudioSource& source = *radio.AddComponent<AudioSource>();
    source.clip = "creak";
    source.Play();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no audio system"), 1);
}

}  // namespace
}  // namespace engine
