// A downloaded picture put on renderers, against a server this test starts on 127.0.0.1: the sprite covers
// the picture at 50 pixels a metre on every panel, and any failure leaves every panel as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Object.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/services/PictureOnRenderers.h"
#include "platform/services/RuntimeSprites.h"
#include "platform/services/Services.h"
#include "platform/services/ServicesModule.h"
#include "tests/platform/services/support/LoopbackHttpServer.h"
#include "tests/platform/services/support/TestImages.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

using test::HttpReply;

// Builds a world with rendering and services and two identical panels that show "poster" at 1 x
// 0.8 x 0.02. The failure tests compare against these starting values, so a change to the scene
// text must be carried over to them.
class PictureOnRenderersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallRender(tw.world());
        ServicesOptions options;
        options.downloads.useEnvironmentProxy = false;  // loopback traffic must not go through a proxy
        options.downloads.timeout = 2.0;
        // With the limit at 64, the 60 x 30 picture passes and the 65 x 8 one is refused.
        options.downloads.maxImageWidth = 64;
        options.downloads.maxImageHeight = 64;
        InstallServices(tw.world(), options);
        tw.LoadSceneText(R"({"objects": [
            {"name": "Panel1", "components": [{"type": "Renderer", "fields": {"boundsSize": [1, 0.8, 0.02],
               "textures": [{"name": "_MainTex", "value": "poster"}]}}]},
            {"name": "Panel2", "components": [{"type": "Renderer", "fields": {"boundsSize": [1, 0.8, 0.02],
               "textures": [{"name": "_MainTex", "value": "poster"}]}}]}]})");
    }

    // Dereferences both lookups unchecked, so the object must exist and have a Renderer. Do not
    // call it for a panel that has been destroyed.
    Renderer& Panel(const char* name) { return *tw->Find(name)->GetComponent<Renderer>(); }

    // Shows `url` on both panels and steps frames until the answer; nullopt if none came (a bound, not a
    // timing assertion).
    // `meanwhile` runs once the download is under way.
    std::optional<bool> ShowAndWait(PictureOnRenderers& picture, const std::string& url,
                                    const std::function<void()>& meanwhile = {}) {
        // Three states: empty while no answer has come, then true or false. Comparing the returned
        // optional with true or false therefore also fails when the wait ran out.
        std::optional<bool> shown;
        picture.Show(tw.world(), url, {&Panel("Panel1"), &Panel("Panel2")}, [&](bool ok) { shown = ok; });
        // Runs after Show and before this loop's first Step, so a change made here, such as
        // destroying a panel, comes ahead of the frames that deliver the answer.
        if (meanwhile) meanwhile();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!shown && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // The world's frames drive the downloads, so without stepping no answer would arrive.
            tw.Step();
        }
        return shown;
    }

    testing::TestWorld tw;
    test::LoopbackHttpServer server;
};

TEST_F(PictureOnRenderersTest, APictureBecomesOneSpriteOnEveryPanelSizedAtFiftyPixelsAMetre) {
    server.Route("/egg.png", HttpReply().Type("image/png").Body(test::MakePng(60, 30)));
    PictureOnRenderers picture;
    ASSERT_EQ(ShowAndWait(picture, server.Url("/egg.png")), true);

    // shownSprite gives the name under which the world's sprite registry holds the picture. The
    // panels carry the same name as their texture.
    const RuntimeSprite* sprite = RuntimeSprites::Of(tw.world()).Find(picture.shownSprite());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 60);
    EXPECT_EQ(sprite->height, 30);
    EXPECT_EQ(sprite->pivot, Vec2(0.5f, 0.5f));
    ASSERT_NE(sprite->picture, nullptr);
    EXPECT_EQ(sprite->picture->pixels.size(), 60u * 30u * 4u);
    for (const char* name : {"Panel1", "Panel2"}) {
        EXPECT_EQ(Panel(name).GetTexture("_MainTex"), sprite->name) << name;
        // 60 / 50 = 1.2 wide and 30 / 50 = 0.6 high. Both differ from the panel's starting 1 x
        // 0.8, so an untouched panel would fail here.
        EXPECT_FLOAT_EQ(Panel(name).boundsSize.x, 1.2f) << name;
        EXPECT_FLOAT_EQ(Panel(name).boundsSize.y, 0.6f) << name;
        EXPECT_FLOAT_EQ(Panel(name).boundsSize.z, 0.02f) << name << ": the depth is the panel's";
    }
}

struct FailedCase {
    const char* name;
    HttpReply reply;
    bool refusedAddress;  // the address itself is refused: the server is never asked
};

