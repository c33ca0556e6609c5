#include "services/HintTarget.h"

#include <string>

#include "core/GameGestor.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "services/AdsGestion.h"

namespace umbravox {

void HintTarget::OnStart() {
    GameGestor* manager = GameGestor::Instance.TryGet();
    AdsGestion* ads = manager != nullptr ? manager->misAds.TryGet() : nullptr;
    if (ads == nullptr) {
        engine::Log::Info("HintTarget: no ad coordinator for the trail target '" + object().name() + "'");
        return;
    }
    ads->ReplaceObjectByIndex(entry, &object());
}

}  // namespace umbravox
