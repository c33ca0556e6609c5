// Tweens: timing and exact ends, easing, speed, paths, killing, and completion calls.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/core/Reflect.h"
#include "platform/tween/EaseReflect.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// A component whose easing and path come from scene data, as a level script's would.
class Leaper : public Component {
  public:
    Ease easeType = Ease::Linear;
    std::string camino;
    bool landed = false;
};

// Both scene-loading tests call this before their scene names a "Leaper". Only easeType and camino
// are declared as fields; landed stays out of scene data and is set by a completion.
void DeclareLeaper() {
    UVX_ONCE(DeclareComponent<Leaper>("Leaper")
                 .Field("easeType", &Leaper::easeType)
                 .Field("camino", &Leaper::camino));
}

class TweenTest : public ::testing::Test {
  protected:
    // The tween system can be looked up only after InstallTween has added it to the world. A
    // failed ASSERT here makes the test framework skip the test body, so no test runs with a null
    // tweens.
    void SetUp() override {
        InstallTween(tw.world());
        tweens = tw->GetSystem<TweenSystem>();
        ASSERT_NE(tweens, nullptr);
        box = &tw->CreateObject("Box");
    }
    // Whole frames at 1/60 s; scaled time after n frames is n/60 s.
    void Frames(int n) { tw.Step(n); }

    // The world holds the system and the box; tweens and box below are borrowed pointers, and box
    // must not be used once a test has destroyed the object.
    testing::TestWorld tw;
    TweenSystem* tweens = nullptr;
    Object* box = nullptr;
    int completions = 0;
    // Replaces any onComplete already in the options and leaves the other fields, such as owner
    // and delay, as given. The callback writes to this fixture, so several tweens can add to one
    // count.
    TweenOptions Counting(TweenOptions o) {
        o.onComplete = [this] { ++completions; };
        return o;
    }
};

template <class Case>
void PrintCase(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The test framework needs these names to be unique within a suite and made of letters, digits and
// underscores, so a case's name cannot be a sentence.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// The distance between the points is compared, not each axis by itself, and a distance of exactly
// eps still counts as near. It serves values met along the way; final values are compared with ==.
bool Near(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    return glm::length(a - b) <= eps;
}

// [SECTION] Completion at the duration, with the exact final value

struct CompletionCase {
    const char* name;
    std::function<TweenId(TweenSystem&, Object&, TweenOptions)> start;
    std::function<bool(const Object&)> atTarget;  // exact comparison
};

// The test framework finds this overload through the argument's namespace. Without it a failing
// case would be printed as raw bytes, because the struct has no output operator.
void PrintTo(const CompletionCase& c, std::ostream* os) {
    PrintCase(c, os);
}

class TweenCompletion : public TweenTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TweenCompletion, CompletesInTheFrameItsDurationIsReachedWithTheExactTarget) {
    const CompletionCase& c = GetParam();
    // Starting away from the origin tells absolute from relative moves: MoveBy with (0, 2.2, 0)
    // has to end at (1, 2.2, 0), not at (0, 2.2, 0).
    box->SetPosition({1.f, 0.f, 0.f});
    // InOutSine is flat near its end: after 29 of the 30 frames it has covered about 0.997 of the
    // way. The exact comparison in atTarget is needed to tell that from arrival.
    TweenId id = c.start(*tweens, *box, Counting({.duration = 0.5f, .ease = Ease::InOutSine}));
    // An id of 0 means that nothing was started, as with an unknown path name.
    ASSERT_NE(id, 0);

    Frames(29);  // 0.483 s
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tweens->IsRunning(id));
    EXPECT_FALSE(c.atTarget(*box)) << "reached the target early";

    Frames(1);  // 0.5 s
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens->IsRunning(id));
    EXPECT_TRUE(c.atTarget(*box));

    // Another half second would expose a second completion call, or a finished tween that still
    // writes to the object.
    Frames(30);
    EXPECT_EQ(completions, 1) << "a completion runs once";
    EXPECT_TRUE(c.atTarget(*box));
}

