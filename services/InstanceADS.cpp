// The advertising service: registration and scene tracking, the age question and the SDK's start, the
// interstitial and rewarded flows, and the rewards.
//
// [SECTION] Registration and scenes
// [SECTION] Age question and start of the SDK
// [SECTION] Interstitials
// [SECTION] Rewarded advertisements
// [SECTION] Pause

#include "services/InstanceADS.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/LateCall.h"
#include "core/OrvPlayer.h"
#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/timeline/Director.h"
#include "platform/ui/Slider.h"
#include "player/TouchActions.h"
#include "services/AdsGestion.h"
#include "settings/MenuHUD.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {
constexpr const char* kWho = "InstanceADS:";
}

// [SECTION] Registration and scenes

void InstanceADS::OnCreate() {
    // A duplicate returns before it registers a listener, so its own OnDestroy finds
    // sceneListener_ at 0 and another service in Instance, and leaves the first one's callbacks in
    // place.
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());  // the first service lives for the whole run
        return;
    }
    Instance = this;
    // The listener holds a reference instead of this: once the component is gone TryGet gives null
    // and the call does nothing.
    engine::Ref<InstanceADS> self = this;
    // Also hears the scene this service came with: listeners added while a scene wakes are told of it.
    sceneListener_ = world().OnSceneAdded([self](engine::Scene& scene) {
        if (InstanceADS* ads = self.TryGet()) ads->OnSceneLoaded(scene);
    });
}

void InstanceADS::OnStart() {
    // Only the registered service may become persistent and ask the age; a duplicate that still
    // gets here must do neither.
    if (Instance.TryGet() != this) return;
    // Not at creation: making a root persistent while its scene is being woken would skip the next root.
    if (object().parent() == nullptr) object().SetPersistent(true);
    Invoke("PreguntaEdad", kAskAgeDelay);
}

// Undoes what OnCreate and ConnectEvents registered; a listener id of 0 means that none was added.
void InstanceADS::OnDestroy() {
    if (sceneListener_ != 0) world().RemoveListener(sceneListener_);
    // Compared before ReleaseInstance below gives up the slot. The world is asked directly instead
    // of through Sdk(), so a teardown without platform services logs no warning.
    if (Instance.TryGet() == this) {
        if (engine::Services* sdk = world().GetSystem<engine::Services>()) {
            // The platform outlives this component: its handlers must not call into a dead one.
            sdk->ads.SetCallbacks(engine::AdFormat::Interstitial, {});
            sdk->ads.SetCallbacks(engine::AdFormat::Rewarded, {});
        }
    }
    ReleaseInstance(Instance, this);
}

// Any scene name not tested here leaves the flag as it is, so a further scene loaded during play
// does not end it.
void InstanceADS::OnSceneLoaded(const engine::Scene& scene) {
    if (scene.name() == kLoadingScene || scene.name() == kMenuScene) {
        enGamePlay = false;  // the menu too: the game scene is gone once it is up
    } else if (scene.name() == kGameScene) {
        enGamePlay = true;
        InvokeCall("ConnectPuzzleButton", 1.f, [this] { ConnectPuzzleButton(); });
    }
}

void InstanceADS::ConnectPuzzleButton() {
    // The button's own click list already asks for kind 3 (TouchActions.ActRewPuzz); it is only found here,
    // since a second listener would ask twice per tap.
    if (OrvHud* hud = OrvHud::Instance.TryGet()) {
        // Without a HUD or its TouchActions the field keeps what it held before.
        if (auto* touch = hud->object().GetComponent<TouchActions>()) btnPidePuzzle = touch->btnVideoPuzz;
    }
}

// Gives null, after a warning, when the platform services are not installed; requests then end
// without an advertisement.
engine::Services* InstanceADS::Sdk() {
    engine::Services* services = world().GetSystem<engine::Services>();
    if (services == nullptr) engine::Log::Warning(std::string(kWho) + " no platform services installed");
    return services;
}

