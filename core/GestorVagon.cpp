// The level flow: lifecycle, the start of the game scene and of each attempt, the story cinematics.
//
// [SECTION] Lifecycle
// [SECTION] Game scene start and attempts
// [SECTION] Cinematics
// [SECTION] Small scene hooks

#include "core/GestorVagon.h"

#include <string>

#include "ai/GestorIA.h"
#include "ai/GestorPatrulla.h"
#include "audio/SoundManager.h"
#include "audio/itemStatus.h"
#include "core/GameGestor.h"
#include "core/GestorCabinas.h"
#include "core/LoadLevelScript.h"
#include "core/Loads.h"
#include "core/OrvCore.h"
#include "core/PlayerStart.h"
#include "core/Require.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/TouchActions.h"
#include "services/AdsGestion.h"
#include "settings/MenuHUD.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {

// The cinematics made from a template: the field holding its key, whether the boss leaves the scene for it
// and whether it removes the cab door (the boss comes through it).
struct TemplateCinematic {
    int number;
    // A pointer to member, so the table can be constant while the key is read from the live
    // component when the cinematic is requested.
    std::string GestorVagon::*key;
    bool hidesBoss;
    bool opensCab;
};

const TemplateCinematic kTemplateCinematics[] = {
    {GestorVagon::kIntro, &GestorVagon::playableIntro, false, false},
    {GestorVagon::kGameOver, &GestorVagon::playableGameOver, true, false},
    {GestorVagon::kShortEnding, &GestorVagon::playableGoodEnding, true, false},
    {GestorVagon::kLongEnding, &GestorVagon::playableGoodEndingLord, false, true},
    {GestorVagon::kBossEntry, &GestorVagon::playableEntraLord, false, true},
};

// Returns null for numbers outside the table, such as kEscape or kSkipAtOnce. PlayCutscene relies
// on that null to fall through to its own switch.
const TemplateCinematic* TemplateCinematicOf(int number) {
    for (const TemplateCinematic& c : kTemplateCinematics)
        if (c.number == number) return &c;
    return nullptr;
}

}  // namespace

// [SECTION] Lifecycle

void GestorVagon::OnCreate() {
    // A duplicate returns before the code below, so it neither replaces the registered instance,
    // nor clears the item flags again, nor schedules a StartGame of its own.
    if (instance && instance.TryGet() != this) {
        engine::Log::Warning(":: Duplicate instance of Gestor Vagon called '" + instance->object().name() +
                             "', deleting.");
        world().Destroy(&object());
        return;
    }
    instance = this;
    for (const auto& status : allItemsStats)
        status->usado = false;
    Invoke("StartGame", kStartGameDelay);
}

void GestorVagon::OnDestroy() {
    ReleaseInstance(instance, this);
}

void GestorVagon::StartGame() {
    gameStarted = true;
}

// [SECTION] Game scene start and attempts

void GestorVagon::InicioCasa() {
    // Decided here but read only once the first part has loaded. `resetVideo` bypasses the stored
    // preference without changing it.
    introshow = resetVideo ? 1 : pref::Get(world(), pref::showintro);
    GameGestor::Instance->capitulo = 0;
    // Must precede SetBlending, which dereferences `mBrain` without a check.
    mBrain = CamController::instance->object().GetComponentInChildren<engine::CameraBlend>(true);
    SetBlending(false);
    // The click listener and the load callback can outlive this component. They hold a Ref and
    // resolve it when they run, so a destroyed flow is skipped instead of being reached through a
    // dangling `this`.
    engine::Ref<GestorVagon> self = this;
    widget::AddClickListener(MenuHUD::Instance->botonSkip, [self] {
        if (GestorVagon* flow = self.TryGet()) flow->PressedSkip();
    });
    // Set before the request because OnScene1Loaded accepts a result only while this is 1.
    escenaCargando = 1;
    loads::LoadScene(*this, Scene1, loads::Mode::Additive, [self](bool ok) {
        if (GestorVagon* flow = self.TryGet()) {
            flow->world().Guard(flow, "OnScene1Loaded", [&] { flow->OnScene1Loaded(ok); });
        }
    });
}

