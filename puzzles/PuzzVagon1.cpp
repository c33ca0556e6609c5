/*
 * Drives the first wagon through calls from the scene and timed calls that it queues by name. The
 * tutorial advances one line per tap: UpdateFrase reads fraseEnd1, the number of the line on
 * screen, plays the voice clip for that step and has AbreDialogo raise the number and show the
 * next line. OnEnable queues CogeRef, which connects the tap handlers and relies on the HUD
 * references taken by TakeHud. The keypad, the cable overlay and the rewarded skips keep their own
 * flags, so a part already finished does not open again from its normal entry point.
 */
#include "puzzles/PuzzVagon1.h"

#include "ai/GestorIA.h"
#include "audio/SoundManager.h"
#include "core/ForceLookMe.h"
#include "core/GameGestor.h"
#include "core/GestorCutScn.h"
#include "core/GestorVagon.h"
#include "core/OrvCore.h"
#include "core/OrvPlayer.h"
#include "core/PlayerStart.h"
#include "core/Widgets.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/TouchActions.h"
#include "puzzles/LinkedPart.h"
#include "puzzles/PuzzleSkip.h"
#include "services/AdsGestion.h"
#include "services/ManagerHariHint.h"
#include "settings/MenuHUD.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {

// The cinematic blend of the camera rig, kept by the level flow; nothing to switch without one.
void SetBlend(bool on) {
    if (GestorVagon* flow = GestorVagon::instance.TryGet())
        if (engine::CameraBlend* blend = flow->mBrain.TryGet()) blend->SetEnabled(on);
}

void ShowSkipButton(bool visible) {
    engine::Object& skip = *MenuHUD::Instance->botonSkip;
    skip.SetActive(visible);
    // Its second child is the skip's caption where the layout has one.
    if (skip.children().size() > 1) skip.Child(1)->SetActive(visible);
}

// Returns the listener's id, or 0 when the widget is empty or carries no Button. Unlisten reads 0
// as "nothing connected", so callers can store the result unchecked.
int Listen(const engine::Ref<engine::Object>& widget, std::function<void()> fn) {
    engine::Button* button = widget ? widget->GetComponent<engine::Button>() : nullptr;
    return button != nullptr ? button->AddListener(std::move(fn)) : 0;
}

// The id is taken by reference and zeroed even when the widget is already gone, so a second call
// with the same id does nothing.
void Unlisten(const engine::Ref<engine::Object>& widget, int& id) {
    if (id == 0) return;
    if (engine::Object* o = widget.TryGet())
        if (auto* button = o->GetComponent<engine::Button>()) button->RemoveListener(id);
    id = 0;
}

}  // namespace

// [SECTION] Start

void PuzzVagon1::OnEnable() {
    // The level flow asks at the game's first attempt start; the scene may go live in the same frame.
    if (GestorVagon* flow = GestorVagon::instance.TryGet(); flow != nullptr && !flow->attemptStarted) {
        // The closure is kept by the level flow and may be called late, so it holds a handle and
        // looks the component up at call time instead of keeping a raw pointer.
        engine::Ref<PuzzVagon1> self = this;
        flow->opening = [self] {
            PuzzVagon1* wagon = self.TryGet();
            return wagon != nullptr && wagon->OpenTutorial();
        };
    }
    // CogeRef dereferences myTouchHud, which TakeHud fills from OnStart or OpenTutorial; the delay
    // lets that happen first.
    Invoke("CogeRef", kRefDelay);
    Invoke("Light2", kLight2Delay);
    Invoke("Light3", kLight3Delay);
}

void PuzzVagon1::OnStart() {
    TakeHud();
}

// Reached from OnStart, or earlier from OpenTutorial when the level flow asks before the first
// frame. A second run only reads the same singletons again.
void PuzzVagon1::TakeHud() {
    cutScMapa = GameGestor::Instance->myCutScene;
    myHUD = OrvHud::Instance;
    myTouchHud = myHUD->object().GetComponent<TouchActions>();
}

