/*
 * Forwards a component's requests to the world its object belongs to: enable changes go to the
 * World itself, timed calls to its scheduler and coroutines to its sequencer. Calls made by name
 * pass the component along as the owner. Whatever reaches the world goes through object_
 * unchecked, so the component must already be attached to an object.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Sequencer.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
    return object_->world();
}

const std::string& Component::TypeName() const {
    return type_->name;
}

void Component::SetEnabled(bool value) {
    // Setting the current value again notifies nobody. Otherwise the flag changes before the World
    // is told, so code run by the notification already sees the new state.
    if (enabled_ == value) return;
    enabled_ = value;
    object_->world().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && object_ != nullptr && object_->activeInHierarchy();
}

void Component::Invoke(std::string_view operation, float delay) {
    InvokeRepeating(operation, delay, -1.f);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    const OpInfo* op = type_->FindOp(operation);
    // The name is resolved when scheduling, so an unknown operation, or one that takes an
    // argument, is logged here and nothing is queued.
    if (op == nullptr || op->arg != ArgKind::None) {
        Log::Error(TypeName() + ": no operation '" + std::string(operation) +
                   "' without argument to call after a delay");
        return;
    }
    world().scheduler().Schedule(*this, std::string(operation), op, {}, delay, rate);
}

void Component::InvokeCall(std::string_view name, float delay, std::function<void()> call, float repeatRate) {
    // The reverse of InvokeRepeating: the operation is null and the callable carries the code.
    world().scheduler().Schedule(*this, std::string(name), nullptr, std::move(call), delay, repeatRate);
}

void Component::CancelInvoke(std::string_view operation) {
    world().scheduler().Cancel(*this, operation);
}
void Component::CancelInvoke() {
    world().scheduler().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view operation) const {
    return world().scheduler().IsScheduled(*this, operation);
}
bool Component::IsInvoking() const {
    return world().scheduler().HasAny(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence, std::string name) {
    // Only the object's state counts, so a disabled component on an active object may still start
    // one. On refusal the caller gets an empty handle.
    if (!object_->activeInHierarchy()) {
        // As an inactive object cannot run sequences, starting one is a caller error.
        Log::Error(TypeName() + ": cannot start sequence '" + name + "' because '" + object_->name() +
                   "' is inactive");
        return {};
    }
    return world().sequencer().Start(*this, std::move(sequence), std::move(name));
}

void Component::StopSequence(std::string_view name) {
    world().sequencer().Stop(*this, name);
}
void Component::StopSequence(SequenceHandle handle) {
    world().sequencer().Stop(handle);
}
void Component::StopAllSequences() {
    world().sequencer().StopAll(*this);
}
bool Component::IsRunning(SequenceHandle handle) const {
    return world().sequencer().IsRunning(handle);
}
bool Component::IsRunning(std::string_view name) const {
    return world().sequencer().IsRunning(*this, name);
}

}  // namespace engine
