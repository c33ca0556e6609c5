// The character controller: grounding, steps, walls, slopes, teleports and the contacts a Move reports.

#include <cmath>
#include <numbers>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

constexpr float kStep = 0.05f;     // m walked per Move, about 2.5 m/s at the fixed step
// Over the fixture's 0.02 s frame this push reads as -0.1 / 0.02 = -5 m/s, the speed the falling
// controller is checked against below.
constexpr float kGravity = -0.1f;  // m per Move: the "stick to the ground" push the player applies

// Distances here lean on the capsule the fixture's Controller builds: radius 0.5, height 2, step
// offset 0.3, skin 0.08, with the object's origin at the feet. Changing those values shifts the
// expected stopping points and which steps count as climbable.
class CharacterControllerTest : public PhysicsFixture {
  protected:
    // Walks `moves` times along `direction` (horizontal, unit) while pressing down.
    CollisionFlags Walk(CharacterController& cc, const Vec3& direction, int moves) {
        // Flags are gathered over the whole walk, so a contact made midway still shows even when
        // the last Move does not touch it.
        CollisionFlags all = CollisionFlags::None;
        for (int i = 0; i < moves; ++i)
            all |= cc.Move(direction * kStep + Vec3(0.f, kGravity, 0.f));
        return all;
    }

    // A ramp rising along +Z at `degrees`, its foot at z = 1 on a floor whose top is at y = 0.
    void Ramp(float degrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180.f;
        // The angle is negated because a positive turn about +X would dip +Z downwards. At 20
        // degrees, forward becomes about (0, 0.34, 0.94).
        const Quat tilt = math::AngleAxis(-degrees, math::Right());
        // A failed ASSERT leaves this helper but not the test that called it, which then carries
        // on without a ramp.
        ASSERT_GT((tilt * math::Forward()).y, 0.f) << "the ramp must rise along +Z";
        const float thickness = 0.2f, length = 10.f;
        const Vec3 foot(0.f, -0.01f, 1.f);
        // Works back from the near top edge, at local (0, thickness / 2, -length / 2), to the box
        // centre, so that edge lands on `foot` at any tilt. Untilted, the centre would be (0,
        // -0.11, 6). The edge sits 1 cm under the floor's top so the walker meets the slope and
        // not a lip.
        const Vec3 centre = foot - tilt * Vec3(0.f, thickness * 0.5f, -length * 0.5f);
        Object& ramp = Make("Ramp", centre);
        ramp.SetRotation(tilt);
        ramp.AddComponent<BoxCollider>()->size = Vec3(4.f, thickness, length);
        Activate(ramp);
        (void)angle;
    }
};

TEST_F(CharacterControllerTest, IsGroundedOnAFloorAndNotInTheAir) {
    Floor();
    tw.Step();  // velocities need a frame time
    CharacterController& standing = Controller("Standing", Vec3(0.f));
    // Still over the 40 m wide floor, but 5 m up, so one 0.1 m Move cannot reach it.
    CharacterController& falling = Controller("Falling", Vec3(10.f, 5.f, 0.f));

    EXPECT_TRUE(HasFlag(standing.Move(Vec3(0.f, kGravity, 0.f)), CollisionFlags::Below));
    EXPECT_TRUE(standing.isGrounded());
    EXPECT_NEAR(standing.object().Position().y, 0.f, 0.01f) << "the floor holds it up";

    EXPECT_EQ(falling.Move(Vec3(0.f, kGravity, 0.f)), CollisionFlags::None);
    EXPECT_FALSE(falling.isGrounded());
    EXPECT_NEAR(falling.object().Position().y, 5.f + kGravity, 1e-4f) << "nothing below: it falls freely";
    // The velocity is the distance moved over the frame time, here about -5 m/s, hence the wider
    // tolerance than for the position.
    EXPECT_NEAR(falling.velocity().y, kGravity / tw->time().deltaTime, 1e-2f);

    // A tiny push down still finds ground it already rests on.
    EXPECT_TRUE(HasFlag(standing.Move(Vec3(0.f, -1e-4f, 0.f)), CollisionFlags::Below));
}

// The heights bracket the fixture's 0.3 m step offset closely, 0.28 below and 0.35 above, so a
// drift in the limit shows up as a failed case.
struct StepCase {
    const char* name;
    float stepHeight;
    bool climbs;
};

