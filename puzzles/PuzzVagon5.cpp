/*
 * Drives the trivia wagon through calls and timers, with no frame update. Pregunta records the
 * question in step and opens the menu's trivia window; a click on a reply row runs Respuesta,
 * which reads step to choose between opening a door and starting the ending. Door replies finish
 * in Resume, while the final one leads to FundidoNegro after a delay. FinCinematica starts a
 * separate timed chain, Step1 to Step2 to RealEnd, that ends with the end-of-part window. Menu,
 * game manager, sound and camera are looked up at each use, and their absence is tolerated.
 */
#include "puzzles/PuzzVagon5.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "settings/MenuHUD.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {
struct Question {
    const char* ask;
    const char* replies[3];  // "" = the row is hidden
};
// Indexed by question number minus one: Pregunta(5) reads entry 4, whose empty third reply hides
// the third row.
constexpr Question kQuestionTexts[] = {
    {"trivia1", {"reply1a", "reply1b", "reply1c"}}, {"trivia2", {"reply2a", "reply2b", "reply2c"}},
    {"trivia3", {"reply3a", "reply3b", "reply3c"}}, {"trivia4", {"reply4a", "reply4b", "reply4c"}},
    {"triviaEnd", {"replyYes", "replyNo", ""}},
};

void Hint(const std::string& key) {
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->SacaTexto(key);
}

// Null when either the menu or its cover is absent, so callers must test the result.
UIEffects* BlackCover() {
    MenuHUD* menu = MenuHUD::Instance.TryGet();
    return menu != nullptr ? menu->FadeBackBlack.TryGet() : nullptr;
}
}  // namespace

void PuzzVagon5::CogidoTodo() {
    ++prenda;
    if (prenda < kClothes) return;
    if (engine::Object* block = Bloqueo.TryGet()) world().Destroy(block);
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido("PuzzleOK");
}

// [SECTION] Trivia doors

void PuzzVagon5::Pregunta(int numero) {
    // Stored before any check, even for a number out of range, because Respuesta decides by step
    // alone.
    step = numero;
    MenuHUD* menu = MenuHUD::Instance.TryGet();
    if (menu == nullptr) return;
    widget::Show(menu->wdTrivia, true);
    widget::SetDrawOrder(&menu->object(), kTriviaOrder);
    const engine::Ref<engine::Object>* rows[] = {&menu->reply1, &menu->reply2, &menu->reply3};
    // The listeners are added once, on the first question asked with a menu present; adding them
    // again would make one click run Respuesta several times. Row index i is passed on as reply
    // number i + 1.
    if (!repliesLinked_) {
        repliesLinked_ = true;
        for (int i = 0; i < 3; ++i)
            if (*rows[i]) widget::AddClickListener(*rows[i], [this, i] { Respuesta(i + 1); });
    }
    // The window is already up here, so a number without a question can still be dismissed through
    // Respuesta.
    if (numero < 1 || numero > kFinalQuestion) return;
    const Question& q = kQuestionTexts[numero - 1];
    widget::SetText(menu->askFrase, widget::Localize(world(), q.ask));
    for (int i = 0; i < 3; ++i) {
        const bool shown = q.replies[i][0] != '\0';
        widget::Show(*rows[i], shown);
        if (shown) widget::SetText(*rows[i], widget::Localize(world(), q.replies[i]));
    }
}

void PuzzVagon5::Respuesta(int numero) {
    if (MenuHUD* menu = MenuHUD::Instance.TryGet()) {
        widget::SetDrawOrder(&menu->object(), kMenuOrder);
        widget::Show(menu->wdTrivia, false);
    }
    engine::Log::Info("presse " + std::to_string(numero));
    // This branch returns before Resume, so play is not handed back between the final reply and
    // the fade.
    if (step == kFinalQuestion) {
        if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->PrevioCutscene();
        Hint("Cutscene/vagon6st8");
        Invoke("FundidoNegro", kEndDelay);
        return;
    }
    const engine::Ref<engine::Object>* doors[] = {&door1, &door2, &door3, &door4};
    // The range test keeps step - 1 inside the four-entry array: step 1 opens door1, step 4 opens
    // door4, and step 0 would index -1.
    if (step >= 1 && step <= kQuestions)
        if (engine::Object* door = doors[step - 1]->TryGet())
            if (auto* anim = door->GetComponent<engine::Animator>()) anim->SetTrigger("Open");
    // Outside the questions there is no door to open, but the window is gone: play must go on.
    Resume();
}

