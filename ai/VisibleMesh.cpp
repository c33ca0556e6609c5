/*
 * Hiding and showing share one routine that switches the renderers, skipping empty entries in
 * `trajes`; `ojos` must be assigned.
 */
#include "ai/VisibleMesh.h"

#include "platform/render/Renderer.h"

namespace umbravox {

void VisibleMesh::Quitalos() {
    Show(false);
}

void VisibleMesh::Activalos() {
    Show(true);
}

void VisibleMesh::Show(bool on) {
    for (auto& mesh : trajes)
        if (engine::Renderer* r = mesh.TryGet()) r->SetEnabled(on);
    ojos->SetEnabled(on);
}

}  // namespace umbravox
