#pragma once
// Weak handles to objects, components and data assets.
//
// - A Ref<T> never owns. It reads as empty (operator bool false) when it was never assigned or when its
//   target was destroyed; the target stays reachable until the end of the frame in which it was destroyed.
// - Dereferencing an empty Ref throws MissingReference. The engine catches it at the boundary of every
//   callback it dispatches, logs one error naming the class and the field, skips the rest of that callback,
//   and play goes on. Game code therefore dereferences scene references without guarding them.
// - A Ref that is a field of a component carries the field's name (set when the component is created), kept
//   across assignments, so the error can say which field was empty.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

namespace internal {
// Shared by a target and every handle to it; the target clears `alive` when it is destroyed.
struct Lifeline {
    bool alive = true;
};
}  // namespace internal

class MissingReference : public std::runtime_error {
  public:
    MissingReference(std::string field, bool destroyed)
        : std::runtime_error(destroyed ? "reference '" + field + "' points to a destroyed object"
                                       : "reference '" + field + "' is not assigned"),
          field_(std::move(field)),
          destroyed_(destroyed) {}
    [[nodiscard]] const std::string& Field() const { return field_; }
    [[nodiscard]] bool Destroyed() const { return destroyed_; }

  private:
    std::string field_;
    bool destroyed_;
};

// Anything a Ref can point at: objects, components, data assets.
class Trackable {
  public:
    Trackable() : lifeline_(std::make_shared<internal::Lifeline>()) {}
    Trackable(const Trackable&) : lifeline_(std::make_shared<internal::Lifeline>()) {}
    Trackable& operator=(const Trackable&) { return *this; }  // identity is not copied
    virtual ~Trackable() { lifeline_->alive = false; }

    [[nodiscard]] const std::shared_ptr<internal::Lifeline>& Lifeline() const { return lifeline_; }
    [[nodiscard]] bool Alive() const { return lifeline_->alive; }

  protected:
    void MarkDead() { lifeline_->alive = false; }

  private:
    std::shared_ptr<internal::Lifeline> lifeline_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: reads as "no reference"
    Ref(T* target) { Assign(target); }  // NOLINT: pointers convert implicitly, as in scene code
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        ptr_ = other.RawPointer();
        life_ = other.RawLifeline();
    }
    Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_), field_(other.field_) {}
    // The field name belongs to the slot, not to the value, so assignment keeps it.
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        life_ = other.life_;
        return *this;
    }
    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    [[nodiscard]] explicit operator bool() const { return life_ && life_->alive; }
    [[nodiscard]] bool IsAlive() const { return life_ && life_->alive; }
    // The target or throws MissingReference.
    [[nodiscard]] T* Get() const {
        if (!life_ || !life_->alive)
            throw MissingReference(field_ ? field_ : DefaultName(), life_ != nullptr);
        return ptr_;
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }
    // The target or nullptr, never throws: for code that checks on purpose.
    [[nodiscard]] T* TryGet() const { return IsAlive() ? ptr_ : nullptr; }

    // Equality as the game reads it: two empty handles are equal, whatever they once pointed at.
    template <class U>
    [[nodiscard]] bool operator==(const Ref<U>& other) const {
        return TryGet() == other.TryGet();
    }
    [[nodiscard]] bool operator==(const T* other) const { return TryGet() == other; }
    [[nodiscard]] bool operator==(std::nullptr_t) const { return !IsAlive(); }

    void SetFieldName(const char* name) { field_ = name; }
    [[nodiscard]] const char* FieldName() const { return field_; }
    [[nodiscard]] T* RawPointer() const { return ptr_; }
    [[nodiscard]] const std::shared_ptr<internal::Lifeline>& RawLifeline() const { return life_; }

  private:
    static const char* DefaultName() { return "(unnamed)"; }
    void Assign(T* target) {
        if (target == nullptr) {
            Reset();
            return;
        }
        ptr_ = target;
        life_ = static_cast<const Trackable*>(target)->Lifeline();
    }

    T* ptr_ = nullptr;
    std::shared_ptr<internal::Lifeline> life_;
    const char* field_ = nullptr;  // field name for error messages; static storage from the registry
};

}  // namespace engine
