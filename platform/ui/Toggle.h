#pragma once
// An on/off switch: a click or submit flips it. Changing isOn raises onValueChanged (scene data: calls with
// their constant arguments) and then the run-time listeners with the new value; SetIsOnWithoutNotify
// changes it silently. Setting the value it already has raises nothing.
//
// - A click does nothing while it is not interactable or not active and enabled; SetIsOn works regardless.
// - graphic (optional): the check mark, enabled exactly while on.

#include <functional>

#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    EventList onValueChanged;  // scene data
    Ref<Graphic> graphic;      // = none

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    int AddListener(std::function<void(bool)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit(const BaseEventData& event) override;
    void OnEnable() override;

    static void DeclareType();

  private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = false;  // = false
    Listeners<bool> listeners_;
};

}  // namespace engine
