/*
 * Implements the scene tree: ownership of children and components, activation requests, and local
 * and world poses. World poses are not stored but computed up the parent chain on each call, while
 * world-space setters convert back into the local pose. Pose changes go through Touch, which marks
 * the whole subtree and the World as changed. Each object is owned by exactly one list, its
 * parent's children or its scene's roots, so moving it means transferring a unique_ptr and
 * updating scene_ for every descendant. Activation changes and new components are reported to the
 * World.
 */
#include "platform/core/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    instanceId_ = world.NextInstanceId();
}

Object::~Object() {
    // Children first, then components, so that nothing points back into a freed parent. The subtree is taken
    // apart deepest level first, so each destructor meets no children and a deep hierarchy never recurses.
    if (!children_.empty()) {
        std::vector<Object*> levels{this};
        // Lists the subtree breadth first; indexing is needed because push_back can reallocate the
        // vector being walked. For A > B > C the list is A, B, C. Going backwards, B's list frees
        // C, then A's list frees B, which by then has no children.
        for (std::size_t i = 0; i < levels.size(); ++i)
            for (auto& c : levels[i]->children_)
                levels.push_back(c.get());
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            (*it)->children_.clear();
    }
    components_.clear();
}

void Object::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Warning("Object '" + name_ + "': layer " + std::to_string(value) + " is outside 0..31");
        return;
    }
    // A layer change also counts as a change for the World's stamp, but leaves this object's
    // transformVersion_ alone.
    if (layer_ != value) world_->BumpTransformStamp();
    layer_ = value;
}

std::string Object::Path() const {
    return parent_ != nullptr ? parent_->Path() + "/" + name_ : name_;
}

// Passing false only clears the flag; an object already moved to the persistent scene stays there.
void Object::SetPersistent(bool value) {
    if (value && parent_ != nullptr) {
        Log::Warning("Object '" + name_ + "': only root objects can persist across scene loads");
        return;
    }
    persistent_ = value;
    // A scene still being read moves its persistent roots when it goes live (World::AddLoadedScene), so a
    // file that fails half-way leaves nothing behind.
    if (value && scene_ != nullptr && scene_->IsLoaded() && scene_ != &world_->PersistentScene())
        MoveRootTo(world_->PersistentScene());
}

void Object::MoveRootTo(Scene& target) {
    auto& roots = scene_->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == this) {
            // Take ownership before erasing, or erase would destroy this object. The loop must
            // stop afterwards because the iterator is no longer valid.
            std::unique_ptr<Object> self = std::move(*it);
            roots.erase(it);
            target.roots_.push_back(std::move(self));
            break;
        }
    std::function<void(Object&)> setScene = [&](Object& o) {
        o.scene_ = &target;
        for (auto& c : o.children_)
            setScene(*c);
    };
    setScene(*this);
}

void Object::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // The World receives the state from before the change, since activeInHierarchy_ also depends
    // on the ancestors and is not updated here.
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    world_->ActivationChanged(*this, was);
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return o;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o != nullptr; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Re-parents in a fixed order: read the world pose through the old parent, move ownership, update
// scene_, then solve the local pose against the new parent. A call with the current parent returns
// early and keeps the sibling order.
void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the object itself too, so this also stops an object from becoming its
    // own parent, which would make a cycle.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Object '" + name_ + "': cannot become a child of its own descendant '" + parent->name() +
                   "'");
        return;
    }
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    bool was = activeInHierarchy_;

    // Take ownership out of the old owner.
    std::unique_ptr<Object> self;
    auto& oldList = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (auto it = oldList.begin(); it != oldList.end(); ++it)
        if (it->get() == this) {
            self = std::move(*it);
            oldList.erase(it);
            break;
        }
    if (!self) {
        Log::Error("Object '" + name_ + "': not found under its owner while re-parenting");
        return;
    }
    // An object that becomes a root stays in its present scene; otherwise it joins the scene of
    // its new parent.
    Scene* newScene = parent != nullptr ? parent->scene_ : scene_;
    parent_ = parent;
    (parent != nullptr ? parent->children_ : newScene->roots_).push_back(std::move(self));
    if (newScene != scene_) {
        std::function<void(Object&)> setScene = [&](Object& o) {
            o.scene_ = newScene;
            for (auto& c : o.children_)
                setScene(*c);
        };
        setScene(*this);
    }
    if (parent != nullptr) persistent_ = false;
    if (worldPositionStays) {
        SetPositionAndRotation(worldPos, worldRot);
        Vec3 parentScale = parent != nullptr ? parent->LossyScale() : Vec3(1.f);
        // Divides by the size of the parent scale and puts the sign back: world 6 under parent -2
        // gives 6 / 2 * -1 = -3. The lower bound avoids dividing by zero, and a zero parent axis
        // gives a local scale of 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
    }
    // Needed even when the setters above ran, because localScale_ was written directly, and when
    // the local pose is kept they did not run at all.
    Touch();
    world_->ActivationChanged(*this, was);
}

