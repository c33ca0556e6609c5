#pragma once
// Entry point of the physics module.
//
// - RegisterPhysicsTypes declares Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
//   Rigidbody and CharacterController so scene data can use them. Safe to call more than once.
// - InstallPhysics registers the types, adds the PhysicsSystem (stepped in Phase::Physics, callbacks in
//   Phase::PhysicsEvents) and applies the project's layer collision matrix when the world has data.
//   Installing twice keeps the first system.

namespace engine {

class World;

void RegisterPhysicsTypes();
void InstallPhysics(World& world);

}  // namespace engine
