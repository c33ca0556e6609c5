#pragma once
// Puts the chosen skin on a character of the game scene: once before its first frame it reads
// "skinChoosed" and gives the head and body renderers the special textures for 1, the normal ones for any
// other value (a missing or unknown choice is the normal skin).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Renderer;
}

namespace umbravox {

class GestorSkin : public engine::Component {
  public:
    static constexpr const char* kMainTexture = "_MainTex";

    engine::Ref<engine::Renderer> matCabeza;   // head
    engine::Ref<engine::Renderer> matCuerpo;   // body
    std::string cabezaNormal, cuerpoNormal;    // textures of skin 0
    std::string cabezaSpecial, cuerpoSpecial;  // textures of skin 1
    bool useSpecial = false;                   // = false // the special skin is on
    int skin = 0;                              // = 0 // the value read

  protected:
    void OnStart() override;
};

}  // namespace umbravox
