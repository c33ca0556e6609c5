// The final fight on the frame clock, with the game's boss template on the enemies' floor: his cycle, which
// hits count, his capture and what a shot of the player's gun does to him.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "player/Salud.h"
#include "tests/threats/EnemiesFixture.h"
#include "threats/CustomLord.h"
#include "threats/OrvProjectileMoveScript.h"

namespace umbravox {
namespace {

using State = CustomLord::EnemyState;

constexpr double kSlack = 0.1;  // s: a few frames

class BossFight : public testing::EnemiesTest {
  protected:
    void SetUp() override {
        Load();
        engine::Object& player = *tw->Find("Player");
        player.AddComponent<Salud>();
        Links().player = &player;
        Links().eyes = tw->Find("Player/Eyes");
        tw.LoadSceneText(R"({"objects": [
          {"name": "Arena", "children": [
            {"name": "P0", "position": [0, 0, -3]}, {"name": "P1", "position": [6, 0, -3]},
            {"name": "P2", "position": [-6, 0, -3]}]},
          {"template": "threats/Lord", "name": "Lord", "position": [0, 0, 6],
           "set": {"CustomLord": {"patrolPoints": ["/Arena/P0", "/Arena/P1", "/Arena/P2"]}}}]})",
                         "Arena");
    }
    CustomLord& Lord() { return *tw->Find("Lord")->GetComponent<CustomLord>(); }
    engine::Object& Player() { return *tw->Find("Player"); }
    double Now() { return tw->time().time; }
    // Steps until the boss is in `state`; the time it took, or -1 past `limit` seconds.
    double UntilState(State state, float limit) {
        const double t0 = Now();
        while (Lord().currentState != state) {
            if (Now() - t0 > limit) return -1;
            tw.Step();
        }
        return Now() - t0;
    }
    // The fight started and the boss caught in the reload window.
    void ToReload() {
        tw.StepSeconds(3.1f);
        ASSERT_TRUE(Lord().actived);
        ASSERT_GE(UntilState(State::Reload, 20.f), 0);
    }
};

TEST_F(BossFight, ACycleIsFourSecondsIdleTheRunFourAttackingAndFourReloading) {
    tw.StepSeconds(3.1f);
    EXPECT_TRUE(Lord().actived);
    EXPECT_TRUE(Director().finalFight);
    EXPECT_FALSE(Girl().object().activeSelf());
    EXPECT_EQ(Lord().currentState, State::Idle);
    EXPECT_NEAR(UntilState(State::Patrol, 6.f), 4.0, kSlack);
    EXPECT_EQ(Lord().nextPatrol.TryGet(), tw->Find("Arena/P0"));
    EXPECT_GT(UntilState(State::Attack, 10.f), 0);
    EXPECT_LT(glm::distance(Lord().object().Position(), tw->Find("Arena/P0")->Position()), 0.4f);
    EXPECT_NEAR(UntilState(State::Reload, 6.f), 4.0, kSlack);
    EXPECT_TRUE(tw->Find("Lord/ReloadFx")->activeSelf());
    // The red blink alternates every 0.25 s.
    engine::Renderer& body = *tw->Find("Lord/Body")->GetComponent<engine::Renderer>();
    tw.StepSeconds(0.3f);
    EXPECT_EQ(body.GetColor("_Color"), Lord().matRojo);
    tw.StepSeconds(0.25f);
    EXPECT_EQ(body.GetColor("_Color"), Lord().matNormal);
    EXPECT_NEAR(UntilState(State::Idle, 6.f), 3.45, kSlack);
    EXPECT_FALSE(tw->Find("Lord/ReloadFx")->activeSelf());
}

TEST_F(BossFight, HeRunsToThePointNearestThePlayerWhenTheIdleTimeEnds) {
    tw.StepSeconds(3.1f);
    tw.StepSeconds(3.f);
    Player().SetPosition(engine::Vec3(5.f, 0.95f, -4.f));  // now nearest P1
    ASSERT_GE(UntilState(State::Patrol, 2.f), 0);
    EXPECT_EQ(Lord().nextPatrol.TryGet(), tw->Find("Arena/P1"));
    // Equal distances: the earlier point.
    Player().SetPosition(engine::Vec3(0.f, 0.95f, 4.f));
    tw->Find("Arena/P1")->SetPosition(engine::Vec3(6.f, 0.f, 4.f));
    tw->Find("Arena/P2")->SetPosition(engine::Vec3(-6.f, 0.f, 4.f));
    tw->Find("Arena/P0")->SetPosition(engine::Vec3(0.f, 0.f, -20.f));
    EXPECT_EQ(Lord().FindClosest(), tw->Find("Arena/P1"));
}

