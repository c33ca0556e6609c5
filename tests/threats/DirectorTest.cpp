// The AI director over the game's own enemies: the start of an attempt, noises, the guards' rounds, the
// cinematic hold and the final fight; the guards' schedule; the animation facade's triggers.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/GestorPatrulla.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "ai/VisibleLord.h"
#include "core/GameGestor.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "player/ControlPlayer.h"
#include "tests/threats/EnemiesFixture.h"

namespace umbravox {
namespace {

using testing::EnemiesTest;

// Gives "none" for an empty reference, so an enemy without a state fails a comparison with
// readable text instead of dereferencing null.
std::string StateName(const StateController& enemy) {
    const State* s = enemy.currentState.TryGet();
    return s != nullptr ? s->Path() : "none";
}

// [SECTION] The start of an attempt

TEST_F(EnemiesTest, StartPartyBringsTheGirlInAndKeepsTheGuardsAtTheirPianos) {
    // The fixture puts the girl at (10, 0, 10), off her route, while the guards start on their
    // first waypoints.
    Load();
    StateController& girl = Girl();
    engine::Renderer& body = *tw->Find("Girl/Body")->GetComponent<engine::Renderer>();
    EXPECT_FALSE(body.enabled()) << "the girl starts unseen";
    EXPECT_FALSE(girl.aiActive);
    ASSERT_TRUE(Captain().aiActive) << "the guards set themselves up";

    Director().StartParty();
    // At once: seen, at the entry of her route facing back down the train, posing, not yet running.
    EXPECT_TRUE(body.enabled());
    // This is Points/Girl0, the first entry of the director's wayPointList. A yaw of 180 degrees
    // then faces -z, toward Girl1 at z = 16 and the player at z = -8.
    EXPECT_TRUE(engine::math::Approximately(girl.object().Position(), {0.f, 0.f, 20.f}, 0.05f));
    EXPECT_NEAR(girl.object().EulerAngles().y, 180.f, 0.1f);
    EXPECT_EQ(girl.mAnim->CurrentStateName(), "POSE");
    EXPECT_FALSE(girl.aiActive);
    for (StateController* guard : {&Captain(), &Vice()}) {
        SCOPED_TRACE(guard->object().name());
        EXPECT_TRUE(guard->agent->isStopped);
        EXPECT_EQ(guard->agent->speed, 0.f);
        EXPECT_TRUE(guard->animCtrl->enPiano);
    }

    // 0.2 s later she starts from her first waypoint, posing for its wait, toward the second.
    tw.StepSeconds(0.25f);
    EXPECT_TRUE(girl.aiActive);
    EXPECT_EQ(StateName(girl), "ai/BossPoseState");
    // The 3 s are the waitTime the fixture gives its waypoints. The destination is already Girl1
    // while she still poses at Girl0.
    EXPECT_FLOAT_EQ(girl.waitInPose, 3.f);
    EXPECT_TRUE(engine::math::Approximately(girl.agent->destination(), {0.f, 0.f, 16.f}, 0.05f));
    EXPECT_FALSE(girl.golpeando);
}

TEST_F(EnemiesTest, StartPartyRevivesAKnockedOutGirlAndDoesNothingInTheFinalFight) {
    Load();
    Girl().hasFiredOne = true;  // lying knocked out from the last attempt
    Director().StartParty();
    tw.StepSeconds(0.25f);
    EXPECT_FALSE(Girl().hasFiredOne);
    EXPECT_TRUE(Girl().aiActive);
    EXPECT_EQ(StateName(Girl()), "ai/BossPoseState");

    // HideAllController deactivates the girl, and the StartParty after it must neither wake nor
    // move her. The 0.5 s wait outlasts the delayed half of StartParty, which has taken effect
    // after 0.25 s in the run above.
    Director().HideAllController();
    const engine::Vec3 where = Girl().object().Position();
    Director().StartParty();
    tw.StepSeconds(0.5f);
    EXPECT_FALSE(Girl().object().activeSelf());
    EXPECT_EQ(Girl().object().Position(), where);
}

// [SECTION] Noise

struct NoiseCase {
    const char* name;
    float distance;                                // m from the girl, straight ahead
    std::function<void(StateController&)> before;  // puts her in the situation
    bool investigates;
};

class Noise : public EnemiesTest, public ::testing::WithParamInterface<NoiseCase> {};

TEST_P(Noise, TheGirlWalksToANoiseOnlyWhenPatrollingOrPosingWithin24m) {
    const NoiseCase& c = GetParam();
    Load();
    Director().StartParty();
    tw.StepSeconds(0.3f);
    StateController& girl = Girl();
    // She is active and posing at this point; a row with an empty lambda tests exactly that
    // situation.
    c.before(girl);
    // Read after the row's setup, so a girl who must not react is compared with the state she was
    // put in, chasing for example, and not with the opening pose.
    const std::string before = StateName(girl);
    // She faces -z at the entry of her route. From z = 20, a distance of 23.5 puts the noise at z
    // = -3.5 and 24.5 puts it at z = -4.5.
    const engine::Vec3 noise = girl.object().Position() + engine::Vec3(0.f, 0.f, -c.distance);

    Director().Investigando(noise);
    if (!c.investigates) {
        EXPECT_EQ(StateName(girl), before);
        return;
    }
    EXPECT_EQ(StateName(girl), "ai/BossInvestState");
    EXPECT_EQ(girl.pointInvest, noise);
    tw.StepSeconds(1.1f);  // a footstep, then she walks on
    EXPECT_FLOAT_EQ(girl.agent->speed, girl.WalkSpeed());
    EXPECT_FALSE(girl.agent->isStopped);
}

// 23.5 m and 24.5 m bracket the 24 m limit. The rows refused for another reason use 5 m, so that
// distance cannot be what refuses them.
INSTANTIATE_TEST_SUITE_P(
    Director, Noise,
    ::testing::Values(NoiseCase{"PosingWithinRange", 23.5f, [](StateController&) {}, true},
                      NoiseCase{"Patrolling", 10.f,
                                [](StateController& g) { g.TransitionToState(g.StPatrol.TryGet()); }, true},
                      NoiseCase{"JustOutOfRange", 24.5f, [](StateController&) {}, false},
                      NoiseCase{"Chasing", 5.f,
                                [](StateController& g) { g.TransitionToState(g.StChase.TryGet()); }, false},
                      NoiseCase{"Investigating", 5.f,
                                [](StateController& g) { g.TransitionToState(g.StInvest.TryGet()); }, false},
                      NoiseCase{"Inactive", 5.f, [](StateController& g) { g.aiActive = false; }, false},
                      NoiseCase{"InTheFinalFight", 5.f,
                                [](StateController&) { GestorIA::Instance->finalFight = true; }, false}),
    [](const ::testing::TestParamInfo<NoiseCase>& param) { return std::string(param.param.name); });

// [SECTION] The out-of-sight pull

struct PullCase {
    const char* name;
    int difficulty;
    bool seenAgain;  // she comes back into view 10 s in
    bool pulled;
};

class OutOfSight : public EnemiesTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(OutOfSight, APatrollingGirlOutOfViewFor20sWalksToThePlayerOnTheLowestDifficulty) {
    const PullCase& c = GetParam();
    Load();
    GameGestor::Instance->dificil = c.difficulty;
    Director().StartParty();
    tw.StepSeconds(0.3f);
    StateController& girl = Girl();
    engine::Object& body = *tw->Find("Girl/Body");
    // She has to be in view at first, so that switching the cameras off is what makes her unseen.
    ASSERT_TRUE(body.GetComponent<engine::Renderer>()->isVisible()) << "down the rig's view";
    // Both cameras of the rig switch together, so neither is left drawing her while she is meant
    // to be out of view.
    auto cameras = [&](bool on) {
        for (const char* name : {"CameraRig/View", "CameraRig/PickupCamera"})
            tw->Find(name)->GetComponent<engine::Camera>()->SetEnabled(on);
    };
    // She comes into the player's hearing, patrolling, in front of the rig.
    auto patrolNearby = [&] {
        // The origin is 8 m along the train from the player at z = -8, whereas her own waypoints
        // at z = 20 and z = 16 are 28 m and 24 m away.
        girl.agent->Warp({0.f, 0.f, 0.f});
        girl.agent->SetDestination({0.f, 0.f, 16.f});  // on her way to her second point
        girl.TransitionToState(girl.StPatrol.TryGet());
    };

