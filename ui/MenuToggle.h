#pragma once
// An on/off menu button: a click on it while highlighted flips it, shows the matching icon on its child
// image "ToggleIcon" and raises `ToggleOnEvent` or `ToggleOffEvent`. ForceToggleState sets icon and state
// without events (menus showing a stored choice).

#include <string>

#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "ui/OrvMenuButton.h"

namespace umbravox {

class MenuToggle : public OrvMenuButton {
  public:
    std::string toggleOnImage;          // icon sprite while on
    std::string toggleOffImage;         // icon sprite while off
    engine::Ref<engine::Image> myIcon;  // the child image "ToggleIcon"
    engine::EventList ToggleOnEvent;    // raised when switched on
    engine::EventList ToggleOffEvent;   // raised when switched off
    bool toggledOn = false;             // = false

    void executeClick() override;
    void ForceToggleState(bool on);

  protected:
    void OnCreate() override;

  private:
    void ShowIcon();
};

}  // namespace umbravox
