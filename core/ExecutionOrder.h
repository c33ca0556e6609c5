#pragma once
// The execution orders of the game's frame updates, in one place so that their sequence reads at a glance.
// Lower runs earlier in each update phase; every other component runs at 0, then in creation order.

namespace umbravox::order {

inline constexpr int kInputManager = -400;        // samples the devices before anyone asks for a button
inline constexpr int kPlayerController = -300;    // moves the player on this frame's input
inline constexpr int kInteractionManager = -200;  // looks from where the player now stands
inline constexpr int kHud = -100;                 // draws the record the interaction manager filled

}  // namespace umbravox::order
