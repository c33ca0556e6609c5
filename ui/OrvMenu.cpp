#include "ui/OrvMenu.h"

#include "platform/core/Log.h"

namespace umbravox {

namespace {
void WarnNotOverridden() {
    engine::Log::Warning(".activateMenu() - looks like you forgot to override in a child class.");
}
}  // namespace

void OrvMenu::OnCreate() {
    if (!Instance) Instance = this;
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
