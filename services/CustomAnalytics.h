#pragma once
// The analytics reporter through which puzzles report finished levels. Its events come with the analytics
// work; the game manager only holds it.

#include "platform/core/Component.h"

namespace umbravox {

class CustomAnalytics : public engine::Component {};

}  // namespace umbravox
