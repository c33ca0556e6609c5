#pragma once
// The scripted two-voice dialogue at the end of the wagon chapter: the first speaker's lines in `frase`,
// the second's in `fraseHari`, each on its own panel, then a closing text and a button back to the menu.
//
// - Timeline signals and buttons of its scene call SacaFrases, AnimaCambiaSprite and ToMenu.
// - AnimaCambiaSprite runs the dialogue as one timed sequence on scaled time (70 s in all);
//   starting it again restarts it from the first line.
// - Texts are localization keys, looked up as each line shows.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace umbravox {

class CineHari : public engine::Component {
  public:
    static constexpr const char* kActivar = "Activar";  // animation trigger of the second speaker

    engine::Ref<engine::Object> frase;         // rich text label of the first speaker
    engine::Ref<engine::Object> fraseHari;     // rich text label of the second speaker
    engine::Ref<engine::Animator> animHari;    // the second speaker's animation
    engine::Ref<engine::AudioSource> aSource;  // plays `danel`
    std::string danel;                         // clip of the opening line
    engine::Ref<engine::Object> parteDanee;    // the first speaker's panel
    engine::Ref<engine::Object> parteHari;     // the second speaker's panel
    engine::Ref<engine::Object> textFin;       // closing text

    void SacaFrases();         // `frase` = "Cutscene/vagon6st10"
    void AnimaCambiaSprite();  // both labels cleared, the closing dialogue started
    void ToMenu();             // the scene "MainMenu", loaded directly

  private:
    engine::Sequence ClosingDialogue();
    void Say(const engine::Ref<engine::Object>& label, const char* key);
};

}  // namespace umbravox
