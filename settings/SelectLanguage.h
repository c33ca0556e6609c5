#pragma once
// A language button of the main menu: CambiaLng switches the localization table to the language
// configured on the button (a name or a code) and remembers it under "language", so the next start of the
// game comes up in it. Texts shown from then on are looked up in the new language.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class selectLanguage : public engine::Component {
  public:
    void CambiaLng(const std::string& Cual);
};

}  // namespace umbravox