const Quat kQuarterTurn = math::Euler({0.f, 90.f, 0.f});

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenCompletion,
    ::testing::Values(
        CompletionCase{"MoveTo",
                       [](TweenSystem& sys, Object& o, TweenOptions op) {
                           // Coordinates such as 0.3 and 0.7 have no exact binary form, so start +
                           // (target - start) can miss them by a rounding step. The == check
                           // passes only if the last frame lands on the target itself.
                           return sys.MoveTo(o, {0.3f, 0.7f, -1.1f}, std::move(op));
                       },
                       [](const Object& o) { return o.Position() == Vec3(0.3f, 0.7f, -1.1f); }},
        CompletionCase{"MoveBy",
                       [](TweenSystem& sys, Object& o, TweenOptions op) {
                           return sys.MoveBy(o, {0.f, 2.2f, 0.f}, std::move(op));
                       },
                       [](const Object& o) { return o.Position() == Vec3(1.f, 2.2f, 0.f); }},
        CompletionCase{"RotateTo",
                       [](TweenSystem& sys, Object& o, TweenOptions op) {
                           // The expected rotation is normalised first because == compares
                           // quaternions component by component, and a tiny difference in length
                           // would fail it.
                           return sys.RotateTo(o, kQuarterTurn, std::move(op));
                       },
                       [](const Object& o) { return o.Rotation() == glm::normalize(kQuarterTurn); }},
        CompletionCase{"ScaleTo",
                       [](TweenSystem& sys, Object& o, TweenOptions op) {
                           return sys.ScaleTo(o, {2.f, 0.5f, 3.f}, std::move(op));
                       },
                       [](const Object& o) { return o.localScale() == Vec3(2.f, 0.5f, 3.f); }},
        CompletionCase{
            "MovePath",
            [](TweenSystem& sys, Object& o, TweenOptions op) {
                // The box stands at (1, 0, 0), off the path, so the tween first covers 1 m to the
                // first node and then 2.3 m along x to the last one.
                return sys.MovePath(o, std::vector<Vec3>{{1.f, 0.f, 1.f}, {3.3f, 0.f, 1.f}}, std::move(op));
            },
            [](const Object& o) { return o.Position() == Vec3(3.3f, 0.f, 1.f); }}),
    CaseName<CompletionCase>);

// [SECTION] Delay, speed and easing

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    // The delay comes on top of the duration: 30 frames of waiting and 60 of moving, so completion
    // is due at frame 90.
    tweens->MoveTo(*box, {10.f, 0.f, 0.f}, Counting({.duration = 1.f, .delay = 0.5f}));
    Frames(15);
    EXPECT_EQ(box->Position(), Vec3(0.f));
    box->SetPosition({4.f, 0.f, 0.f});  // moved by someone else while waiting
    // From x = 4 half of the remaining 6 m gives 4 + 3 = 7. Had the start been read when the tween
    // was created, at x = 0, the box would be at 5. No ease is given, so this also relies on the
    // default one being halfway at half time.
    Frames(15 + 30);                    // the delay is over and half of the move is done
    EXPECT_TRUE(Near(box->Position(), {7.f, 0.f, 0.f})) << box->Position().x;
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(1);  // 1.5 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->Position(), Vec3(10.f, 0.f, 0.f));
}

struct SpeedCase {
    const char* name;
    std::function<void(TweenSystem&, Object&, TweenOptions)> start;
    // The frame in which the tween must complete: distance / 5 * 60, where 5 is the speed the test
    // sets.
    int frames;  // at 60 per second
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    PrintCase(c, os);
}

class TweenSpeed : public TweenTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TweenSpeed, SpeedSetsTheDurationFromTheDistanceToCover) {
    const SpeedCase& c = GetParam();
    // The duration of 99 s would take 5940 frames, so completing at the case's frame shows that a
    // given speed replaces it.
    c.start(*tweens, *box, Counting({.duration = 99.f, .speed = 5.f}));
    Frames(c.frames - 1);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenSpeed,
    ::testing::Values(SpeedCase{"TenMetresAtFivePerSecond",
                                [](TweenSystem& sys, Object& o, TweenOptions op) {
                                    sys.MoveBy(o, {10.f, 0.f, 0.f}, op);
                                },
                                120},
                      SpeedCase{"PathOfFifteenMetres",
                                [](TweenSystem& sys, Object& o, TweenOptions op) {
                                    // The way from the box at the origin to the first node counts
                                    // too: 5 m + 10 m = 15 m, which at 5 m/s is 3 s or 180 frames.
                                    sys.MovePath(o, std::vector<Vec3>{{0.f, 0.f, 5.f}, {10.f, 0.f, 5.f}}, op);
                                },
                                180},
                      SpeedCase{"QuarterTurnAtFiveDegreesPerSecond",
                                [](TweenSystem& sys, Object& o, TweenOptions op) {
                                    // For a rotation the speed is in degrees per second: 90 / 5 =
                                    // 18 s, or 1080 frames.
                                    sys.RotateTo(o, Vec3(0.f, 90.f, 0.f), op);
                                },
                                1080}),
    CaseName<SpeedCase>);

