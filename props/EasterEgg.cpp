/*
 * Checks a typed word against the list in `canal` and can be solved once per start. SacaTeclado
 * opens the entry, OnEnterChannelName judges it, and the result goes to CompletadoPassword or
 * WrongPass.
 */
#include "props/EasterEgg.h"

#include <algorithm>

#include "core/GameGestor.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "props/AsciiLower.h"

namespace umbravox {

void EasterEgg::OnStart() {
    hideHudWhileTyping_ = true;
    openDelay_ = 0.f;
    easterAbiero = false;
    if (engine::Renderer* screens = pantallas.TryGet()) screens->SetTexture("_MainTex", m_MainTexture);
    // Only a warning: both sides are lowered when compared, so a listed "Luz" still matches "LUZ".
    for (const std::string& word : canal)
        if (AsciiLower(word) != word)
            engine::Log::Warning("EasterEgg: '" + object().name() + "' word '" + word +
                                 "' has capitals; entries are compared in lower case");
}

void EasterEgg::SacaTeclado() {
    // An empty line clears the hint; it is shown as given, since "" is no text key.
    if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->SacaTextoLimpio("");
    StartKeyboardRoutine();
}

void EasterEgg::OnEnterChannelName(const std::string& typed) {
    const std::string cual = AsciiLower(typed);
    FreezeInteraction(false);
    // Comes before the comparison, so after success even a wrong word gets the hint and no error
    // sound.
    if (easterAbiero) {
        ShowHint("easterusado");
        return;
    }
    // The empty check keeps a blank entry from matching a blank word in the list.
    const bool listed =
        !cual.empty() && std::any_of(canal.begin(), canal.end(),
                                     [&](const std::string& word) { return AsciiLower(word) == cual; });
    if (!listed) {
        WrongPass();
        return;
    }
    easterAbiero = true;
    CompletadoPassword();
}

void EasterEgg::CompletadoPassword() {
    // Released here too, since this is also a registered operation that can run without
    // OnEnterChannelName.
    FreezeInteraction(false);
    PlaySound("PuzzleOk");
    object().SetLayer(kLitLayer);
}

void EasterEgg::WrongPass() {
    PlaySound("error");
    FreezeInteraction(false);
}

}  // namespace umbravox
