#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine::internal {

void Scheduler::Schedule(Component& target, std::string name, const OpInfo* op, std::function<void()> fn,
                         float delay, float rate) {
    Entry e;
    e.due = world_.time().time + std::max(0.f, delay);
    e.seq = ++lastSeq_;
    e.target = &target;
    e.life = target.Lifeline();
    e.name = std::move(name);
    e.op = op;
    e.fn = std::move(fn);
    e.rate = rate;
    if (running_)
        deferred_.push_back(std::move(e));
    else
        Push(std::move(e));
}

void Scheduler::Push(Entry e) {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

template <class F>
void Scheduler::ForEachOf(const Component& target, F&& f) {
    for (auto& e : heap_)
        if (e.target == &target && e.life->alive) f(e);
    for (auto& e : deferred_)
        if (e.target == &target && e.life->alive) f(e);
    if (current_ != nullptr && current_->target == &target) f(*current_);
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
    auto match = [&](const Entry& e) {
        return e.target == &target && e.life->alive && !e.cancelled && e.name == name;
    };
    return std::any_of(heap_.begin(), heap_.end(), match) ||
           std::any_of(deferred_.begin(), deferred_.end(), match);
}

bool Scheduler::HasAny(const Component& target) const {
    auto match = [&](const Entry& e) { return e.target == &target && e.life->alive && !e.cancelled; };
    return std::any_of(heap_.begin(), heap_.end(), match) ||
           std::any_of(deferred_.begin(), deferred_.end(), match);
}

void Scheduler::RunDue() {
    const double now = world_.time().time;
    running_ = true;
    while (!heap_.empty() && heap_.front().due <= now + kTimeTolerance) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        if (e.cancelled || !e.life->alive) continue;
        Component* target = e.target;
        current_ = &e;  // so that the call can cancel itself
        world_.Guard(target, e.name, [&] {
            if (e.fn)
                e.fn();
            else
                InvokeOp(*target, *e.op, Value());
        });
        current_ = nullptr;
        if (e.rate >= 0.f && e.life->alive && !e.cancelled) {
            e.due += std::max(e.rate, 0.f);
            if (e.due < now) e.due = now;  // fell behind: catch up one call a frame, not a burst
            e.seq = ++lastSeq_;
            deferred_.push_back(std::move(e));
        }
    }
    running_ = false;
    for (auto& e : deferred_)
        Push(std::move(e));
    deferred_.clear();
}

}  // namespace engine::internal
