#pragma once
// A context hint: an icon with a text (the label and icon of a touch action button).
//
// - setHint("") switches icon and text off. A non-empty text is written and shown, unless the hint is being
//   hidden (then only the text changes).
// - setHintVisibility(v) shows or hides both and remembers that the hint is hidden.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace umbravox {

class UIHint : public engine::Component {
  public:
    engine::Ref<engine::Text> hintText;  // child "HintText"
    engine::Ref<engine::Image> myIcons;  // the icon
    bool hidingHint = false;

    void OnCreate() override;
    void setHint(const std::string& text);
    void setHintVisibility(bool visible);

    // The text shown, empty when switched off.
    [[nodiscard]] std::string CurrentText() const;
    [[nodiscard]] bool Shown() const;  // icon and text enabled
};

}  // namespace umbravox
