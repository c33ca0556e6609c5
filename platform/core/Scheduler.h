#pragma once
// Timed calls of a World (internal: game code uses Component::Invoke and friends).
//
// - Calls due in one frame run in order of due time, then of scheduling.
// - A call scheduled while the due calls run waits for the next frame; a repeating call runs at most once a
//   frame however short its rate.
// - Calls of a destroyed component are dropped; disabling or deactivating keeps them.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {
class Component;
class World;
struct OpInfo;
}  // namespace engine

namespace engine::internal {

class Scheduler {
  public:
    explicit Scheduler(World& world) : world_(world) {}

    // `op` or `fn` is what runs; `rate` < 0 means once.
    void Schedule(Component& target, std::string name, const OpInfo* op, std::function<void()> fn,
                  float delay, float rate);
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    [[nodiscard]] bool IsScheduled(const Component& target, std::string_view name) const;
    [[nodiscard]] bool HasAny(const Component& target) const;
    void RunDue();
    [[nodiscard]] std::size_t Pending() const { return live_; }

  private:
    // Entries stay put in a pool (calls may schedule more while one runs); the heap orders small keys.
    struct Entry {
        Component* target = nullptr;
        std::shared_ptr<internal::Lifeline> life;
        std::string name;
        const OpInfo* op = nullptr;
        std::function<void()> fn;
        float rate = -1.f;
        bool cancelled = false;
        bool inUse = false;
    };
    struct Key {
        double due = 0.0;
        std::uint64_t seq = 0;
        std::uint32_t slot = 0;
    };
    static bool Later(const Key& a, const Key& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    void Push(Key key);
    void Release(std::uint32_t slot);
    template <class F>
    void ForEachOf(const Component& target, F&& f);
    template <class F>
    [[nodiscard]] bool AnyOf(F&& f) const;

    World& world_;
    std::deque<Entry> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Key> heap_;      // min-heap by (due, seq)
    std::vector<Key> deferred_;  // scheduled while RunDue runs: enter the heap after it
    bool running_ = false;
    std::uint64_t lastSeq_ = 0;
    std::size_t live_ = 0;
};

}  // namespace engine::internal
