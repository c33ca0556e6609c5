// The post-processing switchboard: profile swaps, the layer switch, and effects a profile does not carry.

#include <gtest/gtest.h>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "settings/PostProcesado.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {
namespace {

// One camera object carries the layer, the volume and the switchboard under test. The three
// profiles belong to the fixture, so a test can compare their addresses and see the changes a
// switch makes in the profile itself.
class PostProcesadoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameSetup().With(EngineModule::Render).With(GameTypes::Settings).Install(tw.world());
        tw->CreateScene("Camera");
        engine::Object& camera = tw->CreateObject("Camera");
        layer = camera.AddComponent<engine::PostProcessLayer>();
        volume = camera.AddComponent<engine::PostProcessVolume>();
        board = camera.AddComponent<PostProcesado>();
        low.effects = {{"bloom", true}};  // a lean profile: no colour grading, no occlusion
        high.effects = {
            {"bloom", true}, {"colorGrading", true}, {"ambientOcclusion", true}, {"motionBlur", true}};
        board->postProcessLayer = layer;
        board->volume = volume;
        board->lowProfile = &low;
        board->HqProfile = &high;
        board->NullProfile = &none;
        // The low profile is the one in use at the start, which the last test relies on when it
        // switches everything back on.
        volume->profile = &low;
        // The frame runs only after the fields are wired, so start code finds them set.
        tw.Step();
    }

    engine::testing::TestWorld tw;
    engine::PostProcessProfile low, high, none;
    engine::PostProcessLayer* layer = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    PostProcesado* board = nullptr;
};

TEST_F(PostProcesadoTest, TheHighProfileComesWithoutColourGrading) {
    board->VolumeProfile(true);
    EXPECT_EQ(volume->profile.TryGet(), &high);
    // SetUp gave the high profile colour grading switched on, so false here means
    // VolumeProfile(true) changed the profile object.
    EXPECT_FALSE(high.IsEffectEnabled("colorGrading"));
    EXPECT_TRUE(volume->IsEffectActive("ambientOcclusion"));
}

TEST_F(PostProcesadoTest, SwitchesForEffectsTheProfileLacksAreSkippedQuietly) {
    board->VolumeProfile(false);  // colour grading off, though the low profile has none
    board->AmbientOccOnOff(true);
    board->BloomOnOff(false);
    // HasEffect is asked because an effect added in the off state would also read as not enabled;
    // the skipped switch must not add one.
    EXPECT_FALSE(low.HasEffect("ambientOcclusion"));
    EXPECT_FALSE(low.IsEffectEnabled("bloom"));
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 0);
}

TEST_F(PostProcesadoTest, DisablingAllSwapsToTheEmptyProfileAndStopsTheLayer) {
    board->DisableAllProcess(true);
    EXPECT_EQ(volume->profile.TryGet(), &none);
    EXPECT_FALSE(layer->enabled());
    board->DisableAllProcess(false);
    EXPECT_EQ(volume->profile.TryGet(), &low);
    EXPECT_TRUE(layer->enabled());
}

}  // namespace
}  // namespace umbravox::testing
