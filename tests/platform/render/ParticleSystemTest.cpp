// Particle systems play for their duration on scaled time, loop, stop, pause and clear.

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Each test steps a world through time and reads a particle system's clock and state flags.
// Emission and particle life are separate: a system can have stopped playing while IsAlive still
// holds for particles already emitted. Make configures a system on an inactive object and then
// activates it, so play-on-awake acts on the finished settings. Later tests mix Play, Stop, Pause
// and Clear with stepping, time scale and a child system.
class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallRender(tw.world()); }
    ParticleSystem& Make(float duration, bool looping, float lifetime, bool playOnAwake = true) {
        Object& o = tw->CreateObject("Fx");
        o.SetActive(false);
        auto* p = o.AddComponent<ParticleSystem>();
        p->duration = duration;
        p->looping = looping;
        p->startLifetime = lifetime;
        p->playOnAwake = playOnAwake;
        o.SetActive(true);
        return *p;
    }
    testing::TestWorld tw;
};

TEST_F(ParticleTest, AOneShotStopsEmittingAfterItsDurationAndFadesAfterItsLifetime) {
    struct Case {
        float duration;
        float lifetime;
    };
    // The lifetimes are shorter than the duration, longer than it, and zero, where nothing
    // outlives the emission.
    for (const Case c : {Case{1.f, 0.5f}, Case{0.5f, 2.f}, Case{2.f, 0.f}}) {
        testing::TestWorld w;
        InstallRender(w.world());
        auto* p = w->CreateObject("Fx").AddComponent<ParticleSystem>();
        p->looping = false;
        p->duration = c.duration;
        p->startLifetime = c.lifetime;
        p->Play();
        w.StepSeconds(c.duration - 0.05f);
        EXPECT_TRUE(p->isPlaying()) << c.duration;
        // Moves from 0.05 s before the end to 0.05 s after it. For a duration of 1 s that is 0.95
        // to 1.05, and time() must hold at 1.
        w.StepSeconds(0.1f);
        EXPECT_FALSE(p->isPlaying()) << c.duration;
        EXPECT_FLOAT_EQ(p->time(), c.duration);
        // The 0.1 s limit leaves room for the 0.05 s overshoot: lifetimes 0.5 and 2 are still
        // alive here, and 0 is not.
        EXPECT_EQ(p->IsAlive(), c.lifetime > 0.1f) << c.duration;
        w.StepSeconds(c.lifetime);
        EXPECT_FALSE(p->IsAlive()) << c.duration;
        EXPECT_TRUE(p->isStopped());
    }
}

TEST_F(ParticleTest, ALoopingSystemPlaysOnAndItsTimeWraps) {
    ParticleSystem& p = Make(1.f, true, 1.f);
    tw.StepSeconds(2.5f);
    EXPECT_TRUE(p.isPlaying());
    // 2.5 s into a 1 s loop is halfway through the third pass.
    EXPECT_NEAR(p.time(), 0.5f, 0.02f);
}

TEST_F(ParticleTest, StopLeavesParticlesAliveUntilTheirLifetimeAndClearRemovesThem) {
    ParticleSystem& p = Make(5.f, true, 1.f);
    tw.Step();
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.IsAlive());
    tw.StepSeconds(0.5f);
    EXPECT_TRUE(p.IsAlive());
    // Half of the 1 s lifetime is left, so only Clear can have ended the particles.
    p.Clear();
    EXPECT_FALSE(p.IsAlive());
    p.Play();
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.time(), 0.f) << "a stopped system plays from the start";
    p.Stop(true, true);
    EXPECT_TRUE(p.isStopped());
}

TEST_F(ParticleTest, PausedGamesAndPausedSystemsStandStill) {
    ParticleSystem& p = Make(1.f, false, 1.f);
    tw.StepSeconds(0.5f);
    const float before = p.time();
    tw->SetTimeScale(0.f);
    // Three seconds would run past the 1 s duration if the system ignored the time scale.
    tw.StepSeconds(3.f);
    EXPECT_EQ(p.time(), before);
    tw->SetTimeScale(1.f);
    p.Pause();
    tw.StepSeconds(3.f);
    EXPECT_TRUE(p.isPaused());
    EXPECT_EQ(p.time(), before);
    p.Play();  // resumes, not restarts
    tw.Step();
    // A restart would leave only one frame on the clock, well below the half second reached
    // earlier.
    EXPECT_GT(p.time(), before);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWhenEnabledAndCommandsReachTheChildren) {
    ParticleSystem& idle = Make(1.f, true, 1.f, false);
    EXPECT_FALSE(idle.isPlaying());
    ParticleSystem& eager = Make(1.f, true, 1.f, true);
    EXPECT_TRUE(eager.isPlaying());

    Object& child = tw->CreateObject("Spark", &idle.object());
    child.SetActive(false);
    auto* spark = child.AddComponent<ParticleSystem>();
    // With play-on-awake off, only a command passed down from the parent can start the child.
    spark->playOnAwake = false;
    child.SetActive(true);
    idle.Play(false);
    EXPECT_FALSE(spark->isPlaying());
    // The parent is already playing from Play(false), yet the default call must still reach the
    // child.
    idle.Play();
    EXPECT_TRUE(spark->isPlaying());
    idle.Stop();
    EXPECT_FALSE(spark->isPlaying());
}

}  // namespace
}  // namespace engine
