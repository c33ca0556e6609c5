#include "settings/AjustesMenu.h"

#include "audio/AudioCalls.h"
#include "core/LoadLevelScript.h"
#include "platform/core/World.h"

namespace umbravox {

void AjustesMenu::LoadGame() {
    if (loading) return;
    loading = true;
    world().SetTimeScale(1.f);
    audio::StopMusic(world());
    LoadLevelScript::Instance->LoadGamePlay();
}

}  // namespace umbravox
