/*
 * Sets up a focusable object in two steps: the start step only schedules a timed call, which later
 * turns the label key into text and fetches the manager.
 */
#include "interaction/BaseInteraccion.h"

#include "interaction/InteractionHelpers.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

namespace {
constexpr float kDeferredSetupDelay = 0.25f;  // s after the first frame's start step
}

void BaseInteraccion::OnStart() {
    // The call is virtual, so a derived class's set-up runs in place of the base one.
    InvokeCall("DeferredSetup", kDeferredSetupDelay, [this] { DeferredSetup(); });
}

void BaseInteraccion::DeferredSetup() {
    // The text overwrites its key, so a second run would look up the text as if it were a key.
    interactionString = Localize(interactionString);
    interactionManager = InteractionManagerScript::Instance.TryGet();
    if (!interactionManager) engine::Log::Warning(object().name() + ":: Cannot find  Interaction Manager!");
}

void BaseInteraccion::highlightObject() {
    if (!hasBeenDiscovered) discoverObject();
}

void BaseInteraccion::wsetInteractionString(const std::string& key) {
    (void)Localize(key);
}

std::string BaseInteraccion::Localize(std::string_view key) const {
    return umbravox::Localize(world(), key);
}

std::string BaseInteraccion::TypeName(eInteractionType type) {
    return engine::EnumName(type);
}

}  // namespace umbravox
