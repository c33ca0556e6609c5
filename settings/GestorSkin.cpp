/*
 * Reads the skin choice once at start and textures head and body from that one flag, so the two
 * always match.
 */
#include "settings/GestorSkin.h"

#include "platform/render/Renderer.h"
#include "settings/PrefKeys.h"

namespace umbravox {

void GestorSkin::OnStart() {
    skin = pref::Get(world(), pref::skinChoosed);
    useSpecial = skin == 1;
    matCabeza->SetTexture(kMainTexture, useSpecial ? cabezaSpecial : cabezaNormal);
    matCuerpo->SetTexture(kMainTexture, useSpecial ? cuerpoSpecial : cuerpoNormal);
}

}  // namespace umbravox
