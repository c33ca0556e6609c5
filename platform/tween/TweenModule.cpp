/*
 * Declares the TweenPath component and gives a world one TweenSystem, stepped from its animation
 * phase.
 */
#include "platform/tween/TweenModule.h"

#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {
void DeclareTweenTypes() {
    static const bool declared = [] {
        DeclareComponent<TweenPath>("TweenPath")
            .Field("pathName", &TweenPath::pathName)
            .Field("nodes", &TweenPath::nodes);
        return true;
    }();
    (void)declared;
}
}  // namespace

void InstallTween(World& world) {
    DeclareTweenTypes();
    // Keeps a repeated call from adding a second system and hook.
    if (world.GetSystem<TweenSystem>() != nullptr) return;
    TweenSystem& tweens = world.AddSystem<TweenSystem>(world);
    // The captured reference requires the system to stay in place while the hook exists.
    world.AddHook(Phase::Animation, [&tweens] { tweens.Advance(); });
}

}  // namespace engine
