/*
 * Draws the lines of the hint list and changes the hint state behind them. The flags live in the
 * itemPuzzle each line points to, not in the line, so GestorItem changes the flags and a line
 * shows them when MuestraCosas next runs. That happens when the line is enabled, at the list's
 * start, or through DevuelveTexto.
 */
#include "services/HintList.h"

#include <string>

#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace umbravox {

namespace {
const engine::Color kFullColour{1.f, 1.f, 1.f, 1.f};
const engine::Color kHalfBrightness{0.5f, 0.5f, 0.5f, 1.f};
}  // namespace

void itemMenu::OnEnable() {
    MuestraCosas();
}

// Unavailable is tested before unlocked, so a hint with both flags set shows its text with the
// no-distance label. That branch also leaves the icon's colour as it was, while the other two set
// it.
void itemMenu::MuestraCosas() {
    const itemPuzzle& hint = *item;
    auto* icon = miIcon->GetComponent<engine::Image>();
    if (icon != nullptr) icon->SetSprite(hint.miIcon);
    const engine::World& w = world();
    if (hint.itemNoDisp) {
        widget::SetText(descRadar, widget::Localize(w, kNoDistance));
        widget::SetText(desciTem, widget::Localize(w, hint.txtPista));
    } else if (hint.unlocked) {
        widget::SetText(desciTem, widget::Localize(w, hint.txtPista));
        widget::SetText(descRadar, widget::Localize(w, kDistance));
        if (icon != nullptr) icon->color = kFullColour;
    } else {
        widget::SetText(desciTem, kLockedText);
        widget::SetText(descRadar, widget::Localize(w, kNoDistance));
        if (icon != nullptr) icon->color = kHalfBrightness;
    }
}

// Returns nullptr with a warning for a bad index or an empty slot, so the callers below simply do
// nothing.
itemMenu* GestorItem::Line(int index) const {
    if (index >= 0 && index < static_cast<int>(listado.size())) {
        if (itemMenu* line = listado[static_cast<std::size_t>(index)].TryGet()) return line;
    }
    engine::Log::Warning("GestorItem: no hint line " + std::to_string(index));
    return nullptr;
}

void GestorItem::OnStart() {
    // The flags must be cleared before the redraw, or the visible lines would draw the old state
    // again.
    Limpiando();
    for (const auto& line : listado)  // a line shown before this start drew the last game's state
        if (itemMenu* shown = line.TryGet(); shown != nullptr && shown->IsActiveAndEnabled())
            shown->MuestraCosas();
}

void GestorItem::Limpiando() {
    for (const auto& line : listado) {
        itemPuzzle& hint = *line->item;
        hint.unlocked = false;
        hint.unlocRadar = false;
        hint.itemNoDisp = false;
    }
}

// Sets the flags without redrawing; a line already on screen changes at its next MuestraCosas.
void GestorItem::Desbloquea(int cual) {
    if (itemMenu* line = Line(cual)) {
        line->item->unlocked = true;
        line->item->unlocRadar = true;
    }
}

// Unlocks the text and redraws at once, but leaves `unlocRadar` alone, unlike Desbloquea.
void GestorItem::DevuelveTexto(int itemList) {
    if (itemMenu* line = Line(itemList)) {
        line->item->unlocked = true;
        line->MuestraCosas();
    }
}

void GestorItem::SetNoDisponible(int itemNo) {
    if (itemMenu* line = Line(itemNo)) line->item->itemNoDisp = true;
}

void GestorItem::PonPista(int cual) {
    // An unavailable or missing line is refused, and `tratoQuest` then keeps the earlier choice.
    if (itemMenu* line = Line(cual); line != nullptr && !line->item->itemNoDisp) tratoQuest = cual;
}

void GestorItem::PonRadar(int cual) {
    engine::Log::Info("GestorItem::PonRadar " + std::to_string(cual));
}

void GestorItem::QuitaMenu() {
    engine::Log::Info("GestorItem::QuitaMenu");
}

}  // namespace umbravox
