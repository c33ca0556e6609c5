/*
 * Answers review requests from preset switches, in one step or as a request followed by a launch.
 * The two-step form is linked by haveInfo_: a successful request sets it and the next launch
 * consumes it. Each outcome goes to the observer before the call returns.
 */
#include "platform/services/ReviewPrompt.h"

namespace engine {

namespace {
constexpr const char* kRequestError = "Review information unavailable";
constexpr const char* kLaunchError = "Review flow could not start";
constexpr const char* kNoInfoError = "No review information";
}  // namespace

void ReviewPrompt::Report(const std::string& detail) const {
    if (observer_) observer_(ServiceRecord{"request", "review", "", detail});
}

bool ReviewPrompt::RequestReview() {
    ++requests_;
    shown_ = willShow_;
    Report(shown_ ? "shown" : "not shown");
    return shown_;
}

ReviewResult ReviewPrompt::RequestReviewFlow() {
    ++requests_;
    haveInfo_ = !requestFails_;
    if (requestFails_) {
        Report(std::string("flow request failed: ") + kRequestError);
        return {false, kRequestError};
    }
    Report("flow requested");
    return {true, {}};
}

ReviewResult ReviewPrompt::LaunchReviewFlow() {
    const bool hadInfo = haveInfo_;
    // Cleared before the checks, so a failed launch uses up the information too and another
    // request must come first.
    haveInfo_ = false;
    if (!hadInfo || launchFails_) {
        const char* why = hadInfo ? kLaunchError : kNoInfoError;
        Report(std::string("launch failed: ") + why);
        return {false, why};
    }
    shown_ = willShow_;
    Report(shown_ ? "shown" : "not shown");
    return {true, {}};
}

}  // namespace engine
