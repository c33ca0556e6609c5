/*
 * Makes the animation types known to scene data and hooks their stepping into a world.
 * InstallAnimation first declares the types, which all worlds in the process share, then gives the
 * world its AnimationSystem and a hook that advances it. Components look that system up when they
 * are enabled, so the install has to come before that, or they warn and do not play.
 */
#include "platform/animation/AnimationModule.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationReflect.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"

namespace engine {

namespace {

void DeclareAnimationTypes() {
    // Records before the types that hold them.
    DeclareRecord<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("stringArg", &AnimationEvent::stringArg)
        .Field("floatArg", &AnimationEvent::floatArg)
        .Field("intArg", &AnimationEvent::intArg);
    // The events field is a list of the record declared just above, which is why that one comes
    // first.
    DeclareRecord<AnimationClip>("AnimationClip")
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("speed", &AnimationClip::speed)
        .Field("events", &AnimationClip::events);
    // The type is written by name in data, through the enum traits in AnimationReflect.h. Each
    // default has its own field, and Animator::Bind copies all three whatever the type.
    DeclareRecord<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultBool", &AnimatorParameter::defaultBool)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat);
    // Data names the parameter; the parameterIndex that the Animator reads is not a field here.
    DeclareRecord<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    // Here too data gives state names in from and to, while the Animator works with fromIndex and
    // toIndex, which are not declared as fields.
    DeclareRecord<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("fromAnyState", &AnimatorTransition::fromAnyState)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    DeclareRecord<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("tag", &AnimatorState::tag)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("events", &AnimatorState::events);
    DeclareAsset<AnimatorController>("AnimatorController")
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);

    // The lambdas turn the event's value into text; the temporary string lives until the call
    // returns.
    DeclareComponent<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Op("SetTrigger", ArgKind::String, [](Animator& a, const Value& v) { a.SetTrigger(v.ToString()); })
        .Op("ResetTrigger", ArgKind::String,
            [](Animator& a, const Value& v) { a.ResetTrigger(v.ToString()); })
        .Op("Play", ArgKind::String, [](Animator& a, const Value& v) { a.Play(v.ToString()); });
    // Play is overloaded, so a lambda picks the version that takes a name; Stop has one form and
    // is bound directly.
    DeclareComponent<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("defaultClip", &Animation::defaultClip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("onClipEnd", &Animation::onClipEnd)
        .Op("Play", ArgKind::String, [](Animation& a, const Value& v) { a.Play(v.ToString()); })
        .Op("Stop", &Animation::Stop);
}

}  // namespace

void InstallAnimation(World& world) {
    // A static local is initialised once, so installing into a second world skips the declarations
    // and only adds the system.
    static const bool declared = [] {
        DeclareAnimationTypes();
        return true;
    }();
    (void)declared;
    // Without this check a second call would add another hook, and clips would advance twice per
    // frame.
    if (world.GetSystem<AnimationSystem>() != nullptr) return;
    AnimationSystem& system = world.AddSystem<AnimationSystem>(world);
    // The hook holds a reference, so the system must live as long as the hook can run.
    world.AddHook(Phase::Animation, [&system] { system.Advance(); });
}

}  // namespace engine
