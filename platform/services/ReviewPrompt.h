#pragma once
// In-app review prompt stand-in.
//
// - Who calls it: the game's rating component, when the player asks to rate the game.
// - The flow has two steps, as on the platforms: RequestReviewFlow asks for the review information, then
//   LaunchReviewFlow shows the prompt with it. Either may fail (the switches RequestFails and LaunchFails,
//   off by default); a launch without information from a successful request fails too. Both answer at once.
// - Whether the platform shows its prompt is its own decision: the stand-in answers with WillShow (on by
//   default), and the game learns nothing about the rating.
// - RequestReview is the one-step form: request and launch together, true when the prompt was shown.
// - Every call is reported to the observer as {what "request", format "review", detail}: "flow requested",
//   "flow request failed: <message>", "shown", "not shown", "launch failed: <message>".
// - Main thread only.

#include <string>

#include "platform/services/ServiceRecord.h"

namespace engine {

struct ReviewResult {
    bool succeeded = false;
    std::string error;  // empty on success
};

class ReviewPrompt {
  public:
    // Returns whether the prompt was shown.
    bool RequestReview();

    ReviewResult RequestReviewFlow();
    ReviewResult LaunchReviewFlow();  // uses up the information of the last successful request

    [[nodiscard]] int RequestCount() const { return requests_; }
    [[nodiscard]] bool WasShown() const { return shown_; }  // the last launch showed the prompt

    void SetWillShow(bool willShow) { willShow_ = willShow; }
    [[nodiscard]] bool WillShow() const { return willShow_; }
    void SetRequestFails(bool fails) { requestFails_ = fails; }
    void SetLaunchFails(bool fails) { launchFails_ = fails; }

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }

  private:
    void Report(const std::string& detail) const;

    ServiceObserver observer_;
    int requests_ = 0;           // = 0 // requests so far
    bool shown_ = false;         // = false
    bool willShow_ = true;       // = true // the platform's answer to the next launch
    bool requestFails_ = false;  // = false // the next requests fail
    bool launchFails_ = false;   // = false // the next launches fail
    bool haveInfo_ = false;      // = false // a successful request waits for its launch
};

}  // namespace engine
