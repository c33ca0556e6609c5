#include "services/CustomAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace umbravox {

void CustomAnalytics::Lv1Done(int mnivel) {
    engine::Services* services = world().GetSystem<engine::Services>();
    if (services == nullptr) {
        engine::Log::Warning("CustomAnalytics: no platform services installed");
        return;
    }
    // The sink appends and flushes each line as it is written.
    services->analytics.LogEvent(kChapterDone, {{kLevelParam, mnivel}});
}

}  // namespace umbravox
