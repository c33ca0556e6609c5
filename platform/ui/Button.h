#pragma once
// A push button: a click (pointer pressed and released over it, or a submit while selected) raises its
// onClick event list from scene data first, then the listeners added at run time, in the order added.
//
// - Nothing happens while it is not interactable or not active and enabled.
// - Press() clicks it from code or a script, with the same rules.

#include <functional>

#include "platform/core/EventList.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    EventList onClick;  // scene data

    int AddListener(std::function<void()> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }  // run-time listeners only; onClick stays
    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.Count(); }  // run-time ones

    void Press();

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit(const BaseEventData& event) override;

    static void DeclareType();

  private:
    Listeners<> listeners_;
};

}  // namespace engine
