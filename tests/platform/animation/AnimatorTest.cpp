// The Animator: clip events, Play and CrossFade, triggers and transitions, conditions, exit times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine::testing {
namespace {

// Plays the fixture controllers in a real world and reads back states, times, triggers and events.
// Load creates the object, the probe records the events with their frame numbers, and the enter
// listener collects state names in order. Play and CrossFade change the state at once, while
// triggers and parameters wait for the next step, which moves time on by the frame time multiplied
// by the time scale. Unless a test changes it, a frame lasts 1/60 second, so 60 steps make one
// second.
class AnimatorTest : public AnimationWorld {
  protected:
    // One object with an Animator on `controller` and an EventProbe, both from scene data.
    void Load(const std::string& controller) {
        // The raw string is cut in two so that the controller's path lands between the JSON
        // quotes.
        tw.LoadSceneText(R"({"objects": [{"name": "Girl", "components": [
            {"type": "Animator", "fields": {"controller": ")" +
                         controller + R"("}},
            {"type": "EventProbe"}]}]})");
        animator = tw->Find("Girl")->GetComponent<Animator>();
        probe = tw->Find("Girl")->GetComponent<EventProbe>();
        ASSERT_NE(animator, nullptr);
        // Added before the first step, so that entering the default state is recorded as well.
        animator->AddStateEnterListener([this](const AnimatorState& s) { entered.push_back(s.name); });
    }
    Animator* animator = nullptr;
    EventProbe* probe = nullptr;
    std::vector<std::string> entered;
};

// [SECTION] Events at clip times

struct EventCase {
    const char* name;
    const char* state;
    float frameTime;  // s
    int frames;
    int steps;  // "Step" events expected
};

void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class AnimatorEvents : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, FireOncePerPassOfTheirTime) {
    const EventCase& c = GetParam();
    Load("anim/Clock");
    animator->Play(c.state);
    // Set after loading and before the first counted step, so all the frames in the row have this
    // length.
    tw.frameTime = c.frameTime;
    tw.Step(c.frames);
    EXPECT_EQ(probe->Count("Step"), c.steps);
}

// Expected counts follow from the total time. A loop of 0.1 s passes 10 times in 60 frames of 1/60
// s. Four frames of 0.3 s make 1.2 s and 12 passes, so a single frame has to fire three events.
// The beat runs for 2.5 s and counts 3, because its event at time 0 already fires at the start. A
// state that does not loop gives 1, however long it runs.
INSTANTIATE_TEST_SUITE_P(
    Clips, AnimatorEvents,
    ::testing::Values(EventCase{"LoopOfTenthSecondForOneSecond", "Tick", 1.f / 60.f, 60, 10},
                      EventCase{"LoopWithFramesLongerThanTheClip", "Tick", 0.3f, 4, 12},
                      EventCase{"OnceWithLargeStepsFiresOnce", "Once", 0.3f, 10, 1},
                      EventCase{"EventAtTimeZeroFiresEachLoopFromTheFirst", "Beat", 1.f / 60.f, 150, 3},
                      EventCase{"StateSpeedDoublesThePasses", "Fast", 1.f / 60.f, 60, 2}),
    [](const ::testing::TestParamInfo<EventCase>& param) { return std::string(param.param.name); });

TEST_F(AnimatorTest, AnEventFiresInTheFrameItsTimeIsReachedWithItsArgument) {
    Load("anim/Girl");
    animator->Play("Attack");
    tw.Step(14);
    EXPECT_TRUE(probe->calls.empty()) << "0.233 s: before the hit at 0.25 s";
    // Frame 15 brings the time to 15/60 = 0.25 s, and reaching the event's time is enough to fire
    // it.
    tw.Step(1);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0].what, "Hit:2.5");
    EXPECT_EQ(probe->calls[0].frame, 15);
    tw.Step(45);  // 1 s: the event at the clip's end, then the exit-time transition
    // The event at the very end is still delivered although the same step leaves the state.
    ASSERT_EQ(probe->calls.size(), 2u);
    EXPECT_EQ(probe->calls[1].what, "Mark:attack-end");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnEventNobodyTakesIsWarnedAboutOnce) {
    Load("anim/Clock");
    animator->Play("Mute");
    tw.Step(40);
    // The explicit time starts the state over, where a plain Play would leave it running. The
    // event comes round again, but the warning does not.
    animator->Play("Mute", 0.f);
    tw.Step(40);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no component takes the event 'NobodyListens'"), 1);
}