// The opening callback is withdrawn under the same condition that OnEnable used to set it: only
// while no attempt has started.
void PuzzVagon1::OnDestroy() {
    DisconnectTutorial();
    if (GestorVagon* flow = GestorVagon::instance.TryGet(); flow != nullptr && !flow->attemptStarted)
        flow->opening = nullptr;
}

void PuzzVagon1::Light2() {
    luz2->SetActive(true);
}
void PuzzVagon1::Light3() {
    luz3->SetActive(true);
}

void PuzzVagon1::CogeRef() {
    myMenu = MenuHUD::Instance;
    DisconnectTutorial();  // a second enabling must not connect the handlers twice
    // After the tutorial has ended, a new enabling still refreshes the menu reference and the ads
    // data but connects no handlers.
    if (!endedTuto) {
        engine::Ref<PuzzVagon1> self = this;
        auto frase = [self] {
            if (PuzzVagon1* p = self.TryGet()) p->UpdateFrase();
        };
        // The guide button and the dialogue background share one handler, so a tap on either moves
        // the dialogue on.
        guideListener_ = Listen(myTouchHud->btnHari, frase);
        backgroundListener_ = Listen(myTouchHud->fondoHari, frase);
        skipListener_ = Listen(myMenu->botonSkip, [self] {
            if (PuzzVagon1* p = self.TryGet()) p->SkipTutorial();
        });
    }
    if (AdsGestion* ads = AdsGestion::OfSession()) {
        ads->Capitulo(1);
        ads->llave1 = llave1;
    }
}

// Called before connecting, at the end of the tutorial and on destruction. Ids already zeroed make
// repeats harmless, and the TryGet checks cover a HUD that was destroyed before this component.
void PuzzVagon1::DisconnectTutorial() {
    if (TouchActions* touch = myTouchHud.TryGet()) {
        Unlisten(touch->btnHari, guideListener_);
        Unlisten(touch->fondoHari, backgroundListener_);
    }
    if (MenuHUD* menu = myMenu.TryGet()) Unlisten(menu->botonSkip, skipListener_);
}

// [SECTION] Tutorial

bool PuzzVagon1::OpenTutorial() {
    // Refuses while the tutorial runs, after it has ended, or when the stored preference is
    // anything but 1. The first two flags mean a second request cannot restart it.
    if (initTuto || endedTuto || pref::Get(world(), pref::showtuto) != 1) return false;
    if (!myTouchHud) TakeHud();  // asked before this component's first frame
    FaseCero();
    return true;
}

// Sets initTuto, without which UpdateFrase ignores taps. Until AbreDialogo shows the first line,
// fraseEnd1 is still 0 and a tap falls into the default case, so the dialogue cannot run ahead.
void PuzzVagon1::FaseCero() {
    if (endedTuto) return;
    Play(0);
    initTuto = true;
    RaiseDialogue(true);
    GameGestor::Instance->CVControlMenu(true);
    myTouchHud->UseControls(false);
    ShowSkipButton(true);
    Invoke("AbreDialogo", kFirstLineDelay);
}

// Raises the counter before building the key: from 0 it shows category + fraseSumada + "1". The
// guide button is hidden for kGuideButtonPause after each line, which spaces out the taps on it.
void PuzzVagon1::AbreDialogo() {
    ++fraseEnd1;
    const std::string key = category + fraseSumada + std::to_string(fraseEnd1);
    GameGestor::Instance->SacaTextoLimpioBajo(widget::Localize(world(), key));
    widget::Show(myTouchHud->btnHari, false);
    Invoke("ShowGuideButton", kGuideButtonPause);
}

void PuzzVagon1::ShowGuideButton() {
    widget::Show(myTouchHud->btnHari, true);
}

