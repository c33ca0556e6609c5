/*
 * Hands its own object to the session's ad coordinator under the number in entry, or logs the
 * object's name and stops when no coordinator exists.
 */
#include "services/HintTarget.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "services/AdsGestion.h"

namespace umbravox {

void HintTarget::OnStart() {
    AdsGestion* ads = AdsGestion::OfSession();
    if (ads == nullptr) {
        engine::Log::Info("HintTarget: no ad coordinator for the trail target '" + object().name() + "'");
        return;
    }
    ads->ReplaceObjectByIndex(entry, &object());
}

}  // namespace umbravox
