// The small pieces around the advertisements: the hint list's lines, the guide's line, the achievement icon
// and the rating prompt.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ControlLogros.h"
#include "services/HintList.h"
#include "services/ManagerHariHint.h"
#include "services/RateCode.h"
#include "tests/core/SessionFixture.h"

namespace umbravox {
namespace {

// Reads what is on the label at this moment. The path and its component must exist, as neither is
// checked.
std::string TextOf(engine::World& world, const char* path) {
    return world.Find(path)->GetComponent<engine::Text>()->text;
}

engine::Color IconColour(engine::World& world, const char* path) {
    return world.Find(path)->GetComponent<engine::Image>()->color;
}

// Two lines of the hint list over one hint asset each.
constexpr const char* kHintListScene = R"({"objects": [
  {"name": "List", "components": [{"type": "GestorItem", "fields": {"listado": ["/List/A", "/List/B"]}}],
   "children": [
     {"name": "A", "active": false, "components": [{"type": "itemMenu", "fields": {"item": "hints/Fuse",
        "descRadar": "/List/A/Radar", "desciTem": "/List/A/Text", "miIcon": "/List/A/Icon"}}],
      "children": [{"name": "Radar", "components": [{"type": "Text"}]},
                   {"name": "Text", "components": [{"type": "Text"}]},
                   {"name": "Icon", "components": [{"type": "Image"}]}]},
     {"name": "B", "active": false, "components": [{"type": "itemMenu", "fields": {"item": "hints/Key",
        "descRadar": "/List/B/Radar", "desciTem": "/List/B/Text", "miIcon": "/List/B/Icon"}}],
      "children": [{"name": "Radar", "components": [{"type": "Text"}]},
                   {"name": "Text", "components": [{"type": "Text"}]},
                   {"name": "Icon", "components": [{"type": "Image"}]}]}]}]})";

// Three states from one asset: a locked line masks its text and dims the icon to half, an unlocked
// one shows both text and signal, and one marked not available shows its text at full brightness
// but without a signal.
TEST(HintListTest, ALineShowsItsHintLockedUnlockedOrNotAvailable) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*act)(GestorItem&);
        const char* text;
        const char* radar;
        float brightness;  // of the icon
    };
    const Case cases[] = {
        {"locked", [](GestorItem&) {}, "???????????", "No signal", 0.5f},
        {"unlocked", [](GestorItem& g) { g.Desbloquea(0); }, "Look under the seats", "Close by", 1.f},
        {"not available", [](GestorItem& g) { g.SetNoDisponible(0); }, "Look under the seats", "No signal",
         1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CoreWorld world{{{"hintDistancia", "Close by"},
                                  {"hintDistaNo", "No signal"},
                                  {"Hint/fuse", "Look under the seats"}}};
        world.LoadSceneText(kHintListScene);
        auto& list = *world->Find("List")->GetComponent<GestorItem>();
        list.Limpiando();  // the assets are shared across worlds of this process
        // Comes before the line is made active: the line reads the hint's state when it draws
        // itself, so the state has to be in place first.
        c.act(list);
        world->Find("List/A")->SetActive(true);  // a line draws itself when it is shown
        EXPECT_EQ(TextOf(world.world(), "List/A/Text"), c.text);
        EXPECT_EQ(TextOf(world.world(), "List/A/Radar"), c.radar);
        // Red alone is compared, as a measure of how far the icon is dimmed.
        EXPECT_FLOAT_EQ(IconColour(world.world(), "List/A/Icon").r, c.brightness);
        // The picture is the same in all three states; only its brightness tells them apart.
        EXPECT_EQ(world->Find("List/A/Icon")->GetComponent<engine::Image>()->sprite, "hud/hint_fuse");
        // Locks the shared asset again, so that the "unlocked" case does not leak into later cases
        // and tests.
        list.Limpiando();
    }
}

TEST(HintListTest, OnlyAnAvailableHintIsRememberedAndLinesOutsideTheListChangeNothing) {
    testing::CoreWorld world;
    world.LoadSceneText(kHintListScene);
    auto& list = *world->Find("List")->GetComponent<GestorItem>();
    list.Limpiando();
    // Marks the second hint as not available, so that choosing it on the next line must leave the
    // remembered index at 0.
    list.SetNoDisponible(1);
    list.PonPista(1);
    EXPECT_EQ(list.tratoQuest, 0);
    list.PonPista(0);
    // The list has two lines, 0 and 1. An index of 7 and one of -1 probe both ends, and each call
    // must return without touching a hint.
    list.Desbloquea(7);
    list.DevuelveTexto(-1);
    EXPECT_EQ(list.tratoQuest, 0);
    EXPECT_FALSE(list.listado[0]->item->unlocked);
    list.Limpiando();
}

