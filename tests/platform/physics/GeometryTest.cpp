// Collider surfaces as world-space triangles and the static-geometry test, which navigation builds on.

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// A triangle list: three consecutive indices make a face, and their order gives the side it faces.
struct Surface {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

// The result keeps the filler vertex at index 0. Callers therefore count it in the size and start
// their vertex loops at 1.
Surface SurfaceOf(const Collider& c) {
    Surface s;
    s.vertices.push_back(Vec3(99.f));  // indices must count from the start of the list, not from zero
    c.AppendTriangles(s.vertices, s.indices);
    return s;
}

// Every face's normal (first edge x second edge) points away from `inside`.
void ExpectFacesOutward(const Surface& s, const Vec3& inside) {
    // Guards the loop below, which reads indices i + 1 and i + 2.
    ASSERT_EQ(s.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < s.indices.size(); i += 3) {
        const Vec3 a = s.vertices[static_cast<std::size_t>(s.indices[i])];
        const Vec3 b = s.vertices[static_cast<std::size_t>(s.indices[i + 1])];
        const Vec3 c = s.vertices[static_cast<std::size_t>(s.indices[i + 2])];
        // Its length is twice the triangle's area, so a collapsed face gives a zero vector that
        // has no direction to test and is skipped.
        const Vec3 normal = glm::cross(b - a, c - a);
        if (glm::length(normal) < 1e-8f) continue;  // a pole's sliver
        // Compares the normal with the line from `inside` to the face's centroid. This holds for
        // convex shapes with `inside` within them, which the shapes passed here are.
        EXPECT_GT(glm::dot(normal, (a + b + c) / 3.f - inside), 0.f) << "face " << i / 3;
    }
}

class GeometryTest : public ::testing::Test {
  protected:
    GeometryTest() { RegisterPhysicsTypes(); }  // no physics system: navigation may build without one
    TestWorld tw;
};

TEST_F(GeometryTest, ABoxIsTwelveOutwardTrianglesPlacedTurnedAndScaledLikeItsObject) {
    Object& o = tw->CreateObject("Crate");
    o.SetPosition(Vec3(10.f, 0.f, 0.f));
    o.SetEulerAngles(Vec3(0.f, 90.f, 0.f));
    o.SetLocalScale(Vec3(2.f, 1.f, 1.f));
    auto* box = o.AddComponent<BoxCollider>();
    box->center = Vec3(0.f, 0.5f, 0.f);
    const Surface s = SurfaceOf(*box);
    // The filler and eight corners: the faces share their corners instead of bringing their own.
    // Twelve faces of three indices make the 36.
    ASSERT_EQ(s.vertices.size(), 9u);
    EXPECT_EQ(s.indices.size(), 36u);
    // Starts inside out, so the first real vertex sets both bounds.
    Vec3 low(1e9f), high(-1e9f);
    // Starting at 0 would take in the filler at 99 and ruin the upper bound.
    for (std::size_t i = 1; i < s.vertices.size(); ++i) {
        low = glm::min(low, s.vertices[i]);
        high = glm::max(high, s.vertices[i]);
    }
    // Two metres along the object's X, which the turn lays along world Z.
    EXPECT_TRUE(math::Approximately(low, Vec3(9.5f, 0.f, -1.f), 1e-4f));
    // The unit box becomes 2 m along Z and stays 1 m along X around x = 10. The centre offset of
    // 0.5 lifts it to y 0 to 1.
    EXPECT_TRUE(math::Approximately(high, Vec3(10.5f, 1.f, 1.f), 1e-4f));
    // An index of 0 would point at the filler, which means the collider ignored the vertices
    // already in the list.
    for (int i : s.indices)
        EXPECT_GE(i, 1);
    ExpectFacesOutward(s, Vec3(10.f, 0.5f, 0.f));
}

TEST_F(GeometryTest, RoundShapesStayWithinTheirRadiusAndFaceOutward) {
    Object& ball = tw->CreateObject("Ball");
    ball.SetPosition(Vec3(0.f, 3.f, 0.f));
    // Placed off the origin, so that a surface left in local space would miss the distance check.
    auto* sphere = ball.AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    const Surface s = SurfaceOf(*sphere);
    for (std::size_t i = 1; i < s.vertices.size(); ++i)
        EXPECT_NEAR(glm::length(s.vertices[i] - Vec3(0.f, 3.f, 0.f)), 0.5f, 1e-4f);
    ExpectFacesOutward(s, Vec3(0.f, 3.f, 0.f));

    // The value picks the capsule's long axis, 0 for X, 1 for Y and 2 for Z, and the same number
    // indexes the vertex component measured below.
    for (int direction = 0; direction < 3; ++direction) {
        SCOPED_TRACE(direction);
        Object& post = tw->CreateObject("Post");
        auto* capsule = post.AddComponent<CapsuleCollider>();
        capsule->radius = 0.25f;
        capsule->height = 2.f;
        capsule->direction = direction;
        const Surface c = SurfaceOf(*capsule);
        float reach = 0.f;
        for (std::size_t i = 1; i < c.vertices.size(); ++i)
            reach = std::max(reach, std::abs(c.vertices[i][direction]));
        // The height includes the round caps: 0.75 of straight side plus the 0.25 radius gives 1.
        EXPECT_NEAR(reach, 1.f, 1e-4f) << "half the height along its axis";
        ExpectFacesOutward(c, Vec3(0.f));
    }
}

// A negative scale on one axis reverses the winding. Unmirrored, the cross product's Y is 2 * 2 =
// 4. With X negated it turns to -4, so the collider has to swap two indices of the face to keep it
// pointing up.
TEST_F(GeometryTest, AMirroredMeshKeepsItsFacesPointingTheSameWay) {
    Object& o = tw->CreateObject("Floor");
    o.SetLocalScale(Vec3(-1.f, 1.f, 1.f));
    auto* mesh = o.AddComponent<MeshCollider>();
    mesh->vertices = {Vec3(-1.f, 0.f, -1.f), Vec3(1.f, 0.f, -1.f), Vec3(1.f, 0.f, 1.f)};
    mesh->triangles = {0, 2, 1};  // faces up
    const Surface s = SurfaceOf(*mesh);
    ASSERT_EQ(s.indices.size(), 3u);
    const Vec3 a = s.vertices[static_cast<std::size_t>(s.indices[0])];
    const Vec3 b = s.vertices[static_cast<std::size_t>(s.indices[1])];
    const Vec3 c = s.vertices[static_cast<std::size_t>(s.indices[2])];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.f);
}

