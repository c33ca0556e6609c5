// The player's weapons beside the first wagon's enemies: the final fight's gun on the shared shoot button
// (its listener, spacing, reward and projectiles), the shotgun's knock-out ray and the stone that stuns.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/StateController.h"
#include "core/Widgets.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "tests/core/Doubles.h"
#include "tests/threats/EnemiesFixture.h"
#include "threats/Disparando.h"
#include "threats/GestorArma.h"
#include "threats/OrvProjectileMoveScript.h"

namespace umbravox {
namespace {

// Loads the wagon through the base fixture and then adds a second scene with the HUD, the ads
// recorder, the gunner and the shotgun. Both weapons use the one button, Hud/Shoot.
class Weapons : public testing::EnemiesTest {
  protected:
    void SetUp() override {
        Load();
        // The gunner is inactive, so each test decides when the gun is enabled and how often.
        tw.LoadSceneText(R"({"objects": [
          {"name": "Hud", "components": [{"type": "TouchActions", "fields": {"btnShoot": "/Hud/Shoot"}}],
           "children": [{"name": "Shoot", "active": false,
                         "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
                         "children": [{"name": "Ammo", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
          {"name": "Ads", "components": [{"type": "RecordingAds"}]},
          {"name": "Gunner", "position": [0, 0.95, -8], "active": false,
           "components": [{"type": "Disparando", "fields": {"municion": "threats/PlayerShot",
              "firePoint": "/Gunner/Muzzle", "reloImg": "hud/reload", "shootImg": "hud/shoot"}}],
           "children": [{"name": "Muzzle", "position": [0, 0.6, 0.5]}]},
          {"name": "Shotgun", "components": [{"type": "Animator"},
             {"type": "GestorArma", "fields": {"escoAnim": "/Shotgun"}}]}
        ]})",
                         "Combat");
        // Has to stand between the load and the step: the Hud exists only after the one, and the
        // shotgun takes its button during the other.
        Links().hud = tw->Find("Hud");
        tw.Step();  // the shotgun takes the button before its first frame
        // Drops what start-up wrote, so that the tests count only their own entries.
        testing::Journal().clear();
    }

    Disparando& Gun() { return *tw->Find("Gunner")->GetComponent<Disparando>(); }
    GestorArma& Shotgun() { return *tw->Find("Shotgun")->GetComponent<GestorArma>(); }
    engine::Object& Button() { return *tw->Find("Hud/Shoot"); }
    // Presses the button component directly, with no pointer or touch involved.
    void Tap() { Button().GetComponent<engine::Button>()->Press(); }
    // Counts the exact entry over the whole journal, so the number grows until the journal is
    // cleared.
    int AdRequests() {
        const auto& j = testing::Journal();
        return static_cast<int>(std::count(j.begin(), j.end(), "ads PideVideoRew 5"));
    }
    // Switches the gunner on, waits for its button, and arms it with `rounds`.
    void Arm(int rounds) {
        // The rounds are set only after the wait, once the gun is running, and before Equipados
        // draws it, so the gun comes up with the count the test asked for.
        tw->Find("Gunner")->SetActive(true);
        tw.StepSeconds(1.1f);
        Gun().balas = rounds;
        Gun().Equipados(true);
    }
    // Counts the projectiles alive in the world, not the shots fired: one that has hit or expired
    // no longer counts.
    int Shots() { return static_cast<int>(tw->FindAll<OrvProjectileMoveScript>().size()); }
};

// Guards against the gun listening to the button once more with every enabling. Doubled listeners
// would take more than one round from a tap, or ask for the video because the second call came too
// soon, so rounds, requests and projectiles are all checked.
TEST_F(Weapons, OneTapFiresOneShotHoweverOftenThePlayerWasEnabled) {
    for (int enables : {1, 3}) {
        SCOPED_TRACE(enables);
        engine::Object& gunner = *tw->Find("Gunner");
        // Runs enables - 1 times, as Arm does the last enabling: not at all for 1, twice for 3.
        // Each round stays on for 1.1 s so the gun gets as far as taking its button.
        for (int i = 1; i < enables; ++i) {
            gunner.SetActive(true);
            tw.StepSeconds(1.1f);
            gunner.SetActive(false);
            tw.Step();
        }
        Arm(3);
        const int before = Shots();
        testing::Journal().clear();
        Tap();
        EXPECT_EQ(Gun().balas, 2);
        EXPECT_EQ(AdRequests(), 0);
        EXPECT_EQ(Shots(), before + 1);
        gunner.SetActive(false);
        tw.StepSeconds(6.f);  // every shot gone
    }
}

// Two rounds go through all outcomes: a shot, a tap too soon that costs no round but asks for the
// video, a shot that empties the gun, an empty tap that asks again, and a holstered tap that does
// nothing.
TEST_F(Weapons, TheGunAsksForTheRewardVideoWhenEmptyOrTappedTooSoonAndNotWhileHolstered) {
    Arm(2);
    Tap();
    Tap();  // the same frame: within 0.1 s of the first shot
    EXPECT_EQ(Gun().balas, 1);
    EXPECT_EQ(AdRequests(), 1);
    // Just past the 0.1 s spacing, so the next tap is judged by the rounds left and not by its
    // timing.
    tw.StepSeconds(0.15f);
    Tap();
    EXPECT_EQ(Gun().balas, 0);
    EXPECT_EQ(Button().GetComponent<engine::Image>()->sprite, "hud/reload");
    tw.StepSeconds(0.15f);
    Tap();
    EXPECT_EQ(AdRequests(), 2);
    Gun().Equipados(false);
    Tap();
    EXPECT_EQ(AdRequests(), 2);
    EXPECT_FALSE(Button().activeSelf());
}

TEST_F(Weapons, AShotFliesAlongTheViewFromTheFirePoint) {
    Arm(1);
    Tap();
    const auto shots = tw->FindAll<OrvProjectileMoveScript>();
    ASSERT_EQ(shots.size(), 1u);
    engine::Object& shot = shots.front()->object();
    // The projectile is created as a child of the muzzle, not at the root of the scene.
    EXPECT_EQ(shot.parent(), tw->Find("Gunner/Muzzle"));
    const engine::Vec3 velocity = shot.GetComponent<engine::Rigidbody>()->velocity;
    EXPECT_NEAR(glm::length(velocity), Disparando::kMuzzleSpeed, 1e-3f);
    EXPECT_EQ(widget::Text(tw->Find("Hud/Shoot/Ammo")), "0");
}

// RewardOn looks for the gun on the object it is given and reports whether it found one. The
// shotgun object has no Disparando, so the answer there is false.
TEST_F(Weapons, TheReloadRewardGivesFourRoundsToAPlayerWithAGunAndNothingToOneWithout) {
    Arm(0);
    EXPECT_TRUE(Disparando::RewardOn(*tw->Find("Gunner")));
    EXPECT_EQ(Gun().balas, 4);
    EXPECT_TRUE(Gun().tengoBalas);
    EXPECT_EQ(Button().GetComponent<engine::Image>()->sprite, "hud/shoot");
    EXPECT_EQ(widget::Text(tw->Find("Hud/Shoot/Ammo")), "4");
    EXPECT_FALSE(Disparando::RewardOn(*tw->Find("Shotgun")));
}

struct RayCase {
    const char* name;
    float ahead;      // m in front of the camera where the guard stands
    bool hasWeapon;   // the player holds the shotgun
    bool knockedOut;  // expected
};

class ShotgunRay : public Weapons, public ::testing::WithParamInterface<RayCase> {};

// The guard is placed in the camera's line at 4 m or 6 m, either side of the 5 m reach. Missing
// still counts as shooting, while a shotgun not held does not shoot at all.
TEST_P(ShotgunRay, KnocksOutAGuardWithinFiveMetresOnlyWhenHeld) {
    const RayCase& c = GetParam();
    tw.TolerateError("ShowKnockOutTime");  // no HUD for the knock-out countdown
    StateController& guard = Captain();
    // Lowers the point by 1.6 m from the camera to the floor, and moves it ahead along +Z.
    const engine::Vec3 at = CamController::instance->object().Position() + engine::Vec3(0.f, -1.6f, c.ahead);
    // The agent and the object are both moved to the same point, so that navigation does not hold
    // on to the old place.
    guard.GetComponent<engine::NavMeshAgent>()->Warp(at);
    guard.object().SetPosition(at);
    tw.Step(2);
    Shotgun().TengoEscopeta(c.hasWeapon);
    Shotgun().Disparo();
    // Read with no step in between: the ray has its effect inside Disparo.
    EXPECT_EQ(guard.hasFiredOne, c.knockedOut);
    EXPECT_EQ(Shotgun().isShooting, c.hasWeapon);
    tw.StepSeconds(0.6f);
    EXPECT_FALSE(Shotgun().isShooting);
}

INSTANTIATE_TEST_SUITE_P(Weapons, ShotgunRay,
                         ::testing::Values(RayCase{"InRange", 4.f, true, true},
                                           RayCase{"BeyondFiveMetres", 6.f, true, false},
                                           RayCase{"NotHeld", 4.f, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each shot takes 0.05: the first leaves 0.95 and the twentieth 0.
TEST_F(Weapons, EachShotOfTheShotgunTakesATwentiethOfItsGaugeAndHidesTheButtonUntilShownAgain) {
    Shotgun().TengoEscopeta(true);
    engine::Image& gauge = *Button().GetComponent<engine::Image>();
    for (int shot = 1; shot <= 20; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(Button().activeSelf());
        Tap();
        EXPECT_FALSE(Button().activeSelf());
        EXPECT_NEAR(gauge.fillAmount(), 1.f - 0.05f * static_cast<float>(shot), 1e-4f);
        tw.StepSeconds(0.55f);  // the shot is over
        // Shows the button again for the next shot, but not after the twentieth, when the gauge is
        // empty; only ReloadVideo then refills it and brings the button back.
        Shotgun().VioVideo();
    }
    EXPECT_FALSE(Button().activeSelf());  // empty: the button stays hidden
    Shotgun().ReloadVideo();
    EXPECT_FLOAT_EQ(gauge.fillAmount(), 1.f);
    EXPECT_TRUE(Button().activeSelf());
}

struct ImpactCase {
    const char* name;
    const char* tag;     // of what the projectile touches
    const char* effect;  // left where it touched; "" for none (it flies on)
};

class ProjectileImpact : public Weapons, public ::testing::WithParamInterface<ImpactCase> {};

// The contact is made by hand and passed straight to the projectile, so the other object's tag is
// the one thing that varies.
TEST_P(ProjectileImpact, HandlesOnlyItsFirstRealImpact) {
    const ImpactCase& c = GetParam();
    const engine::Object* templ = tw.data().LoadTemplate("threats/PlayerShot");
    ASSERT_NE(templ, nullptr);
    engine::Object& shot =
        tw->Instantiate(*templ, engine::Vec3(0.f, 1.f, 0.f), engine::Quat(1.f, 0.f, 0.f, 0.f));
    auto& projectile = *shot.GetComponent<OrvProjectileMoveScript>();
    // The two effects are set to different templates, so the name found afterwards tells which of
    // them the projectile chose.
    projectile.hitPrefab =
        engine::TemplateRef("threats/ShotSplat", tw.data().LoadTemplate("threats/ShotSplat"));
    projectile.hitTomatoVesk = engine::TemplateRef("threats/Blast", tw.data().LoadTemplate("threats/Blast"));
    tw.Step();
    engine::Object& other = tw->CreateObject("Other");
    other.SetTag(c.tag);
    engine::CollisionContact contact;
    contact.other = &other;
    // The normal points back along -Z, towards where the shot came from; the effect's up axis is
    // compared with it below.
    contact.contacts.push_back({engine::Vec3(0.f, 1.f, 0.5f), engine::Vec3(0.f, 0.f, -1.f)});
    projectile.OnCollisionEnter(contact);
    projectile.OnCollisionEnter(contact);  // a second contact never makes a second impact
    tw.Step();
    const bool impact = *c.effect != '\0';
    EXPECT_EQ(projectile.collided, impact);
    EXPECT_EQ(tw->FindAll<OrvProjectileMoveScript>().empty(), impact);
    for (const char* effect : {"ShotSplat", "Blast"}) {
        SCOPED_TRACE(effect);
        const engine::Object* left = tw->Find(effect);
        EXPECT_EQ(left != nullptr, std::string(effect) == c.effect);
        if (left != nullptr) {
            EXPECT_LT(glm::distance(left->Up(), engine::Vec3(0.f, 0.f, -1.f)), 1e-4f);  // out of the surface
        }
    }
}

// Ghoul is the tag that brings the blast and an untagged surface gets the splat. The player and
// other bullets are passed through: no effect, and the projectile lives on.
INSTANTIATE_TEST_SUITE_P(Weapons, ProjectileImpact,
                         ::testing::Values(ImpactCase{"OnTheWall", "Untagged", "ShotSplat"},
                                           ImpactCase{"OnAnEnemy", "Ghoul", "Blast"},
                                           ImpactCase{"ThroughThePlayer", "Player", ""},
                                           ImpactCase{"ThroughAnotherShot", "Bullet", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace umbravox
