/*
 * Opening and closing mirror each other: each relabels the handles with the opposite action, then
 * drives the animator found at creation.
 */
#include "interaction/MuebleActivar.h"

#include "interaction/BaseInteraccion.h"
#include "interaction/InteractionHelpers.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"

namespace umbravox {

void MuebleActivar::OnCreate() {
    puertaIzquirda = object().FindChild("LeftDoor/manivelaIzda");
    puertaDerecha = object().FindChild("RightDoor/manivelaDcha");
    miAnim = GetComponent<engine::Animator>();
}

// The text is looked up once for both handles. A handle that is missing or has no BaseInteraccion
// is skipped.
void MuebleActivar::SetHandleLabels(const std::string& key) {
    std::string text = Localize(world(), key);
    for (const auto* handle : {&puertaIzquirda, &puertaDerecha})
        if (engine::Object* h = handle->TryGet())
            if (auto* label = h->GetComponent<BaseInteraccion>()) label->interactionString = text;
}

void MuebleActivar::openCabinet() {
    SetHandleLabels(cerrar);
    miAnim->SetTrigger("OpenCabinet");
    // Clears a close request still pending, which could otherwise fire after the opening;
    // closeCabinet() does the reverse.
    miAnim->ResetTrigger("CloseCabinet");
    miAnim->SetBool("ForceOpenCabinet", false);
}

void MuebleActivar::closeCabinet() {
    SetHandleLabels(abrir);
    miAnim->SetTrigger("CloseCabinet");
    miAnim->ResetTrigger("OpenCabinet");
    miAnim->SetBool("ForceOpenCabinet", false);
}

}  // namespace umbravox
