/*
 * Runs one typed entry from request to verdict: the public call restarts a named sequence, which
 * freezes interaction, opens the keyboard, waits for it to close and passes the text to the
 * subclass. The small helpers below wrap the shared managers and do nothing when one is absent.
 */
#include "puzzles/KeyboardTerminal.h"

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchScreenKeyboard.h"

namespace umbravox {

namespace {
constexpr const char* kRoutine = "KeyboardRoutine";
}

void KeyboardTerminal::SacaTeclado() {
    StartKeyboardRoutine();
}

void KeyboardTerminal::StartKeyboardRoutine() {
    // Stopping by the same name keeps one routine at most; two would both wait on the keyboard.
    StopSequence(kRoutine);
    StartSequence(KeyboardRoutine(), kRoutine);
}

engine::Sequence KeyboardTerminal::KeyboardRoutine() {
    FreezeInteraction(true);
    if (openDelay_ > 0.f) co_await engine::Wait(openDelay_);
    auto* keyboard = world().GetSystem<engine::TouchScreenKeyboard>();
    if (keyboard == nullptr) {
        engine::Log::Warning(type().name + ": no on-screen keyboard on this platform; '" + object().name() +
                             "' cannot take an entry");
        // The freeze began before the keyboard was looked up, so this early exit has to lift it.
        FreezeInteraction(false);
        co_return;
    }
    engine::KeyboardOptions options;
    options.type = engine::KeyboardType::Default;
    options.autocorrection = false;
    options.multiline = false;
    options.secure = false;
    options.alert = true;
    keyboard->Open("", options);
    // Read after Open, so it includes our own request: if it is 5 here and 6 once the keyboard
    // closes, someone else opened it since.
    const int ours = keyboard->openCount();
    usandoTeclado = true;
    co_await engine::While([keyboard] { return keyboard->visible(); });
    if (keyboard->openCount() != ours) co_return;  // reopened by another request: its text is not ours
    OnEnterChannelName(keyboard->text());
}

void KeyboardTerminal::SetScreen(const std::string& text) {
    Ordenador->SetText(text);
}

// Begin and end pass the same HUD flag, so hideHudWhileTyping_ must not change while a freeze is
// on.
void KeyboardTerminal::FreezeInteraction(bool frozen) {
    InteractionManagerScript* manager = InteractionManagerScript::Instance.TryGet();
    if (manager == nullptr) return;
    if (frozen)
        manager->BeginCutscene(hideHudWhileTyping_);
    else
        manager->EndCutscene(hideHudWhileTyping_);
}

void KeyboardTerminal::PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido(name);
}

void KeyboardTerminal::ShowHint(const std::string& key) {
    if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->SacaTexto(key);
}

std::string KeyboardTerminal::Localized(const std::string& key) const {
    return Localize(world(), key);
}

}  // namespace umbravox