    cameras(false);  // nobody sees her now
    tw.StepSeconds(0.1f);
    EXPECT_TRUE(body.GetComponent<VisibleLord>()->buscoPlayer);
    tw.StepSeconds(10.f);
    // She is moved in front of the rig before the cameras come back on, so that they see her at
    // once and the unseen time is interrupted halfway.
    if (c.seenAgain) {
        patrolNearby();
        cameras(true);
    }
    // The unseen time adds up to 0.1 + 10 + 9.7 = 19.8 s here and 20.2 s after the last step, so
    // the 20 s limit falls between the two state checks.
    tw.StepSeconds(9.7f);
    // Repeated right before the limit, because she has gone on living her round in the meantime
    // and may be posing or far away. The pull is for a girl who is patrolling near the player at
    // that moment.
    patrolNearby();
    EXPECT_NE(StateName(girl), "ai/BossInvestState");
    tw.StepSeconds(0.4f);
    EXPECT_EQ(StateName(girl) == "ai/BossInvestState", c.pulled);
    if (c.pulled) {
        EXPECT_EQ(girl.pointInvest, tw->Find("Player")->Position());
    }
    // The flag has to be down in all three cases: after the pull, after being seen again, and when
    // the difficulty rules the pull out.
    EXPECT_FALSE(body.GetComponent<VisibleLord>()->buscoPlayer);
}

INSTANTIATE_TEST_SUITE_P(Director, OutOfSight,
                         ::testing::Values(PullCase{"LowestDifficulty", 0, false, true},
                                           PullCase{"SeenAgainMeanwhile", 0, true, false},
                                           PullCase{"NormalDifficulty", 2, false, false}),
                         [](const ::testing::TestParamInfo<PullCase>& param) {
                             return std::string(param.param.name);
                         });

// [SECTION] The guards' rounds

TEST_F(EnemiesTest, OnlyGuardsThatAreUpAndAboutGoOutOnPatrolAndComeBack) {
    Load();
    Captain().hasFiredOne = true;  // knocked out: stays where it lies
    Director().ActivaCapitan();
    EXPECT_EQ(StateName(Vice()), "ai/GuardPatrolState");
    EXPECT_NE(StateName(Captain()), "ai/GuardPatrolState");
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrol)"), 1);

