/*
 * Holds the outcome of one asynchronous request and runs its completion callbacks. Callbacks
 * collect in callbacks_ until the owning loader calls Complete, which runs them, or Drop, which
 * discards them. The done_ and dropped_ flags decide what WhenDone does with a later one.
 */
#include "platform/loading/AsyncOperation.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

AsyncOperation::AsyncOperation(std::string key, Component* requester, long long requestFrame)
    : key_(std::move(key)),
      requester_(requester),
      hasRequester_(requester != nullptr),
      requestFrame_(requestFrame) {}

void AsyncOperation::WhenDone(std::function<void()> callback) {
    if (!callback) return;
    if (!done_) {
        callbacks_.push_back(std::move(callback));
        return;
    }
    // After a drop the callback is discarded. Otherwise Complete runs again with the stored
    // outcome, and callbacks_ holds just this one, since the earlier ones were moved out.
    if (dropped_) return;
    callbacks_.push_back(std::move(callback));
    Complete(succeeded_, error_);
}

void AsyncOperation::Complete(bool ok, std::string error) {
    done_ = true;
    succeeded_ = ok;
    error_ = std::move(error);
    auto callbacks = std::move(callbacks_);  // a callback may add another; it runs at once
    callbacks_.clear();
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            // The requester may have been destroyed by a callback, so the log falls back to the
            // key alone.
            if (const Component* owner = requester_.TryGet()) {
                World::LogCallbackError(owner, "load completion of '" + key_ + "'", e);
            } else {
                Log::Error("loading: the completion of '" + key_ + "' failed: " + e.what());
            }
        }
    }
}

void AsyncOperation::Drop() {
    done_ = true;
    succeeded_ = false;
    dropped_ = true;
    error_ = "dropped: the requesting component is gone";
    callbacks_.clear();
}

}  // namespace engine
