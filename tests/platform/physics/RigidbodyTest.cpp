// Rigid bodies: falling, colliding, following, forces, compounds and their callbacks.

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs bodies through fixed steps of 0.02 s and compares where they end up, how fast they move and
// which callbacks they raised. A typical test builds an object, adds its collider, Rigidbody and
// ContactLog, activates it, steps the world and then reads the log's lines and the transform.
// Fields written on a Rigidbody count from the next step, so tests that rely on a new mass or
// gravity setting step once before they push. The last part throws a small body at a thin wall to
// check swept motion.
class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, AThrownBodyFallsAndBothItAndTheFloorHearTheCollision) {
    Object& floor = Floor();
    auto* floorLog = floor.AddComponent<ContactLog>();
    Object& stone = Ball("Stone", Vec3(0.f, 3.f, 0.f));
    auto* stoneLog = stone.AddComponent<ContactLog>();
    auto* body = stone.GetComponent<Rigidbody>();
    body->velocity = Vec3(1.f, 2.f, 0.f);  // thrown up and sideways

    tw.Step();
    EXPECT_GT(stone.Position().y, 3.f) << "the throw is applied";
    EXPECT_GT(stone.Position().x, 0.f);

    // Stops at the first contact, so the log holds just the enter. The limit of 150 steps, 3 s,
    // lets the test fail instead of looping forever if the stone never lands.
    for (int i = 0; i < 150 && stoneLog->lines.empty(); ++i)
        tw.Step();
    EXPECT_EQ(stoneLog->lines, Lines{"CollisionEnter:Floor"});
    EXPECT_EQ(floorLog->lines, Lines{"CollisionEnter:Stone"});
    const CollisionContact& hit = stoneLog->lastCollision;
    EXPECT_EQ(hit.otherBody, nullptr) << "the floor has no body";
    // The value is the other side's velocity minus the listener's own: a floor at rest minus a
    // stone moving down gives a positive y.
    EXPECT_GT(hit.relativeVelocity.y, 3.f) << "the floor comes up at the falling stone";
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.f, 0.05f) << "from the floor towards the stone";
    // Each side is told about the other, so the floor's contact names the stone as its body while
    // the stone's has none.
    EXPECT_EQ(floorLog->lastCollision.otherBody, &stone);

    tw.StepSeconds(3.f);
    EXPECT_NEAR(stone.Position().y, 0.25f, 0.01f) << "it rolls on, resting on the floor";
    EXPECT_NEAR(body->velocity.y, 0.f, 0.01f);
    EXPECT_EQ(stoneLog->lines.size(), 1u) << "rolling along is a stay, not new enters";
    // 3 s are 150 steps, so more than 100 stays mean that the contact held through most of them,
    // with room for a short bounce after landing.
    EXPECT_GT(stoneLog->stays, 100);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    Floor();
    Object& crate = Make("Crate", Vec3(0.f, 0.5f, 2.f));
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    Activate(crate);
    Object& pusher = Make("Pusher", Vec3(0.f, 0.5f, 0.f));
    pusher.AddComponent<BoxCollider>();
    // Set before activation, so the pusher enters the simulation as a kinematic body and never
    // starts to fall.
    pusher.AddComponent<Rigidbody>()->isKinematic = true;
    auto* pusherLog = pusher.AddComponent<ContactLog>();
    Activate(pusher);
    tw.StepSeconds(0.5f);  // let the crate settle

    for (int i = 0; i < 50; ++i) {
        // 0.04 m in each 0.02 s step is 2 m/s, and 50 steps add up to 2 m. The move is small
        // enough for the pusher to press against the crate instead of jumping into it.
        pusher.SetPosition(pusher.Position() + Vec3(0.f, 0.f, 0.04f));
        tw.Step();
    }
    EXPECT_NEAR(pusher.Position().z, 2.f, 1e-4f) << "physics never moves a kinematic body";
    // The pusher ends at z 2, where the crate began, so a crate beyond 2.9 was shoved almost a
    // metre ahead.
    EXPECT_GT(crate.Position().z, 2.9f) << "the crate was pushed ahead";
    EXPECT_EQ(pusherLog->lines, Lines{"CollisionEnter:Crate"}) << "the floor, static, raises nothing with it";
}

