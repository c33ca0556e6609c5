/*
 * Makes the physics components known to scene data and adds the simulation to a world.
 * InstallPhysics registers the types first, then adds a PhysicsSystem if the world has none.
 * Registration happens once for the whole program, the system once for each world.
 */
#include "platform/physics/PhysicsModule.h"

#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    // The initialiser of a function-local static runs once, even when threads race to it, so later
    // calls skip the declarations. The lambda gives these statements a value to initialise with.
    static const bool done = [] {
        // Declared once here; the collider kinds below name this type as their base instead of
        // repeating the field.
        DeclareComponent<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
        DeclareComponent<BoxCollider>("BoxCollider")
            .Base<Collider>()
            .Field("center", &BoxCollider::center)
            .Field("size", &BoxCollider::size);
        DeclareComponent<SphereCollider>("SphereCollider")
            .Base<Collider>()
            .Field("center", &SphereCollider::center)
            .Field("radius", &SphereCollider::radius);
        DeclareComponent<CapsuleCollider>("CapsuleCollider")
            .Base<Collider>()
            .Field("center", &CapsuleCollider::center)
            .Field("radius", &CapsuleCollider::radius)
            .Field("height", &CapsuleCollider::height)
            .Field("direction", &CapsuleCollider::direction);
        // The string is the name data uses and the pointer is the member behind it, so renaming a
        // member need not change the string.
        DeclareComponent<MeshCollider>("MeshCollider")
            .Base<Collider>()
            .Field("vertices", &MeshCollider::vertices)
            .Field("triangles", &MeshCollider::triangles)
            .Field("convex", &MeshCollider::convex);
        DeclareComponent<CharacterController>("CharacterController")
            .Base<Collider>()
            .Field("height", &CharacterController::height)
            .Field("radius", &CharacterController::radius)
            .Field("center", &CharacterController::center)
            .Field("stepOffset", &CharacterController::stepOffset)
            .Field("slopeLimit", &CharacterController::slopeLimit)
            .Field("skinWidth", &CharacterController::skinWidth);
        // Has no Collider base, since a body takes its shape from the colliders that belong to it.
        // WakeUp and Sleep are methods, hence Op and not Field.
        DeclareComponent<Rigidbody>("Rigidbody")
            .Field("mass", &Rigidbody::mass)
            .Field("drag", &Rigidbody::drag)
            .Field("angularDrag", &Rigidbody::angularDrag)
            .Field("useGravity", &Rigidbody::useGravity)
            .Field("isKinematic", &Rigidbody::isKinematic)
            .Field("constraints", &Rigidbody::constraints)
            .Field("velocity", &Rigidbody::velocity)
            .Field("angularVelocity", &Rigidbody::angularVelocity)
            .Field("ccdMotionThreshold", &Rigidbody::ccdMotionThreshold)
            .Field("ccdSweptSphereRadius", &Rigidbody::ccdSweptSphereRadius)
            .Op("WakeUp", &Rigidbody::WakeUp)
            .Op("Sleep", &Rigidbody::Sleep);
        return true;
    }();
    (void)done;
}

void InstallPhysics(World& world) {
    RegisterPhysicsTypes();
    // The test is made for each world, so a second world still gets its own system although the
    // types are already registered.
    if (world.GetSystem<PhysicsSystem>() != nullptr) return;
    world.AddSystem<PhysicsSystem>(world);
}

}  // namespace engine
