// The advertising service in the game scene: the age question and the privacy flags it hands over, who
// pauses and who resumes while an advertisement is up, the continue paid for by a rewarded advertisement,
// and the hint window's entries with what a hint reveals.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/GameGestor.h"
#include "core/Widgets.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "services/AdsGestion.h"
#include "services/InstanceADS.h"
#include "services/ItemPuzz.h"
#include "settings/MenuHUD.h"
#include "tests/core/SessionFixture.h"

namespace umbravox {
namespace {

using engine::Json;

// The pointer leads into the list itself, so edits through it change the scene, and it may dangle
// once that list grows. It is null when no object has the name; the callers here dereference it
// unchecked, so the names they pass must exist in the session scene.
Json* Named(Json& list, const std::string& name) {
    for (Json& o : list)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// The session scene as the game scene, with the real advertising service (its age window and lead-in) and
// the real coordinator over ten hint entries; trail targets 0 and 4 are scene objects.
std::string AdsSceneText() {
    return testing::SessionSceneText([](Json& objects) {
        *Named(objects, "Ads") = Json::parse(R"({"name": "Ads",
          "components": [{"type": "InstanceADS", "fields": {"CanvasEdad": "/Ads/Age", "TextAge": "/Ads/Age/Text",
                                                            "slEdad": "/Ads/Age/Slider", "cineAds": "/Ads/Cine"}}],
          "children": [
            {"name": "Cine", "components": [{"type": "Director", "fields": {"asset": "services/CineAds",
                                              "bindings": [{"track": "Ads", "target": "/Ads"}]}}]},
            {"name": "Age", "active": false, "children": [
              {"name": "Text", "components": [{"type": "Text"}]},
              {"name": "Slider", "components": [{"type": "Slider",
                 "fields": {"minValue": 1, "maxValue": 99, "wholeNumbers": true, "value": 18}}]}]}]})");
        Json& manager = *Named(objects, "Manager");
        Json entries = Json::array(), targets = Json::array();
        // The first child of cvPistas must be the object called "list", because the entry paths
        // built below go through that name.
        Json& list = (*Named((*Named(objects, "Panel"))["children"], "cvPistas"))["children"][0];
        for (int i = 0; i < 10; ++i) {
            const std::string path = "/Panel/cvPistas/list/E" + std::to_string(i);
            entries.push_back(path);
            // A null keeps the place of a hint without a target, so that index and hint number
            // stay equal: targets[4] is "/T4" while targets[1] to targets[3] are empty.
            targets.push_back(i == 0 || i == 4 ? Json("/T" + std::to_string(i)) : Json());
            // Each entry's numItem equals its index in itemsList, and its Check mark starts hidden
            // so that a test can see it appear.
            list["children"].push_back(
                Json{{"name", "E" + std::to_string(i)},
                     {"components",
                      Json::array(
                          {Json{{"type", "Button"}},
                           Json{{"type", "ItemPuzz"},
                                {"fields", {{"numItem", i}, {"touch", path}, {"check", path + "/Check"}}}}})},
                     {"children", Json::array({Json{{"name", "Check"}, {"active", false}}})}});
        }
        // Exchanges the session scene's recording coordinator for the real one in place, leaving
        // the manager's other components as they are.
        for (Json& c : manager["components"])
            if (c["type"] == "RecordingAdsGestion")
                c = Json{
                    {"type", "AdsGestion"},
                    {"fields", {{"itemsList", entries}, {"objetosPath", targets}, {"myPath", "/Trail"}}}};
        // Appended last: growing the objects array may move its elements, and the manager and list
        // references above must not be used after that.
        objects.push_back(Json{{"name", "T0"}});
        objects.push_back(Json{{"name", "T4"}});
        objects.push_back(Json{{"name", "Trail"}});
    });
}

// One game scene with the real service; a stored age (unless `age` < 0) skips the question.
class AdsGame {
  public:
    explicit AdsGame(int age = 30) {
        // Stored before the scene loads, because the service decides from this key whether to ask.
        if (age >= 0) tw->GetSystem<engine::Preferences>()->SetInt("Edad", age);
        tw.LoadSceneText(AdsSceneText(), "ASalaLoader");
    }
    // Until the first attempt has started and the advertisements have loaded.
    void Start() { tw.StepSeconds(2.f); }

