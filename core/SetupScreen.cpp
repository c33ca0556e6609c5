/*
 * Moves display state between the platform's settings and the screen's widgets. Starting copies
 * the current mode into the toggles and into an index over the offered sizes; the step methods
 * then move only that index and its label. The display itself changes in ApplyGraphics alone,
 * which reads the toggles and the index back.
 */
#include "core/SetupScreen.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace umbravox {

namespace {
engine::DisplaySettings* Display(engine::World& world) {
    auto* services = world.GetSystem<engine::Services>();
    if (services == nullptr)
        engine::Log::Warning("SetupScreen:: no platform services; the display is unknown");
    return services != nullptr ? &services->display : nullptr;
}
}  // namespace

void SetupScreen::OnStart() {
    engine::DisplaySettings* display = Display(world());
    if (display == nullptr) return;
    fullscreenTog->SetIsOnWithoutNotify(display->FullScreen());
    // Any non-zero count shows as on, while ApplyGraphics writes 1 for on, so a count of 2 becomes
    // 1 once applied.
    vsyncTog->SetIsOnWithoutNotify(display->VsyncCount() != 0);
    const engine::Resolution now = display->CurrentResolution();
    bool found = false;
    for (std::size_t i = 0; i < resolution.size(); ++i)
        if (resolution[i].horizontal == now.width && resolution[i].vertical == now.height) {
            selectedResolution = static_cast<int>(i);
            found = true;
        }
    if (!found) {
        resolution.push_back({now.width, now.height});
        // The appended entry is the last one: with three offered sizes the new one gets index 3.
        selectedResolution = static_cast<int>(resolution.size()) - 1;
    }
    updateResLabel();
}

void SetupScreen::ResLeft() {
    if (selectedResolution > 0) --selectedResolution;
    updateResLabel();
}

void SetupScreen::ResRight() {
    // Compared as signed ints; on an empty list 0 + 1 < 0 fails and the index stays 0.
    if (selectedResolution + 1 < static_cast<int>(resolution.size())) ++selectedResolution;
    updateResLabel();
}

void SetupScreen::updateResLabel() {
    // The index is a public field and the list may be empty, so both ends are checked before
    // indexing; on failure the label keeps its former text.
    if (selectedResolution < 0 || selectedResolution >= static_cast<int>(resolution.size())) {
        engine::Log::Warning("SetupScreen:: no resolution " + std::to_string(selectedResolution) + " among " +
                             std::to_string(resolution.size()));
        return;
    }
    const ResItem& item = resolution[static_cast<std::size_t>(selectedResolution)];
    resolution_label->SetText(std::to_string(item.horizontal) + " x " + std::to_string(item.vertical));
}

void SetupScreen::ApplyGraphics() {
    engine::DisplaySettings* display = Display(world());
    if (display == nullptr) return;
    // Written ahead of the index check, so a selection out of range still applies vertical sync
    // but leaves size and full-screen mode alone.
    display->SetVsyncCount(vsyncTog->isOn() ? 1 : 0);
    if (selectedResolution < 0 || selectedResolution >= static_cast<int>(resolution.size())) return;
    const ResItem& item = resolution[static_cast<std::size_t>(selectedResolution)];
    display->SetResolution({item.horizontal, item.vertical}, fullscreenTog->isOn());
}

}  // namespace umbravox
