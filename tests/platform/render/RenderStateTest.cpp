// Material properties, fog, quality levels, lights and post-processing as game code and scene data set
// them.

#include <gtest/gtest.h>

#include "platform/core/DataError.h"

#include "platform/render/GlitchEffect.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Render state reaches these tests by two routes, scene text loaded into the world and direct
// calls on components and systems, and both must end in the same readable values. Setters that
// take a level, a name list or a density refuse bad input and keep the previous value. Renderer
// copies hold their own property values, whereas a post-processing volume points at a profile and
// sees later edits to it. Malformed light data is expected to throw while the scene text is read.
class RenderStateTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallRender(tw.world()); }
    testing::TestWorld tw;
};

TEST_F(RenderStateTest, RendererPropertiesComeFromDataAndAreCopiedWithTheObject) {
    tw.LoadSceneText(R"({"objects": [{"name": "Wall", "components": [{"type": "Renderer", "fields": {
        "boundsSize": [2, 3, 0.2],
        "colors": [{"name": "_Color", "value": [1, 0, 0, 1]}],
        "floats": [{"name": "_Glossiness", "value": 0.25}],
        "textures": [{"name": "_MainTex", "value": "bricks"}]}}]}]})");
    Object* wall = tw->Find("Wall");
    ASSERT_NE(wall, nullptr);
    auto* r = wall->GetComponent<Renderer>();
    EXPECT_EQ(r->GetColor("_Color"), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(r->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(r->GetTexture("_MainTex"), "bricks");
    EXPECT_FALSE(r->HasColor("_EmissionColor"));
    // An unset colour reads as zero in all four channels, so HasColor is the way to tell unset
    // from black.
    EXPECT_EQ(r->GetColor("_EmissionColor"), Color(0.f));

    // Set after loading, so the copy made next must take the renderer's current values and not
    // just those in the scene text.
    r->SetColor("_EmissionColor", Color(0.f, 2.f, 0.f, 1.f));
    Object& copy = tw->Instantiate(*wall);
    auto* c = copy.GetComponent<Renderer>();
    EXPECT_EQ(c->GetColor("_EmissionColor"), Color(0.f, 2.f, 0.f, 1.f));
    c->SetColor("_Color", Color(1.f));
    EXPECT_EQ(r->GetColor("_Color"), Color(1.f, 0.f, 0.f, 1.f)) << "each renderer has its own block";
    EXPECT_EQ(c->boundsSize, Vec3(2.f, 3.f, 0.2f));
}

TEST_F(RenderStateTest, ASceneSetsItsFogAndTheGameMayChangeIt) {
    // The reference is taken before the scene loads and read afterwards, so loading must update
    // this same system object.
    RenderSettings& settings = *tw->GetSystem<RenderSettings>();
    EXPECT_FALSE(settings.fog);
    tw.LoadSceneText(
        R"({"objects": [{"name": "Env", "components": [{"type": "SceneRenderSettings", "fields": {
        "fog": true, "fogColor": [0.1, 0.1, 0.2, 1], "fogMode": "Linear", "fogStartDistance": 5,
        "fogEndDistance": 40, "fogDensity": 0.05}}]}]})");
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogMode, FogMode::Linear);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, 40.f);
    EXPECT_FLOAT_EQ(settings.fogDensity(), 0.05f);
    settings.fog = false;
    // A negative density is refused with a warning, and the scene's 0.05 stays.
    settings.SetFogDensity(-1.f);
    EXPECT_FLOAT_EQ(settings.fogDensity(), 0.05f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "fog density"));
}