void PuzzVagon1::UpdateFrase() {
    // The guide button and the dialogue stay tappable after the tutorial: only the tutorial's lines move.
    if (!initTuto) return;
    SetPortrait(hariIco);
    CamController& cam = *CamController::instance;
    switch (fraseEnd1) {
        case 1: {
            // The order matters: the camera copies the player's position and rotation, so that
            // copy comes after MoveInit and RecolocaSolo. The fade comes last, once the view is in
            // place.
            OrvCore& core = *OrvCore::instance;
            core.puntoIni->MoveInit(0);
            core.RecolocaSolo();
            engine::Object& player = OrvPlayer::instance->object();
            cam.object().SetPositionAndRotation(player.Position(), player.Rotation());
            SetBlend(false);
            MenuHUD::Instance->FadeBackBlack->DoFadeOut();
            AbreDialogo();
            Play(1);
            break;
        }
        case 2:
            cam.canLook = true;
            SetPortrait(RavazaIco);
            Play(2);
            AbreDialogo();
            break;
        case 3:
        case 4:
        case 6:
        case 7:
            Play(fraseEnd1);
            cam.canLook = true;
            AbreDialogo();
            break;
        case 5:
            Play(5);
            cam.canLook = true;
            SetPortrait(RavazaIco);
            AbreDialogo();
            break;
        case 8:
            Play(8);
            cam.canLook = false;
            cutScMapa->CutsceneRuidoso(panelico.TryGet());
            Invoke("SigueMostrando", 2.f);
            break;
        case 9:
            Play(9);
            AbreDialogo();
            break;
        // Starts the attempt first and closes the tutorial second; the clean-up in LastStepTuto
        // and SigueJugando therefore acts on a game already begun.
        case kLastLine:
            GestorVagon::instance->ComienzaCasa();
            LastStepTuto();
            break;
        default:
            break;
    }
}

void PuzzVagon1::SigueMostrando() {
    AbreDialogo();
    Invoke("ShowGuideButton", 2.f);
    GameGestor::Instance->SecureEndTuto();
}

// Jumps the counter to the last line and goes through UpdateFrase, so skipping and reading to the
// end share the same closing path. Once initTuto is off, another skip returns at once.
void PuzzVagon1::SkipTutorial() {
    if (!initTuto) return;
    fraseEnd1 = kLastLine;
    UpdateFrase();
    // The level flow's own skip handler ran first and queued an attempt of its own: one is enough.
    GestorVagon::instance->CancelInvoke("ComienzaCasa");
}

// Undoes what FaseCero set up: skip button, draw order of the dialogue and player controls. The
// two flags change before anything else can react, so a later tap is ignored and a later enabling
// connects nothing.
void PuzzVagon1::LastStepTuto() {
    ShowSkipButton(false);
    initTuto = false;
    endedTuto = true;
    // Seen once, like the intro: later games start at once unless the settings ask for it again.
    pref::Set(world(), pref::showtuto, 0);
    pref::Save(world());
    // This can run inside the very click handler that it removes, since a tap on the last line or
    // on the skip button leads here.
    DisconnectTutorial();
    RaiseDialogue(false);
    widget::Show(myTouchHud->btnHari, false);
    GameGestor::Instance->CVControlMenu(true);
    myTouchHud->UseControls(true);
    myTouchHud->HideCirculo();
    Invoke("SigueJugando", 1.f);
}

// Second half of the closing, one second after LastStepTuto. The dialogue background stays up
// until now, and the camera gets the level's own field of view back.
void PuzzVagon1::SigueJugando() {
    // The hint buttons come back: the attempt that just began showed them and must keep them.
    myTouchHud->DisableVideoBtn(true);
    widget::Show(myTouchHud->fondoHari, false);
    SetBlend(false);
    if (GestorIA* ai = GestorIA::Instance.TryGet()) ai->EnCinematico(true);
    CamController::instance->mCamera->fieldOfView = GestorVagon::kFieldOfView;
    widget::Show(MenuHUD::Instance->botonSkip, false);
}

// Does nothing when no guide is registered for this wagon.
void PuzzVagon1::SendhintHari(const std::string& cual) {
    if (auto* guide = RegisteredPart(ManagerHariHint::Instance, "PuzzVagon1")) guide->AbreDialogo(cual);
}

// Clips 0 to 9 belong to the tutorial, 10 and 11 to the cables, so the list needs twelve entries.
// A number outside it is logged and the dialogue goes on without voice.
void PuzzVagon1::Play(int clip) {
    if (clip < 0 || clip >= static_cast<int>(clips.size())) {
        engine::Log::Warning("PuzzVagon1: no voice clip " + std::to_string(clip) + " on '" + object().name() +
                             "'");
        return;
    }
    audioSour->clip = clips[static_cast<std::size_t>(clip)];
    audioSour->Play();
}

