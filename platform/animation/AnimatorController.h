#pragma once
// An animator controller: the states, parameters and transitions an Animator runs. A data asset under
// data/assets/, shared by every Animator that names it.
//
//   {"type": "AnimatorController", "fields": {
//      "defaultState": "Idle",
//      "parameters":  [{"name": "andando", "type": "trigger"}, {"name": "Crouched", "type": "bool"}],
//      "states":      [{"name": "Idle", "length": 2, "loop": true},
//                      {"name": "Walk", "length": 1.2, "loop": true,
//                       "events": [{"time": 0.6, "function": "SonidoPaso"}]}],
//      "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.25,
//                       "conditions": [{"parameter": "andando", "mode": "if"}]},
//                      {"fromAnyState": true, "to": "Idle", "hasExitTime": false,
//                       "conditions": [{"parameter": "Crouched", "mode": "ifNot"}]}]}}
//
// - Names of states and parameters are exact, case-sensitive strings, unique within the controller.
// - Condition modes: triggers take "if"; bools "if" / "ifNot"; ints "greater", "less", "equals",
//   "notEqual"; floats "greater", "less". `threshold` is what ints and floats compare with.
// - A transition fires when all its conditions hold and, with `hasExitTime`, once its source state's
//   normalised time reaches `exitTime` (see Animator.h). It needs a condition or an exit time.
// - Everything is checked when the file loads: an unknown state or parameter, a mode that does not fit
//   the parameter's type, a non-positive clip length or an event outside its clip is a load error naming
//   the file and the entry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Asset.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };
// How data and messages name the parameter types, in enum order.
inline constexpr const char* kAnimatorParameterTypeNames[] = {"trigger", "bool", "int", "float"};
[[nodiscard]] inline const char* ParameterTypeName(AnimatorParameterType type) {
    return kAnimatorParameterTypeNames[static_cast<int>(type)];
}
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;  // = false, for a bool
    int defaultInt = 0;        // = 0, for an int
    float defaultFloat = 0.f;  // = 0, for a float
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;  // = 0; ints compare with it rounded to the nearest whole number

    int parameterIndex = -1;  // resolved at load
};

struct AnimatorTransition {
    std::string from;           // the source state; unused with fromAnyState
    bool fromAnyState = false;  // = false; from whatever state is playing, checked before the state's own
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;         // = false
    float exitTime = 1.f;             // = 1, normalised time of the source state
    float duration = 0.f;             // = 0 s of cross-fade
    bool canTransitionToSelf = true;  // = true; any-state transitions only: may restart the playing state

    int fromIndex = -1;  // resolved at load; -1 for any state
    int toIndex = -1;
};

struct AnimatorState {
    std::string name;
    std::string tag;     // = "": free text for code that groups states
    float length = 1.f;  // = 1 s of clip; > 0
    bool loop = false;   // = false; a state that does not loop holds its last pose
    float speed = 1.f;   // = 1; >= 0
    std::vector<AnimationEvent> events;
};

class AnimatorController : public Asset {
  public:
    std::string defaultState;  // = "": the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Checks the data and resolves names; throws DataError naming the file and the entry.
    void OnLoaded() override;
    // The same for a controller made in code: returns the first problem ("" when sound) and keeps the
    // controller unusable until it is fixed and prepared again.
    std::string Prepare();

    [[nodiscard]] bool Usable() const { return prepared_; }
    [[nodiscard]] int StateIndex(std::string_view name) const;      // -1 when absent
    [[nodiscard]] int ParameterIndex(std::string_view name) const;  // -1 when absent
    [[nodiscard]] int DefaultStateIndex() const { return defaultIndex_; }

  private:
    struct Problem {
        std::string pointer;  // JSON pointer below "fields"
        std::string message;
    };
    [[nodiscard]] std::optional<Problem> Check();

    bool prepared_ = false;
    int defaultIndex_ = 0;
};

}  // namespace engine
