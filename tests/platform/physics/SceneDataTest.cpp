// Physics components declared in scene data.

#include "platform/core/DataError.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Loads physics components from JSON scene text and checks both the values that arrive in their
// fields and how the loaded objects behave. The good scene below is stepped, hit with rays and
// walked on, so a field that is read but not used would show up. Bad data is met in two ways: a
// value of the wrong type makes the load throw a DataError, while a value of the right type that
// makes no sense only logs a warning and the scene keeps running.
constexpr const char* kScene = R"({
  "objects": [
    {"name": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
    {"name": "Crate", "position": [0, 3, 0],
     "components": [
       {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [1, 1, 1]}},
       {"type": "Rigidbody", "fields": {"mass": 5, "drag": 0.1, "angularDrag": 0.5, "constraints": 112}}]},
    {"name": "Orb", "position": [5, 1, 0],
     "components": [{"type": "SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}}]},
    {"name": "Pillar", "position": [-5, 1.5, 0],
     "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 3, "direction": 1}}]},
    {"name": "Shelf", "position": [0, 2, 6],
     "components": [{"type": "MeshCollider", "fields": {
        "vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1], [-1, 0, 1]],
        "triangles": [0, 2, 1, 0, 3, 2]}}]},
    {"name": "Player", "tag": "Player", "position": [0, 0, -5],
     "components": [{"type": "CharacterController", "fields": {
        "height": 1.8, "radius": 0.4, "center": [0, 0.95, 0], "stepOffset": 0.25, "slopeLimit": 50,
        "skinWidth": 0.05}}]}
  ]
})";

class SceneDataTest : public PhysicsFixture {};

TEST_F(SceneDataTest, ComponentsAndTheirFieldsComeFromTheScene) {
    tw.LoadSceneText(kScene);
    auto* crateBody = tw->Find("Crate")->GetComponent<Rigidbody>();
    // Stops the test here if the body is missing, since the next checks read through the pointer.
    ASSERT_NE(crateBody, nullptr);
    EXPECT_FLOAT_EQ(crateBody->mass, 5.f);
    EXPECT_FLOAT_EQ(crateBody->drag, 0.1f);
    // The scene gives the constraints as a plain number, 112, which has to match the combined
    // rotation flags.
    EXPECT_EQ(crateBody->constraints, FreezeRotation);
    EXPECT_TRUE(tw->Find("Orb")->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_FLOAT_EQ(tw->Find("Pillar")->GetComponent<CapsuleCollider>()->height, 3.f);
    // Two triangles of three indices each, which together make the square shelf.
    EXPECT_EQ(tw->Find("Shelf")->GetComponent<MeshCollider>()->triangles.size(), 6u);
    auto* cc = tw->Find("Player")->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(cc->slopeLimit, 50.f);
    // Scene data finds them by their base type too.
    EXPECT_EQ(tw->Find("Orb")->GetComponent("Collider"), tw->Find("Orb")->GetComponent<SphereCollider>());

    // And they work: the crate lands, rays find the capsule and the mesh, the player stands.
    tw.StepSeconds(2.f);
    // The box is 1 m high and centred 0.5 above the origin, so its underside is level with the
    // origin. The ground's top is at -0.5 + 0.5 = 0, so the crate rests with its origin at y 0.
    EXPECT_NEAR(tw->Find("Crate")->Position().y, 0.f, 0.02f) << "its box sits half a metre above its origin";
    const auto pillar = physics->Raycast(Vec3(-5.f, 1.5f, -3.f), math::Forward());
    ASSERT_TRUE(pillar.has_value());
    EXPECT_EQ(pillar->object->name(), "Pillar");
    EXPECT_NEAR(pillar->distance, 3.f - 0.4f, 5e-3f);  // round shapes are cast against with a tolerance
    const auto shelf = physics->Raycast(Vec3(0.5f, 5.f, 6.f), -math::Up());
    ASSERT_TRUE(shelf.has_value());
    EXPECT_EQ(shelf->object->name(), "Shelf");
    // The triangles are wound so that their normals point up, towards the ray coming from above.
    EXPECT_NEAR(shelf->normal.y, 1.f, 1e-4f);
    // The capsule's lower end is at 0.95 - 1.8 / 2 = 0.05, one skin width above the ground. The
    // small move down makes the controller meet the ground before isGrounded is read.
    cc->Move(Vec3(0.f, -0.1f, 0.f));
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(SceneDataTest, ABadFieldIsALoadErrorNamingTheFileAndThePlace) {
    constexpr const char* bad = R"({"objects": [{"name": "Crate", "components": [
        {"type": "BoxCollider", "fields": {"size": "large"}}]}]})";
    try {
        (void)tw.data().ReadSceneText(bad, "level.json", "Level");
        // Reached only if the bad text loads without an exception.
        FAIL() << "the scene loaded";
    } catch (const DataError& e) {
        const std::string what = e.what();
        // The message has to carry the file name passed to the reader and the field at fault, so
        // that whoever wrote the data can find the place.
        EXPECT_NE(what.find("level.json"), std::string::npos) << what;
        EXPECT_NE(what.find("size"), std::string::npos) << what;
    }
    EXPECT_EQ(tw->Find("Crate"), nullptr) << "nothing half-made is left";
}

TEST_F(SceneDataTest, FieldsThatMakeNoSenseAreWarnedAboutByObjectAndPlayGoesOn) {
    struct Case {
        const char* name;
        const char* component;
        const char* warning;
    };
    // Each warning names the component type, the object and the bad value. The index position
    // counts from 0: in 0, 2, 1, 0, 9, 2 the 9 is at 4, inside the second triangle.
    const Case cases[] = {
        {"a capsule along a fourth axis", R"({"type": "CapsuleCollider", "fields": {"direction": 7}})",
         "CapsuleCollider on 'Thing': direction 7 is not 0, 1 or 2"},
        {"a mesh index past its vertices",
         R"({"type": "MeshCollider", "fields": {"vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1], [-1, 0, 1]],
             "triangles": [0, 2, 1, 0, 9, 2]}})",
         "MeshCollider on 'Thing': triangle index 9 at 4 names no vertex"},
        {"a convex mesh too small for a hull",
         R"({"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "convex": true}})",
         "MeshCollider on 'Thing': a convex mesh needs at least 4 vertices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to produce its own warning, not pass on the one before.
        tw.log().Clear();
        // Wraps the single component in a scene with one object, whose name, Thing, is the one the
        // warnings quote.
        Scene& scene = tw.LoadSceneText(std::string(R"({"objects": [{"name": "Thing", "components": [)") +
                                        c.component + "]}]}");
        EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, c.warning));
        // Simulates with the faulty component in place: the warning must not be followed by a
        // failure in the step.
        tw.Step();
        // Removes this Thing before the next case loads another with the same name.
        tw->UnloadScene(scene);
    }
    // What is sound in them still works: the upright capsule and the good half of the mesh.
    tw.LoadSceneText(std::string(R"({"objects": [{"name": "Thing", "components": [)") + cases[1].component +
                     "]}]}");
    // The intact triangle 0, 2, 1 covers the half of the square where x is at least z. The ray
    // comes down at x 0.5, z 0, inside that half, so it hits although the triangle with the bad
    // index cannot be used.
    EXPECT_TRUE(physics->Raycast(Vec3(0.5f, 5.f, 0.f), -math::Up()).has_value());
}

}  // namespace
}  // namespace engine::testing
