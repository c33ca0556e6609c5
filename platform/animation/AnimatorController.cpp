/*
 * Checks a controller's data and turns the state and parameter names in its transitions into
 * vector positions. One pass does both and stops at the first problem; loading reports that
 * problem as an exception, code-made controllers get it as text. Both entry points clear the
 * usable flag first and set it only after a pass without problems, so a failed run leaves the
 * controller unusable even if some indices were already rewritten. Reordering or removing states
 * or parameters makes the stored indices stale until the pass runs again.
 */
#include "platform/animation/AnimatorController.h"

#include <set>

namespace engine {

namespace {

bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Trigger:
            return mode == M::If;
        case AnimatorParameterType::Bool:
            return mode == M::If || mode == M::IfNot;
        case AnimatorParameterType::Int:
            return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
        case AnimatorParameterType::Float:
            return mode == M::Greater || mode == M::Less;
    }
    // Reached only by a type value outside the enum, which then fits no mode.
    return false;
}

// Builds one piece of a JSON pointer; pieces join for nested entries, as in "/states/2" +
// "/events/0".
std::string At(std::string_view list, std::size_t i) {
    return "/" + std::string(list) + "/" + std::to_string(i);
}

}  // namespace

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// States and parameters are checked before transitions, so the name lookups below run on lists
// already known to have unique, non-empty names.
std::optional<AnimatorController::Problem> AnimatorController::Check() {
    if (states.empty()) return Problem{"/states", "a controller needs at least one state"};
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        if (s.name.empty()) return Problem{At("states", i) + "/name", "a state needs a name"};
        if (!names.insert(s.name).second)
            return Problem{At("states", i) + "/name", "the state '" + s.name + "' is declared twice"};
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too; the same holds for the range checks below.
        if (!(s.length > 0.f)) return Problem{At("states", i) + "/length", "a clip length must be above 0"};
        if (!(s.speed >= 0.f))
            return Problem{At("states", i) + "/speed", "a state's speed cannot be negative"};
        for (std::size_t e = 0; e < s.events.size(); ++e) {
            std::string where = At("states", i) + At("events", e);
            if (s.events[e].function.empty())
                return Problem{where + "/function", "an event needs a function"};
            // Both ends count as inside: with a length of 1.2, events at 0 and 1.2 pass and one at
            // 1.3 fails.
            if (!(s.events[e].time >= 0.f && s.events[e].time <= s.length))
                return Problem{where + "/time", "the event time is outside the clip (0 to " +
                                                    std::to_string(s.length) + " s)"};
        }
    }
    // Cleared between the lists, so a state and a parameter may share a name.
    names.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = parameters[i];
        if (p.name.empty()) return Problem{At("parameters", i) + "/name", "a parameter needs a name"};
        if (!names.insert(p.name).second)
            return Problem{At("parameters", i) + "/name", "the parameter '" + p.name + "' is declared twice"};
    }
    // Drops the index of an earlier run; 0 is valid because the state list is not empty here.
    defaultIndex_ = 0;
    if (!defaultState.empty()) {
        defaultIndex_ = StateIndex(defaultState);
        if (defaultIndex_ < 0) return Problem{"/defaultState", "no state named '" + defaultState + "'"};
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition& t = transitions[i];
        std::string where = At("transitions", i);
        // Stays -1 for an any-state transition, whose `from` is not looked up, so an unknown name
        // there goes unreported.
        t.fromIndex = -1;
        if (!t.fromAnyState) {
            t.fromIndex = StateIndex(t.from);
            if (t.fromIndex < 0) return Problem{where + "/from", "no state named '" + t.from + "'"};
        }
        t.toIndex = StateIndex(t.to);
        if (t.toIndex < 0) return Problem{where + "/to", "no state named '" + t.to + "'"};
        if (t.conditions.empty() && !t.hasExitTime)
            return Problem{where, "a transition needs a condition or an exit time"};
        if (!(t.exitTime >= 0.f)) return Problem{where + "/exitTime", "the exit time cannot be negative"};
        if (!(t.duration >= 0.f)) return Problem{where + "/duration", "the duration cannot be negative"};
        for (std::size_t c = 0; c < t.conditions.size(); ++c) {
            AnimatorCondition& cond = t.conditions[c];
            cond.parameterIndex = ParameterIndex(cond.parameter);
            if (cond.parameterIndex < 0)
                return Problem{where + At("conditions", c) + "/parameter",
                               "no parameter named '" + cond.parameter + "'"};
            // The index was found just above and is not negative, so the cast cannot wrap.
            AnimatorParameterType type = parameters[static_cast<std::size_t>(cond.parameterIndex)].type;
            if (!ModeFits(cond.mode, type))
                return Problem{where + At("conditions", c) + "/mode",
                               "the mode does not fit the " + std::string(ParameterTypeName(type)) +
                                   " parameter '" + cond.parameter + "'"};
        }
    }
    return std::nullopt;
}

// A failure reads like "a controller needs at least one state (at /states)".
std::string AnimatorController::Prepare() {
    prepared_ = false;
    if (auto problem = Check()) return problem->message + " (at " + problem->pointer + ")";
    prepared_ = true;
    return {};
}

void AnimatorController::OnLoaded() {
    prepared_ = false;
    if (auto problem = Check()) throw AssetProblem(problem->pointer, problem->message);
    prepared_ = true;
}

}  // namespace engine