TEST_F(TweenTest, TheEaseShapesTheWayCoveredAtHalfTime) {
    struct Case {
        Ease ease;
        float atHalf;  // share of the way after half the time
    };
    // The polynomial shares follow from t = 0.5: 0.5 squared is 0.25, OutQuad mirrors that to 1 -
    // 0.25 = 0.75, and 0.5 cubed is 0.125. InOutSine is symmetric and so passes through the
    // middle.
    const Case cases[] = {{Ease::Linear, 0.5f},
                          {Ease::InQuad, 0.25f},
                          {Ease::OutQuad, 0.75f},
                          {Ease::InCubic, 0.125f},
                          {Ease::InOutSine, 0.5f}};
    for (const Case& c : cases) {
        // A new object for each case starts at the origin, so the expected x is simply 8 times the
        // share, for instance 1 for InCubic.
        Object& o = tw->CreateObject(EaseName(c.ease));
        tweens->MoveTo(o, {8.f, 0.f, 0.f}, {.duration = 1.f, .ease = c.ease});
        tw.Step(30);
        EXPECT_NEAR(o.Position().x, 8.f * c.atHalf, 1e-3f) << EaseName(c.ease);
        tw.Step(30);
        EXPECT_EQ(o.Position().x, 8.f) << EaseName(c.ease);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walking the enum by number relies on its values running from 0 to kEaseCount - 1 without
    // gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(e, 0.f), 0.f) << EaseName(e);
        EXPECT_EQ(EaseValue(e, 1.f), 1.f) << EaseName(e);
        EXPECT_EQ(EaseValue(e, 2.f), 1.f) << EaseName(e) << " clamps the time";
        EXPECT_EQ(ParseEase(EaseName(e)), e) << "names read back";
    }
}

TEST(EaseTest, NamesAreReadInTheirCommonSpellings) {
    struct Case {
        const char* text;
        std::optional<Ease> expected;
    };
    // Letter case, underscores and a leading "ease" make no difference. The prefix alone names no
    // curve, so "ease" gives no value, just like an empty or unknown name.
    const Case cases[] = {{"inOutSine", Ease::InOutSine}, {"easeInOutSine", Ease::InOutSine},
                          {"InOutSine", Ease::InOutSine}, {"in_out_sine", Ease::InOutSine},
                          {"easeOutExpo", Ease::OutExpo}, {"Linear", Ease::Linear},
                          {"spring", std::nullopt},       {"", std::nullopt},
                          {"ease", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseEase(c.text), c.expected) << c.text;
}

// [SECTION] Paths

TEST_F(TweenTest, APathFromSceneDataIsFollowedAtEvenSpeedFacingAlongEachLeg) {
    DeclareLeaper();
    tw.LoadSceneText(R"({"objects": [
        {"name": "Route", "active": false, "components": [{"type": "TweenPath", "fields": {
            "pathName": "Parte1", "nodes": [[0, 0, 0], [0, 0, 4], [4, 0, 4]]}}]},
        {"name": "Player", "position": [0, 0, -2], "components": [{"type": "Leaper", "fields": {
            "easeType": "linear", "camino": "Parte1"}}]}]})");
    Object* player = tw->Find("Player");
    // The completion below captures this pointer, and the tween also gets it as owner, so the call
    // is dropped if the component is destroyed first.
    auto* leaper = player->GetComponent<Leaper>();
    ASSERT_NE(tweens->FindPath("Parte1"), nullptr) << "found on an inactive object";
    // The two legs are 4 m each, so half of the path is exactly the corner node.
    EXPECT_EQ(tweens->FindPath("Parte1")->PointAt(0.5f), Vec3(0.f, 0.f, 4.f));

    // 2 m to the first node, then 8 m of path: 10 m in 2 s, 5 m/s.
    tweens->MovePath(*player, leaper->camino,
                     {.duration = 2.f,
                      .ease = leaper->easeType,
                      .orientToPath = true,
                      .onComplete = [leaper] { leaper->landed = true; },
                      .owner = leaper});
    struct Probe {
        int frame;
        Vec3 position;
        Vec3 forward;
    };
    // At 5 m/s, frame 12 is 1 m along, still on the way to the first node. Frame 66 is 5.5 m, less
    // the 2 m lead-in 3.5 m up the first leg. Frame 102 is 8.5 m: 2 m, then 4 m, then 2.5 m along
    // the second leg, now facing +x.
    const Probe probes[] = {{12, {0.f, 0.f, -1.f}, {0.f, 0.f, 1.f}},
                            {48, {0.f, 0.f, 2.f}, {0.f, 0.f, 1.f}},
                            {66, {0.f, 0.f, 3.5f}, {0.f, 0.f, 1.f}},
                            {102, {2.5f, 0.f, 4.f}, {1.f, 0.f, 0.f}}};
    int at = 0;
    for (const Probe& p : probes) {
        // Probe frames count from the start of the tween, so only the difference is stepped, and
        // the table must stay in rising order.
        tw.Step(p.frame - at);
        at = p.frame;
        EXPECT_TRUE(Near(player->Position(), p.position)) << "frame " << p.frame;
        EXPECT_TRUE(Near(player->Forward(), p.forward)) << "frame " << p.frame;
        EXPECT_FALSE(leaper->landed);
    }
    tw.Step(120 - at);
    EXPECT_TRUE(leaper->landed);
    EXPECT_EQ(player->Position(), Vec3(4.f, 0.f, 4.f));
    EXPECT_TRUE(Near(player->Forward(), {1.f, 0.f, 0.f}));
}

