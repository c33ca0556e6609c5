/*
 * Cancels the pending switch-off before scheduling another, so the latest enabling sets the time.
 */
#include "puzzles/DisableCristal.h"

#include "platform/core/Object.h"

namespace umbravox {

void DisableCristal::OnEnable() {
    CancelInvoke("Apaga");
    Invoke("Apaga", kLifetime);
}

void DisableCristal::Apaga() {
    object().SetActive(false);
}

}  // namespace umbravox
