#pragma once
// The sequence board: shows a sequence of lit buttons, the player repeats it by pressing them. A right
// repetition solves the board or, while more are required, adds a step and shows it again; a wrong one
// flashes the whole board and starts over with a fresh sequence.
//
// - Starts before its first frame (when its object first becomes active and it is enabled; a board that
//   waits for the player starts disabled and a trigger calls Activa): a fresh sequence of
//   `startingSequenceCount` steps is shown, one step every `tiempo` s (by the stored "Dificil": 1.1, 0.9,
//   0.6, 0.3 s; any other value leaves 0, one frame apart), each lit 0.5 s.
// - The game loop judges once at start and then once a second: a repetition is judged only when it is as
//   long as the sequence (a wrong first press is reported after the last one); extra presses between two
//   checks count as an error. The colliders of the buttons are off from a judgement until the next
//   showing ends.
// - Solved once and for good (`tomaEmble`): "PuzzleOk", hint "lv6st3" (cleared 5 s later), then the camera
//   flies to `posCamera` in `waitTime` s and the wagon-5 puzzle on `mPuzVg5` is asked question `pregunta`
//   (PuzzVagon5.Pregunta; a missing one is a warning).
// - Buttons carry IDs 0..n-1 (scene data); sequence steps are drawn from the world's random source.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

namespace umbravox {

class BtnSetting;

class PuzzSimon : public engine::Component {
  public:
    static constexpr float kCheckPeriod = 1.f;     // s between two judgements
    static constexpr float kErrorFlash = 3.2f;     // s the whole board stays lit after an error
    static constexpr float kRestartDelay = 4.5f;   // s from an error to the fresh sequence
    static constexpr float kNextRoundDelay = 5.f;  // s from a right repetition to the longer sequence
    static constexpr float kShowDelay = 1.5f;      // s from the new step to its showing
    static constexpr float kHintClear = 5.f;       // s the solved hint stays
    static constexpr float kCameraLookup = 1.f;    // s after start the player camera is taken
    static constexpr float kFlightSettle = 0.01f;  // s between re-parenting the camera and the flight

    // The pause before each shown step by stored difficulty 0..3; 0 for any other value.
    [[nodiscard]] static float TiempoFor(int dificil);

    int startingSequenceCount = 3;                 // = 3 steps of a fresh sequence
    int rondas = 1;                                // = 1, 0 at every restart: repetitions judged
    int rondasWin = 1;                             // = 1 right repetitions that solve the board
    std::vector<int> simonSequence;                // the IDs to copy
    std::vector<int> userSequence;                 // the IDs pressed since the last clear
    bool animatingSequence = false;                // the sequence is being shown: presses ignored
    std::vector<engine::Ref<BtnSetting>> buttons;  // scene
    int facil = 0;                                 // "Dificil" read at creation
    float tiempo = 0.f;                            // s before each shown step, by `facil`
    bool tomaEmble = false;                        // completion handled
    bool playing = false;                          // the game loop runs while true
    engine::Ref<engine::Object> mPuzVg5;           // scene: the object of the wagon-5 puzzle
    std::vector<engine::Ref<engine::BoxCollider>> btnCollider;  // scene: the buttons' colliders
    engine::Ref<engine::Object> gameCamera;                     // the player camera, taken 1 s after start
    float elapsedTime = 0.f;                                    // = 0 s into the camera flight
    float waitTime = 1.35f;                                     // = 1.35 s of camera flight
    int pregunta = 1;                       // = 1: the trivia question asked after the flight
    engine::Ref<engine::Object> posCamera;  // scene: the viewpoint the camera flies to

    void ResetGame();
    void AddToSimonSequence();
    void AddToUserSequence(int id);
    void ClearUserSequence() { userSequence.clear(); }
    [[nodiscard]] bool EqualSequenceLength() const { return userSequence.size() == simonSequence.size(); }
    [[nodiscard]] bool CompareSequences();  // plays "error" at the first difference
    [[nodiscard]] BtnSetting* GetButtonFromID(int id) const;
    void AnimateButtonSequence();
    void ErrorSequence();
    void Completado();
    void TakeCamera();  // timed, 1 s after start
    void Activa();      // (scene) enables the board: its first enabling starts the game
    // Staging and play-tests: the drawn sequence replaced by the IDs in `ids` ("2 0 3"), as if drawn. IDs
    // outside 0..n-1 or text that is not numbers refuse the whole list with a warning.
    void ReplaceSequence(const std::string& ids);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    engine::Sequence GameLoop();
    engine::Sequence ShowSequence();
    engine::Sequence ErrorFlash();
    engine::Sequence ClearHint();
    engine::Sequence TeleportAnim();
    void SetColliders(bool on);
};

}  // namespace umbravox
