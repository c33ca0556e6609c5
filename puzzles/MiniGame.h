#pragma once
// The full-screen overlay of the cable and radio mini-games, copied from a template and shown by a wagon
// script, which connects its two buttons: `ExitBtn` leaves unsolved, `CompletedBtn` (hidden until solved)
// hands the win over. Solving never closes the overlay: the player confirms with the completion button.
//
// - Cables: each cable's scene event calls Cortado; the third cut (and any later one) solves it.
// - Radio: two rotary dials (DragRotate on `circle1`, `circle2`) report their resting angle on release;
//   a dial resting strictly inside its band (30-60 degrees for dial 1, 90-160 for dial 2) locks and stops
//   dragging; both locked, in either order, solves it.
// - Piano (`playingPiano`): the key list is shuffled before the first frame and the play button (and a
//   timer 2 s after start) flashes the second key green for 0.1 s. It never reports success.
// - Success plays "PuzzleOK", hides `ExitBtn` and shows `CompletedBtn`.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "player/DialReceiver.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace umbravox {

class MiniGame : public engine::Component, public DialReceiver {
  public:
    static constexpr int kCablesToCut = 3;
    static constexpr float kDial1Low = 30.f;    // degrees, exclusive band of dial 1
    static constexpr float kDial1High = 60.f;   // degrees
    static constexpr float kDial2Low = 90.f;    // degrees, exclusive band of dial 2
    static constexpr float kDial2High = 160.f;  // degrees
    static constexpr float kDemoDelay = 2.f;    // s from start to the piano demonstration
    static constexpr float kKeyFlash = 0.1f;    // s a demonstrated or pressed key stays lit

    engine::Ref<engine::Object> ExitBtn;                      // scene // leaves unsolved
    engine::Ref<engine::Object> CompletedBtn;                 // scene, hidden // the win
    bool playingPiano = false;                                // scene // the piano variant
    engine::Ref<engine::Object> circle1;                      // scene // radio dial 1 (a DragRotate)
    engine::Ref<engine::Object> circle2;                      // scene // radio dial 2
    bool circle1Set = false;                                  // = false // dial 1 locked in its band
    bool circle2Set = false;                                  // = false
    std::vector<engine::Ref<engine::Image>> teclas;           // scene // the piano keys
    engine::Ref<engine::Object> test1;                        // scene // the piano's play button
    std::vector<int> listTeclas{1, 2, 3, 4, 5, 6, 7, 9, 10};  // piano key numbers, shuffled at start
    int presionado = 0;                                       // = 0 // piano keys played
    bool libre = true;                                        // = true // no simulated key press running
    int cortados = 0;                                         // = 0 // cables cut

    void Cortado();
    void RadioGrado(float grados, engine::Object& dial) override;
    // The same report from an event list or a script: the dial by object.
    void RadioGradoDe(float grados, engine::Object* dial);
    void Tecla(int pulsacion);
    void ComonExito();
    void Demostracion();
    void ApagaTecla();
    // A simulated press of the next key of `listTeclas` (nothing in the game starts it).
    void PulsaTecla();
    void SueltaTecla();

  protected:
    void OnStart() override;

  private:
    static bool InBand(float grados, float low, float high) { return grados > low && grados < high; }
    // Locks the dial where it rests: its dragging is switched off.
    static void Lock(engine::Object& dial, bool& set);
};

}  // namespace umbravox
