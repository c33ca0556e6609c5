#pragma once
// The base of every behaviour attached to an object.
//
// Lifecycle, called by the World (never call these yourself):
// - OnCreate: once, when the object is first active (even if the component is disabled).
// - OnEnable / OnDisable: each time the component becomes enabled-and-active / stops being so.
// - OnStart: once, before the first frame update, deferred until the component is first enabled.
// - OnFixedUpdate (each 0.02 s fixed step), OnUpdate (each frame), OnLateUpdate (after the frame's updates).
// - OnDestroy: when the destruction takes effect at the end of the frame, if OnCreate ran.
// - Trigger and collision callbacks after each physics step; visibility callbacks at the end of the frame.
// Every callback is a dispatch boundary: a MissingReference or other exception is logged with the class name
// and the rest of that callback is skipped.
//
// Timed calls run a named operation (declared in the registry) after a delay; they survive disabling and
// deactivation and die with the component. Sequences are coroutines (Sequence.h) owned by a component; they
// stop when its object is deactivated or destroyed, not when the component is only disabled.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {

class Component;
class Object;
class World;
struct TypeInfo;

struct ContactPoint {
    Vec3 point{0.f};
    Vec3 normal{0.f};  // on the other collider's surface, pointing toward this one
};

// What a trigger callback receives: the other collider and its object.
struct TriggerContact {
    Component* otherCollider = nullptr;
    Object* other = nullptr;
};

// What a collision callback receives.
struct CollisionContact {
    Component* otherCollider = nullptr;
    Object* other = nullptr;
    Object* otherBody = nullptr;  // the object of the other side's rigid body, if any
    Vec3 relativeVelocity{0.f};
    std::vector<ContactPoint> contacts;
};

class Component : public Trackable {
  public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;  // on purpose: copies go through the registry (templates)
    Component& operator=(const Component&) = delete;

    [[nodiscard]] Object& object() const { return *object_; }
    [[nodiscard]] World& world() const;
    [[nodiscard]] const TypeInfo& type() const { return *type_; }
    [[nodiscard]] const std::string& TypeName() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool isBeingDestroyed() const { return destroyPending_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // --- Timed calls (by operation name, as declared in the registry) ---
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    // A timed call of code, cancellable by `name` like a named operation.
    void InvokeCall(std::string_view name, float delay, std::function<void()> call, float repeatRate = -1.f);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view operation) const;
    [[nodiscard]] bool IsInvoking() const;

    // --- Sequences ---
    // Runs the sequence at once up to its first wait. It belongs to this component.
    SequenceHandle StartSequence(Sequence sequence, std::string name = {});
    void StopSequence(std::string_view name);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    [[nodiscard]] bool IsRunning(SequenceHandle handle) const;
    [[nodiscard]] bool IsRunning(std::string_view name) const;

    // --- Lifecycle (overridden by behaviours) ---
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const TriggerContact& /*contact*/) {}
    virtual void OnTriggerStay(const TriggerContact& /*contact*/) {}
    virtual void OnTriggerExit(const TriggerContact& /*contact*/) {}
    virtual void OnCollisionEnter(const CollisionContact& /*contact*/) {}
    virtual void OnCollisionStay(const CollisionContact& /*contact*/) {}
    virtual void OnCollisionExit(const CollisionContact& /*contact*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

  private:
    friend class World;
    friend class Object;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    long long creationSeq_ = 0;  // creation order, for the frame order within an execution order
    bool enabled_ = true;
    bool created_ = false;    // OnCreate ran
    bool started_ = false;    // OnStart is queued or ran
    bool startDone_ = false;  // OnStart ran: frame callbacks may follow
    bool live_ = false;       // enabled-and-active as last notified (OnEnable without OnDisable)
    bool destroyPending_ = false;
    bool listed_ = false;  // in the world's frame list
};

}  // namespace engine

#include "platform/core/Object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
}  // namespace engine
