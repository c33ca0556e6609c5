#pragma once
// Holds the enemy where it stands: the agent halted at speed 0.

#include "ai/AiAction.h"

namespace umbravox {

class AttackAction : public AiAction {
  public:
    void Act(StateController& controller) override;
};

}  // namespace umbravox