TEST_F(BossFight, OnlyAHitWhileHeReloadsCountsAndOnlyOnceARun) {
    struct Case {
        State state;
        bool counts;
    };
    tw.StepSeconds(3.1f);
    Lord().nextPatrol = tw->Find("Arena/P1");
    for (const Case c : {Case{State::Idle, false}, Case{State::Patrol, false}, Case{State::Attack, false},
                         Case{State::Damaged, false}, Case{State::Reload, true}}) {
        SCOPED_TRACE(engine::EnumName(c.state));
        Links().calls.clear();
        Lord().currentState = c.state;
        Lord().hitsReceived = 1;
        Lord().TakeDamage();
        EXPECT_EQ(Lord().hitsReceived, c.counts ? 2 : 1);
        EXPECT_EQ(Lord().currentState, c.counts ? State::Damaged : c.state);
        EXPECT_EQ(Links().Count("SacaTexto(Cutscene/misXDmg)"), c.counts ? 0 : 1);
        EXPECT_EQ(tw->Find("Lord/FXImmo")->GetComponent<engine::ParticleSystem>()->isPlaying(), !c.counts);
        EXPECT_EQ(tw->Find("Lord/FXHit")->GetComponent<engine::ParticleSystem>()->isPlaying(), c.counts);
        tw.StepSeconds(0.6f);  // both effects over
    }
    // The second hit of one reload lands in the hit reaction and does nothing.
    Lord().TakeDamage();
    EXPECT_EQ(Lord().hitsReceived, 2);
    EXPECT_EQ(Lord().currentState, State::Damaged);
}

TEST_F(BossFight, TheFifthHitFreezesHimAndEndsTheFightEvenAtArmsLength) {
    ToReload();
    Lord().hitsReceived = 4;
    Player().SetPosition(Lord().object().Position() + engine::Vec3(0.f, 0.95f, 1.f));  // about to be caught
    // The hit comes through the engine as a scene event would; the fixture has no level flow to end in.
    tw.ExpectError("CustomLord.TakeDamage");
    Lord().Invoke("TakeDamage", 0.f);
    tw.Step();
    EXPECT_EQ(Lord().currentState, State::JumpScare);
    EXPECT_EQ(Lord().hitsReceived, 0);
    tw.StepSeconds(1.f);
    EXPECT_EQ(Links().Count("MuertoQuitaControl"), 0);
}

TEST_F(BossFight, AShotOfThePlayersGunHurtsHimThroughTheEngine) {
    ToReload();
    const engine::Vec3 target = Lord().object().Position() + engine::Vec3(0.f, 1.f, 0.f);
    const engine::Vec3 from = target + engine::Vec3(0.f, 0.f, -3.f);
    const engine::Object* templ = tw.data().LoadTemplate("threats/PlayerShot");
    ASSERT_NE(templ, nullptr);
    engine::Object& shot = tw->Instantiate(*templ, from, engine::Quat(1.f, 0.f, 0.f, 0.f));
    shot.GetComponent<engine::Rigidbody>()->velocity = engine::Vec3(0.f, 0.f, 10.f);
    tw.StepSeconds(0.5f);
    EXPECT_EQ(Lord().currentState, State::Damaged);
    EXPECT_EQ(Lord().hitsReceived, 1);
    for (OrvProjectileMoveScript* left : tw->FindAll<OrvProjectileMoveScript>())  // one impact, then gone
        EXPECT_NE(left->object().name(), "PlayerShot");
}

TEST_F(BossFight, WithinArmsLengthHeCatchesThePlayerAndHandsTheDeathOver) {
    tw.StepSeconds(3.1f);
    Links().calls.clear();
    const double t0 = Now();
    Player().SetPosition(Lord().object().Position() + engine::Vec3(0.f, 0.95f, 1.f));
    tw.Step();
    EXPECT_EQ(Lord().currentState, State::JumpScare);
    EXPECT_EQ(Links().Count("MuertoQuitaControl"), 1);
    tw.StepSeconds(0.5f);
    EXPECT_EQ(CamController::instance->object().parent(), tw->Find("Lord/Head/BoneCamera"));
    EXPECT_EQ(CamController::instance->object().localPosition(), engine::Vec3(0.f));
    tw.StepSeconds(4.f);
    // His clip drops the camera 0.6 s in; the death follows 2.3 s later and the camera is loose 1 s after.
    EXPECT_NEAR(Links().FirstTime("FadeBlackIn") - t0, 1.7, kSlack);
    EXPECT_NEAR(Links().FirstTime("Muerto") - t0, 2.9, kSlack);
    EXPECT_EQ(CamController::instance->object().parent(), nullptr);
    // While the player is dying he does not catch him again.
    Player().GetComponent<Salud>()->muriendo = true;
    Lord().UseIdle();
    tw.StepSeconds(1.f);
    EXPECT_EQ(Lord().currentState, State::Idle);
    EXPECT_EQ(Links().Count("MuertoQuitaControl"), 1);
}

}  // namespace
}  // namespace umbravox
