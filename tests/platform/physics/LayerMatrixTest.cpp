// The layer collision matrix from the project settings.

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// tests/fixtures/physics/project.json names layers 8 Debris, 9 Player, 10 Props; Debris and Player do not
// collide.
class LayerMatrixTest : public PhysicsFixture {
  protected:
    // The data root goes through the base constructor because that one installs physics. The
    // settings have to be in place by then.
    LayerMatrixTest() : PhysicsFixture(TestWorld::FixturesDir() / "physics") {}
    const ProjectSettings& project() { return tw.data().Project(); }
};

TEST_F(LayerMatrixTest, TheProjectSettingsBlockAPairAndNothingElse) {
    EXPECT_FALSE(physics->LayersCollide(8, 9));
    EXPECT_TRUE(physics->LayersCollide(8, 10));
    // Blocking a pair leaves a layer's collisions with itself alone.
    EXPECT_TRUE(physics->LayersCollide(9, 9));

    Object& floor = Floor();
    floor.SetLayer(project().LayerIndex("Player"));
    Object& debris = Ball("Debris", Vec3(0.f, 2.f, 0.f));
    debris.SetLayer(project().LayerIndex("Debris"));
    auto* debrisLog = debris.AddComponent<ContactLog>();
    // The control: same floor and same drop, 3 m aside, differing just in its layer.
    Object& prop = Ball("Prop", Vec3(3.f, 2.f, 0.f));
    prop.SetLayer(project().LayerIndex("Props"));

    tw.StepSeconds(1.5f);
    // The slab reaches from y = 0 down to -1, so this means the ball went through it and is not
    // merely sunk into it.
    EXPECT_LT(debris.Position().y, -1.f) << "debris falls through the player-layer floor";
    EXPECT_TRUE(debrisLog->lines.empty());
    EXPECT_NEAR(prop.Position().y, 0.25f, 0.02f) << "a prop lands on it";
}

TEST_F(LayerMatrixTest, ALayerChangedDuringPlayTakesEffectAtTheNextStep) {
    Object& floor = Floor();
    floor.SetLayer(project().LayerIndex("Player"));
    Object& stone = Ball("Stone", Vec3(0.f, 2.f, 0.f));
    stone.SetLayer(project().LayerIndex("Debris"));
    // The stone has to be still in the air when its layer changes, or it would already have
    // dropped through the floor.
    tw.StepSeconds(0.2f);
    stone.SetLayer(project().LayerIndex("Props"));
    tw.StepSeconds(1.5f);
    EXPECT_NEAR(stone.Position().y, 0.25f, 0.02f);

    // A trigger on a layer that ignores the player's raises nothing with it.
    CharacterController& player = Controller("Player", Vec3(10.f, 0.f, 0.f));
    player.object().SetLayer(project().LayerIndex("Player"));
    // A 2 m cube around the standing player, so they overlap from the start and the layers alone
    // decide whether an event is raised.
    Object& volume = Box("Volume", Vec3(10.f, 1.f, 0.f), Vec3(2.f), project().LayerIndex("Debris"), true);
    auto* log = volume.AddComponent<ContactLog>();
    tw.Step(2);
    EXPECT_TRUE(log->lines.empty());
    // Nothing moves here. The layer change by itself must make the existing overlap count as a new
    // one, and raise a single enter.
    volume.SetLayer(project().LayerIndex("Props"));
    tw.Step();
    EXPECT_EQ(log->lines, std::vector<std::string>{"TriggerEnter:Player"});
}

TEST_F(LayerMatrixTest, ABodyAsleepOnAFloorFallsWhenTheFloorsLayerStopsCollidingWithIt) {
    Object& floor = Floor();
    Object& crate = Make("Crate", Vec3(0.f, 0.5f, 0.f), project().LayerIndex("Debris"));
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    Activate(crate);
    tw.StepSeconds(3.f);
    // The point of the test rests on this: a crate still awake would fall anyway and show nothing
    // about waking.
    ASSERT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping());

    // The floor changes, not the crate. A sleeping body is left out of the simulation, so the
    // change must also wake what rests on the floor, or the crate would hang at y = 0.5.
    floor.SetLayer(project().LayerIndex("Player"));
    tw.StepSeconds(0.5f);
    EXPECT_LT(crate.Position().y, 0.f);
}

}  // namespace
}  // namespace engine::testing
