/*
 * Extends the keyboard terminal with a password check and its rewards. OnEnterChannelName receives
 * the typed text and branches to CompletadoPassword or WrongPass, while RewardBox keeps a separate
 * count of broken boxes.
 */
#include "puzzles/PuzzleMaquinas.h"

#include "core/GameGestor.h"
#include "core/Widgets.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

void PuzzleMaquinas::SacaTeclado() {
    ShowHint("Hint/vk9comm");
    StartKeyboardRoutine();
}

void PuzzleMaquinas::OnEnterChannelName(const std::string& cual) {
    // The typed text is shown first; either branch below then replaces it with its own message.
    SetScreen(cual);
    FreezeInteraction(false);
    if (cual == fraseBuena)
        CompletadoPassword();
    else
        WrongPass();
    engine::Log::Info("pass metido " + cual);
}

void PuzzleMaquinas::CompletadoPassword() {
    door1->RequiereItem(false);
    door2->RequiereItem(false);
    PlaySound("PuzzleOK");
    engine::Log::Info("Hemos ganado");
    FreezeInteraction(false);
    // The localized text carries a {safecode} mark, replaced here by the number in safecode.
    SetScreen(widget::ReplaceAll(Localized("Hint/safeCode"), "{safecode}", std::to_string(safecode)));
    GameGestor* manager = GameGestor::Instance.TryGet();
    if (manager == nullptr) {
        engine::Log::Warning("PuzzleMaquinas: no game manager to unlock the safe");
        return;
    }
    // A safe the manager already has is kept; the assignment must precede UnlockSafe.
    if (!manager->safeBox && cajaFuerte) manager->safeBox = cajaFuerte;
    manager->UnlockSafe();
}

void PuzzleMaquinas::WrongPass() {
    PlaySound("error");
    SetScreen(Localized("Hint/hackDenied"));
    usandoTeclado = false;
    FreezeInteraction(false);
}

void PuzzleMaquinas::RewardBox(engine::Object* posBox) {
    ++boxOpen;
    if (boxOpen < kCrowbarBox) {
        ShowHint("Hint/misbox1");
    } else if (boxOpen == kCrowbarBox) {
        ShowHint("Hint/misbox2");
        crowbar->SetActive(true);
        // Without a box object the crowbar appears where it already stands.
        if (posBox != nullptr) crowbar->SetPosition(posBox->Position());
    }
}

void PuzzleMaquinas::LateMessge() {
    ShowHint("Hint/misimaq4bc");
}

void PuzzleMaquinas::LateText() {
    SetScreen("Minimal energy for doors enabled");
}

void PuzzleMaquinas::SacaTexto(const std::string& texto) {
    ShowHint(texto);
}

}  // namespace umbravox
