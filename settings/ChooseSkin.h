#pragma once
// The main menu's skin chooser: arrows flip between the normal look (0) and the special one (1); the image
// shows a picture of the choice and the choice is stored under "skinChoosed".
//
// - 1.5 s after its first frame it shows the stored choice (the normal skin when none is stored, which it
//   then stores).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
}

namespace umbravox {

class ChooseSkin : public engine::Component {
  public:
    engine::Ref<engine::Image> imgSKin;  // shows the choice
    std::string imgBoss;                 // sprite of skin 0
    std::string imgSpecial;              // sprite of skin 1
    int skinChoosed = 0;                 // = 0 // the current choice, 0 or 1

    void SkinChoose(bool sube);
    void SetSkin(int mskin);

  protected:
    void OnStart() override;
};

}  // namespace umbravox