void PuzzVagon1::RaiseDialogue(bool overCover) {
    // The first lines are read on the black cover, which takes the taps meant for the guide button.
    engine::Object* dialogue = myTouchHud->fondoHari.TryGet();
    auto* canvas = dialogue != nullptr ? dialogue->GetComponent<engine::Canvas>() : nullptr;
    if (canvas == nullptr) return;
    if (overCover) {
        // Saved only on the first raise, with -1 meaning "not raised". A canvas at order 3 stores
        // 3 and goes to 15; a second raise keeps the 3 instead of saving 15, and lowering puts 3
        // back.
        if (dialogueOrder_ < 0) dialogueOrder_ = canvas->sortingOrder;
        canvas->sortingOrder = kDialogueOverCover;
    } else if (dialogueOrder_ >= 0) {
        canvas->sortingOrder = dialogueOrder_;
        dialogueOrder_ = -1;
    }
}

void PuzzVagon1::SetPortrait(const std::string& sprite) {
    if (engine::Object* icon = myTouchHud->IconHari.TryGet())
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

// [SECTION] Gate keypad

void PuzzVagon1::PuzzleFinal(int numer) {
    // Entries are judged in blocks of four, not as a sliding window: 1, 3, 7, 1 shows "Error", and
    // a following 9 begins a new entry. The match is tested before the length, since the right
    // code also reaches four digits.
    if (resuelto) return;
    ++steps;
    previo += std::to_string(numer);
    ShowKeypad(previo);
    if (previo == kGateCode) {
        CodeCorrecto();
    } else if (steps >= kCodeLength) {
        previo.clear();
        steps = 0;
        ShowKeypad("Error");
    }
}

// Reached from the keypad and from skip step 2. Setting resuelto first makes PuzzleFinal ignore
// further digits.
void PuzzVagon1::CodeCorrecto() {
    resuelto = true;
    previo.clear();
    ShowKeypad("Gate Opened!");
    GameGestor::Instance->SacaTexto("FinVagon");
    SoundManager::Instance->SoundSonido("PuzzleOK");
    // The blend must be on while the cinematic drives the camera; EndGateCinematic turns it off
    // again after a fixed time, without waiting for the director to report its end.
    SetBlend(true);
    mfinal->Play();
    Invoke("EndGateCinematic", kGateCinematic);
}

void PuzzVagon1::EndGateCinematic() {
    SetBlend(false);
    mfinal->Stop();
}

void PuzzVagon1::ShowKeypad(const std::string& text) {
    texCode->SetText(text);
}

// [SECTION] Cable overlay

void PuzzVagon1::JuegoCable() {
    // Refuses once the window is open for good, and while an overlay is already up.
    if (wdDone || opnGame) return;
    if (!CVCables) {
        engine::Log::Warning("PuzzVagon1: '" + object().name() + "' names no cable overlay (CVCables)");
        return;
    }
    opnGame = true;
    engine::Object* overlay = world().Instantiate(CVCables);
    if (overlay == nullptr) {
        // Takes the flag back so that a failed creation does not block the next try.
        opnGame = false;
        engine::Log::Warning("PuzzVagon1: the cable overlay could not be made");
        return;
    }
    cvCablesScene = overlay;
    mMiniRadio = overlay;
    overlay->SetActive(true);
    // Stays set for as long as the overlay is open; both Perdemos and Ganamos clear it.
    CamController::instance->jumpscare = true;
    engine::Ref<PuzzVagon1> self = this;
    // The listener ids are not kept because both buttons belong to the overlay and go with it.
    Listen(overlay->FindChild("CompletedBtn"), [self] {
        if (PuzzVagon1* p = self.TryGet()) p->Ganamos();
    });
    Listen(overlay->FindChild("ExitBtn"), [self] {
        if (PuzzVagon1* p = self.TryGet()) p->Perdemos();
    });
}

// Closing without a win clears opnGame, so the overlay can be opened again from the start.
void PuzzVagon1::Perdemos() {
    widget::SetPointerVisible(world(), false);
    if (engine::Object* overlay = cvCablesScene.TryGet()) {
        overlay->SetActive(false);
        world().Destroy(overlay);
    }
    CamController::instance->jumpscare = false;
    opnGame = false;
}

// Leaves opnGame set: wdDone only becomes true when OpenWindow runs half a second later, and until
// then opnGame is what keeps JuegoCable from opening a second overlay.
void PuzzVagon1::Ganamos() {
    CamController::instance->jumpscare = false;
    widget::SetPointerVisible(world(), false);
    Play(10);
    GameGestor::Instance->SacaTexto("Cutscene/vagon11");
    Invoke("CableFollowUp", kCableFollowUp);
    if (engine::Object* overlay = cvCablesScene.TryGet()) {
        overlay->SetActive(false);
        world().Destroy(overlay);
    }
    if (engine::Object* panel = panelico.TryGet()) panel->SetActive(false);
    Invoke("OpenWindow", kWindowDelay);
}

void PuzzVagon1::CableFollowUp() {
    GameGestor::Instance->SacaTexto("Cutscene/vagon12");
    Play(11);
}

void PuzzVagon1::OpenWindow() {
    ventana1->SetTrigger("Open");
    wdDone = true;
}

// [SECTION] Other level events

void PuzzVagon1::LookCam1() {
    cutScMapa->cutsceneHasPlayed = false;
    CamController::instance->canLook = false;
    cutScMapa->CutsceneRuidoso(cam1.TryGet());
}

void PuzzVagon1::HablaPreso() {
    GameGestor::Instance->SacaTexto("m1hintPrison");
}

void PuzzVagon1::DelayedFade() {
    MenuHUD::Instance->FadeBackBlack->DoFadeOut();
}

// Shows the same text as the opening of the gate, without touching the keypad's state.
void PuzzVagon1::SoundSlow() {
    GameGestor::Instance->SacaTexto("FinVagon");
}

void PuzzVagon1::ActivaCheats() {
    // Acts on the twelfth call exactly; earlier and later ones only count. The gate and the door
    // are destroyed, not hidden, so they do not come back.
    if (++dameCheat != 12) return;
    if (engine::Object* gate = verjaFinal.TryGet()) world().Destroy(gate);
    if (engine::Object* door = puertaCelda.TryGet()) world().Destroy(door);
    if (auto* control = OrvPlayer::instance->object().GetComponent<ControlPlayer>())
        control->m_WalkSpeedStanding = 6.f;
}

// [SECTION] Rewarded puzzle skips

void PuzzVagon1::TryCompletePista(int cual) {
    // The granted array runs parallel to kSteps, entry by entry, and the step numbers are the ones
    // ObtenidoPuzz switches on; a new step has to be added in all three places.
    static constexpr PuzzleSkip::Step kSteps[] = {
        {0, "Hint/hintpuz1a"}, {1, "Hint/hintpuz1b"}, {2, "Hint/hintpuz1c"}};
    // A gate already opened by its code is not offered for a video again.
    const bool granted[] = {paso0, paso1, paso2 || resuelto};
    PuzzleSkip::Offer(world(), kSteps, granted, cual);
}

void PuzzVagon1::ExitComplete() {
    PuzzleSkip::Withdraw();
}

// Takes the offer off the screen before granting. A number outside 0 to 2 grants nothing.
void PuzzVagon1::ObtenidoPuzz(int tipoPedido) {
    PuzzleSkip::Withdraw();
    switch (tipoPedido) {
        case 0:
            botonSalida->activate();
            paso0 = true;
            break;
        case 1:
            for (const auto& gate : verjas)
                if (engine::Object* g = gate.TryGet()) g->SetActive(false);
            paso1 = true;
            break;
        case 2:
            // Same path as a correct code, with text, sound and cinematic; resuelto then also
            // closes the keypad.
            CodeCorrecto();
            paso2 = true;
            break;
        default:
            break;
    }
}

}  // namespace umbravox
