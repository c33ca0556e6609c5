#pragma once
// A tab of a menu's tab row: its label turns yellow while the pointer is over it or navigation selects it,
// and a press on a highlighted tab raises `OnClickEvent`. Selecting one un-highlights the other tabs under
// the same parent.

#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace engine {
class Text;
}

namespace umbravox {

class MenuTab : public engine::Selectable {
  public:
    engine::Color regularColor{1.f, 1.f, 1.f, 1.f};                     // = white
    engine::Color highlightColor{1.f, 0.92156863f, 0.015686275f, 1.f};  // = yellow
    engine::Ref<engine::Text> myText;                                   // first label among its children
    bool highlighted = false;                                           // = false
    engine::EventList OnClickEvent;                                     // scene data
    std::vector<engine::Ref<MenuTab>> allTabs;                          // the row, from the first frame

    void ForceSelectTab();
    void ForceUnhighlight();

    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnSelect(const engine::BaseEventData& event) override;
    void OnDeselect(const engine::BaseEventData& event) override;

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void Highlight(bool on);
};

}  // namespace umbravox