void GestorVagon::OnScene1Loaded(bool succeeded) {
    // MovetoEngine sets the state to 2, so a first-part load finishing after that move can't send
    // the player back to the level start or begin the intro.
    if (!succeeded || escenaCargando != 1) return;
    HandCabinsToHints();
    OrvCore::instance->puntoIni->MoveInit(0);
    // The intro leads to ComienzaCasa too, but later: PressedSkip schedules it when the cinematic
    // ends or is skipped.
    if (introshow == 1)
        PlayCutscene(kIntro);
    else
        ComienzaCasa();
    engine::Ref<GestorVagon> self = this;
    // Requested only after the first part has arrived and the player has been placed, so the start
    // of play doesn't wait for the second part.
    loads::LoadScene(*this, Scene2, loads::Mode::Additive, [self](bool ok) {
        if (GestorVagon* flow = self.TryGet()) {
            flow->world().Guard(flow, "OnScene2Loaded", [&] { flow->OnScene2Loaded(ok); });
        }
    });
    // Set right after the request and whatever its outcome, so it tells that the second part was
    // asked for, not that its content is present.
    lv2Loaded = true;
}

void GestorVagon::OnScene2Loaded(bool succeeded) {
    // The cabins may sit in the second part of the level: without their holder the hints that reveal the
    // keys, the card and the wall number would point at nothing.
    if (succeeded && !_gestorCabinas) HandCabinsToHints();
}

void GestorVagon::HandCabinsToHints() {
    // May find nothing after the first part. The reference then stays empty, which is the
    // condition OnScene2Loaded tests before searching again.
    _gestorCabinas = world().FindFirst<GestorCabinas>();
    if (AdsGestion* ads = GameGestor::Instance->misAds.TryGet()) {
        ads->_gesCabinas = _gestorCabinas;
        ads->UpdateItems();
    }
}

void GestorVagon::ComienzaCasa() {
    if (!attemptStarted) {
        // The callback is moved out and the member emptied before the call, so it is asked only
        // once. If it answers true, this method returns with `attemptStarted` still false; when
        // the opening later calls ComienzaCasa itself, `first` is empty and the attempt starts
        // normally. The explicit null is needed because a moved-from std::function has an
        // unspecified state.
        std::function<bool()> first = std::move(opening);
        opening = nullptr;
        if (first && first()) return;
    }
    attemptStarted = true;
    SetFieldOfView();
    // An attempt may follow a cinematic, so the field of view, blending, camera scale and look
    // control are all put back before play begins.
    SetBlending(false);
    CamController::instance->object().SetLocalScale(engine::Vec3(1.f));
    CamController::instance->canLook = true;
    GameGestor::Instance->Comenzamos();
    OrvCore::instance->Reload();
}

void GestorVagon::MovetoEngine() {
    SoundManager::Instance->CambioSeguro(false);
    PongoFade();
    escenaCargando = 2;
    // The index picks the destination: 0 is used for the level start, 1 here and 2 in
    // MoveBackToCab.
    OrvCore::instance->puntoIni->MoveInit(1);
    Invoke("QuitaFade", 1.f);
}

void GestorVagon::MoveBackToCab() {
    SoundManager::Instance->CambioSeguro(false);
    // Unlike MovetoEngine, the return trip also changes an enemy setting, and it leaves
    // `escenaCargando` as it was.
    GestorIA::Instance->CyborgCiego(true);
    PongoFade();
    OrvCore::instance->puntoIni->MoveInit(2);
    Invoke("QuitaFade", 1.f);
}

// [SECTION] Cinematics

void GestorVagon::SetFieldOfView() {
    CamController::instance->mCamera->fieldOfView = kFieldOfView;
}

void GestorVagon::SetBlending(bool on) {
    mBrain->SetEnabled(on);
}

// Entering and leaving are not mirror images: leaving also hides the skip button and restores the
// field of view. Template cinematics enter twice, once when requested and again when their
// instance is ready.
void GestorVagon::ActivaCine(bool on) {
    Require<TouchActions>(OrvHud::Instance->object(), "OrvHud's TouchActions").DisableVideoBtn(false);
    if (on) {
        GameGestor::Instance->PrevioCutscene();
    } else {
        widget::Show(MenuHUD::Instance->botonSkip, false);
        GameGestor::Instance->EndCutScene();
        SetFieldOfView();
    }
    SetBlending(on);
    GestorIA::Instance->EnCinematico(on);
}

