// What physics costs the game: a ray cast through our layer next to the same cast straight on Bullet (the
// difference is the layer's overhead: bringing moved objects in, filtering, mapping hits to components), and
// one fixed step of a scene of 200 colliders.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace {

using namespace engine;

// A room of 200 colliders: a floor, 159 static crates and pillars on a grid, and 40 balls (dynamic bodies)
// among them. Shapes are set before activation, as a scene load does.
struct Scene200 {
    Scene200() {
        Log::SetConsoleEnabled(false);
        InstallPhysics(world);
        physics = world.GetSystem<PhysicsSystem>();
        Add("Floor", Vec3(0.f, -0.5f, 0.f), Vec3(60.f, 1.f, 60.f), false);
        for (int i = 0; i < 159; ++i) {
            const float x = static_cast<float>(i % 13) * 4.f - 24.f;
            const float z = static_cast<float>(i / 13) * 4.f - 24.f;
            Add("Crate" + std::to_string(i), Vec3(x, 0.5f + static_cast<float>(i % 3), z),
                Vec3(1.f, 1.f + static_cast<float>(i % 3) * 2.f, 1.f), false);
        }
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>(i % 8) * 4.f - 14.f;
            const float z = static_cast<float>(i / 8) * 4.f - 14.f;
            Add("Ball" + std::to_string(i), Vec3(x, 0.3f, z), Vec3(0.f), true);
        }
        for (int i = 0; i < 100; ++i)
            physics->Simulate(0.02f);  // let the balls settle
    }

    void Add(const std::string& name, const Vec3& position, const Vec3& size, bool ball) {
        Object& o = world.CreateObject(name);
        o.SetActive(false);
        o.SetPosition(position);
        if (ball) {
            o.AddComponent<SphereCollider>()->radius = 0.3f;
            o.AddComponent<Rigidbody>();
        } else {
            o.AddComponent<BoxCollider>()->size = size;
        }
        o.SetActive(true);
    }

    World world;
    PhysicsSystem* physics = nullptr;
};

// Two rays: across the room at waist height, meeting a crate some 35 m away after passing many others'
// bounds (Arg 0); and a short look at the crate in front, as an interaction ray does (Arg 1).
struct Ray {
    Vec3 origin;
    Vec3 direction;
    float length;
};
const Ray kRays[] = {
    {Vec3(-27.f, 1.2f, -26.1f), glm::normalize(Vec3(1.f, 0.f, 0.9f)), 100.f},
    {Vec3(-2.f, 0.5f, -2.f), Vec3(0.f, 0.f, -1.f), 5.f},
};

