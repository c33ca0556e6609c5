#pragma once
// A fixed label of a menu shown in the player's language: its text is the localization of `key`, looked up
// when it is shown and again whenever the language changes (a language button in the same menu).

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class LocalizedLabel : public engine::Component {
  public:
    std::string key;  // localization key of the text

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    void Refresh();
    std::string shownIn_;  // the language the text was last looked up in
};

}  // namespace umbravox