void GestorVagon::PlayCutscene(int tml) {
    // Recorded before anything starts, because PressedSkip and ComunFinCinematic choose their
    // branch from this number alone.
    numcinematic = tml;
    ActivaCine(true);
    if (const TemplateCinematic* made = TemplateCinematicOf(tml)) {
        // This only requests the instance; playback starts in OnCinematicReady. The mode is
        // already on, so the game is in cinematic state while the template loads.
        CreateCinematic(this->*made->key, tml);
        if (made->hidesBoss) GestorIA::Instance->HideBoss(true);
        SetBlending(true);
        return;
    }
    switch (tml) {
        case kFadeAndSkip:
            QuitaFade();
            ActivaSkip();
            break;
        case kSkipAtOnce:
            // Replaces 10 with the intro's number so that PressedSkip takes the intro branch. With
            // no instance to stop, that branch just schedules the first attempt one second later.
            numcinematic = kIntro;
            QuitaFade();
            PressedSkip();
            break;
        default:
            break;  // a cinematic placed in the level plays by itself
    }
}

void GestorVagon::CreateCinematic(const std::string& key, int number) {
    // Acts as a ticket for the pending creation. If 3 is requested while 0 is still loading, the
    // callback for 0 finds 3 here and releases its instance, and the one for 3 goes on to play.
    requestedCinematic_ = number;
    engine::Ref<GestorVagon> self = this;
    loads::Create(*this, key, [self, number](engine::Object* made) {
        GestorVagon* flow = self.TryGet();
        if (flow == nullptr) {
            // The flow is gone, so nobody else would take ownership of the finished instance.
            if (made != nullptr) loads::Release(*made);
            return;
        }
        flow->world().Guard(flow, "OnCinematicReady", [&] { flow->OnCinematicReady(made, number); });
    });
}

void GestorVagon::OnCinematicReady(engine::Object* cinematic, int number) {
    if (cinematic == nullptr) return;  // cinematic mode stays on with nothing playing
    if (requestedCinematic_ != number) {
        // Skipped or replaced while it was loading: playing it now would take the game back into a cinematic.
        loads::Release(*cinematic);
        return;
    }
    // The ticket is used up; from here on `tmpTML` is what StopAndReleaseCinematic works from.
    requestedCinematic_ = -1;
    tmpTML = cinematic;
    ActivaCine(true);
    numcinematic = number;
    if (number == kLongEnding) GameGestor::Instance->SacaTexto("Cutscene/misXEnd");
    // A level without a cab door has none to remove; the ending must still play, or play never ends.
    const TemplateCinematic* made = TemplateCinematicOf(number);
    if (made != nullptr && made->opensCab && puertaCabina) world().Destroy(puertaCabina.Get());
    // Passes this object as the target of the signal track, which is how the timeline's end
    // reaches ComunFinCinematic. The fade is lifted only after playback has been started.
    loads::PlayTimeline(*cinematic, kSignalTrack, object());
    QuitaFade();
}

void GestorVagon::StopAndReleaseCinematic() {
    // Cleared even when no instance exists yet: this is what cancels a creation still in progress,
    // since OnCinematicReady then finds -1 instead of its number.
    requestedCinematic_ = -1;
    engine::Object* cinematic = tmpTML.TryGet();
    // Emptied before the release so that a second call, for instance a skip followed by the end
    // signal, finds nothing to stop.
    tmpTML = nullptr;
    if (cinematic == nullptr || cinematic->isBeingDestroyed()) return;  // never created or already released
    loads::StopTimeline(*cinematic);
    loads::Release(*cinematic);
}

void GestorVagon::ComunFinCinematic() {
    switch (numcinematic) {
        case kIntro:
            pref::Set(world(), pref::showintro, 1);
            PressedSkip();
            break;
        // The one ending handled here that doesn't go through PressedSkip: play resumes where it
        // was, without total black, a saved preference or a new attempt. The boss is flagged alive
        // first and activated last, after cinematic mode is off.
        case kEscape:
            GestorIA::Instance->BossVivo = true;
            SetBlending(false);
            ReactivaCine();
            Invoke("QuitaFade", 1.f);
            Require<TouchActions>(OrvHud::Instance->object(), "OrvHud's TouchActions").DisableVideoBtn(false);
            widget::Show(MenuHUD::Instance->botonSkip, false);
            ActivaCine(false);
            GestorIA::Instance->Alive();
            break;
        case kGameOver:
        case kShortEnding:
        case kLongEnding:
        case kBossEntry:
            // A natural end and a press of the skip button share one path, so both release the
            // instance and lead to the same next step.
            PressedSkip();
            break;
        default:
            break;
    }
}

