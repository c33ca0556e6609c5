/*
 * Offers or withdraws the HUD's video button for a puzzle step, recording the requested step in
 * GestorVagon.
 */
#include "puzzles/PuzzleSkip.h"

#include "core/GestorVagon.h"
#include "core/Require.h"
#include "core/Widgets.h"
#include "platform/core/Object.h"
#include "player/TouchActions.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {
TouchActions& Touch() {
    return Require<TouchActions>(OrvHud::Instance->object(), "TouchActions on the HUD");
}
}  // namespace

void PuzzleSkip::Offer(const engine::World& world, std::span<const Step> steps, std::span<const bool> granted,
                       int cual) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].number != cual) continue;
        TouchActions& touch = Touch();
        // steps and granted are matched by index, and an index past the end of granted counts as
        // not granted. A granted step leaves the button's visibility alone but still sets text and
        // puzzlePedido.
        if (i >= granted.size() || !granted[i]) widget::Show(touch.btnVideoPuzz, true);
        widget::SetText(touch.btnVideoText, widget::Localize(world, steps[i].key));
        GestorVagon::instance->puzzlePedido = cual;
        return;
    }
}

void PuzzleSkip::Withdraw() {
    widget::Show(Touch().btnVideoPuzz, false);
}

}  // namespace umbravox
