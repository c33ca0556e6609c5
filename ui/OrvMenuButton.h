#pragma once
// A button of the menus: it highlights (yellow) when the pointer enters or navigation selects it, and a
// release or submit over a highlighted button raises `OnClickEvent`. Buttons under one parent form a group:
// highlighting one un-highlights the others.
//
// - Who calls it: the event system (pointer, select, submit), menu screens (enable, disable, force
//   highlight), scene data (OnClickEvent).
// - A release on a button that is not highlighted does nothing, so a touch that started outside it and
//   left it does not click it.
// - Tints are applied to the own image; kinds tint more (OrvTextButton its label too). With `playSounds`
//   it plays `buttonSelect` on highlight and `buttonClick` on click through its own audio source (added
//   when missing); empty clips take "defaultMenuSelect" / "defaultMenuClick".

#include <string>
#include <vector>

#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace umbravox {

class OrvMenuButton : public engine::Selectable, public engine::ISubmitHandler {
  public:
    static constexpr const char* kDefaultSelect = "defaultMenuSelect";
    static constexpr const char* kDefaultClick = "defaultMenuClick";

    engine::Color regularColor{1.f, 1.f, 1.f, 1.f};                     // = white
    engine::Color highlightColor{1.f, 0.92156863f, 0.015686275f, 1.f};  // = yellow (255, 235, 4)
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.f};                 // = grey
    bool playSounds = true;                                             // = true
    std::string buttonSelect;                                           // "" takes kDefaultSelect
    std::string buttonClick;                                            // "" takes kDefaultClick
    engine::Ref<engine::AudioSource> myAudio;                           // own, added when missing
    engine::Ref<engine::Image> myImage;                                 // own
    bool highlighted = false;                                           // = false
    engine::EventList OnClickEvent;                                     // scene data
    std::vector<engine::Ref<OrvMenuButton>> allSiblingButtons;          // the group, from the first frame

    virtual void executeSelect();
    virtual void executeClick();
    virtual void enableButton();
    virtual void disableButton();
    virtual void highlight();
    virtual void unhighlight();
    void ForceHighlight();
    void ForceUnhighlight();
    void setButtonInteractionState(bool interactableNow);

    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnSubmit(const engine::BaseEventData& event) override;
    void OnSelect(const engine::BaseEventData& event) override;
    void OnDeselect(const engine::BaseEventData& event) override;

  protected:
    void OnCreate() override;
    void OnStart() override;
    // Paints the button's parts in `color`; kinds add theirs.
    virtual void Tint(const engine::Color& color);
    void PlayClick();

  private:
    void Play(const std::string& clip);
};

}  // namespace umbravox
