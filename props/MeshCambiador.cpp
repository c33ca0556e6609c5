/*
 * Writes the name in `matBarman` to the renderer's `kPropMaterial` property; repeated calls write
 * the same name.
 */
#include "props/MeshCambiador.h"

#include "platform/render/Renderer.h"
#include "props/PropMaterial.h"

namespace umbravox {

void MeshCambiador::CambiaSkin() {
    mSkin->SetTexture(kPropMaterial, matBarman);
}

}  // namespace umbravox