    tw.StepSeconds(5.f);  // a pose at the first waypoint, then off along the round
    // Without this distance the return below would prove nothing, since a guard that never left is
    // already at its piano. Of the 5 s, 3 s go to the pose at the first waypoint.
    ASSERT_GT(glm::distance(Vice().object().Position(), tw->Find("Points/Vice0")->Position()), 1.f);
    Director().ComeBackCapitan();
    EXPECT_EQ(StateName(Vice()), "ai/GuardPoseState");
    // The way home uses the same field as a noise does: pointInvest holds the first waypoint, and
    // the guard's investigating state walks there.
    EXPECT_EQ(Vice().pointInvest, tw->Find("Points/Vice0")->Position());
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrolback)"), 1);
    tw.StepSeconds(3.1f);  // then it walks back to its piano
    EXPECT_EQ(StateName(Vice()), "ai/GuardInvestState");
    EXPECT_FALSE(Vice().agent->isStopped);
    tw.StepSeconds(4.f);
    EXPECT_TRUE(Vice().animCtrl->enPiano);
    EXPECT_EQ(StateName(Vice()), "ai/GuardPoseState");
}

TEST_F(EnemiesTest, TheScheduleWaitsPatrolsAndCallsTheGuardsBack) {
    Load();
    GestorPatrulla& schedule = *tw->Find("Manager")->GetComponent<GestorPatrulla>();
    // Counted from MyStart, the guards leave at 5 s, are called back at 25 s and leave again at 30
    // s. The checks fall at 4.9, 5.1, 25.1 and 30.1 s, just beside those edges.
    schedule.MyStart();
    EXPECT_FALSE(schedule.isPatrolling);
    tw.StepSeconds(4.9f);
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrol)"), 0);
    tw.StepSeconds(0.2f);
    EXPECT_TRUE(schedule.isPatrolling);
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrol)"), 1);
    tw.StepSeconds(20.f);
    EXPECT_FALSE(schedule.isPatrolling);
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrolback)"), 1);
    tw.StepSeconds(5.f);
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrol)"), 2) << "the next round";

    // The schedule has to stop along with the enemies; a countdown left running would reach its
    // next round with the guards inactive.
    Director().HideAllController();
    EXPECT_FALSE(schedule.canCountdown);
    for (const char* name : {"Girl", "Captain", "Vice"})
        EXPECT_FALSE(tw->Find(name)->activeSelf()) << name;
}

