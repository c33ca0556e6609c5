// The game manager: start, messages, control hand-over, death and end, the boss and service hooks.
//
// [SECTION] Registration and start
// [SECTION] Messages
// [SECTION] Control hand-over
// [SECTION] Death, continue and end
// [SECTION] Boss, pause, fades and service hooks

#include "core/GameGestor.h"

#include <string>

#include "ai/GestorIA.h"
#include "ai/GestorPatrulla.h"
#include "audio/SoundManager.h"
#include "core/BandasCine.h"
#include "core/GestorVagon.h"
#include "core/LateCall.h"
#include "core/LoadLevelScript.h"
#include "core/OrvPlayer.h"
#include "core/Require.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/Salud.h"
#include "player/TouchActions.h"
#include "services/AdsGestion.h"
#include "services/InstanceADS.h"
#include "services/RateCode.h"
#include "settings/MenuHUD.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

namespace umbravox {

// [SECTION] Registration and start

void GameGestor::OnCreate() {
    Invoke("Registra", kRegisterDelay);
}

// Runs once, from the timed call or from an earlier direct one, whichever comes first. The flag is
// set before the duplicate check, so a manager about to be destroyed does not go through it again.
void GameGestor::Registra() {
    if (registered_) return;
    registered_ = true;
    CancelInvoke("Registra");  // the core may have asked for it before the timed call came due
    // Another manager already holds the place, so this one removes its own object and leaves
    // Instance alone.
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
    widget::SetDisplayForSession(world());
    dificil = pref::Get(world(), pref::Dificil);
    capitulo = 0;
}

void GameGestor::OnStart() {
    // Read again here so that the test below does not depend on Registra having run.
    dificil = pref::Get(world(), pref::Dificil);
    if (InstanceADS::Instance && dificil == 0) StartSequence(InterstitialSchedule(), "Interstitials");
}

void GameGestor::OnDestroy() {
    ReleaseInstance(Instance, this);
}

// Each round checks for the final fight, waits a full period and then asks for one interstitial. A
// request that falls in a cutscene is dropped, not postponed: the next chance comes a whole period
// later.
engine::Sequence GameGestor::InterstitialSchedule() {
    for (;;) {
        // The director comes with the level content, which is still loading when the schedule starts.
        if (GestorIA::Instance && GestorIA::Instance->finalFight) {
            co_await engine::Wait(1.f);
            co_return;
        }
        co_await engine::Wait(kInterstitialPeriod);
        // A fight that began during the wait gets no interstitial either.
        const bool fighting = GestorIA::Instance && GestorIA::Instance->finalFight;
        if (!enCinematica && !fighting) InstanceADS::Instance->PideVideoInter(1);
    }
}

// Fills the references that the message, control and death calls use without testing them, so it
// has to run before those.
void GameGestor::CogeReferences() {
    myHUD = OrvHud::Instance.Get();
    CVControles = &myHUD->object();
    myTouchHud = &Require<TouchActions>(myHUD->object(), "OrvHud's TouchActions");
    myMenu = MenuHUD::Instance.Get();
    CVMenu = &myMenu->object();
    mCamCtrl = CamController::instance.Get();
    widget::SetLayerEnabled(CVMenu, true);
    widget::SetPointerVisible(world(), mostrarCursor);
    // The listener holds a Ref and asks TryGet at each click, so a click that comes after the
    // manager is gone does nothing.
    engine::Ref<GameGestor> self = this;
    widget::AddClickListener(myTouchHud->btnHari, [self] {
        if (GameGestor* g = self.TryGet()) g->LimpiaPistas2();
    });
}

// Takes the attempts started before this one: 0 gives 100, 1 gives 50, and 2 or more give 1.
int GameGestor::KiloDestinationFor(int attemptsStarted) {
    if (attemptsStarted <= 0) return 100;
    if (attemptsStarted == 1) return 50;
    return 1;
}

// Clears the old messages at once and starts the attempt 0.4 s later.
void GameGestor::Comenzamos() {
    LimpiaPistas();
    Invoke("InitParty", 0.4f);
}

void GameGestor::InitParty() {
    widget::Show(myTouchHud->btnVideoItem, true);
    // Without a parent the camera no longer moves along with the object it was attached to.
    mCamCtrl->object().SetParent(nullptr);
    if (GestorIA::Instance->finalFight) CallByName(*myLord, "CustomLord", "UseIdle");
    Require<Salud>(OrvPlayer::instance->object(), "the player's Salud").muriendo = false;
    AfterInicio();
}

void GameGestor::AfterInicio() {
    // Must come before the increment. On the first attempt partida is 0, so the banner shows 100
    // and partida becomes 1.
    kilodestination = KiloDestinationFor(partida);
    ++partida;
    widget::SetText(myMenu->dias, widget::ReplaceAll(widget::Localize(world(), "Hint/vk9day"),
                                                     "{kilodestination}", std::to_string(kilodestination)));
    EndCutScene();
    // Takes back the layer that MuertoQuitaControl set at death.
    OrvPlayer::instance->object().SetLayer(OrvPlayer::kLayerVisible);
    widget::Show(myMenu->botonSkip, false);
    CancelInvoke("DeleteDay");  // the last attempt's removal would clear this day's banner early
    Invoke("DeleteDay", 5.f);
    if (quiereNiebla) widget::SetFog(world(), true);
    if (!widget::LayerEnabled(CVMenu)) widget::SetLayerEnabled(CVMenu, true);
    GestorIA::Instance->StartParty();
    Invoke("DelayedCaught", 1.f);
    widget::Show(textPatrol, true);
    widget::Show(textPatroltime, true);
    widget::Show(textCitizen, true);
}

void GameGestor::DeleteDay() {
    widget::SetText(myMenu->dias, "");
}

// Second half of the start, one second after AfterInicio: the black lifts, the player can be
// caught again and is shown, and the patrol begins.
void GameGestor::DelayedCaught() {
    myMenu->FadeBackBlack->DoFadeOut();
    GestorIA::Instance->playerCaught = false;
    OrvPlayer::instance->HidePlayer(false);
    Require<GestorPatrulla>(object(), "GestorPatrulla beside the game manager").MyStart();
}

// [SECTION] Messages

void GameGestor::CancelHintRemovals() {
    // Both removals end in LimpiaPistas and clear the same label. One left over from an older hint
    // would wipe the new one early.
    StopSequence("QuitaTextoSin");
    StopSequence("QuitaTexto");
}

engine::Sequence GameGestor::QuitaTextoSinRun() {
    co_await engine::Wait(kHintRemoval);
    LimpiaPistas();
}

engine::Sequence GameGestor::QuitaTextoRun() {
    co_await engine::Wait(kTimeKORemoval);
    LimpiaPistas();
}

engine::Sequence GameGestor::QuitaTexto2Run() {
    co_await engine::Wait(kDialogueRemoval);
    widget::Show(myTouchHud->fondoHari, false);  // the text stays in the label
}

// Takes a localization key, whereas SacaTextoLimpio expects text that is ready to show.
void GameGestor::SacaTexto(const std::string& cual) {
    SacaTextoLimpio(widget::Localize(world(), cual));
}

void GameGestor::SacaTextoM1(const std::string& cual) {
    SacaTexto(cual);
}

void GameGestor::SacaTextoCiudadano(const std::string& cual, int ciudadanp) {
    SacaTextoLimpio(
        widget::ReplaceAll(widget::Localize(world(), cual), "{inocuok}", std::to_string(ciudadanp)));
}

// Stopping the old removal and starting a new one gives each hint its full time, even when hints
// follow each other quickly.
void GameGestor::SacaTextoLimpio(const std::string& cual) {
    CancelHintRemovals();
    widget::Show(myMenu->pistasFondo, true);
    widget::SetText(myMenu->pistas, cual);
    StartSequence(QuitaTextoSinRun(), "QuitaTextoSin");
}

void GameGestor::TimeKO(int time) {
    CancelHintRemovals();
    StartSequence(QuitaTextoRun(), "QuitaTexto");
    widget::Show(myMenu->pistasFondo, true);
    widget::SetText(myMenu->pistas, widget::ReplaceAll(widget::Localize(world(), "stunmg1b"), "{timeko}",
                                                       std::to_string(time)));
}

// Starts no removal of its own, unlike SacaTextoLimpioBajoAuto.
void GameGestor::SacaTextoLimpioBajo(const std::string& cual) {
    widget::Show(myTouchHud->fondoHari, true);
    widget::SetText(myTouchHud->pistas2, cual);
}

void GameGestor::SacaTextoLimpioBajoAuto(const std::string& cual) {
    // Restarts the wait, so a message that replaces another stays for the full kDialogueRemoval.
    StopSequence("QuitaTexto2");
    widget::Show(myTouchHud->fondoHari, true);
    widget::SetText(myTouchHud->pistas2, cual);
    StartSequence(QuitaTexto2Run(), "QuitaTexto2");
}

// Clears the day banner along with the hint, so a hint removal that comes due takes both.
void GameGestor::LimpiaPistas() {
    widget::Show(myMenu->pistasFondo, false);
    widget::SetText(myMenu->pistas, "");
    widget::SetText(myMenu->dias, "");
}

// Also counts: stepChapter goes up with each call, including each click on the button wired in
// CogeReferences.
void GameGestor::LimpiaPistas2() {
    ++stepChapter;
    widget::Show(myTouchHud->fondoHari, false);
    widget::SetText(myTouchHud->pistas2, "");
}

// [SECTION] Control hand-over

void GameGestor::CVControlMenu(bool activado) {
    if (CVControles) widget::SetLayerEnabled(CVControles, activado);
}

// True gives control back and false takes it away. The control layer and the interaction manager
// have to change together, or one would still answer while the other is stopped.
void GameGestor::LookAndMove(bool value) {
    CVControlMenu(value);
    if (value)
        InteractionManagerScript::Instance->EndCutscene(false);
    else
        InteractionManagerScript::Instance->BeginCutscene(false);
}

void GameGestor::PrevioPickup(bool mover) {
    LookAndMove(mover);
}

// Clears the stage for a cutscene. EndCutScene undoes the camera, control and fog parts, but the
// countdown and the three patrol texts are left to others: AfterInicio and After1Sec show the
// texts, and SigueVideo restarts the countdown.
void GameGestor::PrevioCutscene() {
    Require<GestorPatrulla>(object(), "GestorPatrulla beside the game manager").canCountdown = false;
    // Also holds back interstitials, which InterstitialSchedule skips while this is set.
    enCinematica = true;
    mCamCtrl = CamController::instance.Get();
    mCamCtrl->camPickup->SetEnabled(false);
    LimpiaPistas();
    LookAndMove(false);
    widget::Show(textPatrol, false);
    widget::Show(textCitizen, false);
    widget::Show(textPatroltime, false);
    widget::SetFog(world(), false);
}

void GameGestor::EndCutScene() {
    // Fog returns only if the player's setting asks for it, since PrevioCutscene turned it off
    // regardless.
    if (quiereNiebla) widget::SetFog(world(), true);
    mCamCtrl->SetEnabled(true);
    mCamCtrl->camPickup->SetEnabled(true);
    enCinematica = false;
    mCamCtrl->AfterJump();
    mCamCtrl->soloFollow = false;
    CVControlMenu(true);
    InteractionManagerScript::Instance->EndCutscene(false);
    world().SetTimeScale(1.f);
}

void GameGestor::IniciCutScn() {
    widget::SetLayerEnabled(CVControles, false);
    myLetterBoxCanvas->moveInLetterBox();
    InteractionManagerScript::Instance->BeginCutscene(false);
    mCamCtrl->canLook = false;
}

void GameGestor::SecureEndTuto() {
    LookAndMove(true);
    // The camera is brought in line with the current rotation while the look is still off, and
    // only then is it given back.
    CamController::instance->UpdateCameraToCurrentRotation();
    CamController::instance->canLook = true;
}

void GameGestor::FinCutScene() {
    engine::Log::Info("GameGestor::FinCutScene");
}

void GameGestor::NotasCogida() {
    LookAndMove(false);
    // Time scale 0 holds the game while the note is open.
    PauseGame();
    ++notas;
    widget::Show(myMenu->LoreWin, true);
    widget::SetText(myMenu->loretxt, widget::Localize(world(), "Cutscene/descn1"));
    widget::SetText(myMenu->Titleloretxt, widget::Localize(world(), "Cutscene/note1"));
}

void GameGestor::MenuBotonesRemove() {
    widget::Show(myMenu->LoreWin, false);
    CVControlMenu(true);
}

void GameGestor::UsandoCamara(bool use) {
    widget::Show(myMenu->HudCamara, use);
}

// [SECTION] Death, continue and end

void GameGestor::MuertoQuitaControl() {
    CallByName(CamController::instance->object(), "FlashLight", "ApagaFlash");
    widget::Show(textPatrol, false);
    widget::Show(textPatroltime, false);
    widget::Show(textCitizen, false);
    widget::Show(myTouchHud->btnShoot, false);
    OrvPlayer::instance->object().SetLayer(OrvPlayer::kLayerDead);
    enCinematica = true;
    mCamCtrl = CamController::instance.Get();
    mCamCtrl->camPickup->SetEnabled(false);
    LimpiaPistas();
    LookAndMove(false);
    InteractionManagerScript::Instance->DropHeldObject();
}

// AfterInicio has already counted the current attempt, so partida is 1 at the first death. With
// vidas at 3, deaths 1 and 2 call ShowPorDead if misAds is set and restart, death 3 restarts
// without it, and death 4 asks whether to continue.
void GameGestor::Muerto() {
    GestorIA::Instance->CyborgCiego(true);
    GestorIA::Instance->ChangeChase(false);
    SoundManager::Instance->CambioSeguro(false);
    if (partida > vidas) {
        ASkContinue();
        return;
    }
    if (misAds && partida < vidas) misAds->ShowPorDead();
    GestorVagon::instance->ComienzaCasa();
}

void GameGestor::ASkContinue() {
    myMenu->FadeBackBlack->DoFadeIn();
    widget::Show(myMenu->wdContinue, true);
}

void GameGestor::SiQuiereVideo() {
    InstanceADS::Instance->PideVideoRew(1);
}

// Leaves partida as it is, so the next death is above vidas again and asks once more.
void GameGestor::ContinuaVida() {
    widget::Show(myMenu->wdContinue, false);
    GestorVagon::instance->ComienzaCasa();
}

void GameGestor::NoQuiereVideo() {
    // Goes before the cutscene so that the boss, if the final fight is on, is not active during
    // it.
    DisableLord();
    widget::Show(myMenu->wdContinue, false);
    GestorVagon::instance->PlayCutscene(GestorVagon::kGameOver);
}

void GameGestor::GameOver() {
    widget::Show(myMenu->botonSkip, false);
    widget::Show(myMenu->wdEndPart1, true);
    widget::SetText(myMenu->msgFinal, widget::Localize(world(), "SinVida"));
    // Raises the menu layer to 20; QuitaVideos sets it to 10.
    widget::SetDrawOrder(CVMenu, 20);
    myMenu->FadeBackBlack->DoCustomFade(1.f, 1.f, 0.1f);  // stays black
    LimpiaPistas();
    LookAndMove(false);
}

// Adds the menu and rating buttons, which GameOver does not show.
void GameGestor::ActGameOver() {
    widget::Show(myMenu->wdEndPart1, true);
    widget::Show(myMenu->botonAMenu, true);
    widget::Show(myMenu->botonRate, true);
}

// Resumes the same attempt: the countdown runs at once and the rest follows a second later in
// After1Sec. Neither touches partida, so this does not count as a new attempt.
void GameGestor::SigueVideo() {
    Require<GestorPatrulla>(object(), "GestorPatrulla beside the game manager").canCountdown = true;
    Invoke("After1Sec", 1.f);
}

void GameGestor::After1Sec() {
    Require<Salud>(OrvPlayer::instance->object(), "the player's Salud").muriendo = false;
    if (GestorIA::Instance->finalFight) CallByName(*myLord, "CustomLord", "UseIdle");
    widget::Show(textPatrol, true);
    widget::Show(textPatroltime, true);
    widget::Show(textCitizen, true);
    enCinematica = false;
    mCamCtrl->camPickup->SetEnabled(true);
    mCamCtrl->SetEnabled(true);
    widget::Show(myMenu->botonSkip, false);
    if (quiereNiebla) widget::SetFog(world(), true);
    widget::SetLayerEnabled(CVMenu, true);
}

void GameGestor::ToMenu() {
    LoadLevelScript::Instance->LoadMenuFromGame();
}

// [SECTION] Boss, pause, fades and service hooks

void GameGestor::EnableFinalFight() {
    // The interstitial schedule reads this flag and ends once it sees it.
    GestorIA::Instance->finalFight = true;
    myLord->SetActive(true);
}

void GameGestor::DisableLord() {
    if (GestorIA::Instance->finalFight) myLord->SetActive(false);
}

void GameGestor::PauseGame() {
    world().SetTimeScale(0.f);
}

// Pauses are not counted, so one call resumes the game however many times it was paused.
void GameGestor::ResumeGame() {
    world().SetTimeScale(1.f);
}

void GameGestor::PonFade() {
    myMenu->FadeBackBlack->DoFadeIn();
}

void GameGestor::QuitaFade() {
    myMenu->FadeBackBlack->DoFadeOut();
}

void GameGestor::SacaRate() {
    myMenu->FadeBackBlack->DoFadeIn();
}

void GameGestor::QuitaRate() {
    myMenu->FadeBackBlack->DoFadeOut();
    misAds->QuitoControl();
}

void GameGestor::Rateanos() {
    Require<RateCode>(object(), "RateCode beside the game manager").Rateanos();
}

void GameGestor::ActivaVntVideo() {
    PauseGame();
    widget::ScrollToTop(scrollRect);
    widget::SetLayerEnabled(cvPistas, true);
}

void GameGestor::QuitaVntViddo() {
    world().SetTimeScale(1.f);
    widget::SetLayerEnabled(cvPistas, false);
}

// Wraps the raw pointer in a Ref, the form the widget helper is given elsewhere.
void GameGestor::ScrollToTop(engine::Object* scroll) {
    widget::ScrollToTop(engine::Ref<engine::Object>(scroll));
}

void GameGestor::ActVideoRew() {
    InstanceADS::Instance->PideVideoRew(3);
}

void GameGestor::QuitaVideos() {
    widget::SetDrawOrder(CVMenu, 10);
    widget::Show(myMenu->btnVideo, true);
}

// Saves the choice, applies it now and keeps it in quiereNiebla, which decides whether fog returns
// after a cutscene.
void GameGestor::ActivoNiebla(bool estado) {
    pref::Set(world(), pref::Niebla, estado ? 1 : 0);
    widget::SetFog(world(), estado);
    quiereNiebla = estado;
}

void GameGestor::UnlockSafe() {
    SoundManager::Instance->SoundSonido("PuzzleOK");
    safeBox->RequiereItem(false);
}

}  // namespace umbravox
