#pragma once
// Data assets: shared records loaded once from data/assets/ and kept for the whole run.
//
// - Declare a subclass with DeclareAsset<T>("Name") and its fields; scene data refers to it by path.
// - Every reference to the same path shares one instance, so values written at run time are seen by all
//   holders (small per-asset memory shared by every enemy that uses it, for instance).
// - AssetRef<T> is the field type; dereferencing an empty one throws MissingReference.

#include <stdexcept>
#include <string>

#include "platform/core/Handle.h"

namespace engine {

struct TypeInfo;

// Thrown by Asset::OnLoaded when the values make no sense together; the loader reports it as a DataError
// of the asset's file at "/fields" + `pointer` (a JSON pointer into the fields, "" for the whole record).
class AssetProblem : public std::runtime_error {
  public:
    AssetProblem(std::string pointer, const std::string& message)
        : std::runtime_error(message), pointer_(std::move(pointer)) {}
    [[nodiscard]] const std::string& Pointer() const { return pointer_; }

  private:
    std::string pointer_;
};

class Asset : public Trackable {
  public:
    ~Asset() override = default;
    [[nodiscard]] const TypeInfo& type() const { return *type_; }
    [[nodiscard]] const std::string& Path() const { return path_; }  // "enemies/GirlStats"
    // Called once after all fields are loaded. Throws AssetProblem to refuse them.
    virtual void OnLoaded() {}

  private:
    friend class DataStore;
    const TypeInfo* type_ = nullptr;
    std::string path_;
};

template <class T>
class AssetRef {
  public:
    AssetRef() = default;
    AssetRef(T* asset) : asset_(asset) {}  // NOLINT: converts like a pointer
    [[nodiscard]] explicit operator bool() const { return asset_ != nullptr; }
    [[nodiscard]] T* Get() const {
        if (asset_ == nullptr) throw MissingReference(field_ != nullptr ? field_ : "(asset)", false);
        return asset_;
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }
    [[nodiscard]] T* TryGet() const { return asset_; }
    AssetRef& operator=(T* asset) {
        asset_ = asset;
        return *this;
    }
    bool operator==(const AssetRef& o) const { return asset_ == o.asset_; }
    void SetFieldName(const char* name) { field_ = name; }

  private:
    T* asset_ = nullptr;
    const char* field_ = nullptr;
};

}  // namespace engine