TEST_F(CharacterControllerTest, ClimbsStepsLowerThanItsStepOffsetAndIsStoppedByHigherOnes) {
    const StepCase cases[] = {
        {"a low kerb", 0.1f, true},
        {"a stair just under the step offset", 0.28f, true},
        {"a ledge just over the step offset", 0.35f, false},
        {"a wall-high block", 1.5f, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is built anew per case and taken away after it.
        Object& floor = Floor();
        // Centred at half its height, the block stands on the floor with its top at stepHeight. It
        // spans z 2 to 4, so a walker that climbs ends near z = 3, still on top of it.
        Object& step = Box("Step", Vec3(0.f, c.stepHeight * 0.5f, 3.f), Vec3(4.f, c.stepHeight, 2.f));
        CharacterController& cc = Controller("Walker", Vec3(0.f));
        cc.Move(Vec3(0.f, kGravity, 0.f));  // settle on the floor

        Walk(cc, math::Forward(), 60);  // 3 m: the step's near face is at z = 2
        const Vec3 feet = cc.object().Position();
        if (c.climbs) {
            EXPECT_NEAR(feet.y, c.stepHeight, 0.02f);
            EXPECT_GT(feet.z, 2.5f);
            EXPECT_TRUE(cc.isGrounded());
        } else {
            EXPECT_NEAR(feet.y, 0.f, 0.02f);
            // The capsule's centre halts a radius before the face, at z = 1.5 at most plus
            // tolerance. The lower bound is 1.5 - 0.08 - 0.06 = 1.36: the skin, and a little more
            // than one 0.05 m Move that may have been cut short.
            EXPECT_LT(feet.z, 2.f - cc.radius + 0.01f);
            EXPECT_GT(feet.z, 2.f - cc.radius - cc.skinWidth - 0.06f) << "it walks right up to the ledge";
        }
        // The cases share one world, so whatever stayed behind would stand in the next walker's
        // way.
        tw->DestroyImmediate(&cc.object());
        tw->DestroyImmediate(&step);
        tw->DestroyImmediate(&floor);
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    Floor();
    // The wall runs from z = -10 to 10, far longer than the 1.4 m the walker slides, so it cannot
    // slip round the end.
    Box("Wall", Vec3(1.5f, 1.f, 0.f), Vec3(1.f, 2.f, 20.f));  // face at x = 1
    CharacterController& cc = Controller("Walker", Vec3(0.f));
    cc.Move(Vec3(0.f, kGravity, 0.f));

    // Normalised so that a Move still covers kStep: about 0.035 m along X and as much along Z.
    const Vec3 diagonal = glm::normalize(Vec3(1.f, 0.f, 1.f));
    const CollisionFlags flags = Walk(cc, diagonal, 40);
    const Vec3 feet = cc.object().Position();
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    // Unblocked, the walk would reach x = 1.41. The wall holds the centre between 0.41 and 0.5,
    // which is the radius plus up to a skin away from the face.
    EXPECT_LE(feet.x, 1.f - cc.radius + 1e-3f) << "never into the wall";
    EXPECT_GE(feet.x, 1.f - cc.radius - cc.skinWidth - 0.01f) << "pressed against it";
    // The free distance along Z is 40 * 0.05 * 0.707 = 1.41 m. At least 95% of it must survive, so
    // a controller that stopped dead at the wall would fail here.
    EXPECT_GT(feet.z, 40 * kStep * diagonal.z * 0.95f) << "the push along the wall is kept";
    EXPECT_NEAR(feet.y, 0.f, 0.01f);

    // The last contacts name the wall, with its normal and the direction of the motion.
    const auto& hits = cc.hits();
    const auto wall =
        std::find_if(hits.begin(), hits.end(), [](const auto& h) { return h.object->name() == "Wall"; });
    ASSERT_NE(wall, hits.end());
    // The normal points from the wall back towards the controller, against the motion into it.
    EXPECT_NEAR(wall->normal.x, -1.f, 1e-3f);
    EXPECT_GT(wall->moveDirection.x, 0.f);
    // The wall has a collider but no Rigidbody, so the hit carries a null body. Code that handles
    // hits has to check for that before pushing anything.
    EXPECT_EQ(wall->rigidbody, nullptr);
    EXPECT_EQ(wall->controller, &cc);
}

// Controller sets no slope limit, so these cases rest on the component's default lying between 40
// and 60 degrees.
struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

TEST_F(CharacterControllerTest, WalksUpSlopesWithinItsSlopeLimitOnly) {
    const SlopeCase cases[] = {
        {"a gentle ramp", 20.f, true},
        {"a ramp just under the limit", 40.f, true},
        {"a ramp over the limit", 60.f, false},
    };
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object& floor = Floor();
        Ramp(c.degrees);
        CharacterController& cc = Controller("Walker", Vec3(0.f));
        cc.Move(Vec3(0.f, kGravity, 0.f));

        Walk(cc, math::Forward(), 60);
        const float height = cc.object().Position().y;
        if (c.climbs) {
            // The walk goes about 2 m past the ramp's foot. At 20 degrees that gains roughly 0.7
            // m, so 0.5 leaves room for the rounded capsule bottom meeting the slope early.
            EXPECT_GT(height, 0.5f);
        } else {
            // Some creep up the foot is tolerated, since the capsule's round underside can ride up
            // a little before it is held.
            EXPECT_LT(height, 0.3f);
            EXPECT_LT(cc.object().Position().z, 1.5f);
        }
        tw->DestroyImmediate(&cc.object());
        // Ramp returns nothing, so the object has to be found again by its name.
        tw->DestroyImmediate(tw->Find("Ramp"));
        tw->DestroyImmediate(&floor);
    }
}

TEST_F(CharacterControllerTest, SettingThePositionTeleportsIt) {
    Floor();
    Box("Pillar", Vec3(20.f, 1.f, 0.f), Vec3(1.f, 2.f, 1.f));
    CharacterController& cc = Controller("Walker", Vec3(0.f));
    cc.Move(Vec3(0.f, kGravity, 0.f));

    cc.object().SetPosition(Vec3(15.f, 0.f, 0.f));
    // Queries see it at once where it was put.
    const auto hit = physics->Raycast(Vec3(15.f, 1.f, -5.f), math::Forward(), 10.f);
    // No Step or Move runs between setting the position and casting the ray, so the capsule's
    // shape in the physics scene must follow the object without waiting for either.
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &cc.object());

    // And it moves on from there, into the pillar at x 19.5.
    for (int i = 0; i < 150; ++i)
        cc.Move(Vec3(kStep, kGravity, 0.f));
    // The face is 4.5 m away and the loop asks for 7.5 m, so the pillar has to stop it. The centre
    // is expected around 19.5 - 0.5 - 0.04 = 18.96, give or take one skin.
    EXPECT_NEAR(cc.object().Position().x, 19.5f - cc.radius - cc.skinWidth * 0.5f, cc.skinWidth);
}

