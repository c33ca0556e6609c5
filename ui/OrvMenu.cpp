/*
 * Registers the first menu as the shared instance and removes later ones; the base operations only
 * log, so a derived menu supplies the behaviour.
 */
#include "ui/OrvMenu.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
void WarnNotOverridden() {
    engine::Log::Warning(".activateMenu() - looks like you forgot to override in a child class.");
}
}  // namespace

void OrvMenu::OnCreate() {
    if (OrvMenu* existing = Instance.TryGet(); existing != nullptr && existing != this) {
        engine::Log::Warning(":: Duplicate instance of KyvMenu called '" + existing->object().name() +
                             "', deleting.");
        // Returning here leaves Instance with the first menu. A derived OnCreate still continues
        // after this call and has to check for the destruction itself.
        world().Destroy(&object());
        return;
    }
    Instance = this;
    menuActive = false;
    if (object().parent() == nullptr) object().SetPersistent(true);
}

void OrvMenu::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void OrvMenu::SacaNotasAntes() {
    WarnNotOverridden();
}

void OrvMenu::activateMenu() {
    WarnNotOverridden();
}

void OrvMenu::deactivateMenu() {
    WarnNotOverridden();
}

}  // namespace umbravox
