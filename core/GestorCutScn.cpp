/*
 * Both public entry points go through one gate, Claim, and only a granted claim reaches Start,
 * which enables the ForceLookMe before handing it the duration with the fixed focus factor and
 * delay.
 */
#include "core/GestorCutScn.h"

#include <string>

#include "core/ForceLookMe.h"
#include "core/GameGestor.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

bool GestorCutScn::Claim(const ForceLookMe* lookMe, const char* operation) {
    // Tested before the pointer, so after a look has played even an empty request is dropped
    // without a log line.
    if (cutsceneHasPlayed) return false;
    if (lookMe == nullptr) {
        engine::Log::Warning(std::string("GestorCutScn::") + operation + ": no object to look at");
        return false;
    }
    cutsceneHasPlayed = true;
    return true;
}

void GestorCutScn::Start(ForceLookMe& lookMe, float duracion) {
    lookMe.SetEnabled(true);
    lookMe.forceLookAt(duracion, kFocusFactor, kDelay);
}

void GestorCutScn::startMyCutscene(ForceLookMe* lookMe, float duracion) {
    if (!Claim(lookMe, "startMyCutscene")) return;
    Start(*lookMe, duracion);
}

void GestorCutScn::CutsceneRuidoso(ForceLookMe* lookMe) {
    if (!Claim(lookMe, "CutsceneRuidoso")) return;
    // Reached only after a granted claim, so a refused request leaves controls and hint line
    // untouched.
    GameGestor::Instance->LookAndMove(false);
    GameGestor::Instance->LimpiaPistas();
    Start(*lookMe, kNoiseGaze);
}

void GestorCutScn::CutsceneRuidoso(engine::Object* lookAt) {
    CutsceneRuidoso(lookAt != nullptr ? lookAt->GetComponent<ForceLookMe>() : nullptr);
}

}  // namespace umbravox