TEST_F(CharacterControllerTest, HitListenersHearEveryContactWhileTheirOwnerLives) {
    Floor();
    Box("Wall", Vec3(0.f, 1.f, 1.5f), Vec3(4.f, 2.f, 1.f));
    CharacterController& cc = Controller("Walker", Vec3(0.f));
    Object& listener = tw->CreateObject("Listener");
    Component* owner = listener.AddComponent<ContactLog>();
    std::vector<std::string> heard;
    cc.AddHitListener(*owner, [&](const ControllerColliderHit& hit) { heard.push_back(hit.object->name()); });
    // Registered after the recording listener and throwing on the first contact, so the list below
    // also shows that an exception neither ends the Move nor keeps later contacts from being
    // heard. The returned id is what removes it again.
    const int throwing =
        cc.AddHitListener(*owner, [](const ControllerColliderHit&) { throw std::runtime_error("boom"); });
    tw.ExpectError("boom");

    cc.Move(Vec3(0.f, kGravity, 1.f));
    // The order is part of the check: the sideways contact with the wall comes before the downward
    // one with the floor, though both happen in a single Move.
    EXPECT_EQ(heard, (std::vector<std::string>{"Wall", "Floor"}));

    // Taken off by id first, so the last Move tests just the listener whose owner was destroyed.
    cc.RemoveHitListener(throwing);
    tw->DestroyImmediate(&listener);
    heard.clear();
    // This push meets the floor and would be heard if the listener were still registered, so the
    // empty list means something.
    cc.Move(Vec3(0.f, kGravity, 0.f));
    EXPECT_TRUE(heard.empty()) << "a listener whose owner is gone is dropped";
}

TEST_F(CharacterControllerTest, ReportsACeilingAboveAndTheBodiesItRunsIntoWithoutPushingThem) {
    Floor();
    Box("Ceiling", Vec3(0.f, 2.5f, 0.f), Vec3(4.f, 0.2f, 4.f));  // underside at 2.4: 0.3 over the head
    CharacterController& cc = Controller("Walker", Vec3(0.f));
    cc.Move(Vec3(0.f, kGravity, 0.f));

    // The capsule's top is at 1.08 + 1 = 2.08, about 0.32 under the ceiling, so a 1 m rise must be
    // cut short.
    const CollisionFlags jump = cc.Move(Vec3(0.f, 1.f, 0.f));
    EXPECT_TRUE(HasFlag(jump, CollisionFlags::Above));
    EXPECT_FALSE(cc.isGrounded());
    EXPECT_LT(cc.object().Position().y, 0.3f) << "stopped under the ceiling";

    // Comes back down by more than it rose, so that the next Move starts from the floor.
    cc.Move(Vec3(0.f, -1.f, 0.f));
    Object& crate = Make("Crate", Vec3(0.f, 0.5f, 1.5f));
    crate.SetTag("Box");
    // The size is left at its default. The last check takes the near face to be at z = 1, which
    // means a cube 1 m on a side.
    crate.AddComponent<BoxCollider>();
    auto* body = crate.AddComponent<Rigidbody>();
    Activate(crate);
    cc.Move(Vec3(0.f, kGravity, 1.f));
    const auto& hits = cc.hits();
    const auto it =
        std::find_if(hits.begin(), hits.end(), [](const auto& h) { return h.object->CompareTag("Box"); });
    ASSERT_NE(it, hits.end());
    EXPECT_EQ(it->rigidbody, body);
    EXPECT_NEAR(it->normal.z, -1.f, 1e-3f);
    EXPECT_NEAR(it->moveDirection.z, 1.f, 1e-3f);
    // Compared exactly: the world is not stepped after the crate is made, so a changed position
    // could only come from the controller's Move.
    EXPECT_EQ(crate.Position(), Vec3(0.f, 0.5f, 1.5f)) << "the game pushes bodies, the controller does not";
    EXPECT_LT(cc.object().Position().z, 1.f - cc.radius + 1e-3f);
}

