#pragma once
// The animator: plays an AnimatorController's states on its object, driven by parameters.
//
// - Set in scene data: {"type": "Animator", "fields": {"controller": "enemies/GirlAnimator", "speed": 1}}.
// - Each frame, in the animation step (after the frame updates and timed calls), on scaled time, an
//   enabled Animator on an active object:
//     1. enters the default state on its first step (the state-enter listeners hear it);
//     2. moves the current state's playhead by frame time x `speed` x the state's speed, firing the clip
//        events it passes (AnimationClip.h) on the object's components;
//     3. takes at most one transition: any-state transitions first, then the current state's, each in
//        data order; the triggers in its conditions are consumed. While a cross-fade runs no transition
//        is taken. The new state starts at time 0 and advances from the next frame.
//   At time scale 0 nothing moves, fires or transitions.
// - The current state is the destination as soon as a transition or a cross-fade starts; the faded-out
//   state is PreviousStateName() until the cross-fade ends. Its events stop at the switch.
// - Exit time: a transition with `hasExitTime` on a looping state may fire only in a frame where the
//   state's normalised time passes `exitTime` (+1 for each later loop) when `exitTime` < 1; otherwise, and
//   on states that do not loop, in any frame once the normalised time has reached `exitTime`.
// - Play and CrossFade switch at once and do not restart a state that is already playing (Play with an
//   explicit normalised time does jump). Unknown states and parameters, parameters of another type and a
//   missing controller are warned about once per name and ignored; getters then return 0 / false.
// - Triggers stay set until a transition consumes them or ResetTrigger clears them.
// - Disabling the component or its object freezes it where it is; nothing is reset.
// - The look-at target and weights are recorded for inverse-kinematics code; the runtime has no skeleton.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

struct LookAtWeights {
    float weight = 0.f;  // = 0: overall, 0..1
    float body = 0.f;    // = 0
    float head = 1.f;    // = 1
    float eyes = 0.f;    // = 0
    float clamp = 0.5f;  // = 0.5
};

class Animator : public Component {
  public:
    AssetRef<AnimatorController> controller;  // scene
    float speed = 1.f;                        // = 1; scales every state's playback; 0 holds the pose

    // [SECTION] Parameters, by exact name
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    // [SECTION] States
    // Switches to `state` now, from its start, unless it is already playing. A `normalizedTime` >= 0
    // starts it there, also when it is playing.
    void Play(std::string_view state, float normalizedTime = -1.f);
    // Switches to `state` now with a cross-fade of `seconds`, unless it is already playing.
    void CrossFade(std::string_view state, float seconds);
    [[nodiscard]] const std::string& CurrentStateName() const;  // "" without a usable controller
    [[nodiscard]] bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    [[nodiscard]] const AnimatorState* CurrentState() const;
    [[nodiscard]] float NormalizedTime() const;  // time in the state / clip length; grows past 1 with loops
    [[nodiscard]] bool IsInTransition() const { return blendLeft_ > 0.f; }
    [[nodiscard]] const std::string& PreviousStateName() const;  // the state fading out, or ""
    [[nodiscard]] bool HasState(std::string_view state) const;

    // [SECTION] Listeners (each call is a dispatch boundary)
    // Called whenever a state is entered: the default state on the first step, Play, CrossFade and
    // transitions. Returns an id for RemoveListener.
    int AddStateEnterListener(std::function<void(const AnimatorState&)> listener);
    // Called once per step after the playhead moved: where look-at code sets its target and weights.
    int AddIKListener(std::function<void()> listener);
    void RemoveListener(int id);

    // [SECTION] Look-at (recorded only)
    void SetLookAtPosition(const Vec3& position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight, float body = 0.f, float head = 1.f, float eyes = 0.f,
                         float clamp = 0.5f);
    [[nodiscard]] const Vec3& LookAtPosition() const { return lookAtPosition_; }
    [[nodiscard]] const LookAtWeights& lookAtWeights() const { return lookAtWeights_; }

    // One step of `dt` scaled seconds. Called by the AnimationSystem for enabled animators.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct ParameterValue {
        bool b = false;  // bools and triggers
        int i = 0;
        float f = 0.f;
    };

    // The usable controller, or nullptr (warned once).
    [[nodiscard]] const AnimatorController* Usable() const;
    // The same, with the runtime state bound to it (reset when the controller changed).
    const AnimatorController* Bind();
    [[nodiscard]] bool BoundTo(const AnimatorController* c) const { return c != nullptr && c == bound_; }
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    int State(std::string_view name) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    void Enter(int state, double startSeconds, float blendSeconds);
    void FireEvents(const AnimatorState& state, double from, double to, bool includeFrom);
    bool TryTransitions(double fromNormalized, double toNormalized, bool includeFrom);
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& t) const;
    [[nodiscard]] bool ExitTimeReached(const AnimatorTransition& t, double from, double to,
                                       bool includeFrom) const;
    [[nodiscard]] std::string Label() const;

    // Runtime state, bound lazily to the controller; getters read the controller's defaults until then.
    const AnimatorController* bound_ = nullptr;
    std::vector<ParameterValue> values_;
    bool started_ = false;
    mutable std::set<std::string, std::less<>> warned_;  // warnings given, by name
    int current_ = -1;
    int previous_ = -1;
    double elapsed_ = 0.0;      // s of clip time in the current state, growing with loops
    bool includeStart_ = true;  // the next step may fire events at the very start position
    float blendLeft_ = 0.f;     // s of cross-fade still to run
    unsigned stateSerial_ = 0;  // counts state changes, so callbacks that switch state are noticed
    bool registered_ = false;

    Vec3 lookAtPosition_{0.f};
    LookAtWeights lookAtWeights_;

    int lastListenerId_ = 0;
    std::vector<std::pair<int, std::function<void(const AnimatorState&)>>> enterListeners_;
    std::vector<std::pair<int, std::function<void()>>> ikListeners_;
};

}  // namespace engine
