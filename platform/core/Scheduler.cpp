/*
 * Runs delayed and repeating calls on components in order of due time. The call data sits in
 * reusable pool slots, while a heap of small keys keeps the order and points at the slots. RunDue
 * pops the due keys, makes the calls, and then queues the key again or releases the slot.
 * Cancelling only marks an entry: its slot is freed, and Pending drops, when its key comes up.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine::internal {

void Scheduler::Schedule(Component& target, std::string name, const OpInfo* op, std::function<void()> fn,
                         float delay, float rate) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Entry& e = slots_[slot];
    e.target = &target;
    e.life = target.Lifeline();
    e.name = std::move(name);
    e.op = op;
    e.fn = std::move(fn);
    e.rate = rate;
    e.cancelled = false;
    e.inUse = true;
    ++live_;
    Key key{world_.time().time + std::max(0.f, delay), ++lastSeq_, slot};
    // Held back during RunDue, or a call that schedules itself with no delay would keep that loop
    // going forever.
    if (running_)
        deferred_.push_back(key);
    else
        Push(key);
}

void Scheduler::Push(Key key) {
    heap_.push_back(key);
    // The standard heap puts its greatest element in front; comparing with Later turns that round,
    // so the earliest key is there.
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void Scheduler::Release(std::uint32_t slot) {
    Entry& e = slots_[slot];
    // Overwriting the entry drops the stored function and lifeline now, not when the slot is next
    // used.
    e = Entry{};
    free_.push_back(slot);
    --live_;
}

template <class F>
void Scheduler::ForEachOf(const Component& target, F&& f) {
    for (Entry& e : slots_)
        if (e.inUse && e.target == &target && e.life->alive) f(e);
}

template <class F>
bool Scheduler::AnyOf(F&& f) const {
    for (const Entry& e : slots_)
        if (e.inUse && e.life->alive && !e.cancelled && f(e)) return true;
    return false;
}

void Scheduler::Cancel(const Component& target, std::string_view name) {
    ForEachOf(target, [&](Entry& e) {
        if (e.name == name) e.cancelled = true;
    });
}

void Scheduler::CancelAll(const Component& target) {
    ForEachOf(target, [](Entry& e) { e.cancelled = true; });
}

bool Scheduler::IsScheduled(const Component& target, std::string_view name) const {
    return AnyOf([&](const Entry& e) { return e.target == &target && e.name == name; });
}

bool Scheduler::HasAny(const Component& target) const {
    return AnyOf([&](const Entry& e) { return e.target == &target; });
}

void Scheduler::RunDue() {
    const double now = world_.time().time;
    running_ = true;
    while (!heap_.empty() && heap_.front().due <= now + kTimeTolerance) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Key key = heap_.back();
        heap_.pop_back();
        Entry& e = slots_[key.slot];  // a deque: stays valid while the call schedules more
        if (e.cancelled || !e.life->alive) {
            Release(key.slot);
            continue;
        }
        Component* target = e.target;
        const bool repeats = e.rate >= 0.f;
        if (!repeats) e.cancelled = true;  // spent: no longer "invoking" while it runs
        try {
            if (e.fn)
                e.fn();
            else
                InvokeOp(*target, *e.op, Value());
        } catch (const std::exception& error) {
            // The call may have destroyed its own target, so the lifeline is read again before the
            // pointer is passed on.
            World::LogCallbackError(e.life->alive ? target : nullptr, e.name, error);
        }
        if (repeats && e.life->alive && !e.cancelled) {
            // Counting from the due time keeps the rhythm: due 2.0 at rate 0.5, run at 2.1, comes
            // next at 2.5. Due 2.0 at rate 1 but run at 5.5 would give 3.0, so it is moved up to
            // 5.5.
            key.due += std::max(e.rate, 0.f);
            if (key.due < now) key.due = now;  // fell behind: catch up one call a frame, not a burst
            key.seq = ++lastSeq_;
            deferred_.push_back(key);
        } else {
            Release(key.slot);
        }
    }
    running_ = false;
    for (const Key& k : deferred_)
        Push(k);
    deferred_.clear();
}

}  // namespace engine::internal
