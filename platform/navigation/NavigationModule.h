#pragma once
// Entry point of the navigation module.
//
// - RegisterNavigationTypes declares NavMeshAgent, NavMeshObstacle and OffMeshLink so scene data can use
//   them. Safe to call more than once.
// - InstallNavigation registers the types and adds the NavigationSystem, which builds the mesh whenever a
//   scene is added and moves agents in Phase::Navigation. Installing twice keeps the first system.

namespace engine {

class World;

void RegisterNavigationTypes();
void InstallNavigation(World& world);

}  // namespace engine