TEST_F(AnimatorTest, NothingMovesOrFiresAtTimeScaleZero) {
    Load("anim/Girl");
    animator->Play("Walk");
    tw.Step(20);
    float before = animator->NormalizedTime();
    tw->SetTimeScale(0.f);
    // Set while time stands still. It is kept, and the first moving step below takes it.
    animator->SetTrigger("atacar");
    tw.Step(120);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), before);
    EXPECT_EQ(animator->CurrentStateName(), "Walk") << "no transition while frozen";
    EXPECT_EQ(probe->Count("Step"), 0);
    tw->SetTimeScale(1.f);
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
}

// [SECTION] Play and CrossFade

TEST_F(AnimatorTest, PlayAndCrossFadeDoNotRestartTheStateThatIsPlaying) {
    Load("anim/Girl");
    tw.Step(1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle"})) << "the default state on the first step";
    animator->Play("Walk");
    // Half a second brings Walk to 0.5, so its clip lasts one second.
    tw.Step(30);
    ASSERT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);

    animator->Play("Walk");
    animator->CrossFade("Walk", 0.2f);
    // Neither call moved the time or began a fade. They also add nothing to the list of entered
    // states checked at the end.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_FALSE(animator->IsInTransition());

    animator->Play("Walk", 0.f);  // an explicit time jumps
    EXPECT_EQ(animator->NormalizedTime(), 0.f);

    animator->CrossFade("Idle", 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->PreviousStateName(), "Walk");
    EXPECT_TRUE(animator->IsInTransition());
    // 15 frames are 0.25 s, exactly the length of the fade, after which the previous state is
    // forgotten.
    tw.Step(15);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->PreviousStateName(), "");
    // Walk is listed twice because the jump to an explicit time counts as entering the state
    // again.
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Walk", "Walk", "Idle"}));
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutOnceAndIgnored) {
    Load("anim/Girl");
    tw.Step(1);
    // Goes round twice so that the counts of 1 below prove that a repeated mistake is not logged
    // again.
    for (int i = 0; i < 2; ++i) {
        animator->SetTrigger("nope");
        animator->Play("Nowhere");
        EXPECT_FALSE(animator->GetBool("andando")) << "a trigger read as a bool";
    }
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no parameter 'nope'"), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no state 'Nowhere'"), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "'andando' is a trigger, not a bool"), 1);
    EXPECT_TRUE(animator->GetBool("Crouched")) << "defaults come from the controller";
}

// [SECTION] Triggers and transitions

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
    Load("anim/Girl");
    tw.Step(1);
    animator->SetTrigger("andando");
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    // Taking the transition clears the trigger; otherwise it would fire again the next time Idle
    // is playing.
    EXPECT_FALSE(animator->IsTriggerSet("andando"));
    EXPECT_TRUE(animator->IsInTransition()) << "the transition's cross-fade";

    animator->SetTrigger("andando");  // Walk has no transition on it: it waits
    tw.Step(10);
    EXPECT_TRUE(animator->IsTriggerSet("andando"));
}

