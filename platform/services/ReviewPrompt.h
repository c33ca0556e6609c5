#pragma once
// In-app review prompt stand-in.
//
// - Who calls it: the game's rating component, when the player asks to rate the game.
// - RequestReview records the request and reports {what "request", format "review", detail "shown" or
//   "not shown"} to the observer. Whether the platform shows its prompt is its own decision; the stand-in
//   answers with WillShow (on by default), and the game learns nothing about the rating.
// - Main thread only.

#include "platform/services/ServiceRecord.h"

namespace engine {

class ReviewPrompt {
  public:
    // Returns whether the prompt was shown.
    bool RequestReview();

    [[nodiscard]] int RequestCount() const { return requests_; }
    [[nodiscard]] bool WasShown() const { return shown_; }  // the last request showed the prompt

    void SetWillShow(bool willShow) { willShow_ = willShow; }
    [[nodiscard]] bool WillShow() const { return willShow_; }

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }

  private:
    ServiceObserver observer_;
    int requests_ = 0;      // = 0 // requests so far
    bool shown_ = false;    // = false
    bool willShow_ = true;  // = true // the platform's answer to the next request
};

}  // namespace engine