// For the impulse and the velocity change, the expected velocity holds right after the call and
// also after one step; for a force it is only the value before the step.
struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 push;
    Vec3 velocityAtOnce;  // right after the call
};

TEST_F(RigidbodyTest, ForcesAndImpulsesChangeTheVelocityAsTheirModeSays) {
    const ForceCase cases[] = {
        {"an impulse divides by the mass", ForceMode::Impulse, Vec3(4.f, 0.f, 0.f), Vec3(2.f, 0.f, 0.f)},
        {"a velocity change ignores the mass", ForceMode::VelocityChange, Vec3(4.f, 0.f, 0.f),
         Vec3(4.f, 0.f, 0.f)},
        {"a force waits for the step", ForceMode::Force, Vec3(100.f, 0.f, 0.f), Vec3(0.f)},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = Ball("Ball", Vec3(0.f, 10.f, 0.f));
        auto* body = o.GetComponent<Rigidbody>();
        // With a mass of 2, an impulse of 4 gives 4 / 2 = 2 m/s, while a velocity change of 4
        // stays 4. The two modes could not be told apart at a mass of 1.
        body->mass = 2.f;
        // Gravity is off so that the push is the only thing that can change the velocity.
        body->useGravity = false;
        tw.Step();  // the new mass goes in
        body->AddForce(c.push, c.mode);
        EXPECT_NEAR(body->velocity.x, c.velocityAtOnce.x, 1e-4f);
        tw.Step();
        // A force of 100 on a mass of 2 accelerates at 50 m/s², which over 0.02 s makes 1 m/s.
        if (c.mode == ForceMode::Force)
            EXPECT_NEAR(body->velocity.x, 100.f / 2.f * 0.02f, 1e-3f) << "a = F / m over one 0.02 s step";
        else
            EXPECT_NEAR(body->velocity.x, c.velocityAtOnce.x, 1e-4f) << "nothing slows it without drag";
        // The next case puts its ball in the same place, so this one has to be gone at once or the
        // two would collide.
        tw->DestroyImmediate(&o);
    }

    // Kinematic bodies are not pushed; bodies without simulation say so.
    Object& still = Ball("Still", Vec3(0.f, 10.f, 0.f));
    auto* body = still.GetComponent<Rigidbody>();
    body->isKinematic = true;
    // The kinematic setting reaches the simulation in this step; the push has to come after it.
    tw.Step();
    body->AddForce(Vec3(5.f, 0.f, 0.f), ForceMode::VelocityChange);
    tw.Step();
    EXPECT_NEAR(still.Position().x, 0.f, 1e-5f);
    // Deactivating keeps the object and its components alive, so the body pointer is still good
    // for the call below.
    still.SetActive(false);
    body->AddForce(Vec3(1.f, 0.f, 0.f));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "not simulated"));
}

TEST_F(RigidbodyTest, AnExplosionPushesBodiesAwayLessWithDistanceAndNotBeyondItsRadius) {
    Object& near = Ball("Near", Vec3(1.f, 10.f, 0.f));
    Object& far = Ball("Far", Vec3(3.f, 10.f, 0.f));
    Object& outside = Ball("Outside", Vec3(6.f, 10.f, 0.f));
    // Without gravity, any velocity read later comes from the blast alone.
    for (Object* o : {&near, &far, &outside})
        o->GetComponent<Rigidbody>()->useGravity = false;
    // Hands the gravity setting to the simulation before the blast.
    tw.Step();
    // The blast is at x 0 with a radius of 5, and the balls are 1, 3 and 6 m away, so the first
    // two are inside and the last is outside.
    for (Object* o : {&near, &far, &outside})
        o->GetComponent<Rigidbody>()->AddExplosionForce(10.f, Vec3(0.f, 10.f, 0.f), 5.f, 0.f,
                                                        ForceMode::Impulse);
    // Read without a step in between, because an impulse changes the velocity during the call.
    const Vec3 vNear = near.GetComponent<Rigidbody>()->velocity;
    const Vec3 vFar = far.GetComponent<Rigidbody>()->velocity;
    EXPECT_GT(vNear.x, 0.f) << "away from the blast";
    EXPECT_GT(vNear.x, vFar.x) << "fading with distance";
    EXPECT_GT(vFar.x, 0.f);
    // Compared exactly: a body out of reach must get nothing at all, not merely a very small push.
    EXPECT_EQ(outside.GetComponent<Rigidbody>()->velocity, Vec3(0.f)) << "beyond the radius";
}