// Adds the FailedCase parameter to the fixture, so each case starts with a new world and fresh
// panels.
class PictureFailureTest : public PictureOnRenderersTest, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(PictureFailureTest, LeavesEveryPanelAsItWasAndSaysWhy) {
    const FailedCase& c = GetParam();
    server.Route("/egg.png", c.reply);
    // A refused address uses the ftp scheme, so the route above goes unused in that case.
    const std::string url = c.refusedAddress ? "ftp://127.0.0.1/egg.png" : server.Url("/egg.png");
    PictureOnRenderers picture;
    ASSERT_EQ(ShowAndWait(picture, url), false);

    EXPECT_TRUE(picture.shownSprite().empty());
    // The registry must stay empty: a failed download may not leave behind a sprite that no panel
    // shows.
    EXPECT_EQ(RuntimeSprites::Of(tw.world()).size(), 0u) << "never a texture from nothing";
    for (const char* name : {"Panel1", "Panel2"}) {
        EXPECT_EQ(Panel(name).GetTexture("_MainTex"), "poster") << name;
        EXPECT_EQ(Panel(name).boundsSize, Vec3(1.f, 0.8f, 0.02f)) << name;
    }
    EXPECT_TRUE(tw.log().Contains("the renderers keep what they show"));
}

// The cases fail at different stages: the status, the decoding of text or of an empty body, the
// size limit (65 wide against 64), and the address itself. NotHttp carries a default reply because
// it is not served.
INSTANTIATE_TEST_SUITE_P(
    Failures, PictureFailureTest,
    ::testing::Values(FailedCase{"NotFound", HttpReply().Status(404).Body("gone"), false},
                      FailedCase{"NotAPicture", HttpReply().Type("image/png").Body("hello, not a png"),
                                 false},
                      FailedCase{"EmptyBody", HttpReply().Type("image/png").Body(""), false},
                      FailedCase{"PictureAboveTheLimit", HttpReply().Body(test::MakePng(65, 8)), false},
                      FailedCase{"NotHttp", HttpReply(), true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PictureOnRenderersTest, OfflineDownloadsFailInTheNextFrameWithoutAsking) {
    server.Route("/egg.png", HttpReply().Type("image/png").Body(test::MakePng(8, 8)));
    // The switch sits on the world's shared download service, and Show picks it up without being
    // told.
    tw->GetSystem<Services>()->downloads.SetOffline(true);
    PictureOnRenderers picture;
    std::optional<bool> shown;
    picture.Show(tw.world(), server.Url("/egg.png"), {&Panel("Panel1")}, [&](bool ok) { shown = ok; });
    // One frame is enough, since there is no transfer to wait for. The route would have served a
    // valid picture, so the failure and the zero requests come from the offline switch.
    tw.Step();
    EXPECT_EQ(shown, false);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(Panel("Panel1").GetTexture("_MainTex"), "poster");
}

TEST_F(PictureOnRenderersTest, APanelGoneBeforeTheAnswerIsSkippedAndTheOthersStillShowIt) {
    // The 0.1 second stall keeps the answer away until the panel has been destroyed.
    server.Route("/egg.png", HttpReply().Type("image/png").Body(test::MakePng(10, 10)).Stall(0.1));
    PictureOnRenderers picture;
    // Show was given pointers to both panels, and one is gone when the picture arrives. The result
    // is still true because the remaining panel can show it.
    ASSERT_EQ(ShowAndWait(picture, server.Url("/egg.png"), [&] { tw->Destroy(tw->Find("Panel1")); }), true);
    EXPECT_EQ(Panel("Panel2").GetTexture("_MainTex"), picture.shownSprite());
}

TEST_F(PictureOnRenderersTest, AnOwnerGoneBeforeTheAnswerHearsNothingAndNoPanelChanges) {
    server.Route("/egg.png", HttpReply().Type("image/png").Body(test::MakePng(10, 10)).Stall(0.1));
    bool heard = false;
    {
        // The owner dies at the end of this block, before a single frame has been stepped, while
        // its request is still open.
        PictureOnRenderers picture;
        picture.Show(tw.world(), server.Url("/egg.png"), {&Panel("Panel1")}, [&](bool) { heard = true; });
    }
    // 400 ms is four times the stall, long enough for the answer to have come. The loop has no
    // early exit because the test waits for something that must not happen.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tw.Step();
    }
    EXPECT_FALSE(heard);
    EXPECT_EQ(Panel("Panel1").GetTexture("_MainTex"), "poster");
}

TEST(RuntimeSpritesTest, RefusesAPictureWhosePixelsDoNotMatchItsSize) {
    testing::TestWorld tw;
    DownloadedImage broken;
    broken.width = 4;
    broken.height = 4;
    // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes, and 10 are given. Add must return null, log the
    // refusal and register nothing.
    broken.pixels.assign(10, 0);
    EXPECT_EQ(RuntimeSprites::Of(tw.world()).Add(broken, "a test"), nullptr);
    EXPECT_TRUE(tw.log().Contains("no sprite made"));
    EXPECT_EQ(RuntimeSprites::Of(tw.world()).size(), 0u);
}

}  // namespace
}  // namespace engine
