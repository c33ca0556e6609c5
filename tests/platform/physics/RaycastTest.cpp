// Ray, line, sphere and overlap queries through the physics system.

#include <cmath>
#include <functional>
#include <limits>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Checks which colliders the physics queries report, in what order and at what distance. SetUp
// lays four boxes along +Z and takes no simulation step, so the tests query colliders that have
// only just been created or changed. Expected distances follow from the near faces at z 2, 3, 5
// and 50: a test picks a mask, a trigger rule and a reach, then checks which face comes first. The
// later tests send line, sphere and overlap queries through the same layout, and the last one goes
// through the static Physics calls that take a world.
class RaycastTest : public PhysicsFixture {
  protected:
    // Along +Z from the origin: a solid wall at z 5 (layer 0), a trigger volume at z 3 (layer 0), a wall on
    // layer 2 at z 2, and a far wall at z 50 (layer 8). Each is 1 m thick.
    void SetUp() override {
        // A box is placed by its centre, so a centre at 5.5 and a depth of 1 put the near face at
        // z 5 and the far face at z 6. The boxes are created out of distance order, which lets the
        // tests tell sorting from creation order.
        Box("Wall", Vec3(0.f, 0.f, 5.5f), Vec3(4.f, 4.f, 1.f));
        Box("Volume", Vec3(0.f, 0.f, 3.5f), Vec3(4.f, 4.f, 1.f), 0, true);
        Box("Ignored", Vec3(0.f, 0.f, 2.5f), Vec3(4.f, 4.f, 1.f), Physics::IgnoreRaycastLayer);
        Box("Far", Vec3(0.f, 0.f, 50.5f), Vec3(4.f, 4.f, 1.f), 8);
    }
};

struct RayCase {
    const char* name;
    float maxDistance;
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
    // Read only when a hit is expected; the cases without one leave it at 0.
    float distance;
};

