#pragma once
// The icon of the one achievement the game tracks, the "ghost" achievement: green once it is unlocked,
// grey before.
//
// - UnlokcAchieve(0) unlocks it; another number is only remembered and leaves the icon as it is.
// - The icon is coloured when its object is enabled and when an unlock request for achievement 0 reports
//   success (NewUpdateIcon(true)). The unlocked state lives as long as the component; it is not stored.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace umbravox {

class ControlLogros : public engine::Component {
  public:
    static constexpr int kGhost = 0;                                   // the achievement tracked
    static inline const engine::Color kUnlocked{0.f, 1.f, 0.f, 1.f};   // green
    static inline const engine::Color kLocked{0.5f, 0.5f, 0.5f, 1.f};  // grey

    bool ghost = false;                    // = false // the ghost achievement is unlocked
    engine::Ref<engine::Object> ghostIco;  // its icon (an image)
    int mLogro = 0;                        // = 0 // the achievement number last reported

    void UnlokcAchieve(int logro);
    void NewUpdateIcon(bool success);

  protected:
    void OnEnable() override;

  private:
    void Colour();
};

}  // namespace umbravox
