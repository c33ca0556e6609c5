/*
 * Describes the audio assets and components to the registry, so data files can set their fields
 * and operations can be reached by name. The strings are part of the contract: scene data and
 * timed calls use them, so renaming a member in C++ must leave its string alone.
 */
#include "audio/AudioTypes.h"

#include "audio/ButtonSound.h"
#include "audio/SoundBank.h"
#include "audio/SoundManager.h"
#include "audio/itemStatus.h"
#include "platform/core/Reflect.h"

namespace umbravox {

void RegisterAudioTypes() {
    engine::DeclareAsset<itemStatus>("itemStatus")
        .Field("nombreItem", &itemStatus::nombreItem)
        .Field("usado", &itemStatus::usado)
        .Field("activado", &itemStatus::activado)
        .Field("posinit", &itemStatus::posinit)
        .Field("canal", &itemStatus::canal)
        .Field("objectPosition", &itemStatus::objectPosition);
    engine::DeclareAsset<SoundBank>("SoundBank");

    using S = SoundManager;
    // `SoundSonido` is overloaded, so the cast selects the version taking only a name.
    // `SoundSonido3DRepeat` also needs an object, which a single string argument cannot supply, so
    // its lambda plays the sound at the manager's own object.
    engine::DeclareComponent<S>("SoundManager")
        .Field("puedoCambiarAudio", &S::puedoCambiarAudio)
        .Field("suenaChase", &S::suenaChase)
        .Field("puedoRepetir", &S::puedoRepetir)
        .Field("finalSound", &S::finalSound)
        .Field("specialON", &S::specialON)
        .Field("objetos", &S::objetos)
        .Op("SoundSonido", static_cast<void (S::*)(const std::string&)>(&S::SoundSonido))
        .Op("SoundSonido3DRepeat", engine::ArgKind::String,
            [](S& s, const engine::Value& v) { s.SoundSonido3DRepeat(v.ToString(), &s.object()); })
        .Op("StopSound", &S::StopSound)
        .Op("CambioAudio", &S::CambioAudio)
        .Op("CambioSeguro", &S::CambioSeguro)
        .Op("EspecialChase", &S::EspecialChase)
        .Op("ResetAudio", &S::ResetAudio)
        .Op("SigueMusic", &S::SigueMusic)
        .Op("SigueFinal", &S::SigueFinal)
        .Op("GameOver", &S::GameOver)
        .Op("FadeOut", &S::FadeOut)
        .Op("CutsceneBack", &S::CutsceneBack)
        .Op("FinSpecial", &S::FinSpecial)
        .Op("AfterMusic", &S::AfterMusic);

    // "LateRef" must match the string that `OnStart` passes to `Invoke`.
    engine::DeclareComponent<ButtonSound>("ButtonSound")
        .Field("esteClip", &ButtonSound::esteClip)
        .Op("LateRef", &ButtonSound::LateRef)
        .Op("SoundSonido", &ButtonSound::SoundSonido);
}

}  // namespace umbravox
