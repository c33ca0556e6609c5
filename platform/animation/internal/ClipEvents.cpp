#include "platform/animation/internal/ClipEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine::internal {

namespace {
// A clip much shorter than a frame would otherwise loop without bound in one step.
constexpr long long kMaxPassesPerStep = 1000;

Value ArgumentFor(const OpInfo& op, const AnimationEvent& e) {
    switch (op.arg) {
        case ArgKind::None:
            return Value();
        case ArgKind::Bool:
            return Value(e.intArg != 0);
        case ArgKind::Int:
            return Value(e.intArg);
        case ArgKind::Float:
            return Value(e.floatArg);
        case ArgKind::String:
            return Value(e.stringArg);
        case ArgKind::Object:
            return Value(static_cast<Object*>(nullptr));
    }
    return Value();
}
}  // namespace

void ForEachCrossedEvent(std::span<const AnimationEvent> events, float length, bool loop, double from,
                         double to, bool includeFrom,
                         const std::function<bool(const AnimationEvent&)>& visit) {
    if (events.empty() || to < from) return;
    std::vector<const AnimationEvent*> ordered;
    ordered.reserve(events.size());
    for (const AnimationEvent& e : events)
        ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });

    // An event at t fires in the step whose window (lo, hi] holds it; the windows of successive steps
    // meet exactly, so nothing fires twice or is skipped, whatever the rounding of the clock.
    const double lo = includeFrom ? from - kTimeTolerance : from + kTimeTolerance;
    const double hi = to + kTimeTolerance;
    long long firstPass = 0, lastPass = 0;
    if (loop && length > 0.f) {
        firstPass = std::max(0LL, static_cast<long long>(std::floor(lo / length)));
        lastPass = static_cast<long long>(std::floor(hi / length));
        firstPass = std::max(firstPass, lastPass - kMaxPassesPerStep);
    }
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        const double base = static_cast<double>(pass) * length;
        for (const AnimationEvent* e : ordered) {
            const double t = base + e->time;
            if (t > lo && t <= hi && !visit(*e)) return;
        }
    }
}

bool SendAnimationEvent(Object& object, const AnimationEvent& event) {
    // Copy: an operation may add components.
    std::vector<Component*> receivers;
    for (const auto& c : object.components())
        if (!c->isBeingDestroyed() && c->type().FindOp(event.function) != nullptr)
            receivers.push_back(c.get());
    for (Component* c : receivers) {
        const OpInfo* op = c->type().FindOp(event.function);
        Value arg = ArgumentFor(*op, event);
        object.world().Guard(c, op->name, [&] { InvokeOp(*c, *op, arg); });
    }
    return !receivers.empty();
}

}  // namespace engine::internal