TEST_F(RaycastTest, FindsTheNearestColliderTheQueryAdmits) {
    const RayCase cases[] = {
        {"triggers are hit by default, layer 2 is left out", math::kInfinity, DefaultRaycastLayers,
         QueryTriggers::Collide, "Volume", 3.f},
        {"a query that ignores triggers passes through the volume", math::kInfinity, DefaultRaycastLayers,
         QueryTriggers::Ignore, "Wall", 5.f},
        {"layer 2 is hit when the mask names it", math::kInfinity, AllLayers, QueryTriggers::Collide,
         "Ignored", 2.f},
        {"a ray shorter than the distance finds nothing", 2.9f, DefaultRaycastLayers, QueryTriggers::Collide,
         nullptr, 0.f},
        {"a ray just long enough reaches the surface", 3.01f, DefaultRaycastLayers, QueryTriggers::Collide,
         "Volume", 3.f},
        {"a mask of one layer sees only that layer, however far", math::kInfinity, LayerBit(8),
         QueryTriggers::Collide, "Far", 50.f},
        {"an infinite ray reaches far colliders", math::kInfinity, LayerBit(8) | LayerBit(0),
         QueryTriggers::Ignore, "Wall", 5.f},
        {"an empty mask sees nothing", math::kInfinity, 0u, QueryTriggers::Collide, nullptr, 0.f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2 on purpose. Distances must still come out in metres: if they
        // were counted in direction lengths, the volume would be at 1.5 instead of 3, and the 2.9
        // limit would reach z 5.8 and hit it.
        const auto hit = physics->Raycast(Vec3(0.f), Vec3(0.f, 0.f, 2.f), c.maxDistance, c.mask, c.triggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            // Skips the checks below, which would read an empty optional.
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray starts at z 0 and runs along +Z, so the hit point's z equals the distance.
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        // The normal points back towards the ray's origin, out of the near face.
        EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
        EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
        // The boxes carry no Rigidbody, so there is no body object to name.
        EXPECT_EQ(hit->rigidbodyObject, nullptr);
    }
}

TEST_F(RaycastTest, PointsAndSizesThatAreNotFiniteFindNothingAndSaySo) {
    // An enemy whose position went bad (a normalised zero vector) must not hand Bullet a NaN.
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    // A sound direction, so that in each case the only bad value is the origin or the radius.
    const Vec3 ahead(0.f, 0.f, 1.f);
    struct Case {
        const char* name;
        // Reduces queries with different return types, an optional or a list, to one question, so
        // a single loop can check them all.
        std::function<bool()> findsSomething;
    };
    const Case cases[] = {
        {"a ray from no number", [&] { return physics->Raycast(Vec3(nan, 0.f, 0.f), ahead).has_value(); }},
        {"a ray from infinitely far",
         [&] { return physics->Raycast(Vec3(0.f, 0.f, -inf), ahead).has_value(); }},
        {"every hit of a ray from no number",
         [&] {
             // With every layer admitted, an empty list cannot be put down to the mask.
             return !physics->RaycastAll(Vec3(0.f, nan, 0.f), ahead, math::kInfinity, AllLayers).empty();
         }},
        {"an endless sphere cast", [&] { return physics->SphereCast(Vec3(0.f), inf, ahead).has_value(); }},
        {"a sphere around no number",
         [&] { return !physics->OverlapSphere(Vec3(nan, 0.f, 3.f), 1.f).empty(); }},
        {"an endless sphere", [&] { return !physics->OverlapSphere(Vec3(0.f, 0.f, 3.f), inf).empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the warning of the case before, so each case has to log its own.
        tw.log().Clear();
        EXPECT_FALSE(c.findsSomething());
        EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "is not finite"));
    }
    // Counter-check with the same direction: the system still answers after the bad queries, so
    // the empty results came from the values.
    EXPECT_TRUE(physics->Raycast(Vec3(0.f), ahead).has_value()) << "a good ray still hits";
}

TEST_F(RaycastTest, RaycastAllListsEveryAdmittedColliderNearestFirst) {
    // AllLayers brings in the layer 2 wall, which the default mask leaves out.
    const auto hits = physics->RaycastAll(Vec3(0.f), Vec3(0.f, 0.f, 1.f), math::kInfinity, AllLayers);
    std::vector<std::string> names;
    for (const auto& h : hits)
        names.push_back(h.object->name());
    // Creation order would give Wall, Volume, Ignored, Far, so this list passes only if the hits
    // are sorted by distance.
    EXPECT_EQ(names, (std::vector<std::string>{"Ignored", "Volume", "Wall", "Far"}));
}

TEST_F(RaycastTest, SeesWhatChangedThisFrameWithoutWaitingForAStep) {
    Object& wall = *tw->Find("Wall");
    Object& volume = *tw->Find("Volume");
    // Turns a miss into the text "nothing", so a failure prints a readable name instead of reading
    // an empty optional. No step runs anywhere in this test, so each change has to reach the
    // queries by itself.
    const auto first = [&](QueryTriggers triggers = QueryTriggers::Collide) {
        const auto hit =
            physics->Raycast(Vec3(0.f), math::Forward(), math::kInfinity, DefaultRaycastLayers, triggers);
        return hit ? hit->object->name() : std::string("nothing");
    };
    volume.GetComponent<Collider>()->SetTrigger(false);
    // The volume now spans z 9 to 10, behind the wall's face at 5 but still ahead of the far wall
    // at 50.
    volume.SetPosition(Vec3(0.f, 0.f, 9.5f));
    EXPECT_EQ(first(), "Wall") << "moved behind the wall";
    wall.SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_EQ(first(), "Volume") << "the wall went to the ignored layer";
    volume.GetComponent<Collider>()->SetTrigger(true);
    EXPECT_EQ(first(QueryTriggers::Ignore), "Far") << "the volume became a trigger again";
    // This query collides with triggers, so the volume at z 9 would be hit if its collider were
    // still enabled.
    volume.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(first(), "Far") << "a disabled collider is not hit";
}

TEST_F(RaycastTest, ARayStartingInsideAColliderDoesNotHitIt) {
    // The start is the centre of the volume, which spans z 3 to 4. The next face is the wall's at
    // z 5, hence 5 - 3.5 = 1.5.
    const auto hit = physics->Raycast(Vec3(0.f, 0.f, 3.5f), math::Forward());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Wall");
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
}

TEST_F(RaycastTest, LinecastSphereCastAndOverlapSphereFollowTheSameRules) {
    // Runs backwards, from z 10 to 0. The wall's far face is at z 6, so the distance is 10 - 6 =
    // 4; the volume comes later, at z 4.
    const auto line = physics->Linecast(Vec3(0.f, 0.f, 10.f), Vec3(0.f));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->object->name(), "Wall") << "from behind the wall, its far face is first";
    EXPECT_NEAR(line->distance, 4.f, 1e-3f);
    EXPECT_FALSE(physics->Linecast(Vec3(0.f), Vec3(0.f, 0.f, 1.9f)).has_value())
        << "stops short of everything";

    // The distance is how far the sphere's centre travels: the face at 5 less the radius 0.5 gives
    // 4.5. Triggers are ignored, or the volume would stop it first.
    const auto sphere = physics->SphereCast(Vec3(0.f), 0.5f, math::Forward(), 10.f, DefaultRaycastLayers,
                                            QueryTriggers::Ignore);
    ASSERT_TRUE(sphere.has_value());
    EXPECT_EQ(sphere->object->name(), "Wall");
    EXPECT_NEAR(sphere->distance, 4.5f, 0.02f) << "the sphere's front touches the face";
    EXPECT_FALSE(physics->SphereCast(Vec3(0.f, 0.f, 5.5f), 0.5f, math::Forward(), 1.f).has_value())
        << "what it overlaps at the start is not reported";

    std::vector<std::string> names;
    // The sphere covers z 2 to 4, which takes in the layer 2 wall and the volume but not the wall
    // at 5. No mask is passed, and layer 2 is still found, unlike with a default ray.
    for (Collider* c : physics->OverlapSphere(Vec3(0.f, 0.f, 3.f), 1.f))
        names.push_back(c->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Volume", "Ignored"})) << "every layer, in creation order";
    // Each filter removes one of the two: the mask drops the layer 2 wall and the trigger rule
    // drops the volume.
    EXPECT_TRUE(physics->OverlapSphere(Vec3(0.f, 0.f, 3.f), 1.f, DefaultRaycastLayers, QueryTriggers::Ignore)
                    .empty());
}

TEST_F(RaycastTest, ThePhysicsShorthandAsksTheWorldsSystem) {
    const auto hit = Physics::Raycast(tw.world(), Vec3(0.f), math::Forward(), 10.f, DefaultRaycastLayers,
                                      QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Wall");
    // Layer names are combined into one mask, one bit for each name: "Ignore Raycast" is layer 2
    // and "Water" is layer 4.
    EXPECT_EQ(Physics::LayerMaskOf(tw.world(), {"Ignore Raycast", "Water"}), LayerBit(2) | LayerBit(4));

    TestWorld bare;  // no physics installed: nothing is found, and the log says why
    EXPECT_FALSE(Physics::Raycast(bare.world(), Vec3(0.f), math::Forward()).has_value());
    EXPECT_TRUE(Physics::OverlapSphere(bare.world(), Vec3(0.f), 1.f).empty());
    EXPECT_TRUE(bare.log().Contains(LogLevel::Warning, "no physics system"));
}

}  // namespace
}  // namespace engine::testing
