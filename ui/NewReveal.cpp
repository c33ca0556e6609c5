/*
 * Opens a gate two seconds after enabling; a visibility event arriving earlier is dropped, not
 * remembered for later.
 */
#include "ui/NewReveal.h"

#include "platform/ui/Image.h"
#include "ui/itemHud.h"

namespace umbravox {

void NewReveal::OnEnable() {
    enableSystem = false;
    InvokeCall("EnableSystem", 2.f, [this] { enableSystem = true; });
}

void NewReveal::OnBecameVisible() {
    if (!enableSystem) return;
    if (engine::Image* icon = myItem->icon.TryGet()) icon->SetEnabled(true);
}

}  // namespace umbravox