void InstanceADS::showAppOpen() {
    if (engine::Services* sdk = Sdk()) sdk->ads.Show(engine::AdFormat::AppOpen, "");
}

void InstanceADS::OpenMyUrl(const std::string& myURL) {
    widget::OpenUrl(world(), myURL);
}

// [SECTION] Age question and start of the SDK

void InstanceADS::PreguntaEdad() {
    if (pref::Has(world(), pref::Edad)) {
        // Passed as not answered, because the age came from the preferences and need not be
        // written back.
        StartService(pref::Get(world(), pref::Edad), false);
        return;
    }
    widget::Show(CanvasEdad, true);
    // Fills the label once by hand, since the slider's change event comes only when the player
    // moves it.
    ShowAgeText();
}

// Shared by the label and the confirm button, so the number shown is the number stored. Without a
// slider both callers do nothing: the label stays as it was and the service is not started.
std::optional<int> InstanceADS::SliderAge() {
    const auto* slider = slEdad->GetComponent<engine::Slider>();
    if (slider == nullptr) {
        engine::Log::Warning(std::string(kWho) + " '" + slEdad->name() + "' has no slider");
        return std::nullopt;
    }
    // Rounds to the nearest whole number, halves away from zero: 12.4 gives 12, while 12.5 gives
    // 13 and so no longer counts as under kChildAge.
    return static_cast<int>(std::lround(slider->value()));
}

void InstanceADS::ShowAgeText() {
    if (auto age = SliderAge()) widget::SetText(TextAge, std::to_string(*age));
}

void InstanceADS::SetAge() {
    if (auto age = SliderAge()) StartService(*age, true);
}

// Both ways to an age end here: the stored one with answered false, the window's with answered
// true.
void InstanceADS::StartService(int age, bool answered) {
    // Comes before the early returns, so the window closes in a test build and on a repeated press
    // too.
    widget::Show(CanvasEdad, false);
    // Leaves before the age is stored, so an answer given in a test build is not remembered.
    if (testGame) return;
    // The state never goes back to NotInitialized, so after a failed start a further call ends
    // here as well.
    if (sdkState_ != SdkState::NotInitialized) return;  // the window's button pressed twice
    if (answered) {
        // Stored before the services are looked up, so the answer is kept even when none are
        // installed.
        pref::Set(world(), pref::Edad, age);
        pref::Save(world());
    }
    engine::Services* sdk = Sdk();
    if (sdk == nullptr) return;
    // The privacy flags are set before Initialize, so that the service starts with them already in
    // place.
    sdk->ads.SetConsentGiven(true);
    sdk->ads.SetDoNotSell(false);
    // An age of 12 gives true, 13 gives false.
    sdk->ads.SetAgeRestricted(age < kChildAge);
    for (engine::AdFormat format :
         {engine::AdFormat::AppOpen, engine::AdFormat::Interstitial, engine::AdFormat::Rewarded})
        sdk->ads.SetRetryOnFailedLoad(format, true);
    // Set before the call: if the result arrived while Initialize was still running, setting it
    // afterwards would overwrite Ready or Failed.
    sdkState_ = SdkState::Initializing;
    engine::Ref<InstanceADS> self = this;
    // The result may come after this component is gone, hence the reference. Guard makes the
    // handler a dispatch boundary of its own, like the event handlers in ConnectEvents.
    sdk->ads.Initialize([self](const engine::AdsInitResult& result) {
        if (InstanceADS* ads = self.TryGet()) {
            ads->world().Guard(ads, "initialization",
                               [&] { ads->OnInitialized(result.succeeded, result.message); });
        }
    });
}

void InstanceADS::OnInitialized(bool succeeded, const std::string& message) {
    if (!succeeded) {
        sdkState_ = SdkState::Failed;  // no advertisement is ever ready in this run
        engine::Log::Warning(std::string(kWho) + " the ad service did not start: " + message);
        return;
    }
    sdkState_ = SdkState::Ready;
    // The handlers go in before the first Load, so the outcome of that load already reaches them.
    ConnectEvents();
    engine::Services* sdk = Sdk();
    sdk->ads.Load(engine::AdFormat::Interstitial);
    sdk->ads.Load(engine::AdFormat::Rewarded);
}

