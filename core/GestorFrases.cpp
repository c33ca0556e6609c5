/*
 * Both subtitle lines draw from one counter, so alternating between them continues the same
 * numbering.
 */
#include "core/GestorFrases.h"

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/Widgets.h"
#include "settings/MenuHUD.h"

namespace umbravox {

std::string GestorFrases::NextKey() {
    // Raised before the key is built, so a counter of 0 yields number 1.
    ++fraseEnd1;
    return category + fraseSumada + std::to_string(fraseEnd1);
}

void GestorFrases::TMLFrase() {
    // Translated here because SacaTextoLimpio shows its text as given, while SacaTexto takes the
    // key itself.
    GameGestor::Instance->SacaTextoLimpio(widget::Localize(world(), NextKey()));
}

void GestorFrases::TMLFraseBaja() {
    GameGestor::Instance->SacaTextoLimpioBajoAuto(widget::Localize(world(), NextKey()));
}

void GestorFrases::ResetFrase() {
    fraseEnd1 = 0;
}

void GestorFrases::SacaFraseString(const std::string& key) {
    GameGestor::Instance->SacaTexto(key);
}

void GestorFrases::AddSkip() {
    widget::Show(MenuHUD::Instance->botonSkip, true);
}

void GestorFrases::FinCinema() {
    GestorVagon::instance->ComunFinCinematic();
}

}  // namespace umbravox
