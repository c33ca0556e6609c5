/*
 * Stores each lever's last position with a flag for whether it is right, and judges all three
 * again on every report.
 */
#include "puzzles/PuzzArmarioVG2.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

void PuzzArmarioVG2::Pos1(int pos) {
    pos1int = pos;
    pos1ok = pos == kRight1;
    Judge();
}

void PuzzArmarioVG2::Pos2(int pos) {
    pos2int = pos;
    pos2ok = pos == kRight2;
    Judge();
}

void PuzzArmarioVG2::Pos3(int pos) {
    pos3int = pos;
    pos3ok = pos == kRight3;
    Judge();
}

void PuzzArmarioVG2::Judge() {
    engine::Log::Info("PuzzArmarioVG2: levers " + std::to_string(pos1int) + " " + std::to_string(pos2int) +
                      " " + std::to_string(pos3int));
    // The order of the reports does not matter. pos2ok starts true, so Pos1(1) and then Pos3(2)
    // open the cabinet without any report from lever 2.
    if (pos1ok && pos2ok && pos3ok) OpenFactory();
}

void PuzzArmarioVG2::OpenFactory() {
    TrigerRobot->SetActive(true);
    contrlVentana->SetTrigger("Open");
    SoundManager::Instance->SoundSonido("PuzzleOK");
    GameGestor::Instance->SacaTexto("Intro1");
}

}  // namespace umbravox