TEST_F(AnimatorTest, AResetTriggerIsNeverTaken) {
    Load("anim/Girl");
    tw.Step(1);
    animator->SetTrigger("andando");
    // Transitions are looked at during a step, so a trigger set and reset between two steps leaves
    // no trace.
    animator->ResetTrigger("andando");
    tw.Step(5);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsFireFromEveryStateAndRestartOnlyWhenAllowed) {
    Load("anim/Girl");
    animator->Play("Walk");
    tw.Step(10);
    animator->SetTrigger("atacar");
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");

    tw.Step(10);
    float attackTime = animator->NormalizedTime();
    animator->SetTrigger("atacar");  // may not restart Attack
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    // The time went on past the earlier value, so Attack kept playing and did not start over.
    EXPECT_GT(animator->NormalizedTime(), attackTime);
    // A trigger that no transition takes stays set. Left alone, this one could pull the animator
    // back to Attack during the steps that follow.
    animator->ResetTrigger("atacar");

    animator->SetTrigger("golpe");
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    tw.Step(5);
    animator->SetTrigger("golpe");  // may restart Hurt
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    // A state is not moved forward in the step that enters it, so a restart shows exactly 0 here.
    EXPECT_EQ(animator->NormalizedTime(), 0.f);
    EXPECT_EQ(entered, (std::vector<std::string>{"Walk", "Attack", "Hurt", "Hurt"}));
}

TEST_F(AnimatorTest, ALoopingStatesExitTimeIsMetOnlyWhereTheLoopPassesIt) {
    Load("anim/Girl");
    animator->Play("Walk");
    tw.Step(42);  // normalised 0.7: past this loop's 0.5
    // The condition turns true at 0.7, after this loop has passed the exit time. If being past 0.5
    // were enough, Idle would start on the next step; instead the transition waits for the
    // following loop.
    animator->SetBool("tired", true);
    // 42 + 47 = 89 frames, or 89/60 = 1.483, one frame short of 1.5.
    tw.Step(47);  // 1.483
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    tw.Step(1);  // 1.5
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

struct ConditionCase {
    bool flag;
    int count;
    float level;
    const char* expected;
};

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, TheFirstTransitionWhoseConditionsAllHoldIsTaken) {
    const ConditionCase& c = GetParam();
    Load("anim/Conditions");
    animator->SetBool("flag", c.flag);
    animator->SetInteger("count", c.count);
    animator->SetFloat("level", c.level);
    // One step is enough: it starts the default state and tests the transitions with the values
    // set above.
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), c.expected);
}

// Rows sit on both sides of the limits. A level of 0.5 stays in "Start" while 0.75 moves on, so
// the limit itself does not count. A count of 5 gives "Both" but 6 gives "CountBig". With the flag
// set and a count of 3, "FlagOn" wins over "CountThree", which shows that order decides when more
// than one transition fits.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    ::testing::Values(ConditionCase{false, 0, 0.f, "Start"}, ConditionCase{true, 0, 0.f, "FlagOn"},
                      ConditionCase{true, 3, 0.f, "FlagOn"}, ConditionCase{false, 3, 0.f, "CountThree"},
                      ConditionCase{false, 6, 0.f, "CountBig"}, ConditionCase{false, 5, 0.f, "Both"},
                      ConditionCase{false, -1, 0.f, "CountNegative"},
                      ConditionCase{false, 0, 0.75f, "LevelHigh"}, ConditionCase{false, 0, 0.5f, "Start"},
                      ConditionCase{false, 0, -0.6f, "LevelLow"}, ConditionCase{false, 1, 0.f, "Both"}));

// [SECTION] Look-at and the inverse-kinematics pass

TEST_F(AnimatorTest, TheLookAtIsRecordedAndTheIKPassRunsOncePerMovingStep) {
    Load("anim/Girl");
    int passes = 0;
    animator->AddIKListener([&] {
        ++passes;
        animator->SetLookAtPosition({1.f, 2.f, 3.f});
        // The first weight is above 1 on purpose, to show that it is clamped; the eyes' 0.7 is in
        // range and comes back unchanged.
        animator->SetLookAtWeight(1.5f, 0.2f, 0.5f, 0.7f, 0.5f);
    });
    tw.Step(3);
    tw->SetTimeScale(0.f);
    tw.Step(3);
    // Six steps ran, but the three at time scale 0 made no pass.
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(animator->LookAtPosition(), Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(animator->lookAtWeights().weight, 1.f) << "clamped to [0, 1]";
    EXPECT_EQ(animator->lookAtWeights().eyes, 0.7f);
}

}  // namespace
}  // namespace engine::testing
