/*
 * Shows and hides an icon and a text label together, skipping whichever is missing. Text and
 * visibility arrive through separate calls, and `hidingHint` carries the last visibility choice
 * over to later setHint calls.
 */
#include "ui/UIHint.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace umbravox {

void UIHint::OnCreate() {
    engine::Object* label = object().FindChild("HintText");
    hintText = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    if (!hintText)
        engine::Log::Error(object().name() +
                           ":: Cannot find child object 'HintText'(Text). Did you remove or rename it?");
    // An icon assigned beforehand is kept; otherwise the object's own image is used.
    if (!myIcons) myIcons = GetComponent<engine::Image>();
}

void UIHint::setHint(const std::string& text) {
    engine::Text* label = hintText.TryGet();
    engine::Image* icon = myIcons.TryGet();
    if (text.empty()) {
        if (icon != nullptr) icon->SetEnabled(false);
        if (label != nullptr) label->SetEnabled(false);
        return;
    }
    if (label != nullptr) label->text = text;
    // The text is already written at this point, so a hidden hint shows its newest text once it is
    // made visible.
    if (hidingHint) return;
    if (icon != nullptr) icon->SetEnabled(true);
    if (label != nullptr) label->SetEnabled(true);
}

void UIHint::setHintVisibility(bool visible) {
    if (engine::Image* icon = myIcons.TryGet()) icon->SetEnabled(visible);
    if (engine::Text* label = hintText.TryGet()) label->SetEnabled(visible);
    hidingHint = !visible;
}

std::string UIHint::CurrentText() const {
    engine::Text* label = hintText.TryGet();
    return label != nullptr && label->enabled() ? label->text : std::string();
}

// A missing icon does not count against being shown, but a missing label does.
bool UIHint::Shown() const {
    engine::Text* label = hintText.TryGet();
    engine::Image* icon = myIcons.TryGet();
    return label != nullptr && label->enabled() && (icon == nullptr || icon->enabled());
}

}  // namespace umbravox
