#include "platform/services/ReviewPrompt.h"

namespace engine {

bool ReviewPrompt::RequestReview() {
    ++requests_;
    shown_ = willShow_;
    if (observer_) observer_(ServiceRecord{"request", "review", "", shown_ ? "shown" : "not shown"});
    return shown_;
}

}  // namespace engine
