/*
 * Passes scene events on to the platform, the sound manager and the text display; a missing
 * platform costs only a log warning, but both managers must exist when an event arrives.
 */
#include "puzzles/ActivadorPlataforma.h"

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "platform/core/Log.h"
#include "puzzles/MoverPlataforma.h"

namespace umbravox {

void ActivadorPlataforma::ActivaPlataforma() {
    if (MoverPlataforma* platform = myPlataforma.TryGet())
        platform->MyStart();
    else
        engine::Log::Warning("ActivadorPlataforma: no platform to move");
    SoundManager::Instance->SoundSonido(puzz);
    SoundManager::Instance->SoundSonido(openSystem);
}

void ActivadorPlataforma::MandaMensaje(const std::string& mesg) {
    GameGestor::Instance->SacaTexto(mesg);
}

}  // namespace umbravox