TEST_F(RigidbodyTest, ColliderOnAChildMovesWithTheBodyAndReportsToBothObjects) {
    Object& floor = Floor();
    Object& cart = Make("Cart", Vec3(0.f, 2.f, 0.f));
    cart.AddComponent<Rigidbody>();
    auto* cartLog = cart.AddComponent<ContactLog>();
    Object& wheel = tw->CreateObject("Wheel", &cart);
    // Kept inactive while it is set up, so that its collider starts with its final place, layer
    // and radius.
    wheel.SetActive(false);
    wheel.SetLocalPosition(Vec3(1.f, 0.f, 0.f));
    wheel.SetLayer(9);
    wheel.AddComponent<SphereCollider>()->radius = 0.5f;
    auto* wheelLog = wheel.AddComponent<ContactLog>();
    wheel.SetActive(true);
    Activate(cart);

    // The ray sees the child collider, on its own layer, and names the body's object.
    const auto hit = physics->Raycast(Vec3(1.f, 10.f, 0.f), -math::Up(), math::kInfinity, LayerBit(9));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &wheel);
    EXPECT_EQ(hit->rigidbodyObject, &cart);
    EXPECT_EQ(hit->collider->attachedRigidbody(), cart.GetComponent<Rigidbody>());

    for (int i = 0; i < 150 && cartLog->lines.empty(); ++i)
        tw.Step();
    // The cart has no collider of its own, so the collision it hears is its wheel's. One contact
    // is reported to the body's object and to the collider's object alike.
    EXPECT_EQ(cartLog->lines, Lines{"CollisionEnter:Floor"});
    EXPECT_EQ(wheelLog->lines, Lines{"CollisionEnter:Floor"});
    EXPECT_NEAR(wheel.localPosition().x, 1.f, 1e-4f) << "the child keeps its place on the body";
    EXPECT_LT(wheel.Position().y, 1.f) << "and came down with it";
    (void)floor;
}

TEST_F(RigidbodyTest, ChildCollidersSwitchedOffAndOnOrDestroyedKeepTheBodyWhole) {
    Floor();
    Object& cart = Make("Cart", Vec3(0.f, 3.f, 0.f));
    cart.AddComponent<Rigidbody>();
    Object* wheels[2];
    for (int i = 0; i < 2; ++i) {
        Object& wheel = tw->CreateObject(i == 0 ? "Front" : "Back", &cart);
        wheel.SetLocalPosition(Vec3(0.f, 0.f, i == 0 ? 1.f : -1.f));
        wheel.AddComponent<SphereCollider>()->radius = 0.5f;
        wheels[i] = &wheel;
    }
    Activate(cart);

    Collider* front = wheels[0]->GetComponent<Collider>();
    // Off and on with no step in between: the collider has to rejoin the body straight away,
    // because the ray below looks before anything is simulated.
    front->SetEnabled(false);
    front->SetEnabled(true);
    const auto hit = physics->Raycast(Vec3(0.f, 10.f, 1.f), -math::Up());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, wheels[0]);
    EXPECT_EQ(hit->rigidbodyObject, &cart) << "switched on again, it belongs to the body again";

    // With the back wheel off and the front one destroyed, the body has no active collider at all
    // until the next line but one. It has to survive that and take the back wheel in again.
    wheels[1]->GetComponent<Collider>()->SetEnabled(false);
    tw->DestroyImmediate(wheels[0]);
    wheels[1]->GetComponent<Collider>()->SetEnabled(true);
    tw.StepSeconds(1.5f);
    // The wheel's radius is 0.5, so that is the height of its centre when it rests on the floor.
    EXPECT_NEAR(wheels[1]->Position().y, 0.5f, 0.05f) << "it lands on the one wheel left";
    // The 9 m limit ends the ray at y 1, so the floor below cannot be mistaken for the wheel.
    EXPECT_FALSE(physics->Raycast(Vec3(0.f, 10.f, 1.f), -math::Up(), 9.f).has_value())
        << "the front wheel is gone";
}

