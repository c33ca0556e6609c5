/*
 * Keeps one unlocked flag and paints it on an icon. UnlokcAchieve sets the flag without
 * repainting; the colour follows on a reported success or the next enable.
 */
#include "services/ControlLogros.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace umbravox {

void ControlLogros::OnEnable() {
    Colour();
}

void ControlLogros::UnlokcAchieve(int logro) {
    mLogro = logro;
    if (logro == kGhost) {
        ghost = true;
        engine::Log::Info("Lo pido ghost");
    }
}

void ControlLogros::NewUpdateIcon(bool success) {
    // Judges success by the number requested last, so another request in between suppresses this
    // repaint.
    if (success && mLogro == kGhost) Colour();
}

void ControlLogros::Colour() {
    if (auto* image = ghostIco->GetComponent<engine::Image>())
        image->color = ghost ? kUnlocked : kLocked;
    else
        engine::Log::Warning("ControlLogros: '" + ghostIco->name() + "' has no image");
}

}  // namespace umbravox
