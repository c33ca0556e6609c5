/*
 * Ties the settings components to the names that data uses for them. Each chain declares one
 * component type, then binds strings to member pointers: fields hold values and references, ops
 * are methods that can be called by name. Nothing is created or run here, and no preference is
 * read; the chains only describe the types to the registry. The strings form a contract with the
 * data, while the member pointers are checked by the compiler.
 */
#include "settings/SettingsTypes.h"

#include "platform/core/Reflect.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/AjustesMenu.h"
#include "settings/ChooseSkin.h"
#include "settings/GestorSkin.h"
#include "settings/MenuHUD.h"
#include "settings/PostProcesado.h"
#include "settings/SelectLanguage.h"
#include "ui/UIEffects.h"

namespace umbravox {

// Needs to run before anything looks these types up by name. There is no guard of its own against
// a second call: repeating it relies on DeclareComponent accepting a type that is already
// declared. Renaming a member stops the build here, but changing a string still compiles and only
// shows when data that uses the old name is loaded. The members are named from outside their
// classes, so they must be accessible from this function.
void RegisterSettingsTypes() {
    using A = AjustesMenu;
    // The local alias only shortens the member pointers; the registered name is the string. Copy
    // op names letter by letter, since their capitals are uneven: ToGLTuto but ToGlIntro, and
    // TglHUD next to the field tglHud.
    engine::DeclareComponent<A>("AjustesMenu")
        .Field("Descrip", &A::Descrip)
        .Field("Volume", &A::Volume)
        .Field("LookSensitivity", &A::LookSensitivity)
        .Field("miDifyv", &A::miDifyv)
        .Field("qualityInt", &A::qualityInt)
        .Field("tgFog", &A::tgFog)
        .Field("tgExq", &A::tgExq)
        .Field("tgFps", &A::tgFps)
        .Field("tglTuto", &A::tglTuto)
        .Field("tglIntro", &A::tglIntro)
        .Field("btnExitGame", &A::btnExitGame)
        .Field("loading", &A::loading)
        .Field("txtBtnDificil", &A::txtBtnDificil)
        .Field("txtBtnQuality", &A::txtBtnQuality)
        .Field("chapChoose", &A::chapChoose)
        .Field("txtBtnChapter", &A::txtBtnChapter)
        .Field("txtDescripChapter", &A::txtDescripChapter)
        .Field("chapterDone", &A::chapterDone)
        .Field("txtBtnHud", &A::txtBtnHud)
        .Field("tglHud", &A::tglHud)
        .Field("btnPlay", &A::btnPlay)
        .Field("appAddresses", &A::appAddresses)
        .Op("DificultadCambiada", &A::DificultadCambiada)
        .Op("QualyChoose", &A::QualyChoose)
        .Op("SetQualityText", &A::SetQualityText)
        .Op("ChapterChoose", &A::ChapterChoose)
        .Op("LvChanged", &A::LvChanged)
        .Op("ToGLFog", &A::ToGLFog)
        .Op("ToGLEX", &A::ToGLEX)
        .Op("ToGLFPS", &A::ToGLFPS)
        .Op("ToGLTuto", &A::ToGLTuto)
        .Op("ToGlIntro", &A::ToGlIntro)
        .Op("OnChangeHighQ", &A::OnChangeHighQ)
        .Op("TglHUD", &A::TglHUD)
        .Op("OnChangedVolume", &A::OnChangedVolume)
        .Op("OnChangedLookSensitivity", &A::OnChangedLookSensitivity)
        .Op("LoadGame", &A::LoadGame)
        .Op("LoadTestchapter", &A::LoadTestchapter)
        .Op("SalirJuego", &A::SalirJuego)
        .Op("OpenMyUrl", &A::OpenMyUrl)
        .Op("AppOpen", &A::AppOpen)
        .Op("TestAds", &A::TestAds)
        .Op("TestAdsReward", &A::TestAdsReward);
    // Has an op and no fields, because the language arrives as the argument of CambiaLng and the
    // component keeps nothing itself.
    engine::DeclareComponent<selectLanguage>("selectLanguage").Op("CambiaLng", &selectLanguage::CambiaLng);
    // The field skinChoosed has the same spelling as the preference key pref::skinChoosed, but
    // binding it does not link the two: the field is component data, and the stored value is
    // reached through the pref accessors.
    engine::DeclareComponent<ChooseSkin>("ChooseSkin")
        .Field("imgSKin", &ChooseSkin::imgSKin)
        .Field("imgBoss", &ChooseSkin::imgBoss)
        .Field("imgSpecial", &ChooseSkin::imgSpecial)
        .Field("skinChoosed", &ChooseSkin::skinChoosed)
        .Op("SkinChoose", &ChooseSkin::SkinChoose)
        .Op("SetSkin", &ChooseSkin::SetSkin);
    // Fields only: data can fill this component in, but there is no op here through which to call
    // it by name.
    engine::DeclareComponent<GestorSkin>("GestorSkin")
        .Field("matCabeza", &GestorSkin::matCabeza)
        .Field("matCuerpo", &GestorSkin::matCuerpo)
        .Field("cabezaNormal", &GestorSkin::cabezaNormal)
        .Field("cuerpoNormal", &GestorSkin::cuerpoNormal)
        .Field("cabezaSpecial", &GestorSkin::cabezaSpecial)
        .Field("cuerpoSpecial", &GestorSkin::cuerpoSpecial)
        .Field("useSpecial", &GestorSkin::useSpecial)
        .Field("skin", &GestorSkin::skin);
    using P = PostProcesado;
    // The field volume belongs to this component and is unrelated to the preference key "volume",
    // which holds the loudness. The three profiles are bound as separate fields, so each is
    // assigned by its own name in the data.
    engine::DeclareComponent<P>("PostProcesado")
        .Field("postProcessLayer", &P::postProcessLayer)
        .Field("volume", &P::volume)
        .Field("lowProfile", &P::lowProfile)
        .Field("HqProfile", &P::HqProfile)
        .Field("NullProfile", &P::NullProfile)
        .Op("VolumeProfile", &P::VolumeProfile)
        .Op("DisableAllProcess", &P::DisableAllProcess)
        .Op("SetPostProcessingLayerIsEnabled", &P::SetPostProcessingLayerIsEnabled)
        .Op("SetEffectsStart", &P::SetEffectsStart)
        .Op("AmbientOccOnOff", &P::AmbientOccOnOff)
        .Op("BloomOnOff", &P::BloomOnOff)
        .Op("MotionBlurOnOff", &P::MotionBlurOnOff)
        .Op("ColorOnOff", &P::ColorOnOff);

    using M = MenuHUD;
    // Continua and Continue are two different ops one letter apart, so a slip between them in the
    // data still names a valid op and reaches the other method.
    engine::DeclareComponent<M>("MenuHUD")
        .Field("initialized", &M::initialized)
        .Field("botonSkip", &M::botonSkip)
        .Field("botonAMenu", &M::botonAMenu)
        .Field("botonRate", &M::botonRate)
        .Field("btnVideo", &M::btnVideo)
        .Field("scoresEnd", &M::scoresEnd)
        .Field("dias", &M::dias)
        .Field("txtEndChapter", &M::txtEndChapter)
        .Field("pistasFondo", &M::pistasFondo)
        .Field("pistas", &M::pistas)
        .Field("FadeBackBlack", &M::FadeBackBlack)
        .Field("wdContinue", &M::wdContinue)
        .Field("wdEndPart1", &M::wdEndPart1)
        .Field("wdEndChapter", &M::wdEndChapter)
        .Field("msgFinal", &M::msgFinal)
        .Field("LoreWin", &M::LoreWin)
        .Field("loretxt", &M::loretxt)
        .Field("Titleloretxt", &M::Titleloretxt)
        .Field("HudCamara", &M::HudCamara)
        .Field("wdTrivia", &M::wdTrivia)
        .Field("askFrase", &M::askFrase)
        .Field("reply1", &M::reply1)
        .Field("reply2", &M::reply2)
        .Field("reply3", &M::reply3)
        .Op("RateME", &M::RateME)
        .Op("Continua", &M::Continua)
        .Op("Continue", &M::Continue)
        .Op("Cancela", &M::Cancela)
        .Op("ToMenu", &M::ToMenu);
}

}  // namespace umbravox