    [[nodiscard]] engine::Services& Sdk() { return *tw->GetSystem<engine::Services>(); }
    // Fetched through the static Instance at each call and dereferenced unchecked, so the scene
    // holding the service must have been loaded first.
    [[nodiscard]] InstanceADS& Ads() { return *InstanceADS::Instance; }
    [[nodiscard]] GameGestor& Manager() { return *GameGestor::Instance; }
    [[nodiscard]] MenuHUD& Panel() { return *MenuHUD::Instance; }
    // Needs a manager that has its coordinator; a test that sets misAds to null must not call this
    // afterwards.
    [[nodiscard]] AdsGestion& Coordinator() { return *Manager().misAds; }
    [[nodiscard]] engine::Object* Find(const std::string& path) { return tw->Find(path); }
    [[nodiscard]] ItemPuzz& Entry(int i) {
        return *Find("Panel/cvPistas/list/E" + std::to_string(i))->GetComponent<ItemPuzz>();
    }
    [[nodiscard]] float TimeScale() { return tw->time().timeScale; }
    // Records of the platform's ad service whose text contains `text`.
    [[nodiscard]] int Records(const std::string& text) {
        // Covers the whole life of this game's world, including what happened during Start(). The
        // match is on part of the text, so "opened" counts interstitials and rewarded
        // advertisements alike, while "show rewarded" counts one kind only.
        const auto& all = Sdk().Records();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const engine::ServiceRecord& r) {
            return engine::ToString(r).find(text) != std::string::npos;
        }));
    }
    // The window opens and closes by its layer, so asking whether its object is active would be
    // the wrong question.
    [[nodiscard]] bool HintWindowOpen() { return widget::LayerEnabled(Manager().cvPistas); }

    testing::CoreWorld tw{testing::SessionTexts()};
};