TEST_F(RigidbodyTest, FieldsTakeEffectAtTheNextStep) {
    Object& o = Ball("Ball", Vec3(0.f, 10.f, 0.f));
    auto* body = o.GetComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = Vec3(0.f, 0.f, 3.f);
    tw.Step();
    // 3 m/s over one step of 0.02 s is 0.06 m.
    EXPECT_NEAR(o.Position().z, 0.06f, 1e-4f);
    EXPECT_NEAR(o.Position().y, 10.f, 1e-4f);

    // The velocity of 3 m/s is not cleared here; without the freeze the next step would carry the
    // ball on to z 0.12.
    body->constraints = FreezePositionZ;
    tw.Step();
    EXPECT_NEAR(o.Position().z, 0.06f, 1e-4f) << "a frozen axis stops at once";

    body->useGravity = true;
    // Five steps are 0.1 s, in which gravity of about 9.8 m/s² brings the ball to nearly 1 m/s
    // downwards.
    tw.Step(5);
    EXPECT_LT(body->velocity.y, -0.5f);

    body->isKinematic = true;
    const Vec3 held = o.Position();
    tw.Step(5);
    // An exact comparison: physics may not write even a rounding difference into the transform of
    // a kinematic body.
    EXPECT_EQ(o.Position(), held) << "a kinematic body stays where its transform says";
    body->isKinematic = false;
    tw.Step();
    EXPECT_LT(o.Position().y, held.y) << "made dynamic again, it falls from rest";
}

TEST_F(RigidbodyTest, MovePositionMovesAKinematicBodyDuringTheNextStep) {
    Object& platform = Make("Platform", Vec3(0.f));
    platform.AddComponent<BoxCollider>()->size = Vec3(2.f, 0.2f, 2.f);
    auto* body = platform.AddComponent<Rigidbody>();
    body->isKinematic = true;
    Activate(platform);
    // Only records a target, unlike SetPosition, which moves the object at once.
    body->MovePosition(Vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(platform.Position(), Vec3(0.f)) << "nothing happens before the step";
    tw.Step();
    EXPECT_NEAR(platform.Position().z, 1.f, 1e-5f);
}

TEST_F(RigidbodyTest, DisablingTheFloorOrDestroyingTheBodyEndsTheCollision) {
    Object& floor = Floor();
    auto* floorLog = floor.AddComponent<ContactLog>();
    Object& crate = Make("Crate", Vec3(0.f, 0.5f, 0.f));
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    auto* crateLog = crate.AddComponent<ContactLog>();
    Activate(crate);
    tw.StepSeconds(3.f);
    // The rest of the test needs a sleeping crate: a sleeping body is not moved by the simulation,
    // so it would hang in the air if losing the floor did not wake it.
    ASSERT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping()) << "resting long enough, it sleeps";
    ASSERT_EQ(crateLog->lines, Lines{"CollisionEnter:Floor"});

    floor.GetComponent<Collider>()->SetEnabled(false);
    // One step is enough for both sides to hear the exit, including the floor, whose own collider
    // is the one switched off.
    tw.Step();
    EXPECT_EQ(crateLog->lines, (Lines{"CollisionEnter:Floor", "CollisionExit:Floor"}));
    EXPECT_EQ(floorLog->lines, (Lines{"CollisionEnter:Crate", "CollisionExit:Crate"}));
    tw.StepSeconds(0.5f);
    EXPECT_LT(crate.Position().y, 0.f) << "the floor going away woke it";

    floor.GetComponent<Collider>()->SetEnabled(true);
    // Puts the crate back on the floor after its fall, to begin a second contact that ends in
    // another way.
    crate.SetPosition(Vec3(0.f, 0.5f, 0.f));
    tw.StepSeconds(0.5f);
    ASSERT_EQ(floorLog->lines.back(), "CollisionEnter:Crate");
    tw->Destroy(&crate);
    tw.Step();
    EXPECT_EQ(floorLog->lines.back(), "CollisionExit:Crate");
    // Two enters and two exits: destroying the crate raises its exit once, not again in cleaning
    // up.
    EXPECT_EQ(floorLog->lines.size(), 4u);
}

