#pragma once

namespace umbravox {

// Declares the simple enemies' and walkers' component types (EnemyController, Patrol, RandomNpc, the crowd).
void RegisterWalkerTypes();

}  // namespace umbravox
