#pragma once
// The handle of one keyed creation from a template (AssetLoader::InstantiateAsync).
//
// - result() is the new object while it lives; nullptr before completion, after a failure (the template key
//   is unknown or its file is broken, the parent went away), when dropped, and once the object is destroyed.
// - Release the object with AssetLoader::ReleaseInstance.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/loading/AsyncOperation.h"

namespace engine {

class Object;

class InstanceOperation : public AsyncOperation {
  public:
    InstanceOperation(std::string key, Object* parent, Component* requester, long long requestFrame)
        : AsyncOperation(std::move(key), requester, requestFrame),
          parent_(parent),
          hasParent_(parent != nullptr) {}

    [[nodiscard]] Object* result() const { return instance_.TryGet(); }

    void OnCompleted(std::function<void(InstanceOperation&)> callback) {
        if (callback) WhenDone([this, callback] { callback(*this); });
    }

  private:
    friend class AssetLoader;

    Ref<Object> parent_;
    bool hasParent_ = false;
    std::optional<Vec3> position_;  // world pose of the copy, when given
    Quat rotation_{1.f, 0.f, 0.f, 0.f};
    Ref<Object> instance_;
};

}  // namespace engine
