#pragma once
// The level script of the trivia wagon: clothes to collect that free the way, the trivia doors opened after
// the sequence board, and the end of the first part of the story. The level's scene events call its
// operations; the sequence board calls Pregunta.
//
// - Pregunta(n) shows the trivia window with question n (1..4, 5 the final yes/no question); any reply,
//   right or wrong, opens the door of the current question and hands play back. The reply to question 5
//   starts the wagon's end instead. A reply with no question (step 0, or a number outside 1..5) only
//   hides the window and hands play back, so the player is never left in front of a dead window.
// - The wagon's end (FundidoNegro) runs once.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class PuzzVagon5 : public engine::Component {
  public:
    static constexpr int kClothes = 3;         // pieces that free the way
    static constexpr int kQuestions = 4;       // questions that each open a door
    static constexpr int kFinalQuestion = 5;   // the yes/no question that ends the wagon
    static constexpr int kTriviaOrder = 40;    // draw order of the menu layer while asking
    static constexpr int kMenuOrder = 10;      // its draw order otherwise
    static constexpr float kEndDelay = 5.f;    // s from the final reply to FundidoNegro
    static constexpr float kStep1Delay = 3.f;  // s of the closing dialogue's steps
    static constexpr float kStep2Delay = 8.f;
    static constexpr float kRealEndDelay = 6.f;
    static constexpr float kPickupEffectDelay = 0.25f;  // s

    int prenda = 0;                       // = 0 // clothes collected
    engine::Ref<engine::Object> Bloqueo;  // scene: blocks the way until the clothes are in
    engine::Ref<engine::Object> door1;    // scene: trivia doors (their animators)
    engine::Ref<engine::Object> door2;
    engine::Ref<engine::Object> door3;
    engine::Ref<engine::Object> door4;
    int step = 0;                             // = 0 // current trivia question
    engine::Ref<engine::Object> posInitical;  // scene: restart position
    bool acabadolv6 = false;                  // = false // the wagon's end has started
    engine::Ref<engine::Renderer> mtMano;     // scene: the renderer of the hand material
    std::string myTexture;                    // texture asset put on "_EmissionMap"
    engine::Ref<engine::Object> itemGet;      // the item being picked
    engine::Ref<engine::Object> posMask;      // scene: where the pick-up effect appears
    engine::TemplateRef efectoCoger;          // scene: object template of the pick-up effect
    std::string RavazaIco;                    // portrait sprite of the closing dialogue

    void CogidoTodo();
    void Pregunta(int numero);
    void Respuesta(int numero);
    void StartMachine();
    void RestartGame();
    void FundidoNegro();
    void CineFinal();
    void FinCinematica();
    void CambiaTextura();
    void CogeItemEffect(engine::Object* item);

  private:
    void Resume();
    void Step1();
    void Step2();
    void RealEnd();
    void PickupEffect();

    bool repliesLinked_ = false;  // the reply buttons call Respuesta
};

}  // namespace umbravox