void BM_RaycastThroughPhysicsSystem(benchmark::State& state) {
    Scene200 scene;
    const Ray& ray = kRays[state.range(0)];
    if (!scene.physics->Raycast(ray.origin, ray.direction, ray.length))
        state.SkipWithError("the ray hits nothing");
    for (auto _ : state) {
        auto hit = scene.physics->Raycast(ray.origin, ray.direction, ray.length);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastThroughPhysicsSystem)->Arg(0)->Arg(1);

// The same through the Bullet layer alone (no components): the filter and hit mapping, without the sync.
void BM_RaycastThroughPhysicsWorld(benchmark::State& state) {
    Scene200 scene;
    const Ray& ray = kRays[state.range(0)];
    for (auto _ : state) {
        auto hit = scene.physics->Simulation().Raycast(ray.origin, ray.direction, ray.length);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastThroughPhysicsWorld)->Arg(0)->Arg(1);

void BM_RaycastStraightOnBullet(benchmark::State& state) {
    Scene200 scene;
    const Ray& ray = kRays[state.range(0)];
    btDiscreteDynamicsWorld& native = internal::PhysicsWorldAccess::Native(scene.physics->Simulation());
    const btVector3 from = internal::ToBt(ray.origin);
    const btVector3 to = internal::ToBt(ray.origin + ray.direction * ray.length);
    for (auto _ : state) {
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        native.rayTest(from, to, callback);
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
}
BENCHMARK(BM_RaycastStraightOnBullet)->Arg(0)->Arg(1);

// What every query pays first when nothing moved: one pass over the 200 colliders' objects.
void BM_QuerySyncNothingMoved(benchmark::State& state) {
    Scene200 scene;
    for (auto _ : state)
        scene.physics->SyncTransforms();
}
BENCHMARK(BM_QuerySyncNothingMoved);

// One fixed step: components in, Bullet's step, poses and velocities out, callbacks raised. Settled: the
// balls rest (Bullet lets them sleep); awake: they are kept awake and rolling.
void BM_PhysicsStep200Colliders(benchmark::State& state) {
    Scene200 scene;
    const bool awake = state.range(0) != 0;
    std::vector<Rigidbody*> balls = scene.world.FindAll<Rigidbody>();
    for (auto _ : state) {
        if (awake)
            for (Rigidbody* b : balls) {
                b->WakeUp();
                b->velocity.x = 0.5f;
            }
        scene.physics->Simulate(0.02f);
        scene.physics->DispatchEvents();
    }
    state.SetLabel(awake ? "40 bodies awake" : "settled");
}
BENCHMARK(BM_PhysicsStep200Colliders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same room built on the Bullet layer alone (no objects, no components): what the components' sync,
// write-back and callbacks add to a step is the difference.
void BM_PhysicsWorldStep200Colliders(benchmark::State& state) {
    PhysicsWorld simulation;
    const auto box = [&](const Vec3& position, const Vec3& size) {
        ColliderDesc desc;
        desc.shape = BoxShape{Vec3(0.f), size};
        desc.pose.position = position;
        (void)simulation.CreateCollider(desc);
    };
    box(Vec3(0.f, -0.5f, 0.f), Vec3(60.f, 1.f, 60.f));
    for (int i = 0; i < 159; ++i) {
        const float x = static_cast<float>(i % 13) * 4.f - 24.f;
        const float z = static_cast<float>(i / 13) * 4.f - 24.f;
        box(Vec3(x, 0.5f + static_cast<float>(i % 3), z),
            Vec3(1.f, 1.f + static_cast<float>(i % 3) * 2.f, 1.f));
    }
    std::vector<BodyId> balls;
    for (int i = 0; i < 40; ++i) {
        BodyDesc body;
        body.position =
            Vec3(static_cast<float>(i % 8) * 4.f - 14.f, 0.3f, static_cast<float>(i / 8) * 4.f - 14.f);
        balls.push_back(simulation.CreateBody(body));
        ColliderDesc desc;
        desc.shape = SphereShape{Vec3(0.f), 0.3f};
        desc.body = balls.back();
        (void)simulation.CreateCollider(desc);
    }
    for (int i = 0; i < 100; ++i)
        simulation.Step(0.02f);
    const bool awake = state.range(0) != 0;
    for (auto _ : state) {
        if (awake)
            for (BodyId b : balls) {
                Vec3 v = simulation.Velocity(b);
                v.x = 0.5f;
                simulation.SetVelocity(b, v);
            }
        simulation.Step(0.02f);
        benchmark::DoNotOptimize(simulation.Events().size());
    }
    state.SetLabel(awake ? "40 bodies awake" : "settled");
}
BENCHMARK(BM_PhysicsWorldStep200Colliders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One fixed step of a level of static colliders only, nothing moving: what keeping the simulation in step
// with the components costs per collider when there is nothing to bring in (Bullet's own step is small:
// static objects never pair with each other).
void BM_PhysicsStepStaticColliders(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world;
    InstallPhysics(world);
    PhysicsSystem& physics = *world.GetSystem<PhysicsSystem>();
    const auto count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        Object& o = world.CreateObject("Wall" + std::to_string(i));
        o.SetActive(false);
        o.SetPosition(Vec3(static_cast<float>(i % side) * 3.f, 1.f, static_cast<float>(i / side) * 3.f));
        o.AddComponent<BoxCollider>()->size = Vec3(1.f, 2.f, 1.f);
        o.SetActive(true);
    }
    physics.Simulate(0.02f);
    for (auto _ : state) {
        physics.Simulate(0.02f);
        physics.DispatchEvents();
    }
    state.counters["per collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepStaticColliders)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