TEST(AdsTest, TheAgeDecidesTheChildDirectedFlagAndOnlyAnAnsweredAgeIsStored) {
    struct Case {
        const char* name;
        int storedAge;  // < 0: none stored, the window asks
        int answer;     // the slider's value when the window asks
        bool testGame;  // set on the service before the question
        bool windowShown;
        bool initialized;
        bool childDirected;
        int storedAfter;  // 0: no key
    };
    // The limit lies between 12 and 13: an answer of 12 sets the child-directed flag and 13 does
    // not. The last row answers 40 on a test build, where the service stays uninitialized and no
    // key is written.
    const Case cases[] = {
        {"a stored age of 10", 10, 0, false, false, true, true, 10},
        {"a stored age of 30", 30, 0, false, false, true, false, 30},
        {"an age of 12 answered in the window", -1, 12, false, true, true, true, 12},
        {"an age of 13 answered in the window", -1, 13, false, true, true, false, 13},
        {"a test build: the answer neither stored nor passed on", -1, 40, true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal outlives each world, so it is emptied before the next case builds its own.
        testing::Journal().clear();
        AdsGame game(c.storedAge);
        testing::CoreWorld& world = game.tw;
        // Has to be set before the first step, since the service starts its age check during the
        // steps that follow.
        InstanceADS::Instance->testGame = c.testGame;
        world.StepSeconds(0.4f);
        engine::Object& window = *world->Find("Ads/Age");
        EXPECT_EQ(window.activeSelf(), c.windowShown);
        if (c.windowShown) {
            EXPECT_FALSE(world->GetSystem<engine::Services>()->ads.IsInitialized())
                << "it waits for the answer";
            // The slider must hold the answer before SetAge() is called, as that is where the age
            // is taken from.
            world->Find("Ads/Age/Slider")
                ->GetComponent<engine::Slider>()
                ->SetValue(static_cast<float>(c.answer));
            InstanceADS::Instance->SetAge();
            // Closed by the call itself: no frame passes in between.
            EXPECT_FALSE(window.activeSelf());
        }
        world.StepSeconds(0.2f);
        const engine::Services& sdk = *world->GetSystem<engine::Services>();
        EXPECT_EQ(sdk.ads.IsInitialized(), c.initialized);
        if (c.initialized) {
            // Only the first flag follows the age; the other two are expected to be true and false
            // in each initialized case.
            EXPECT_EQ(sdk.ads.Privacy(), (engine::AdsPrivacy{c.childDirected, true, false}));
        }
        const auto* prefs = world->GetSystem<engine::Preferences>();
        EXPECT_EQ(prefs->HasKey("Edad"), c.storedAfter != 0);
        if (c.storedAfter != 0) {
            EXPECT_EQ(prefs->GetInt("Edad"), c.storedAfter);
        }
    }
}

// The time scale tells who paused. A game that was running goes 1, 0, 1; one already paused by the
// hint window stays at 0 after the advertisement closes, because that pause belongs to the window;
// outside the game scene the scale stays at 1 throughout.
TEST(AdsTest, AnAdvertisementResumesOnlyAGameItPausedItself) {
    struct Case {
        const char* name;
        std::function<void(AdsGame&)> before;  // the situation when the advertisement comes
        std::function<void(AdsGame&)> request;
        float whileOpen;  // time scale while it is on screen
        float after;      // once it has closed
    };
    const Case cases[] = {
        {"an interstitial over the running game", [](AdsGame&) {},
         [](AdsGame& g) { g.Ads().PideVideoInter(1); }, 0.f, 1.f},
        {"a rewarded advertisement over the running game", [](AdsGame&) {},
         [](AdsGame& g) { g.Ads().PideVideoRew(InstanceADS::kRewardTest); }, 0.f, 1.f},
        {"a rewarded advertisement over the paused hint window",
         [](AdsGame& g) { g.Manager().ActivaVntVideo(); },
         [](AdsGame& g) { g.Ads().PideVideoRew(InstanceADS::kRewardTest); }, 0.f, 0.f},
        {"a rewarded advertisement outside the game scene", [](AdsGame& g) { g.Ads().enGamePlay = false; },
         [](AdsGame& g) { g.Ads().PideVideoRew(InstanceADS::kRewardTest); }, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Journal().clear();
        AdsGame game;
        game.Start();
        // Keeps the advertisement up for 1 s, so that the look 0.6 s after the request finds it
        // open and the one 2 s later finds it closed.
        game.Sdk().ads.SetOption("openDuration", "1");
        // Runs after Start(), so the advertisements are already loaded and only the situation
        // differs from case to case.
        c.before(game);
        c.request(game);
        game.tw.StepSeconds(0.6f);  // past the lead-in of an interstitial
        EXPECT_EQ(game.Records("opened"), 1);
        EXPECT_FLOAT_EQ(game.TimeScale(), c.whileOpen);
        // The advertisement closes although the game stands at time scale 0, so its clock cannot
        // depend on game time.
        game.tw.StepSeconds(2.f);
        EXPECT_EQ(game.Records("closed"), 1);
        EXPECT_FLOAT_EQ(game.TimeScale(), c.after);
    }
}

TEST(AdsTest, AFailedInterstitialLoadLeavesAGamePausedByAMenuPaused) {
    AdsGame game;
    game.Start();
    // Set after Start(), so the interstitial already loaded can still be shown and only the reload
    // after it fails.
    game.Sdk().ads.SetOption("interstitial.fill", "false");
    game.Ads().PideVideoInter(1);
    // Stepping frame by frame stops right after the closing, which leaves the pause below between
    // that moment and the answer to the reload. A fixed wait could miss this gap.
    while (game.Records("event interstitial \"Ghost QM7\" closed") == 0)
        game.tw.Step();
    game.Manager().PauseGame();  // the player opens a window before the reload answers
    game.tw.StepSeconds(1.f);
    EXPECT_EQ(game.Records("event interstitial failed to load"), 1);
    // The failed load must not resume the game: the pause is now the menu's and not the
    // advertisement's.
    EXPECT_FLOAT_EQ(game.TimeScale(), 0.f);
}

TEST(AdsTest, TheContinueStartsTheNextDayOnlyWhenTheAdvertisementIsWatchedToTheEnd) {
    struct Case {
        const char* name;
        const char* option;  // a switch of the platform's ad service before the offer
        const char* value;
        bool continued;
    };
    const Case cases[] = {
        {"watched to the end", "rewarded.grantReward", "true", true},
        {"closed before its end", "rewarded.grantReward", "false", false},
        {"failing to show", "rewarded.showFails", "true", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Journal().clear();
        AdsGame game;
        game.Start();
        game.Sdk().ads.SetOption(c.option, c.value);
        // A known attempt number before the death, so that a continue shows as 5 and its absence
        // as 4.
        game.Manager().partida = 4;
        game.Manager().Muerto();
        game.Panel().Continue();
        game.tw.StepSeconds(1.f);
        // Only a granted reward closes the window. After a refusal or a failed showing it stays,
        // so the player can still choose.
        EXPECT_EQ(game.Panel().wdContinue->activeSelf(), !c.continued) << "the window stays with its choices";
        EXPECT_EQ(game.Manager().partida, c.continued ? 5 : 4);
        EXPECT_FLOAT_EQ(game.TimeScale(), 1.f);
        // One request comes from the start of the scene and one follows the showing, whether it
        // was watched, cut short or failed.
        EXPECT_EQ(game.Records("request rewarded load"), 2) << "a new one is loaded after the first";
    }
}

TEST(AdsTest, RewardsOtherThanTheContinueLeaveTheContinueWindowAndTheAttemptAlone) {
    struct Case {
        int kind;
        const char* logged;  // what the reward says in the log
    };
    const Case cases[] = {
        {InstanceADS::kRewardTest, "reward of kind 0: nothing to give"},
        {InstanceADS::kRewardPuzzle, "help video watched for puzzle"},
        {InstanceADS::kRewardAmmo, "the player carries no weapon"},
        {InstanceADS::kRewardBattery, "reward of kind 6: nothing to give"},
        {42, "reward of unknown kind 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        testing::Journal().clear();
        AdsGame game;
        game.Start();
        game.Manager().partida = 4;
        // Opens the continue window, the very thing a reward of another kind could wrongly close.
        game.Manager().Muerto();
        game.Ads().PideVideoRew(c.kind);
        game.tw.StepSeconds(1.f);
        // Proves that a reward did arrive, so the unchanged window and attempt below are not just
        // the result of an advertisement that never paid out.
        EXPECT_EQ(game.Records("\"QM7 Reward\" reward"), 1);
        EXPECT_TRUE(game.tw.log().Contains(c.logged));
        EXPECT_TRUE(game.Panel().wdContinue->activeSelf());
        EXPECT_EQ(game.Manager().partida, 4);
    }
}

TEST(AdsTest, WithNoRewardedAdvertisementLoadedAcceptChangesNothing) {
    AdsGame game;
    game.Start();
    game.Sdk().ads.SetOption("rewarded.fill", "false");
    game.Ads().PideVideoRew(InstanceADS::kRewardTest);  // spends the loaded one; its reload fails
    game.tw.StepSeconds(1.f);
    game.Manager().partida = 4;
    game.Manager().Muerto();
    // With the loaded advertisement spent and its reload failed, this request has nothing to show.
    game.Panel().Continue();
    game.tw.StepSeconds(1.f);
    EXPECT_TRUE(game.Panel().wdContinue->activeSelf());
    EXPECT_EQ(game.Manager().partida, 4);
    EXPECT_EQ(game.Records("show rewarded"), 1) << "only the earlier one";
    // The kind asked for is noted even when nothing can be shown, which also proves that
    // Continue() reached the service.
    EXPECT_EQ(game.Ads().tipoVideo, InstanceADS::kRewardContinue);
}

TEST(AdsTest, EachChapterOffersItsOwnHintEntries) {
    struct Case {
        int epi;
        std::vector<int> shown;  // after Capitulo(epi) on the entries as they come (none shown)
    };
    // Entries 3 and 9 belong to no chapter here, and chapters 3 and 6 offer none at all.
    const Case cases[] = {{1, {0}}, {2, {1}}, {3, {}}, {4, {4, 5, 6, 7, 8}}, {5, {2}}, {6, {}}};
    AdsGame game;
    game.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.epi));
        // Each chapter starts from hidden entries, so what is visible afterwards comes from this
        // call. For chapter 2, entry 0 starts visible, and Capitulo(2) must hide it as well as
        // show entry 1.
        for (int i = 0; i < 10; ++i)
            game.Entry(i).object().SetActive(c.epi == 2 && i == 0);  // chapter 2 hides what chapter 1 showed
        game.Coordinator().Capitulo(c.epi);
        for (int i = 0; i < 10; ++i) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
            EXPECT_EQ(game.Entry(i).object().activeSelf(), expected) << "entry " << i;
        }
    }
}

