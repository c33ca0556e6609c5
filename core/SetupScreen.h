#pragma once
// The display setup screen: a list of screen resolutions to step through, the full-screen and vertical
// sync toggles, and Apply. Its operations are bound to the screen's buttons.
//
// - Before its first frame the toggles show the display's state and the entry equal to the current screen
//   size is selected (the last equal one); a size the list does not offer is appended and selected.
// - ResLeft / ResRight stop at the ends of the list.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace umbravox {

struct ResItem {
    int horizontal = 0;  // = 0 px, width
    int vertical = 0;    // = 0 px, height
};

class SetupScreen : public engine::Component {
  public:
    engine::Ref<engine::Toggle> fullscreenTog;
    engine::Ref<engine::Toggle> vsyncTog;
    std::vector<ResItem> resolution;             // offered sizes; may grow by the current one at start
    engine::Ref<engine::Text> resolution_label;  // "<width> x <height>" of the selection
    int selectedResolution = 0;                  // = 0 // index into `resolution`

    void ResLeft();
    void ResRight();
    void updateResLabel();
    void ApplyGraphics();

  protected:
    void OnStart() override;
};

}  // namespace umbravox