// Connects the events of both formats. The callbacks are told apart by position alone: the fourth
// is the reward, left empty for interstitials, so the order of the entries must be kept.
void InstanceADS::ConnectEvents() {
    engine::Ref<InstanceADS> self = this;
    // Each handler is a dispatch boundary of its own, named after its event.
    auto on = [self](const char* where, void (*body)(InstanceADS&)) {
        return [self, where, body] {
            if (InstanceADS* ads = self.TryGet()) ads->world().Guard(ads, where, [&] { body(*ads); });
        };
    };
    // Same wrapper for events that bring an error. The body is a plain function pointer, so its
    // lambda cannot capture anything and gets the service as a parameter.
    auto onError = [self](const char* where, void (*body)(InstanceADS&, const engine::AdError&)) {
        return [self, where, body](const engine::AdError& error) {
            if (InstanceADS* ads = self.TryGet()) ads->world().Guard(ads, where, [&] { body(*ads, error); });
        };
    };
    engine::Services* sdk = Sdk();
    sdk->ads.SetCallbacks(
        engine::AdFormat::Interstitial,
        engine::AdCallbacks{
            {},
            onError("interstitial failed to load",
                    [](InstanceADS& ads, const engine::AdError& e) {
                        engine::Log::Info(std::string(kWho) + " interstitial failed to load: " + e.message);
                        ads.ResumeIfPaused();  // the SDK retries by itself
                    }),
            on("interstitial opened", [](InstanceADS& ads) { ads.Pause(); }),
            {},
            on("interstitial closed",
               [](InstanceADS& ads) {
                   ads.ResumeIfPaused();
                   // The advertisement just shown is used up; the next one is loaded now to be
                   // ready for a later request.
                   if (engine::Services* s = ads.Sdk()) s->ads.Load(engine::AdFormat::Interstitial);
               }),
            onError("interstitial failed to show", [](InstanceADS& ads, const engine::AdError& e) {
                engine::Log::Info(std::string(kWho) + " interstitial failed to show: " + e.message);
                ads.ResumeIfPaused();
                // A failed show leaves no usable advertisement either, so a new one is requested
                // here too.
                if (engine::Services* s = ads.Sdk()) s->ads.Load(engine::AdFormat::Interstitial);
            })});
    sdk->ads.SetCallbacks(
        engine::AdFormat::Rewarded,
        engine::AdCallbacks{
            {},
            onError("rewarded failed to load",
                    [](InstanceADS&, const engine::AdError& e) {
                        engine::Log::Info(std::string(kWho) + " rewarded failed to load: " + e.message);
                    }),
            on("rewarded opened", [](InstanceADS& ads) { ads.Pause(); }),
            on("rewarded reward",
               [](InstanceADS& ads) {
                   // The event does not say which reward was asked for; tipoVideo carries the kind
                   // over from PideVideoRew.
                   ads.GiveReward(ads.tipoVideo);
                   // Reward and close both resume, so their order does not matter: the first
                   // clears pausedByAd_ and the second finds nothing to do.
                   ads.ResumeIfPaused();
               }),
            on("rewarded closed",
               [](InstanceADS& ads) {
                   if (engine::Services* s = ads.Sdk()) s->ads.Load(engine::AdFormat::Rewarded);
                   ads.ResumeIfPaused();
               }),
            onError("rewarded failed to show", [](InstanceADS& ads, const engine::AdError& e) {
                engine::Log::Info(std::string(kWho) + " rewarded failed to show: " + e.message);
                if (engine::Services* s = ads.Sdk()) s->ads.Load(engine::AdFormat::Rewarded);
                ads.ResumeIfPaused();
            })});
}

// [SECTION] Interstitials