void GestorVagon::ReactivaCine() {
    CamController::instance->object().SetParent(nullptr);
    SetFieldOfView();
    GameGestor::Instance->SigueVideo();
    GameGestor::Instance->EndCutScene();
}

void GestorVagon::PressedSkip() {
    // The steps before the switch run for every cinematic, not just the intro. After any of them
    // `introshow` is 0 and the saved preference no longer asks for the intro.
    Require<GestorPatrulla>(GameGestor::Instance->object(), "GestorPatrulla beside the game manager")
        .MyStart();
    pref::Set(world(), pref::showintro, 0);
    pref::Save(world());
    introshow = 0;
    MenuHUD::Instance->FadeBackBlack->TotalBlack();
    widget::Show(MenuHUD::Instance->botonSkip, false);
    switch (numcinematic) {
        case kIntro:
            StopAndReleaseCinematic();
            // The attempt starts a second later, after the black screen set above has been put up.
            Invoke("ComienzaCasa", 1.f);
            break;
        case kGameOver:
            StopAndReleaseCinematic();
            LoadLevelScript::Instance->LoadMenuFromGame();
            break;
        case kShortEnding:
            StopAndReleaseCinematic();
            // Both endings stop at a window instead of starting another attempt or loading the
            // menu from here; they differ only in the text shown.
            widget::SetLayerEnabled(CVMEnu, true);
            widget::Show(cvGameOVer, true);
            // The end window must say what happened; it is not left blank.
            widget::SetText(textEnd, widget::Localize(world(), kShortEndingKey));
            PongoFade();
            break;
        case kLongEnding:
            StopAndReleaseCinematic();
            widget::SetLayerEnabled(CVMEnu, true);
            widget::Show(cvGameOVer, true);
            widget::SetText(textEnd, kThanksText);
            PongoFade();
            break;
        case kBossEntry:
            StopAndReleaseCinematic();
            // The final fight is enabled at once, while the attempt it takes place in starts a
            // second later through ComienzaCasa.
            GameGestor::Instance->EnableFinalFight();
            Invoke("ComienzaCasa", 1.f);
            widget::SetLayerEnabled(CVMEnu, true);
            PongoFade();
            break;
        default:
            break;
    }
}

void GestorVagon::GameOver() {
    PlayCutscene(kGameOver);
}

void GestorVagon::GoodEnding() {
    if (!CitizenSaved) SoundManager::Instance->CambioSeguro(true);
    InteractionManagerScript::Instance->BeginCutscene(true);
    GameGestor::Instance->CVControlMenu(false);
    // With `CitizenSaved` set, this plays the boss's entry, not an ending; the long ending comes
    // later, from FinLordDead. Otherwise the short ending closes the game here.
    PlayCutscene(CitizenSaved ? kBossEntry : kShortEnding);
}

void GestorVagon::FinLordDead() {
    // The boss is disabled before the long ending is requested, because that cinematic's table row
    // doesn't ask PlayCutscene to hide him.
    GameGestor::Instance->DisableLord();
    SoundManager::Instance->CambioSeguro(true);
    InteractionManagerScript::Instance->BeginCutscene(true);
    GameGestor::Instance->CVControlMenu(false);
    PlayCutscene(kLongEnding);
}

// [SECTION] Small scene hooks

void GestorVagon::ReloadPlayer() {
    OrvCore::instance->Reload();
    QuitaFade();
}

void GestorVagon::MsgIntro() {
    GameGestor::Instance->SacaTexto("intro1");
}

void GestorVagon::ActivaSkip() {
    widget::Show(MenuHUD::Instance->botonSkip, true);
}

void GestorVagon::PongoFade() {
    MenuHUD::Instance->FadeBackBlack->DoFadeIn();
}

void GestorVagon::QuitaFade() {
    MenuHUD::Instance->FadeBackBlack->DoFadeOut();
}

void GestorVagon::Devuelve() {
    engine::Log::Info("GestorVagon::Devuelve: help video watched for puzzle " + std::to_string(puzzlePedido));
}

void GestorVagon::SelfDestroy() {
    // Passes the component itself, whereas the duplicate path in OnCreate passes the whole object.
    world().Destroy(this);
}

}  // namespace umbravox
