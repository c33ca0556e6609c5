#pragma once
// Handles of keyed loads of templates and data assets (AssetLoader::LoadTemplateAsync, LoadAssetAsync<T>).
//
// - result() is the loaded template or asset; empty before completion, after a failure and when dropped.
//   Templates and assets are loaded once per world and shared, so a result stays valid for the whole run.
// - AssetLoader::Release(operation) gives the load back; the result itself stays valid.

#include <functional>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/TemplateRef.h"
#include "platform/loading/AsyncOperation.h"

namespace engine {

struct TypeInfo;

class TemplateOperation : public AsyncOperation {
  public:
    using AsyncOperation::AsyncOperation;

    [[nodiscard]] const TemplateRef& result() const { return template_; }

    void OnCompleted(std::function<void(TemplateOperation&)> callback) {
        if (callback) WhenDone([this, callback] { callback(*this); });
    }

  private:
    friend class AssetLoader;
    TemplateRef template_;
    bool released_ = false;
};

// The untyped part of LoadAssetAsync<T>: what the loader fills in.
class AssetOperationBase : public AsyncOperation {
  public:
    AssetOperationBase(std::string key, const TypeInfo* type, Component* requester, long long requestFrame)
        : AsyncOperation(std::move(key), requester, requestFrame), type_(type) {}

  protected:
    [[nodiscard]] Asset* asset() const { return asset_; }

  private:
    friend class AssetLoader;
    const TypeInfo* type_;  // nullptr when the C++ type was never declared
    Asset* asset_ = nullptr;
    bool released_ = false;
};

template <class T>
class AssetOperation : public AssetOperationBase {
  public:
    using AssetOperationBase::AssetOperationBase;

    [[nodiscard]] T* result() const { return static_cast<T*>(asset()); }

    void OnCompleted(std::function<void(AssetOperation<T>&)> callback) {
        if (callback) WhenDone([this, callback] { callback(*this); });
    }
};

}  // namespace engine