// Parts of a second are dropped, not rounded: 4.99 gives 00:04, and 65.5 is one minute and 5.5 s,
// so 01:05. A countdown lowered by frame times can step just below zero, which must still read
// 00:00.
TEST(GestorPatrullaTest, TheCountdownReadsWholeMinutesAndSecondsAndNeverNegative) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{20.f, "00:20"}, Case{4.99f, "00:04"}, Case{65.5f, "01:05"},
                          Case{600.f, "10:00"}, Case{0.f, "00:00"}, Case{-0.01f, "00:00"}}) {
        EXPECT_EQ(GestorPatrulla::FormatCountdown(c.seconds), c.text) << c.seconds;
    }
}

// [SECTION] The robot and the light

TEST_F(EnemiesTest, TheRobotSeesAndHomesInOnlyWhileTheLightIsOn) {
    Load();
    StateController& robot = Captain();
    // The fixture's director has no cyBorgController, so the captain is put in that role by hand.
    Director().cyBorgController = &robot;
    // The stats hold the configured range and the controller holds the one in force. Blinding
    // zeroes only the latter, so the former can restore it. A configured range of 0 would make
    // both conditions look alike, hence the assertion.
    const int range = robot.enemyStats->lookRange;
    ASSERT_GT(range, 0);

    Director().CyborgCiego(false);
    EXPECT_EQ(robot.lookRange, range);
    tw.StepSeconds(1.1f);  // the first homing call
    EXPECT_EQ(robot.agent->destination(), tw->Find("Player")->Position());

    Director().CyborgCiego(true);
    EXPECT_EQ(robot.lookRange, 0);
    // A destination other than the player exposes further homing: the first call came within 1.1
    // s, so 2 s leave time for another one to overwrite it.
    robot.agent->SetDestination({-3.f, 0.f, 4.f});
    tw.StepSeconds(2.f);  // no more homing
    EXPECT_TRUE(engine::math::Approximately(robot.agent->destination(), {-3.f, 0.f, 4.f}, 0.1f));

    // The range is still 0 from the call before, and in the final fight turning the light on must
    // not restore it.
    Director().finalFight = true;
    Director().CyborgCiego(false);
    EXPECT_EQ(robot.lookRange, 0);
}

// [SECTION] Hiding and the decoy

TEST_F(EnemiesTest, TheDecoyStandsInForAHidingPlayerUntilAnEnemyPullsHimOut) {
    Load();
    engine::Object& player = *tw->Find("Player");
    engine::Object& decoy = *tw->Find("Decoy");
    auto& controller = *player.GetComponent<ControlPlayer>();
    ASSERT_EQ(Director().posPlayerCintura.TryGet(), tw->Find("Player/Pies"));

    // Going into hiding: the decoy appears where he stood and takes the enemies' aim.
    Director().CheckPlayerDockRavaza();
    EXPECT_TRUE(decoy.GetComponent<engine::Renderer>()->enabled());
    // The decoy waits at (5, 0, -5), so this shows that it was moved. The tolerance of 1 m is wide
    // enough for a decoy standing on the floor, 0.95 m below the player's origin.
    EXPECT_TRUE(engine::math::Approximately(decoy.Position(), player.Position(), 1.f));
    EXPECT_EQ(Director().posPlayerCintura.TryGet(), tw->Find("Decoy/Cintura"));
    EXPECT_EQ(Director().posPlayerHead.TryGet(), tw->Find("Decoy/Head"));
    tw.StepSeconds(1.1f);  // it settles and stands still
    EXPECT_FALSE(decoy.GetComponent<engine::NavMeshAgent>()->enabled());
    // The controller's stored position must match where the decoy came to rest, which is why it is
    // compared only after the settling time.
    EXPECT_EQ(controller.previousWorldPosition, decoy.Position());

    // A player who is not docked is not pulled out.
    Director().CheckPlayerDock();
    EXPECT_EQ(Links().Count("Levantate"), 0);

    // Docked and reached: the decoy goes, the aim is the player's again and he is taken out of hiding.
    controller.playerDocked = true;
    // The same call as before now acts, so playerDocked alone decides whether he is pulled out.
    Director().CheckPlayerDock();
    EXPECT_FALSE(decoy.GetComponent<engine::Renderer>()->enabled());
    EXPECT_EQ(Director().posPlayerCintura.TryGet(), tw->Find("Player/Pies"));
    EXPECT_EQ(Director().posPlayerHead.TryGet(), tw->Find("Player/Eyes"));
    EXPECT_EQ(Links().Count("Levantate"), 1);
}