TEST(HintListTest, ANewGameLocksTheHintsTheLastGameUnlocked) {
    // Hint assets live as long as the data, across game scenes; the next game's line is shown from the
    // start, so it drew itself before its list started.
    testing::CoreWorld world;
    engine::Scene& last = world.LoadSceneText(kHintListScene, "LastGame");
    // Lets the list start before the hint is unlocked, so that what its start does cannot undo the
    // unlock this test needs to carry over.
    world.Step();
    world->Find("List")->GetComponent<GestorItem>()->Desbloquea(0);
    // The scene goes but the world stays, as between two games in one session; the unlocked asset
    // is what could carry over.
    world->UnloadScene(last);
    world.Step();
    const std::string hidden = R"("name": "A", "active": false)";
    std::string shown = kHintListScene;
    // The text searched for must appear in the scene exactly as written, spaces included: if
    // find() fails, replace() throws std::out_of_range.
    shown.replace(shown.find(hidden), hidden.size(), R"("name": "A", "active": true)");
    world.LoadSceneText(shown, "NextGame");
    world.Step();
    // The line had drawn itself from the asset while it was still unlocked, so it must have been
    // redrawn after the list locked the hints.
    EXPECT_EQ(TextOf(world.world(), "List/A/Text"), "???????????");
}

// The colour depends on two things together, the achievement last asked for and the answer's
// success, so each row that fails one of them must stay grey.
TEST(AchievementIconTest, OnlyTheGhostAchievementTurnsTheIconGreen) {
    struct Case {
        const char* name;
        int reported;
        bool success;
        engine::Color colour;
    };
    const Case cases[] = {
        {"ghost unlocked", 0, true, ControlLogros::kUnlocked},
        {"ghost asked, the request failed", 0, false, ControlLogros::kLocked},
        {"another achievement", 1, true, ControlLogros::kLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CoreWorld world;
        world.LoadSceneText(R"({"objects": [{"name": "Icon", "components": [{"type": "Image"},
            {"type": "ControlLogros", "fields": {"ghostIco": "/Icon"}}]}]})");
        auto& logros = *world->Find("Icon")->GetComponent<ControlLogros>();
        EXPECT_EQ(IconColour(world.world(), "Icon"), ControlLogros::kLocked) << "grey when shown";
        // Only notes which achievement was asked for; the icon has to wait for the answer.
        logros.UnlokcAchieve(c.reported);
        EXPECT_EQ(IconColour(world.world(), "Icon"), ControlLogros::kLocked) << "not before the answer";
        // The answer is given by hand and carries no achievement number. For achievement 1 it is a
        // success and the icon still stays grey, so the number must come from the earlier request.
        logros.NewUpdateIcon(c.success);
        EXPECT_EQ(IconColour(world.world(), "Icon"), c.colour);
        EXPECT_EQ(logros.mLogro, c.reported);
    }
}

using GuideLineTest = testing::SessionTest;

TEST_F(GuideLineTest, TheGuidesLineAskedForBeforeTheHudIsFoundStillShows) {
    Load(testing::SessionSceneText([](engine::Json& objects) {
        objects.push_back(engine::Json::parse(
            R"({"name": "HudManager", "components": [{"type": "ManagerHariHint", "fields": {"hariIco": "guide"}}]})"));
    }));
    tw.StepSeconds(0.8f);  // the HUD is up, the guide's manager has not looked for it yet
    // The precondition of the whole test: if the manager had already found the HUD, the early
    // request would not be exercised, so the test stops here.
    ASSERT_FALSE(ManagerHariHint::Instance->myTouchHud);
    // Asked for while the manager still has no HUD. One frame later the line must be on screen, so
    // the request can be neither dropped nor left until the manager's regular search.
    ManagerHariHint::Instance->AbreDialogo("intro1");
    tw.Step();
    EXPECT_EQ(Find("Hud/fondoHari/pistas2")->GetComponent<engine::Text>()->text, "Find the engine");
    EXPECT_TRUE(Find("Hud/fondoHari")->activeSelf());
    EXPECT_EQ(Find("Hud/fondoHari/IconHari")->GetComponent<engine::Image>()->sprite, "guide");
    // The guide's button makes way while the line is up.
    EXPECT_FALSE(Find("Hud/btnHari")->activeSelf());
    // The button is due after 2 s; the extra 0.1 s keeps the check off the exact frame.
    tw.StepSeconds(2.1f);
    EXPECT_TRUE(Find("Hud/btnHari")->activeSelf()) << "back 2 s later";
}

TEST(RatingTest, EachRequestRunsItsOwnReviewFlowAFrameLater) {
    testing::CoreWorld world;
    world.LoadSceneText(R"({"objects": [{"name": "M", "components": [{"type": "RateCode"}]}]})");
    auto& rate = *world->Find("M")->GetComponent<RateCode>();
    // A reference and not a copy, so the counts read further down are the current ones.
    const auto& review = world->GetSystem<engine::Services>()->review;
    rate.Rateanos();
    // A second request in the same frame must not be merged with the first: both counts below have
    // to reach 2.
    rate.Rateanos();
    EXPECT_EQ(review.RequestCount(), 0) << "one frame first";
    // One frame for the wait that each request makes, and one more for the review flow to go
    // through.
    world.Step(2);
    EXPECT_EQ(rate.requestsMade(), 2);
    EXPECT_EQ(review.RequestCount(), 2);
    EXPECT_TRUE(review.WasShown());
}

}  // namespace
}  // namespace umbravox
