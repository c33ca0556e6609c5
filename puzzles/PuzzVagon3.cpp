#include "puzzles/PuzzVagon3.h"

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "platform/core/Object.h"
#include "puzzles/PendingLink.h"

namespace umbravox {

void PuzzVagon3::BadWay() {
    ++inMissed;
    static constexpr const char* kLines[] = {"Cutscene/3VagonH1", "Cutscene/3VagonH2", "Cutscene/3VagonH3"};
    static constexpr const char* kSounds[] = {"ops1", "ops2", "ops3"};
    const int i = inMissed < 3 ? inMissed - 1 : 2;
    SendhintHari(kLines[i]);
    SoundManager::Instance->SoundSonido(kSounds[i]);
}

void PuzzVagon3::SendhintHari(const std::string& cual) {
    CallPending(&GameGestor::Instance->object(), "ManagerHariHint", "AbreDialogo", cual, "PuzzVagon3");
}

void PuzzVagon3::LoadVG4() {
    CallPending(&GameGestor::Instance->object(), "CustomAnalytics", "Lv1Done", 3, "PuzzVagon3");
}

}  // namespace umbravox
