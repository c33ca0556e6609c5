/*
 * Turns pointer, submit and selection events into a highlight state and a click event. Selecting
 * clears the group and then highlights this button; clicking asks only for `highlighted`, so that
 * flag links the two paths. Colour changes go through the virtual Tint, which lets a derived
 * button paint more parts.
 */
#include "ui/OrvMenuButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace umbravox {

void OrvMenuButton::OnCreate() {
    myImage = GetComponent<engine::Image>();
    if (!myImage)
        engine::Log::Error(":: Missing Image child component. Did you remove this from a menu button?");
    // With `playSounds` off at creation, no audio source is added and empty clip names are not
    // filled in.
    if (playSounds) {
        myAudio = GetComponent<engine::AudioSource>();
        if (!myAudio) {
            myAudio = object().AddComponent<engine::AudioSource>();
            myAudio->playOnAwake = false;
            myAudio->loop = false;
        }
        if (buttonSelect.empty()) buttonSelect = kDefaultSelect;
        if (buttonClick.empty()) buttonClick = kDefaultClick;
    }
}

void OrvMenuButton::OnStart() {
    // Every sibling exists by the first frame; at creation the later ones would be missed.
    allSiblingButtons.clear();
    // The list includes this button itself; a button without a parent has an empty group.
    if (engine::Object* parent = object().parent())
        for (const auto& child : parent->children())
            if (auto* button = child->GetComponent<OrvMenuButton>()) allSiblingButtons.emplace_back(button);
}

void OrvMenuButton::Tint(const engine::Color& color) {
    if (engine::Image* image = myImage.TryGet()) image->color = color;
}

void OrvMenuButton::Play(const std::string& clip) {
    if (!playSounds) return;
    if (engine::AudioSource* audio = myAudio.TryGet()) audio->PlayOneShot(clip);
}

void OrvMenuButton::PlayClick() {
    Play(buttonClick);
}

void OrvMenuButton::executeSelect() {
    // This button is in the list too, so highlight() has to come after the loop or its own flag
    // would be cleared again. Siblings that are not interactable are skipped and so keep their
    // disabled tint.
    for (const engine::Ref<OrvMenuButton>& sibling : allSiblingButtons)
        if (OrvMenuButton* other = sibling.TryGet(); other != nullptr && other->IsInteractable())
            other->unhighlight();
    highlight();
}

void OrvMenuButton::executeClick() {
    if (!highlighted) return;
    PlayClick();
    OnClickEvent.Invoke();
}

// Plays the select clip on each call, also when the button is already highlighted.
void OrvMenuButton::highlight() {
    Tint(highlightColor);
    highlighted = true;
    Play(buttonSelect);
}

void OrvMenuButton::unhighlight() {
    Tint(regularColor);
    highlighted = false;
}

void OrvMenuButton::enableButton() {
    Tint(regularColor);
    SetInteractable(true);
}

// Clearing `highlighted` matters as much as the tint: executeClick tests only that flag, so a
// disabled button ignores a release or submit.
void OrvMenuButton::disableButton() {
    SetInteractable(false);
    Tint(disabledColor);
    highlighted = false;
}

void OrvMenuButton::setButtonInteractionState(bool interactableNow) {
    if (interactableNow)
        enableButton();
    else
        disableButton();
}

void OrvMenuButton::ForceHighlight() {
    if (IsInteractable()) highlight();
}

void OrvMenuButton::ForceUnhighlight() {
    if (IsInteractable()) unhighlight();
}

void OrvMenuButton::OnPointerEnter(const engine::PointerEventData& event) {
    Selectable::OnPointerEnter(event);
    if (IsInteractable()) executeSelect();
}

void OrvMenuButton::OnPointerExit(const engine::PointerEventData& event) {
    Selectable::OnPointerExit(event);
    if (!IsInteractable()) return;
    Tint(regularColor);
    highlighted = false;
}

void OrvMenuButton::OnPointerUp(const engine::PointerEventData& event) {
    Selectable::OnPointerUp(event);
    executeClick();
}

void OrvMenuButton::OnSubmit(const engine::BaseEventData&) {
    executeClick();
}

void OrvMenuButton::OnSelect(const engine::BaseEventData& event) {
    if (!IsInteractable()) return;
    Selectable::OnSelect(event);
    executeSelect();
}

void OrvMenuButton::OnDeselect(const engine::BaseEventData& event) {
    if (!IsInteractable()) return;
    Selectable::OnDeselect(event);
    unhighlight();
}

}  // namespace umbravox