// Heights of 0.2 and 0.3 lie either side of the 0.25 step offset. Speed and angle vary because a
// short or slanted Move gains little depth over the edge.
struct LowStepCase {
    const char* name;
    float stepHeight;  // m
    float degrees;     // between the walk and the step's normal
    float speed;       // m per Move
    bool climbs;
};

// The player's own capsule (origin at its centre, step offset 0.25, skin 0.05), turned to face its walk
// before every Move as the view turns the player: turning is no teleport, so it stays grounded and climbs.
TEST_F(CharacterControllerTest, ThePlayerClimbsLowStepsWhileTheViewTurnsIt) {
    const LowStepCase cases[] = {
        {"10 cm, slowly", 0.1f, 0.f, 0.016f, true},
        {"10 cm, running", 0.1f, 0.f, 0.08f, true},
        {"10 cm at an angle", 0.1f, 35.f, 0.016f, true},
        {"20 cm", 0.2f, 0.f, 0.016f, true},
        {"20 cm at an angle, running", 0.2f, 35.f, 0.08f, true},
        {"30 cm, running", 0.3f, 0.f, 0.08f, false},
        {"30 cm at an angle", 0.3f, 35.f, 0.016f, false},
    };
    constexpr float kHalfHeight = 0.9f, kSkin = 0.05f, kStick = -0.2f;  // kStick: m per Move, as the player
    constexpr float kEdge = 1.f;                                        // z of the step's near face
    for (const LowStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object& floor = Floor();
        Object& step =
            Box("Step", Vec3(0.f, c.stepHeight * 0.5f, kEdge + 0.6f), Vec3(3.f, c.stepHeight, 1.2f));
        // The origin is the capsule's centre here, not the feet, so resting height is 0.9 + 0.05 =
        // 0.95 above the surface.
        Object& player = Make("Player", Vec3(0.f, kHalfHeight + kSkin, 0.f));
        auto& cc = *player.AddComponent<CharacterController>();
        cc.height = 2.f * kHalfHeight;
        cc.radius = 0.35f;
        cc.stepOffset = 0.25f;
        cc.skinWidth = kSkin;
        Activate(player);
        cc.Move(Vec3(0.f, kStick, 0.f));

        const float angle = c.degrees * std::numbers::pi_v<float> / 180.f;
        const Vec3 walk(std::sin(angle), 0.f, std::cos(angle));
        // The move count follows from the speed so that the cases walk about the same 1.8 m: 113
        // moves at 0.016, 23 at 0.08. At 35 degrees that is still about 1.5 m along Z and 1 m
        // along X, which ends on the step, as it spans x -1.5 to 1.5 and z 1 to 2.2.
        const auto moves = static_cast<int>(std::ceil(1.8f / c.speed));
        for (int i = 0; i < moves; ++i) {
            player.SetRotation(math::LookRotation(walk));
            cc.Move(walk * c.speed + Vec3(0.f, kStick, 0.f));
        }
        const Vec3 centre = player.Position();
        EXPECT_TRUE(cc.isGrounded());
        if (c.climbs) {
            EXPECT_NEAR(centre.y, kHalfHeight + kSkin + c.stepHeight, 0.01f) << "standing on the step";
            EXPECT_GT(centre.z, kEdge + 0.3f);
        } else {
            EXPECT_NEAR(centre.y, kHalfHeight + kSkin, 0.01f) << "still on the floor";
            // A blocked capsule keeps its centre a radius off the face: 1 - 0.35 + 0.01 = 0.66.
            EXPECT_LT(centre.z, kEdge - cc.radius + 0.01f);
        }
        tw->DestroyImmediate(&player);
        tw->DestroyImmediate(&step);
        tw->DestroyImmediate(&floor);
    }
}

}  // namespace
}  // namespace engine::testing
