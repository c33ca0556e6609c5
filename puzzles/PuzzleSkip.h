#pragma once
// The rewarded puzzle-skip offer of the wagon scripts: the touch HUD's puzzle-video button, its label and
// the step the level flow records for the reward (GestorVagon.puzzlePedido).
//
// - Offer: for a step the script knows, the label gets the step's text and the step is recorded; the button
//   is shown only while the step is not granted yet. A step the script does not know changes nothing.
// - Performing a granted step is the script's own business (ObtenidoPuzz).

#include <span>

namespace engine {
class World;
}

namespace umbravox {

class PuzzleSkip {
  public:
    struct Step {
        int number;       // the step, as the level's events name it
        const char* key;  // localization key of the button's label
    };

    PuzzleSkip() = delete;  // on purpose: only static calls

    // `granted[i]` says whether steps[i] was granted.
    static void Offer(const engine::World& world, std::span<const Step> steps, std::span<const bool> granted,
                      int cual);
    static void Withdraw();  // hides the button
};

}  // namespace umbravox
