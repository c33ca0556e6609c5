/*
 * Answers wrong turns with a guide line and a sound chosen by one running count, and reports
 * chapter 3 through the analytics component on the game manager's object.
 */
#include "puzzles/PuzzVagon3.h"

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "platform/core/Object.h"
#include "puzzles/LinkedPart.h"
#include "services/CustomAnalytics.h"
#include "services/ManagerHariHint.h"

namespace umbravox {

void PuzzVagon3::BadWay() {
    ++inMissed;
    static constexpr const char* kLines[] = {"Cutscene/3VagonH1", "Cutscene/3VagonH2", "Cutscene/3VagonH3"};
    static constexpr const char* kSounds[] = {"ops1", "ops2", "ops3"};
    // Turns one, two and three give 0, 1 and 2; beyond that the index stays at 2, so turn five
    // repeats the last pair.
    const int i = inMissed < 3 ? inMissed - 1 : 2;
    SendhintHari(kLines[i]);
    SoundManager::Instance->SoundSonido(kSounds[i]);
}

void PuzzVagon3::SendhintHari(const std::string& cual) {
    if (auto* guide = RegisteredPart(ManagerHariHint::Instance, "PuzzVagon3")) guide->AbreDialogo(cual);
}

void PuzzVagon3::LoadVG4() {
    if (auto* analytics =
            LinkedPart<CustomAnalytics>(&GameGestor::Instance->object(), "PuzzVagon3", "the game manager"))
        analytics->Lv1Done(3);
}

}  // namespace umbravox
