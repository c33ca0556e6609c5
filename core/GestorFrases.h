#pragma once
// The subtitles of a cinematic: on a timeline's object, its signals show numbered localization keys one
// after another on the hint line or the dialogue line of the game manager.
//
// - The next key is `category` + `fraseSumada` + the counter after raising it: with the stem "intro" and
//   the counter at 0, successive signals show "Cutscene/intro1", "Cutscene/intro2", ... ResetFrase starts
//   the numbering again.
// - The hint line clears itself after 14.2 s, the dialogue line after 12 s (GameGestor); a new subtitle
//   replaces the one shown and starts its removal anew.
// - All operations are called by timeline signals or buttons of the scene.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class GestorFrases : public engine::Component {
  public:
    int fraseEnd1 = 0;                   // = 0 // number of the last subtitle shown
    std::string fraseSumada;             // key stem, set in the scene
    std::string category = "Cutscene/";  // = "Cutscene/" // key prefix

    void TMLFrase();                               // next subtitle on the hint line
    void TMLFraseBaja();                           // next subtitle on the dialogue line
    void ResetFrase();                             // numbering from 1 again
    void SacaFraseString(const std::string& key);  // one key on the hint line
    void AddSkip();                                // shows the skip button
    void FinCinema();                              // the end of the cinematic for the level flow

    // The key the next subtitle shows; advances the counter.
    [[nodiscard]] std::string NextKey();
};

}  // namespace umbravox
