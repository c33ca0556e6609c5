#pragma once
// Timed calls of a World (internal: game code uses Component::Invoke and friends).
//
// - Calls due in one frame run in order of due time, then of scheduling.
// - A call scheduled while the due calls run waits for the next frame; a repeating call runs at most once a
//   frame however short its rate.
// - Calls of a destroyed component are dropped; disabling or deactivating keeps them.

#include <cstdint>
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
    [[nodiscard]] std::size_t Pending() const { return heap_.size() + deferred_.size(); }

  private:
    struct Entry {
        double due = 0.0;
        std::uint64_t seq = 0;
        Component* target = nullptr;
        std::shared_ptr<internal::Lifeline> life;
        std::string name;
        const OpInfo* op = nullptr;
        std::function<void()> fn;
        float rate = -1.f;
        bool cancelled = false;
    };
    static bool Later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void Push(Entry e);
    template <class F>
    void ForEachOf(const Component& target, F&& f);

    World& world_;
    std::vector<Entry> heap_;      // min-heap by (due, seq)
    std::vector<Entry> deferred_;  // scheduled while RunDue runs: enter the heap after it
    bool running_ = false;
    Entry* current_ = nullptr;  // the call running now
    std::uint64_t lastSeq_ = 0;
};

}  // namespace engine::internal
