#pragma once
// A list of calls set in scene data: each names an object, a component type on it, an operation and at
// most one constant argument. Interactables, triggers, puzzles, buttons and timeline signals raise them.
//
// - Targets, types and operations are checked when the data loads; a bad entry is a load error.
// - Each call is its own dispatch boundary: a missing target or a failing operation logs an error and the
//   next call still runs.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace engine {

class Object;
struct TypeInfo;
struct OpInfo;

struct EventCall {
    Ref<Object> target;
    const TypeInfo* component = nullptr;
    const OpInfo* op = nullptr;
    Value arg;              // bool, int, float or string constant
    Ref<Object> objectArg;  // for operations that take an object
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
