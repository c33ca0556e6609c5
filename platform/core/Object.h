#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
//
// - Objects are created by the World (scene loads, templates, CreateObject) and owned by their scene (roots)
//   or their parent (children). Destroy them through World::Destroy; it takes effect at the end of the frame.
// - The transform is part of the object: a local pose relative to the parent and a world pose derived from
//   it. World-space setters keep the parent fixed and change the local pose.
// - Layers are 0..31; their names come from project data.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class Component;
class Scene;
class World;
struct TypeInfo;

class Object : public Trackable {
  public:
    ~Object() override;
    Object(const Object&) = delete;  // on purpose: copies go through World::Instantiate
    Object& operator=(const Object&) = delete;

    // --- Identity ---
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view value) const { return tag_ == value; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int value);  // 0..31; out of range is logged and ignored
    [[nodiscard]] int instanceId() const { return instanceId_; }
    [[nodiscard]] Scene* scene() const { return scene_; }
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] std::string Path() const;  // "Root/Child/Leaf"
    [[nodiscard]] bool persistent() const { return persistent_; }
    void SetPersistent(bool value);  // survives single scene loads (roots only)

    // --- Activation ---
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    [[nodiscard]] bool isBeingDestroyed() const { return destroyPending_; }

    // --- Hierarchy ---
    [[nodiscard]] Object* parent() const { return parent_; }
    [[nodiscard]] Object* Root();
    // Keeps the world pose when `worldPositionStays`, else keeps the local pose. nullptr makes it a root.
    void SetParent(Object* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Object* Child(int index) const;  // nullptr (and a warning) out of range
    [[nodiscard]] int SiblingIndex() const;
    // A direct child by name, or a descendant by a path of names joined by '/'.
    [[nodiscard]] Object* FindChild(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Object& ancestor) const;  // true for itself too

    // --- Transform ---
    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    [[nodiscard]] Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    [[nodiscard]] Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(const Vec3& p);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(const Quat& q);
    [[nodiscard]] Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    [[nodiscard]] Vec3 LossyScale() const;

    [[nodiscard]] Vec3 Forward() const;
    [[nodiscard]] Vec3 Right() const;
    [[nodiscard]] Vec3 Up() const;
    void SetForward(const Vec3& forward);
    [[nodiscard]] glm::mat4 LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;
    [[nodiscard]] Vec3 TransformPoint(const Vec3& local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& world) const;
    [[nodiscard]] Vec3 TransformDirection(const Vec3& local) const;  // rotation only
    [[nodiscard]] Vec3 InverseTransformDirection(const Vec3& world) const;
    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vec3& target, const Vec3& up = math::Up());
    // Counts transform changes of this object; systems compare it to spot moved objects.
    [[nodiscard]] unsigned transformVersion() const { return transformVersion_; }

    // --- Components ---
    template <class T>
    [[nodiscard]] T* GetComponent() const;  // first of type T or derived; nullptr when none
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;  // itself first
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;  // itself first
    // By registered type name, bases included ("Collider" finds a BoxCollider).
    [[nodiscard]] Component* GetComponent(std::string_view typeName) const;
    [[nodiscard]] Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

  private:
    friend class World;
    void MoveRootTo(Scene& target);  // a root changes scene with its subtree
    friend class Scene;
    Object(World& world, std::string name);

    void Touch();  // transform changed
    Component* AddComponentRaw(std::unique_ptr<Component> component, const TypeInfo& type);

    World* world_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int instanceId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only once in a live scene and active up the chain
    bool destroyPending_ = false;
    bool persistent_ = false;
    unsigned transformVersion_ = 0;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace engine

// Components and objects refer to each other inline; the template bodies need both complete.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace engine {

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (!c->isBeingDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->isBeingDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
}

}  // namespace engine