// [SECTION] Holds

TEST_F(EnemiesTest, ACinematicHoldGivesTheGirlHerStateBackOrKeepsItWhenNoneWasStored) {
    Load();
    Director().StartParty();
    tw.StepSeconds(0.3f);
    Director().EnCinematico(true);
    EXPECT_FALSE(Girl().aiActive);
    // The hold stores the state she was in. The release below returns to it even though she has
    // been moved to the cinema state meanwhile.
    EXPECT_EQ(Girl().prevState.TryGet(), Girl().StPose.TryGet());
    Girl().TransitionToState(Girl().StCinema.TryGet());
    Director().EnCinematico(false);
    EXPECT_EQ(StateName(Girl()), "ai/BossPoseState");
    EXPECT_TRUE(Girl().aiActive);

    // Emptying the stored state by hand imitates a release with no hold before it; she must then
    // stay in the patrol state.
    Girl().prevState = nullptr;
    Girl().TransitionToState(Girl().StPatrol.TryGet());
    Director().EnCinematico(false);
    EXPECT_EQ(StateName(Girl()), "ai/BossPatrolState");
}

// [SECTION] The animation facade

TEST_F(EnemiesTest, ATriggerClearsEveryOtherPendingTrigger) {
    Load();
    AnimController& anim = *Captain().animCtrl;
    engine::Animator& animator = *anim.animator;
    // No frame runs between these calls, so the animator has no chance to consume a trigger: one
    // that is no longer set was cleared by the facade.
    anim.Trigger("pointing");
    anim.Trigger("andando");
    EXPECT_TRUE(animator.IsTriggerSet("andando"));
    EXPECT_FALSE(animator.IsTriggerSet("pointing"));
    anim.TalkVesk();  // sets its own without clearing
    EXPECT_TRUE(animator.IsTriggerSet("andando"));
    EXPECT_TRUE(animator.IsTriggerSet("Talk"));
}

TEST_F(EnemiesTest, PointingFiresOnceInTenSecondsAndCallsTheGuardsBackAfterFive) {
    Load();
    AnimController& anim = *Captain().animCtrl;
    // From this call, the second one comes at 2 s, the message is checked at 5.1 s and the
    // cooldown at 10.1 s. Had the second call been accepted, its own message would have come at 7
    // s and the final count would be 2.
    anim.Pointing();
    tw.StepSeconds(2.f);
    anim.Pointing();  // cooling down: nothing
    tw.StepSeconds(3.1f);
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrolback)"), 1);
    EXPECT_TRUE(anim.visto);
    tw.StepSeconds(5.f);
    EXPECT_FALSE(anim.visto);
    EXPECT_EQ(Links().Count("SacaTexto(Hint/vk9patrolback)"), 1);
}

TEST_F(EnemiesTest, AFacadeWithoutAControllerKeepsItsOwnFacingAndSkipsTheCaptureSteps) {
    Load();
    // A bare object with an animator and the facade but no StateController, which the facade has
    // to tolerate.
    engine::Object& walker = tw->CreateObject("Walker");
    walker.SetEulerAngles({0.f, 90.f, 0.f});
    walker.AddComponent<engine::Animator>();
    auto& anim = *walker.AddComponent<AnimController>();
    anim.animator = walker.GetComponent<engine::Animator>();
    tw.StepSeconds(1.2f);  // its facing is taken 1 s after start
    // Turned away after its facing was taken, so the 90 degrees found after Piano can only come
    // from the stored value.
    walker.SetEulerAngles({0.f, 0.f, 0.f});
    anim.Piano();
    EXPECT_NEAR(walker.EulerAngles().y, 90.f, 0.01f);
    anim.SueltaCam();
    anim.Aterriza();
    // In the girl's capture the death follows the camera drop by about 3.1 s (1.2 s to 4.3 s), so
    // 4 s are enough for a wrongly started sequence to show.
    tw.StepSeconds(4.f);
    EXPECT_EQ(Links().Count("Muerto"), 0);
    EXPECT_EQ(Links().Count("FadeBlackIn"), 0);
}

}  // namespace
}  // namespace umbravox
