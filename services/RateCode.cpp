/*
 * Runs the platform's review flow, request and then launch, as a sequence that ends at the first
 * step that fails.
 */
#include "services/RateCode.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace umbravox {

void RateCode::Rateanos() {
    StartSequence(RateRun());
}

engine::Sequence RateCode::RateRun() {
    engine::Log::Info("llamada");
    // Counted before the first wait and the services check, so a call that gets no further still
    // counts.
    ++requestsMade_;
    co_await engine::NextFrame();
    engine::Services* services = world().GetSystem<engine::Services>();
    if (services == nullptr) {
        engine::Log::Warning("RateCode: no platform services installed");
        co_return;
    }
    if (!services->review.RequestReviewFlow().succeeded) {
        engine::Log::Info("error solcitando");
        co_return;
    }
    engine::Log::Info("mostrando rate");
    if (!services->review.LaunchReviewFlow().succeeded) {
        engine::Log::Info("lanzado da error");
        co_return;
    }
    co_await engine::NextFrame();
}

}  // namespace umbravox
