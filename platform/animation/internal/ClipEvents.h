#pragma once
// Walking a clip's events between two playhead positions, and sending one to an object.

#include <functional>
#include <span>

#include "platform/animation/AnimationClip.h"

namespace engine {
class Object;
}

namespace engine::internal {

// Calls `visit` for each event the playhead passes going from `from` to `to` (clip seconds since the clip
// started, growing past `length` for a looping clip), in time order, pass by pass. An event exactly at
// `from` counts only with `includeFrom` (the first step of a clip). `visit` returns false to stop.
void ForEachCrossedEvent(std::span<const AnimationEvent> events, float length, bool loop, double from,
                         double to, bool includeFrom,
                         const std::function<bool(const AnimationEvent&)>& visit);

// Calls the event's operation on every component of `object` that declares it, each call guarded.
// False when no component declares it.
bool SendAnimationEvent(Object& object, const AnimationEvent& event);

}  // namespace engine::internal