TEST(AdsTest, TheCabinsKeysReplaceOnlyTheTrailTargetsTheyName) {
    AdsGame game;
    game.Start();  // the content's cabins name key 1 (target 3) and no other key
    const auto& targets = game.Coordinator().objetosPath;
    // Fatal, because the lines below index the list directly.
    ASSERT_EQ(targets.size(), 10u);
    // The scene left this target empty, so the key can only have come from the cabins.
    EXPECT_EQ(targets[3].TryGet(), game.Find("Cabins/Key1"));
    EXPECT_EQ(targets[4].TryGet(), game.Find("T4")) << "a key the cabins lack keeps the target";
    EXPECT_EQ(targets[0].TryGet(), game.Find("T0"));
}

TEST(AdsTest, AHintPaidForOnceIsCrossedOutAndRevealedAgainWithoutAnAdvertisement) {
    AdsGame game;
    game.Start();
    game.Manager().ActivaVntVideo();
    // Goes by way of a rewarded advertisement; the half second below is enough for it to be shown
    // and the reward to come back.
    game.Entry(0).DameItem();
    game.tw.StepSeconds(0.5f);
    EXPECT_TRUE(game.Entry(0).gastado);
    EXPECT_TRUE(game.Find("Panel/cvPistas/list/E0/Check")->activeSelf());
    EXPECT_FALSE(game.Entry(0).object().GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(game.Coordinator().objetoElegido.TryGet(), game.Find("T0"));
    EXPECT_FALSE(game.HintWindowOpen());
    EXPECT_FLOAT_EQ(game.TimeScale(), 1.f);

    game.Manager().ActivaVntVideo();
    // Called on the coordinator directly, since the entry's own button no longer reacts once it is
    // crossed out.
    game.Coordinator().DameItemQuest(0, &game.Entry(0));
    EXPECT_FALSE(game.HintWindowOpen()) << "revealed at once";
    game.tw.StepSeconds(0.5f);
    // The count spans both requests: the single showing is the one that paid for the hint the
    // first time.
    EXPECT_EQ(game.Records("show rewarded"), 1);
}

TEST(AdsTest, AHintWithoutAnEntryOrTargetRevealsNothingAndStillClosesTheWindow) {
    AdsGame game;
    game.Start();
    // Hint 1 has an entry but an empty target; 10 is one past the last of ten entries, and -1 lies
    // before the first.
    for (int qItem : {1, 10, -1}) {  // no target (the cabins content has none for 1); beyond the list
        SCOPED_TRACE("hint " + std::to_string(qItem));
        game.Manager().ActivaVntVideo();
        // Cleared in each round, so that a target left from earlier cannot pass for one revealed
        // now.
        game.Coordinator().objetoElegido = nullptr;
        // The pending hint is set by hand and completed at once, which leaves the advertisement
        // out of the test.
        game.Coordinator().qItem = qItem;
        game.Coordinator().CompletadoHint();
        EXPECT_EQ(game.Coordinator().objetoElegido.TryGet(), nullptr);
        EXPECT_FALSE(game.HintWindowOpen());
        EXPECT_FLOAT_EQ(game.TimeScale(), 1.f);
    }
    // Hint 1 does have an entry, and even that one must not be crossed out when nothing was
    // revealed.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(game.Entry(i).gastado) << i;
}

TEST(AdsTest, AnEntryWithoutACoordinatorDoesNothing) {
    AdsGame game;
    game.Start();
    // Taken away only after the start, so the scene sets itself up normally and only the entry's
    // request meets the null.
    game.Manager().misAds = nullptr;
    game.Manager().ActivaVntVideo();
    game.Entry(0).DameItem();
    game.tw.StepSeconds(0.5f);
    EXPECT_EQ(game.Records("show rewarded"), 0);
    EXPECT_FALSE(game.Entry(0).gastado);
    // The window stays open because nothing was granted: closing it belongs to a completed hint.
    EXPECT_TRUE(game.HintWindowOpen());
}

TEST(AdsTest, TheMainMenuEndsGamePlaySoAdvertisementsThereNeitherPauseNorTouchTheHud) {
    AdsGame game;
    game.Start();
    // Checked first, so that the false below shows a change and not a flag that was never set.
    ASSERT_TRUE(game.Ads().enGamePlay);
    // The new scene holds no objects, so nothing in it could clear the flag: the service itself
    // must react to the change of scene, and must outlive the game scene to do so.
    game.tw.LoadSceneText(R"({"objects": []})", "MainMenu");
    EXPECT_FALSE(game.Ads().enGamePlay);
}

}  // namespace
}  // namespace umbravox