void InstanceADS::PideVideoInter(int mode) {
    // Checks for a loaded advertisement before touching anything, so a dropped request starts no
    // sequence and leaves the HUD controls alone.
    engine::Services* sdk = Sdk();
    if (sdk == nullptr || !sdk->ads.IsLoaded(engine::AdFormat::Interstitial)) {
        engine::Log::Info(std::string(kWho) + " PideVideoInter(" + std::to_string(mode) +
                          "): no interstitial loaded, request dropped");
        return;
    }
    tipoVideo = mode;
    // Nothing is shown yet: the sequence calls ShowInterstitialAds on its way and FinDeVideo at
    // its end.
    cineAds->Play();
    // The controls taken away here come back in FinDeVideo, so the sequence has to reach that
    // call.
    if (enGamePlay) {
        if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->CVControlMenu(false);
    }
}

// Does not ask whether an advertisement is loaded; PideVideoInter did so before it started the
// sequence.
void InstanceADS::ShowInterstitialAds() {
    if (engine::Services* sdk = Sdk()) sdk->ads.Show(engine::AdFormat::Interstitial, kInterstitialPlacement);
}

void InstanceADS::FinDeVideo() {
    if (enGamePlay) {
        if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->CVControlMenu(true);
        // The hint line only: after a death the new day's banner is already up and keeps its 5 s.
        if (MenuHUD* panel = MenuHUD::Instance.TryGet()) {
            widget::Show(panel->pistasFondo, false);
            widget::SetText(panel->pistas, "");
        }
    }
    // Outside the game scene check, because a sequence started from the menu has to be stopped as
    // well.
    cineAds->Stop();
}

// [SECTION] Rewarded advertisements

void InstanceADS::PideVideoRew(int modoReward) {
    // Must be set before Show, as the reward handler reads it later.
    tipoVideo = modoReward;
    engine::Services* sdk = Sdk();
    if (sdk == nullptr || !sdk->ads.IsLoaded(engine::AdFormat::Rewarded)) {
        engine::Log::Info(std::string(kWho) + " PideVideoRew(" + std::to_string(modoReward) +
                          "): no rewarded advertisement loaded, request dropped");
        return;
    }
    sdk->ads.Show(engine::AdFormat::Rewarded, kRewardedPlacement);
}

// Kinds without a case, such as 4, reach the default branch and are only logged.
void InstanceADS::GiveReward(int kind) {
    switch (kind) {
        case kRewardContinue:
            GameGestor::Instance->ContinuaVida();
            break;
        case kRewardHint:
            GameGestor::Instance->misAds->CompletadoHint();
            break;
        case kRewardPuzzle:
            GestorVagon::instance->Devuelve();
            break;
        case kRewardAmmo:
            // The weapon is reached by component and operation name, so its type is not needed
            // here. A false result is taken as no weapon and the reward is dropped.
            if (!CallByName(OrvPlayer::instance->object(), "Disparando", "Reward"))
                engine::Log::Warning(std::string(kWho) + " ammunition reward: the player carries no weapon");
            break;
        case kRewardTest:
        case kRewardBattery:
            engine::Log::Info(std::string(kWho) + " reward of kind " + std::to_string(kind) +
                              ": nothing to give");
            break;
        default:
            engine::Log::Warning(std::string(kWho) + " reward of unknown kind " + std::to_string(kind));
            break;
    }
}

// [SECTION] Pause

void InstanceADS::Pause() {
    if (!enGamePlay || world().time().timeScale == 0.f) return;  // already paused: whoever did resumes
    // Marks the pause as the advertisement's own; ResumeIfPaused acts only on this mark.
    pausedByAd_ = true;
    if (GameGestor* manager = GameGestor::Instance.TryGet())
        manager->PauseGame();
    else
        world().SetTimeScale(0.f);
}

// Can be called any number of times: after one pause the first call clears the mark and later ones
// return at once.
void InstanceADS::ResumeIfPaused() {
    if (!pausedByAd_) return;
    pausedByAd_ = false;
    // If the game scene was left meanwhile the mark is still cleared, but the time scale is not
    // touched.
    if (enGamePlay) world().SetTimeScale(1.f);
}

}  // namespace umbravox
