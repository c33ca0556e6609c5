#pragma once
// An engine service that lives as long as its World (physics, audio, preferences, ...).
//
// - Installed with World::AddSystem<T>(...) and reached with World::GetSystem<T>(); one per type.
// - Destroyed after the scenes, newest first, so a system may still be used while objects are torn down.

namespace engine {

class System {
  public:
    virtual ~System() = default;
};

}  // namespace engine
