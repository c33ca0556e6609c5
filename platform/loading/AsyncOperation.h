#pragma once
// What every asynchronous load hands back: done or not, succeeded or not, why not, and completion callbacks.
//
// - Operations are made by the loaders (SceneLoader, AssetLoader) and shared with the caller; keep the
//   shared_ptr as long as you want to read it. They complete in the FrameStart phase of a frame after the one
//   in which they were requested, never inside the request.
// - A completion callback added before completion runs once, when the operation completes; one added after
//   runs at once. Callbacks run in the order they were added, on the main thread, each as a dispatch
//   boundary: an exception (a missing reference included) is logged and the next callback still runs.
// - A requester (optional) is the component that asked. If it is gone when the operation would complete, the
//   completion is dropped: no callback runs, dropped() reads true, and for object creation nothing is made.
// - progress is 0 until the operation is done, then 1: loads are not split into steps.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class AssetLoader;
class Component;
class SceneLoader;

class AsyncOperation {
  public:
    AsyncOperation(std::string key, Component* requester, long long requestFrame);
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;  // on purpose: one operation, shared by handle
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    [[nodiscard]] const std::string& key() const { return key_; }  // scene name, template or asset key
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] bool succeeded() const { return succeeded_; }
    [[nodiscard]] bool dropped() const { return dropped_; }
    [[nodiscard]] const std::string& error() const {
        return error_;
    }  // empty unless it failed or was dropped
    [[nodiscard]] float progress() const { return done_ ? 1.f : 0.f; }
    [[nodiscard]] long long requestFrame() const { return requestFrame_; }

  protected:
    void WhenDone(std::function<void()> callback);

  private:
    friend class AssetLoader;
    friend class SceneLoader;

    [[nodiscard]] bool RequesterGone() const { return hasRequester_ && !requester_.IsAlive(); }
    // Marks the operation done and runs the callbacks (unless dropped).
    void Complete(bool ok, std::string error);
    void Drop();

    std::string key_;
    Ref<Component> requester_;
    bool hasRequester_ = false;
    long long requestFrame_ = 0;  // the frame counter when it was requested
    bool done_ = false;
    bool succeeded_ = false;
    bool dropped_ = false;
    std::string error_;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