TEST_F(TweenTest, AnEasingNameInDataIsReadInAnySpellingAndAnUnknownOneIsALoadError) {
    DeclareLeaper();
    tw.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Leaper", "fields": {
        "easeType": "easeInOutSine"}}]}]})");
    EXPECT_EQ(tw->Find("A")->GetComponent<Leaper>()->easeType, Ease::InOutSine);
    // The exception is caught by hand because its pointer and message are both checked;
    // ADD_FAILURE is reached only when loading does not throw.
    try {
        (void)tw.data().ReadSceneText(
            R"({"objects": [{"name": "B", "components": [{"type": "Leaper", "fields": {
            "easeType": "spring"}}]}]})",
            "Bad.json", "Bad");
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        // The pointer leads to the exact field in the scene text, with objects and components
        // counted from zero.
        EXPECT_EQ(e.Pointer(), "/objects/0/components/0/fields/easeType");
        EXPECT_NE(e.Message().find("unknown easing 'spring'"), std::string::npos) << e.what();
    }
}

TEST_F(TweenTest, AnUnknownPathStartsNothingAndWarns) {
    EXPECT_EQ(tweens->MovePath(*box, "Nowhere", {}), 0);
    EXPECT_EQ(tweens->Count(), 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no path named 'Nowhere'"));
}

// [SECTION] Killing

TEST_F(TweenTest, KillingStopsTweensWhereTheyAreWithoutCompletion) {
    Object& other = tw->CreateObject("Other");
    tweens->MoveTo(*box, {6.f, 0.f, 0.f}, Counting({.duration = 1.f}));
    tweens->ScaleTo(*box, Vec3(2.f), Counting({.duration = 1.f}));
    TweenId kept = tweens->MoveTo(other, {6.f, 0.f, 0.f}, Counting({.duration = 1.f}));
    Frames(30);
    // Both of the box's tweens are killed, the move and the scale, and the return value counts
    // them. The third tween moves another object and runs on to completion.
    EXPECT_EQ(tweens->KillTweens(*box), 2);
    Vec3 where = box->Position();
    Frames(60);
    EXPECT_EQ(box->Position(), where);
    EXPECT_FALSE(tweens->IsTweening(*box));
    EXPECT_EQ(completions, 1) << "only the other object's tween completed";
    EXPECT_FALSE(tweens->Kill(kept)) << "a completed tween cannot be killed";
}

TEST_F(TweenTest, DeactivatingAnObjectOrItsParentKillsItsTweens) {
    for (bool viaParent : {false, true}) {
        Object& parent = tw->CreateObject("Parent");
        Object& child = tw->CreateObject("Child", &parent);
        tweens->MoveBy(child, {5.f, 0.f, 0.f}, Counting({.duration = 0.5f}));
        Frames(10);
        (viaParent ? parent : child).SetActive(false);
        // The kill takes effect within SetActive itself; no frame is stepped before this check.
        EXPECT_FALSE(tweens->IsTweening(child));
        Vec3 where = child.Position();
        (viaParent ? parent : child).SetActive(true);
        // Only 10 of the 30 frames had run, so 60 more would be plenty for a resumed tween to move
        // the child and complete.
        Frames(60);
        EXPECT_EQ(child.Position(), where) << "a killed tween does not resume";
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ADestroyedObjectsTweenIsDroppedQuietly) {
    tweens->MoveBy(*box, {5.f, 0.f, 0.f}, Counting({.duration = 0.5f}));
    Frames(5);
    // From here box points to a destroyed object, so the checks ask only the tween system and the
    // counter.
    tw->Destroy(box);
    Frames(60);
    EXPECT_EQ(tweens->Count(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensFreezeAtTimeScaleZero) {
    tweens->MoveTo(*box, {6.f, 0.f, 0.f}, Counting({.duration = 1.f}));
    Frames(30);
    Vec3 where = box->Position();
    tw->SetTimeScale(0.f);
    // At 60 frames a second this is five times the tween's whole duration, yet it must add
    // nothing: 30 frames before and 30 after the freeze make up the full second.
    Frames(300);
    EXPECT_EQ(box->Position(), where);
    EXPECT_EQ(completions, 0);
    tw->SetTimeScale(1.f);
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

// [SECTION] Completion calls

TEST_F(TweenTest, ACompletionMayStartTheNextLeg) {
    int legs = 0;
    // The function captures itself and legs by reference, so both must outlive the tweens;
    // stepping the frames inside this test ensures that.
    std::function<void()> next = [&] {
        // Each completion counts a leg, and the first two start another, which makes three moves
        // of 15 frames. The 60 frames below leave 15 to spare.
        if (++legs < 3) tweens->MoveBy(*box, {1.f, 0.f, 0.f}, {.duration = 0.25f, .onComplete = next});
    };
    tweens->MoveBy(*box, {1.f, 0.f, 0.f}, {.duration = 0.25f, .onComplete = next});
    Frames(60);
    EXPECT_EQ(legs, 3);
    EXPECT_TRUE(Near(box->Position(), {3.f, 0.f, 0.f}, 1e-5f));
}

TEST_F(TweenTest, AFailingCompletionIsLoggedAndOthersStillRun) {
    class Holder : public Component {
      public:
        Ref<Object> target;
    };
    Holder* holder = box->AddComponent<Holder>();
    // The reference is left unassigned on purpose. No scene data fills this component, so the
    // field name that the error message quotes has to be set by hand.
    holder->target.SetFieldName("target");
    tweens->MoveBy(
        *box, {1.f, 0.f, 0.f},
        {.duration = 0.1f, .onComplete = [holder] { (void)holder->target->name(); }, .owner = holder});
    tweens->MoveBy(*box, {0.f, 1.f, 0.f}, Counting({.duration = 0.1f}));
    // Announced before the frames that log the error. Both tweens end at frame 6, so the failing
    // call and the counting one fall in the same frame.
    tw.ExpectError("field 'target' is not assigned");
    Frames(6);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "field 'target' is not assigned"));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACompletionIsDroppedOnceItsOwnerIsDestroyed) {
    class Owner : public Component {};
    Object& ownerObject = tw->CreateObject("Owner");
    Owner* owner = ownerObject.AddComponent<Owner>();
    // The owner only governs the completion call. The tween moves the box, which outlives the
    // owner, so it still reaches its end.
    tweens->MoveBy(*box, {1.f, 0.f, 0.f}, Counting({.duration = 0.5f, .owner = owner}));
    Frames(1);
    tw->Destroy(&ownerObject);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(box->Position(), Vec3(1.f, 0.f, 0.f)) << "the tween itself still ends";
}

}  // namespace
}  // namespace engine
