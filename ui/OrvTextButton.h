#pragma once
// A menu button with a label: the label (its first text among the children) takes the same tint as the
// image in every state change.

#include "platform/core/Handle.h"
#include "ui/OrvMenuButton.h"

namespace engine {
class Text;
}

namespace umbravox {

class OrvTextButton : public OrvMenuButton {
  public:
    engine::Ref<engine::Text> myText;  // the first label among its children

  protected:
    void OnCreate() override;
    void Tint(const engine::Color& color) override;
};

}  // namespace umbravox
