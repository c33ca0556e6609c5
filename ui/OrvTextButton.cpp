/*
 * Overrides the virtual Tint so that colour changes made by the base button also reach a label
 * looked up at creation.
 */
#include "ui/OrvTextButton.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace umbravox {

void OrvTextButton::OnCreate() {
    OrvMenuButton::OnCreate();
    myText = object().GetComponentInChildren<engine::Text>(true);
    if (!myText) engine::Log::Error(":: Missing Text child component. A text button needs a label below it.");
}

void OrvTextButton::Tint(const engine::Color& color) {
    OrvMenuButton::Tint(color);
    // Without a label the image is still tinted.
    if (engine::Text* text = myText.TryGet()) text->color = color;
}

}  // namespace umbravox
