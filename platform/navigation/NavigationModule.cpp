/*
 * Makes the navigation components usable from scene data and puts the system that runs them into a
 * world. Type declaration happens once per process and is shared by all worlds, while the system
 * is added per world. Fields are bound straight to component members, and operations without an
 * argument to methods; those aimed at a place go through a helper that turns an object argument
 * into its position.
 */
#include "platform/navigation/NavigationModule.h"

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/navigation/OffMeshLink.h"

namespace engine {

template <>
struct EnumNames<NavMeshObstacleShape> {
    static constexpr const char* names[] = {"Box", "Capsule"};
};

namespace {

// Event lists pass objects, not points: an operation aimed at a place takes the object standing there.
void AtObject(NavMeshAgent& agent, const Value& arg, const char* op, bool (NavMeshAgent::*fn)(const Vec3&)) {
    // The kind is tested before the cast, so an argument of another kind ends in the same warning
    // as a null object.
    Object* target = arg.Is<Object*>() ? arg.As<Object*>() : nullptr;
    if (target == nullptr) {
        Log::Warning("NavMeshAgent '" + agent.object().Path() + "': " + op + " was given no object");
        return;
    }
    (agent.*fn)(target->Position());
}

void Declare() {
    DeclareComponent<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("agentTypeID", &NavMeshAgent::agentTypeID)
        .Op("ResetPath", &NavMeshAgent::ResetPath)
        .Op("CompleteOffMeshLink", &NavMeshAgent::CompleteOffMeshLink)
        .Op("SetDestination", ArgKind::Object,
            [](NavMeshAgent& a, const Value& v) {
                // The object's position is read once, when the operation runs; nothing here
                // follows the object if it moves afterwards.
                AtObject(a, v, "SetDestination", &NavMeshAgent::SetDestination);
            })
        .Op("Warp", ArgKind::Object,
            [](NavMeshAgent& a, const Value& v) { AtObject(a, v, "Warp", &NavMeshAgent::Warp); });

    DeclareComponent<NavMeshObstacle>("NavMeshObstacle")
        .Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carving", &NavMeshObstacle::carving);

    // No range is enforced here: a link with area 64 is declared normally, then left out with a
    // warning when the mesh is built.
    DeclareComponent<OffMeshLink>("OffMeshLink")
        .Field("startTransform", &OffMeshLink::startTransform)
        .Field("endTransform", &OffMeshLink::endTransform)
        .Field("startPoint", &OffMeshLink::startPoint)
        .Field("endPoint", &OffMeshLink::endPoint)
        .Field("bidirectional", &OffMeshLink::bidirectional)
        .Field("area", &OffMeshLink::area);
}

}  // namespace

void RegisterNavigationTypes() {
    // The static's initializer runs Declare on the first call only; the comma expression merely
    // gives it a value to store.
    static const bool declared = (Declare(), true);
    (void)declared;
}

void InstallNavigation(World& world) {
    RegisterNavigationTypes();
    // Each system hooks the frame phases and scene events itself, so a second one would build and
    // step a mesh of its own.
    if (world.GetSystem<NavigationSystem>() != nullptr) return;
    world.AddSystem<NavigationSystem>(world);
}

}  // namespace engine
