/*
 * Keeps a duplicate-free list of directors and advances them in the order they were added.
 */
#include "platform/timeline/TimelineSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/timeline/Director.h"

namespace engine {

void TimelineSystem::Add(Director& director) {
    if (std::none_of(directors_.begin(), directors_.end(),
                     [&](const Ref<Director>& r) { return r.TryGet() == &director; }))
        directors_.emplace_back(&director);
}

void TimelineSystem::Remove(Director& director) {
    std::erase_if(directors_, [&](const Ref<Director>& r) { return r.RawPointer() == &director; });
}

void TimelineSystem::Advance() {
    const float dt = world_.time().deltaTime;
    auto snapshot = directors_;  // a signal may enable or disable directors
    // Walking the copy means a director added during the pass waits for the next one, while one
    // removed during it still gets its call if its reference resolves.
    for (const Ref<Director>& r : snapshot)
        if (Director* d = r.TryGet()) world_.Guard(d, "Play", [&] { d->Advance(dt); });
    std::erase_if(directors_, [](const Ref<Director>& r) { return !r.IsAlive(); });
}

}  // namespace engine