namespace ccd {

// One throw and its expected outcome; the test below runs once for each value.
struct Throw {
    float speed;       // m/s towards the wall
    float wallDepth;   // m
    bool sweep;        // the body's continuous collision left at its defaults (else switched off)
    bool stopsAtWall;  // ends on the near side of the wall
};

class FastThrowTest : public PhysicsFixture, public ::testing::WithParamInterface<Throw> {};

// A key-sized body thrown at a thin wall: a 0.02 s step at 50 m/s moves it a metre, far more than the wall
// is deep, so only the swept motion keeps it on the near side.
TEST_P(FastThrowTest, ASweptThrowStopsAtTheWallInsteadOfPassingThrough) {
    const Throw& c = GetParam();
    Floor();
    Box("Wall", Vec3(0.f, 1.5f, 2.f), Vec3(4.f, 3.f, c.wallDepth));
    Object& key = Make("Key", Vec3(0.f, 1.f, 0.5f));
    key.AddComponent<BoxCollider>()->size = Vec3(0.05f, 0.05f, 0.15f);
    auto* body = key.AddComponent<Rigidbody>();
    body->mass = 0.05f;
    // A threshold of 0 switches the sweep off. It is set before activation, so the body has it
    // from its first step.
    if (!c.sweep) body->ccdMotionThreshold = 0.f;
    body->velocity = Vec3(0.f, 0.f, c.speed);
    Activate(key);

    tw.StepSeconds(2.f);
    // The wall is centred on z 2, so its near face is at 1.9 for a depth of 0.2 and at 1.75 for
    // 0.5.
    const float nearFace = 2.f - c.wallDepth / 2.f;
    if (c.stopsAtWall) {
        EXPECT_LT(key.Position().z, nearFace) << "it stays on the thrower's side";
        EXPECT_GT(key.Position().y, 0.f) << "and above the floor";
    } else {
        // At 50 m/s the key's centre goes from z 0.5 to 1.5 and then 2.5. With a half length of
        // 0.075 it never overlaps a wall spanning 1.9 to 2.1 at the end of a step, so no contact
        // is found.
        EXPECT_GT(key.Position().z, nearFace) << "without the sweep the step jumps the wall";
    }
}

// At 5 m/s a step covers 0.1 m, less than the wall's depth; at 25 m/s it covers 0.5 m and can skip
// the thin wall. The last entry repeats the third without the sweep, which shows that the sweep is
// what stops the key.
INSTANTIATE_TEST_SUITE_P(Speeds, FastThrowTest,
                         ::testing::Values(Throw{5.f, 0.2f, true, true}, Throw{25.f, 0.2f, true, true},
                                           Throw{50.f, 0.2f, true, true}, Throw{50.f, 0.5f, true, true},
                                           Throw{50.f, 0.2f, false, false}));

}  // namespace ccd

}  // namespace
}  // namespace engine::testing