TEST_F(GeometryTest, OnlyEnabledSolidCollidersThatNoBodyMovesAreStaticGeometry) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*setUp)(Object& o, Collider& c);
        bool expected;
    };
    const Case cases[] = {
        {"a plain box", [](Object&, Collider&) {}, true},
        {"a trigger volume", [](Object&, Collider& c) { c.isTrigger = true; }, false},
        {"a disabled collider", [](Object&, Collider& c) { c.SetEnabled(false); }, false},
        {"an inactive object", [](Object& o, Collider&) { o.SetActive(false); }, false},
        {"a dynamic body", [](Object& o, Collider&) { o.AddComponent<Rigidbody>(); }, false},
        {"a kinematic body", [](Object& o, Collider&) { o.AddComponent<Rigidbody>()->isKinematic = true; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = tw->CreateObject(c.name);
        auto* box = o.AddComponent<BoxCollider>();
        // Runs after the collider was added, so the answer must reflect the object's present
        // state, such as a Rigidbody that came later, and not what held when the collider was
        // created.
        c.setUp(o, *box);
        EXPECT_EQ(box->IsStaticGeometry(), c.expected);
    }

    Object& cart = tw->CreateObject("Cart");
    cart.AddComponent<Rigidbody>();
    // The wheel has no Rigidbody of its own, so the test has to look up the hierarchy to find the
    // cart's.
    Object& wheel = tw->CreateObject("Wheel", &cart);
    EXPECT_FALSE(wheel.AddComponent<SphereCollider>()->IsStaticGeometry())
        << "a child of a body moves with it";
    // A controller is a collider without a Rigidbody, yet it moves through its own Move calls, so
    // it must not count as fixed ground.
    EXPECT_FALSE(tw->CreateObject("Player").AddComponent<CharacterController>()->IsStaticGeometry());
}

}  // namespace
}  // namespace engine::testing
