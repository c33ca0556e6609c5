/*
 * Runs a state machine over an AnimatorController asset: parameters are set from outside, and each
 * step moves the current state's clock, fires its events, calls the look-at listeners and may then
 * take one transition. Bind ties the component to the controller and sizes values_ to its
 * parameters, so whatever writes a value or enters a state calls it first. All state changes go
 * through Enter, which raises stateSerial_; code that calls out to events or listeners compares
 * that number afterwards to see whether the state was switched under it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/internal/ClipEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

namespace {
const std::string kNoName;

}  // namespace

// [SECTION] Binding and warnings

std::string Animator::Label() const {
    return "Animator on '" + object().name() + "'";
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // The prefixes in the keys keep kinds apart, so a parameter and a state with the same unknown
    // name are each reported once.
    if (warned_.insert(key).second) Log::Warning(text);
}

// Callers use state and parameter indices without further checks, so they rely on this having
// returned non-null.
const AnimatorController* Animator::Usable() const {
    const AnimatorController* c = controller.TryGet();
    if (c == nullptr) {
        WarnOnce("#controller", Label() + " has no controller");
        return nullptr;
    }
    if (!c->Usable()) {
        WarnOnce("#unusable:" + c->Path(), Label() + ": the controller '" + c->Path() + "' is not usable");
        return nullptr;
    }
    return c;
}

const AnimatorController* Animator::Bind() {
    const AnimatorController* c = Usable();
    // The same controller keeps its values and state; a different one resets everything below.
    // Setters call this too, so a trigger set before the first step survives that step's own Bind.
    if (c == nullptr || c == bound_) return c;
    bound_ = c;
    values_.assign(c->parameters.size(), {});
    for (std::size_t i = 0; i < c->parameters.size(); ++i) {
        const AnimatorParameter& p = c->parameters[i];
        values_[i] = {p.defaultBool, p.defaultInt, p.defaultFloat};
        // A trigger starts unset even when its defaultBool is true.
        if (p.type == AnimatorParameterType::Trigger) values_[i].b = false;
    }
    // The next Advance then enters the new controller's default state.
    started_ = false;
    current_ = previous_ = -1;
    elapsed_ = 0.0;
    blendLeft_ = 0.f;
    return c;
}

// Turns a name into an index into values_, or -1 with a warning. It does not bind, so the const
// getters can use it as well.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* c = Usable();
    if (c == nullptr) return -1;
    int i = c->ParameterIndex(name);
    if (i < 0) {
        WarnOnce("#param:" + std::string(name), Label() + ": no parameter '" + std::string(name) + "'");
        return -1;
    }
    AnimatorParameterType actual = c->parameters[static_cast<std::size_t>(i)].type;
    // Types must match exactly: GetFloat on an Int parameter warns and returns 0 instead of
    // converting.
    if (actual != type) {
        WarnOnce("#type:" + std::string(name), Label() + ": the parameter '" + std::string(name) + "' is a " +
                                                   ParameterTypeName(actual) + ", not a " +
                                                   ParameterTypeName(type));
        return -1;
    }
    return i;
}

int Animator::State(std::string_view name) const {
    const AnimatorController* c = Usable();
    if (c == nullptr) return -1;
    int i = c->StateIndex(name);
    if (i < 0) WarnOnce("#state:" + std::string(name), Label() + ": no state '" + std::string(name) + "'");
    return i;
}

// [SECTION] Parameters

void Animator::SetTrigger(std::string_view name) {
    if (Bind() == nullptr) return;
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Bind() == nullptr) return;
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Bind() == nullptr) return;
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<std::size_t>(i)].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Bind() == nullptr) return;
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
        values_[static_cast<std::size_t>(i)].i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Bind() == nullptr) return;
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        values_[static_cast<std::size_t>(i)].f = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    if (i < 0) return false;
    auto k = static_cast<std::size_t>(i);
    // Before the current controller is bound, values_ does not belong to it, so the asset's
    // default is the answer.
    return BoundTo(controller.TryGet()) ? values_[k].b : controller->parameters[k].defaultBool;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    if (i < 0) return 0;
    auto k = static_cast<std::size_t>(i);
    return BoundTo(controller.TryGet()) ? values_[k].i : controller->parameters[k].defaultInt;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    if (i < 0) return 0.f;
    auto k = static_cast<std::size_t>(i);
    return BoundTo(controller.TryGet()) ? values_[k].f : controller->parameters[k].defaultFloat;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    // An unbound controller reports false, in line with Bind clearing every trigger.
    return i >= 0 && BoundTo(controller.TryGet()) && values_[static_cast<std::size_t>(i)].b;
}

bool Animator::HasParameter(std::string_view name) const {
    // Asks without a warning, so callers can probe for optional parameters.
    const AnimatorController* c = controller.TryGet();
    return c != nullptr && c->ParameterIndex(name) >= 0;
}

// [SECTION] States

void Animator::Play(std::string_view state, float normalizedTime) {
    if (Bind() == nullptr) return;
    int i = State(state);
    if (i < 0) return;
    // A negative time means "be in this state": already there, it plays on undisturbed, else it
    // starts from 0. Zero or more restarts it even when it is current.
    if (normalizedTime < 0.f) {
        if (started_ && i == current_) return;
        Enter(i, 0.0, 0.f);
        return;
    }
    // Fraction to seconds: 0.5 in a 2 s state starts at 1 s.
    Enter(i, static_cast<double>(normalizedTime) * bound_->states[static_cast<std::size_t>(i)].length, 0.f);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (Bind() == nullptr) return;
    int i = State(state);
    // Fading to the state already playing does nothing, so repeated calls do not restart it.
    if (i < 0 || (started_ && i == current_)) return;
    Enter(i, 0.0, std::max(0.f, seconds));
}

const AnimatorState* Animator::CurrentState() const {
    const AnimatorController* c = controller.TryGet();
    if (c == nullptr || !c->Usable()) return nullptr;
    // Before the first step the default state is reported, since that is the one Advance will
    // enter.
    int i = BoundTo(c) && started_ ? current_ : c->DefaultStateIndex();
    return &c->states[static_cast<std::size_t>(i)];
}

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* s = CurrentState();
    return s != nullptr ? s->name : kNoName;
}

float Animator::NormalizedTime() const {
    if (!BoundTo(controller.TryGet()) || !started_) return 0.f;
    // The clock is not wrapped when a state loops: 5 s into a 2 s state gives 2.5.
    return static_cast<float>(elapsed_ / bound_->states[static_cast<std::size_t>(current_)].length);
}

const std::string& Animator::PreviousStateName() const {
    if (!BoundTo(controller.TryGet()) || previous_ < 0) return kNoName;
    return bound_->states[static_cast<std::size_t>(previous_)].name;
}

bool Animator::HasState(std::string_view state) const {
    const AnimatorController* c = controller.TryGet();
    return c != nullptr && c->StateIndex(state) >= 0;
}

void Animator::Enter(int state, double startSeconds, float blendSeconds) {
    // A previous state exists only during a blend; a hard cut or the very first entry has none.
    previous_ = blendSeconds > 0.f && started_ ? current_ : -1;
    current_ = state;
    elapsed_ = startSeconds;
    includeStart_ = true;
    blendLeft_ = blendSeconds;
    started_ = true;
    // All fields are set before the listeners run, so a listener sees the new state and may itself
    // call Play, which nests another Enter.
    const unsigned serial = ++stateSerial_;
    const AnimatorState& entered = bound_->states[static_cast<std::size_t>(state)];
    auto listeners = enterListeners_;  // a listener may add or remove listeners
    for (auto& entry : listeners) {
        world().Guard(this, "OnStateEnter", [&] { entry.second(entered); });
        if (stateSerial_ != serial) break;  // a listener switched state; that entry told the rest
    }
}

// [SECTION] Listeners and look-at

int Animator::AddStateEnterListener(std::function<void(const AnimatorState&)> listener) {
    enterListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

int Animator::AddIKListener(std::function<void()> listener) {
    ikListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

// Both listener kinds draw ids from one counter, so an id matches at most one entry across the two
// lists.
void Animator::RemoveListener(int id) {
    std::erase_if(enterListeners_, [id](const auto& e) { return e.first == id; });
    std::erase_if(ikListeners_, [id](const auto& e) { return e.first == id; });
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    lookAtWeights_ = {math::Clamp01(weight), math::Clamp01(body), math::Clamp01(head), math::Clamp01(eyes),
                      math::Clamp01(clamp)};
}

// [SECTION] Stepping

void Animator::OnEnable() {
    if (auto* system = world().GetSystem<AnimationSystem>()) {
        system->Add(*this);
        registered_ = true;
    } else {
        WarnOnce("#system", Label() + ": the animation module is not installed, so it does not play");
    }
}

void Animator::OnDisable() {
    if (!registered_) return;
    if (auto* system = world().GetSystem<AnimationSystem>()) system->Remove(*this);
    registered_ = false;
}

void Animator::Advance(float dt) {
    if (!IsActiveAndEnabled() || Bind() == nullptr) return;
    // This comes before the time check, so the default state is entered and its listeners told
    // even at time scale 0.
    if (!started_) Enter(bound_->DefaultStateIndex(), 0.0, 0.f);
    if (!(dt > 0.f)) return;  // time scale 0: frozen, transitions included

    // A negative speed counts as 0. At 0 the state's clock and a running blend stand still, but
    // the look-at listeners are still called.
    const float rate = std::max(0.f, speed);
    // The blend runs at the component's rate, without the state's own speed. A 0.25 s blend with
    // 0.1 s steps has 0.15, then 0.05 left, and ends on the third step, which may already take a
    // transition.
    if (blendLeft_ > 0.f) {
        blendLeft_ -= dt * rate;
        if (blendLeft_ <= kTimeTolerance) {
            blendLeft_ = 0.f;
            previous_ = -1;
        }
    }
    const unsigned serial = stateSerial_;
    const AnimatorState& state = bound_->states[static_cast<std::size_t>(current_)];
    const double from = elapsed_;
    const double to = from + static_cast<double>(dt) * rate * state.speed;
    const bool includeFrom = includeStart_;
    if (to > from) {
        elapsed_ = to;
        includeStart_ = false;
        FireEvents(state, from, to, includeFrom);
        // After a switch, from and to describe the old state, so the new one waits for the next
        // step.
        if (stateSerial_ != serial || !IsActiveAndEnabled()) return;
    }
    auto ik = ikListeners_;
    // Runs after the events and before transitions. A listener that switches state does not cut
    // this loop short, but the check below then skips the transitions.
    for (auto& entry : ik)
        world().Guard(this, "OnAnimatorIK", entry.second);
    // No transition is taken during a blend. A trigger set meanwhile stays set and can be used
    // once the blend is over.
    if (stateSerial_ != serial || blendLeft_ > 0.f) return;
    // Exit times are fractions of the state's length: 1.8 to 2.1 s in a 2 s state becomes 0.9 to
    // 1.05.
    TryTransitions(from / state.length, to / state.length, includeFrom);
}

void Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeFrom) {
    const unsigned serial = stateSerial_;
    internal::ForEachCrossedEvent(
        state.events, state.length, state.loop, from, to, includeFrom, [&](const AnimationEvent& e) {
            if (!internal::SendAnimationEvent(object(), e))
                WarnOnce("#event:" + e.function, Label() + ": no component takes the event '" + e.function +
                                                     "' of state '" + state.name + "'");
            // An event that switched state or switched us off ends the walk.
            return stateSerial_ == serial && IsActiveAndEnabled();
        });
}

bool Animator::TryTransitions(double fromNormalized, double toNormalized, bool includeFrom) {
    // Transitions from any state go first, then those from the current one, each in list order.
    // The first that fits wins, and at most one is taken per call.
    for (bool anyState : {true, false}) {
        for (const AnimatorTransition& t : bound_->transitions) {
            if (t.fromAnyState != anyState) continue;
            if (!anyState && t.fromIndex != current_) continue;
            if (anyState && t.toIndex == current_ && !t.canTransitionToSelf) continue;
            if (!ExitTimeReached(t, fromNormalized, toNormalized, includeFrom) || !ConditionsHold(t))
                continue;
            // Only the triggers this transition tested are used up; others stay set. Clearing
            // before Enter matters, because an enter listener may set the same trigger again and
            // that must last.
            for (const AnimatorCondition& c : t.conditions)
                if (bound_->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
                    AnimatorParameterType::Trigger)
                    values_[static_cast<std::size_t>(c.parameterIndex)].b = false;
            Enter(t.toIndex, 0.0, t.duration);
            return true;
        }
    }
    return false;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, and an empty list holds.
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<std::size_t>(c.parameterIndex)];
        const bool isInt =
            bound_->parameters[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorParameterType::Int;
        // Int parameters compare with the rounded threshold: 2.6 becomes 3, so a value of 3 is not
        // greater, but 4 is.
        const long whole = std::lround(c.threshold);
        bool holds = false;
        switch (c.mode) {
            // Bools and triggers share the b field, so these two modes serve both.
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = isInt ? v.i > whole : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = isInt ? v.i < whole : v.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v.i == whole;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != whole;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double from, double to, bool includeFrom) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // Without a loop, or with an exit time of 1 or more, the test stays true once the time is
    // reached, so the transition can wait for its conditions.
    if (!bound_->states[static_cast<std::size_t>(current_)].loop || e >= 1.0) return to + kTimeTolerance >= e;
    // How many times k + e (k = 0, 1, ...) lies at or before n, less one.
    auto passes = [e](double n) { return std::floor(n - e + kTimeTolerance); };
    // A looping state passes its exit time once per loop. With e = 0.75, a step from 1.7 to 1.8
    // counts 0 then 1 and passes; 1.8 to 1.9 counts 1 twice and does not. On the first step the
    // start is moved back by two tolerances, so that e = 0 counts -1 then 0 and passes at once
    // instead of a loop later.
    const double before = includeFrom ? passes(from - 2 * kTimeTolerance) : passes(from);
    return passes(to) > before;
}

}  // namespace engine