TEST_F(RenderStateTest, QualityLevelsStayWithinTheirNames) {
    QualitySettings& q = *tw->GetSystem<QualitySettings>();
    EXPECT_EQ(q.level(), 0);
    EXPECT_TRUE(q.SetQualityLevel(3));
    EXPECT_EQ(q.levelName(), "Ultra");
    // Valid levels are indices into the names. Level 3 is the last of the starting ones, so 4 and
    // -1 both fall outside and leave the level at 3.
    EXPECT_FALSE(q.SetQualityLevel(4));
    EXPECT_FALSE(q.SetQualityLevel(-1));
    EXPECT_EQ(q.level(), 3);
    // Two names leave indices 0 and 1, so the current level 3 drops to 1.
    EXPECT_TRUE(q.SetNames({"Fast", "Good"}));
    EXPECT_EQ(q.level(), 1) << "the level falls to the highest that is left";
    // An empty list would leave no valid level, so it is refused and the two names stay.
    EXPECT_FALSE(q.SetNames({}));
    EXPECT_EQ(q.names().size(), 2u);
}

TEST_F(RenderStateTest, PostProcessingEffectsFollowTheProfileTheLayerAndTheVolume) {
    PostProcessProfile low;
    low.effects = {{"bloom", true}, {"colorGrading", false}};
    PostProcessProfile none;
    Object& cam = tw->CreateObject("Cam");
    auto* layer = cam.AddComponent<PostProcessLayer>();
    auto* volume = cam.AddComponent<PostProcessVolume>();
    EXPECT_FALSE(volume->IsEffectActive("bloom")) << "no profile";
    volume->profile = &low;
    EXPECT_TRUE(volume->IsEffectActive("bloom"));
    EXPECT_FALSE(volume->IsEffectActive("colorGrading"));
    // Editing the profile is enough: the volume asks it on each query, with no need to assign it
    // again.
    EXPECT_TRUE(low.SetEffectEnabled("colorGrading", true));
    EXPECT_TRUE(volume->IsEffectActive("colorGrading"));
    // Enabling works only on effects the profile already lists; an unknown name returns false and
    // is not added.
    EXPECT_FALSE(low.SetEffectEnabled("vignette", true));
    EXPECT_FALSE(low.HasEffect("vignette"));
    volume->weight = 0.f;
    EXPECT_FALSE(volume->IsEffectActive("bloom"));
    // Full weight is restored first, so the empty profile is the only reason left for bloom to be
    // off.
    volume->weight = 1.f;
    volume->profile = &none;
    EXPECT_FALSE(volume->IsEffectActive("bloom"));
    layer->SetEnabled(false);
    EXPECT_FALSE(layer->enabled());
}

TEST_F(RenderStateTest, LightsAndTheGlitchEffectLoadFromData) {
    // The outer "type" picks the component and the one inside "fields" picks the kind of light.
    // "enabled" sits beside "fields" because it belongs to the component itself.
    tw.LoadSceneText(R"({"objects": [{"name": "Torch", "components": [
        {"type": "Light", "fields": {"type": "Spot", "intensity": 2.5, "range": 12, "color": [1, 0.9, 0.8, 1]}},
        {"type": "GlitchEffect", "enabled": false, "fields": {"intensity": 0.7}}]}]})");
    Object* torch = tw->Find("Torch");
    auto* light = torch->GetComponent<Light>();
    EXPECT_EQ(light->type, LightType::Spot);
    EXPECT_FLOAT_EQ(light->intensity, 2.5f);
    EXPECT_FLOAT_EQ(light->range, 12.f);
    auto* glitch = torch->GetComponent<GlitchEffect>();
    EXPECT_FALSE(glitch->enabled());
    // A component that loads disabled still receives its field values.
    EXPECT_FLOAT_EQ(glitch->intensity, 0.7f);

    // The strings are spliced in as raw JSON: 7 is a value of the wrong kind, while "Laser", with
    // its quotes, is text that names no light type.
    for (const char* type : {"7", "\"Laser\""}) {
        const std::string text = std::string(R"({"objects": [{"name": "Lamp", "components": [
            {"type": "Light", "fields": {"type": )") +
                                 type + "}}]}]}";
        EXPECT_THROW((void)tw.data().ReadSceneText(text, "lamp.json", "Lamp"), DataError) << type;
    }
}

}  // namespace
}  // namespace engine
