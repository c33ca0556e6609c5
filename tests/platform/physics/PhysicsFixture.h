#pragma once
// A world with physics installed and helpers that build small scenes: shapes are configured before their
// object becomes active, as a scene load would do.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {

// Records the physics callbacks an object receives, as "TriggerEnter:Other" lines.
class ContactLog : public Component {
  public:
    std::vector<std::string> lines;
    std::vector<std::string> tags;  // of the other object, for trigger callbacks
    void OnTriggerEnter(const TriggerContact& c) override {
        lines.push_back("TriggerEnter:" + c.other->name());
        tags.push_back(c.other->tag());
    }
    void OnTriggerStay(const TriggerContact&) override { ++stays; }
    void OnTriggerExit(const TriggerContact& c) override {
        lines.push_back("TriggerExit:" + c.other->name());
        tags.push_back(c.other->tag());
    }
    void OnCollisionEnter(const CollisionContact& c) override {
        lines.push_back("CollisionEnter:" + c.other->name());
        lastCollision = c;
    }
    void OnCollisionStay(const CollisionContact&) override { ++stays; }
    void OnCollisionExit(const CollisionContact& c) override {
        lines.push_back("CollisionExit:" + c.other->name());
    }
    int stays = 0;
    CollisionContact lastCollision;
};

class PhysicsFixture : public ::testing::Test {
  protected:
    explicit PhysicsFixture(std::filesystem::path dataRoot = TestWorld::FixturesDir())
        : tw(std::move(dataRoot)) {
        tw.frameTime = 0.02f;  // one fixed step per frame
        InstallPhysics(tw.world());
        physics = tw->GetSystem<PhysicsSystem>();
    }

    // A new inactive object at `position`; call Activate once its components are set.
    Object& Make(const std::string& name, const Vec3& position, int layer = 0) {
        Object& o = tw->CreateObject(name);
        o.SetActive(false);
        o.SetPosition(position);
        o.SetLayer(layer);
        return o;
    }
    static Object& Activate(Object& o) {
        o.SetActive(true);
        return o;
    }

    Object& Box(const std::string& name, const Vec3& position, const Vec3& size, int layer = 0,
                bool trigger = false) {
        Object& o = Make(name, position, layer);
        auto* box = o.AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return Activate(o);
    }

    Object& Floor(float top = 0.f) { return Box("Floor", Vec3(0.f, top - 0.5f, 0.f), Vec3(40.f, 1.f, 40.f)); }

    Object& Ball(const std::string& name, const Vec3& position, float radius = 0.25f) {
        Object& o = Make(name, position);
        o.AddComponent<SphereCollider>()->radius = radius;
        o.AddComponent<Rigidbody>();
        return Activate(o);
    }

    // A player-sized controller standing with its feet at `feet`.
    CharacterController& Controller(const std::string& name, const Vec3& feet) {
        Object& o = Make(name, feet);
        auto* cc = o.AddComponent<CharacterController>();
        cc->height = 2.f;
        cc->radius = 0.5f;
        cc->center = Vec3(0.f, 1.f + 0.08f, 0.f);  // the capsule floats a skin above the feet
        cc->stepOffset = 0.3f;
        cc->skinWidth = 0.08f;
        Activate(o);
        return *cc;
    }

    TestWorld tw;
    PhysicsSystem* physics = nullptr;
};

}  // namespace engine::testing