void PuzzVagon5::Resume() {
    if (CamController* cam = CamController::instance.TryGet()) {
        cam->object().SetParent(nullptr, true);
        cam->canLook = true;
    }
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->EndCutScene();
    widget::SetPointerVisible(world(), false);
    if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

void PuzzVagon5::RestartGame() {
    if (UIEffects* cover = BlackCover()) cover->DoFadeOut();
    OrvPlayer* body = OrvPlayer::instance.TryGet();
    ControlPlayer* player = body != nullptr ? body->object().GetComponent<ControlPlayer>() : nullptr;
    // The controller stays disabled while the player is moved and turned. The camera call must
    // follow SetRotation, since it takes up the rotation just set.
    if (player != nullptr && posInitical) {
        player->SetEnabled(false);
        player->object().SetPosition(posInitical->Position());
        player->object().SetRotation(posInitical->Rotation());
        if (CamController* cam = CamController::instance.TryGet()) cam->UpdateCameraToCurrentRotation();
        player->SetEnabled(true);
    }
    for (const auto* door : {&door1, &door2, &door3, &door4})
        if (engine::Object* o = door->TryGet()) o->SetActive(true);
    // Back to no question, so a reply opens no door until Pregunta is called again.
    step = 0;
}

void PuzzVagon5::StartMachine() {
    Hint("lv6st2");
}

// [SECTION] End of the first part

void PuzzVagon5::FundidoNegro() {
    // The flag is set before the hint and the fade, so a later call, timed or direct, does
    // nothing.
    if (acabadolv6) return;
    acabadolv6 = true;
    Hint("Cutscene/vagon6st8");
    if (UIEffects* cover = BlackCover()) cover->DoFadeIn();
}

void PuzzVagon5::CineFinal() {
    if (MenuHUD* menu = MenuHUD::Instance.TryGet()) widget::Show(menu->btnVideo, true);
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->PrevioCutscene();
}

void PuzzVagon5::FinCinematica() {
    if (UIEffects* cover = BlackCover()) cover->DoFadeIn();
    if (MenuHUD* menu = MenuHUD::Instance.TryGet()) widget::Show(menu->botonSkip, false);
    // Each step schedules the next one: Step1 comes 3 s after this call, Step2 at 11 s and the end
    // window at 17 s.
    InvokeCall("Step1", kStep1Delay, [this] { Step1(); });
}

void PuzzVagon5::Step1() {
    if (GameGestor* gg = GameGestor::Instance.TryGet()) {
        gg->CVControlMenu(true);
        gg->SacaTextoLimpioBajoAuto(widget::Localize(world(), "Cutscene/vagon7Prev1"));
    }
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido("FinalHariPillada");
    // Scheduled outside the manager test, so the chain goes on even when no text can be shown.
    InvokeCall("Step2", kStep2Delay, [this] { Step2(); });
}

void PuzzVagon5::Step2() {
    if (GameGestor* gg = GameGestor::Instance.TryGet())
        gg->SacaTextoLimpioBajoAuto(widget::Localize(world(), "Cutscene/vagon7Prev2"));
    InvokeCall("RealEnd", kRealEndDelay, [this] { RealEnd(); });
}

void PuzzVagon5::RealEnd() {
    if (MenuHUD* menu = MenuHUD::Instance.TryGet()) widget::Show(menu->wdEndPart1, true);
}

void PuzzVagon5::CambiaTextura() {
    if (engine::Renderer* hand = mtMano.TryGet()) hand->SetTexture("_EmissionMap", myTexture);
}

void PuzzVagon5::CogeItemEffect(engine::Object* item) {
    itemGet = item;
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->PrevioPickup(false);
    // With a null item posMask keeps its place, and the effect appears wherever it was last put.
    if (item != nullptr)
        if (engine::Object* mask = posMask.TryGet()) mask->SetPosition(item->Position());
    InvokeCall("PickupEffect", kPickupEffectDelay, [this] { PickupEffect(); });
}

void PuzzVagon5::PickupEffect() {
    // Runs 0.25 s after CogeItemEffect and closes the PrevioPickup(false) made there: the effect
    // is made and the held item dropped before PrevioPickup(true).
    if (efectoCoger) world().Instantiate(efectoCoger, posMask.TryGet());
    if (InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet()) im->DropToDestroy();
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->PrevioPickup(true);
}

}  // namespace umbravox
