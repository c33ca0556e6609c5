#pragma once
// A list of calls set in scene data: each names an object, a component type on it, an operation and at
// most one constant argument. Interactables, triggers, puzzles, buttons and timeline signals raise them.
//
// - Targets, types and operations are checked when the data loads; a bad entry is a load error.
// - Each call is its own dispatch boundary: a missing target or a failing operation logs an error and the
//   next call still runs.
// - A target written "Scene:Root/Child" names an object of another scene of the build
// ("ASalaLoader:GameManager"):
//   data files reference only within themselves, so such a target is looked up by path in the loaded scene
//   of that name each time the list fires (the scene may load after the list, or be reloaded). While that
//   scene is not loaded, or has no such object or component, the call logs an error and is skipped.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace engine {

class Object;
class World;
struct TypeInfo;
struct OpInfo;

struct EventCall {
    Ref<Object> target;
    const TypeInfo* component = nullptr;
    const OpInfo* op = nullptr;
    Value arg;              // bool, int, float or string constant
    Ref<Object> objectArg;  // for operations that take an object
    // A target in another scene, found when the call runs; empty for a target of the list's own file.
    std::string targetScene;  // scene name, as in the build list
    std::string targetPath;   // path of names from a root of that scene
    World* world = nullptr;   // where targetScene is looked up

    // "Scene:Root/Child" split at the colon; false for an id or a "/path" of the file itself.
    static bool SplitSceneTarget(std::string_view key, std::string& scene, std::string& path);
};

class EventList {
  public:
    void Invoke() const;
    void Add(EventCall call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }
    [[nodiscard]] bool Empty() const { return calls_.empty(); }
    [[nodiscard]] std::size_t Size() const { return calls_.size(); }
    [[nodiscard]] const std::vector<EventCall>& Calls() const { return calls_; }
    [[nodiscard]] std::vector<EventCall>& MutableCalls() { return calls_; }

  private:
    std::vector<EventCall> calls_;
};

}  // namespace engine