Object* Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Warning("Object '" + name_ + "': no child at index " + std::to_string(index));
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Position in the parent's children, or in the scene's roots for a root; -1 when that list does
// not hold the object.
int Object::SiblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Consumes one name per step: "Arm/Hand" looks for Arm, then for Hand inside it. The first match
// in child order is taken without backtracking, so a second sibling named Arm is not searched.
// Objects awaiting destruction are skipped, and an empty path returns this object.
Object* Object::FindChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : current->children_)
            if (!c->destroyPending_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(current);  // NOLINT: lookups hand out mutable objects, as the tree does
}

// --- Transform ---

void Object::Touch() {
    // Descendants are touched as well, because their world poses derive from this one although
    // their local values did not change.
    ++transformVersion_;
    world_->BumpTransformStamp();
    for (auto& c : children_)
        c->Touch();
}

void Object::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Touch();
}
void Object::SetLocalRotation(const Quat& q) {
    // Kept at unit length because mat4_cast in LocalToWorld expects a unit quaternion.
    localRotation_ = glm::normalize(q);
    Touch();
}
void Object::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Touch();
}
Vec3 Object::LocalEulerAngles() const {
    return math::EulerAngles(localRotation_);
}
void Object::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(math::Euler(degrees));
}

glm::mat4 Object::LocalToWorld() const {
    // Scale applies first, then rotation, then translation; the parent's matrix comes last, so it
    // stands on the left.
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.f), localScale_);
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

// Requires non-zero scale on every axis up the chain, otherwise the matrix has no inverse.
glm::mat4 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Object::Position() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Object::SetPosition(const Vec3& p) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quat Object::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Object::SetRotation(const Quat& q) {
    // Removes the parent's turn from the left: under a parent turned 90 degrees about Y, a world
    // turn of 120 is stored as 30.
    localRotation_ = glm::normalize(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * q : q);
    Touch();
}

Vec3 Object::EulerAngles() const {
    return math::EulerAngles(Rotation());
}
void Object::SetEulerAngles(const Vec3& degrees) {
    SetRotation(math::Euler(degrees));
}

void Object::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

// A plain per-axis product that ignores rotations, so it is only approximate when a rotated child
// sits under a parent with uneven scale.
Vec3 Object::LossyScale() const {
    return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

Vec3 Object::Forward() const {
    return Rotation() * math::Forward();
}
Vec3 Object::Right() const {
    return Rotation() * math::Right();
}
Vec3 Object::Up() const {
    return Rotation() * math::Up();
}
void Object::SetForward(const Vec3& forward) {
    // Uses the default up direction, so any previous roll is lost.
    SetRotation(math::LookRotation(forward));
}

Vec3 Object::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * glm::vec4(local, 1.f));
}
Vec3 Object::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * glm::vec4(world, 1.f));
}
// Leaves out scale and position, so the length of the vector is preserved, unlike with
// TransformPoint.
Vec3 Object::TransformDirection(const Vec3& local) const {
    return Rotation() * local;
}
Vec3 Object::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Object::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Object::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    Quat r = math::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Object::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - Position();
    // A target at the object's own position gives no direction, so the rotation is kept;
    // LookRotation would return identity.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, up));
}

// --- Components ---

Component* Object::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->destroyPending_) continue;
        // Walks from the concrete type up through its bases, so a base name matches a derived
        // component. Among several matches, the one added first wins.
        for (const TypeInfo* t = &c->type(); t != nullptr; t = t->base)
            if (t->name == typeName) return c.get();
    }
    return nullptr;
}

Component* Object::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->destroyPending_ && c->type().IsA(type)) return c.get();
    return nullptr;
}

Component* Object::AddComponent(const TypeInfo& type) {
    if (!type.createComponent) {
        Log::Error("Object '" + name_ + "': '" + type.name + "' is not a component type");
        return nullptr;
    }
    Component* c = AddComponentRaw(type.createComponent(), type);
    // Reported only after AddComponentRaw has set the owner and type, bound the fields and stored
    // the component.
    world_->ComponentAdded(*c);
    return c;
}

// Does not notify the World; that is left to the caller, as AddComponent does. The returned
// pointer stays valid when components_ grows, because the vector moves the unique_ptrs and not the
// components.
Component* Object::AddComponentRaw(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component* c = component.get();
    c->object_ = this;
    c->type_ = &type;
    // The counter belongs to the World, so numbers rise in creation order across all of its
    // objects.
    c->creationSeq_ = ++world_->lastCreationSeq_;
    type.ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
        field.Bind(owner.cast(static_cast<void*>(c)));
    });
    components_.push_back(std::move(component));
    return c;
}

}  // namespace engine
