/*
 * Judges each typed entry against three independent rules: special word, start word, expected
 * name. The rules do not exclude one another, so a special word that is not the expected name
 * still ends in WrongPass. The word list canal runs parallel to huevos, and an index found in one
 * is used in the other.
 */
#include "puzzles/CogePassword.h"

#include <algorithm>
#include <cctype>

#include "core/OrvCore.h"
#include "core/PlayerStart.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "puzzles/EasterURL.h"
#include "settings/MenuHUD.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {
// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void CogePassword::OnStart() {
    canal.clear();
    for (const auto& record : huevos)
        canal.push_back(record ? record->canal : std::string());
    easterAbiero = false;
}

void CogePassword::OnEnterChannelName(const std::string& typed) {
    const std::string cual = Lowered(typed);
    FreezeInteraction(false);
    // The test for an empty entry keeps it from matching a missing record's blank word and
    // dereferencing that record. With duplicate words the first record wins.
    if (auto found = std::find(canal.begin(), canal.end(), cual); !cual.empty() && found != canal.end()) {
        const auto i = static_cast<std::size_t>(found - canal.begin());
        engine::Log::Info("Yep." + std::to_string(i));
        easterAbiero = true;
        ShowPicture(*huevos[i]);
        CompletadoPassword();
    }
    if (cual == kStartWord) {
        OrvCore::instance->puntoIni->MoveInit(kStartPointMove);
        InvokeCall("ReloadPlayer", kReloadDelay, [this] { ReloadPlayer(); });
    }
    PlaySound("PuzzleOK");
    placa->SetText(Localized("eggOk") + "\n" + cual);
    if (cual == fraseBuena)
        CompletadoPassword();
    else
        WrongPass();
    engine::Log::Info("pass metido " + cual);
}

void CogePassword::ShowPicture(const EasterURL& record) {
    // A copy is handed over, so ZonaPared keeps its panels for the next word.
    std::vector<engine::Ref<engine::Renderer>> panels(ZonaPared.begin(), ZonaPared.end());
    picture_.Show(world(), record.urlYoutube, std::move(panels));
}

void CogePassword::CompletadoPassword() {
    engine::Log::Info("Hemos ganado");
    FreezeInteraction(false);
}

void CogePassword::WrongPass() {
    SetScreen("Enter Prisoner name");
    usandoTeclado = false;
    FreezeInteraction(false);
}

void CogePassword::ReloadPlayer() {
    OrvCore::instance->Reload();
    MenuHUD::Instance->FadeBackBlack->DoFadeOut();
}

}  // namespace umbravox
