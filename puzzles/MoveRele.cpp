/*
 * Starts one relative tween for each enabling and hands control to the wagon script when it
 * completes.
 */
#include "puzzles/MoveRele.h"

#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"
#include "puzzles/PuzzVagon2.h"

namespace umbravox {

void MoveRele::OnEnable() {
    engine::TweenOptions options;
    options.ease = easeType;
    options.delay = kDelay;
    options.space = engine::TweenSpace::Self;
    options.owner = this;
    // The callback runs later, so it holds a Ref: a relay destroyed meanwhile makes no call.
    engine::Ref<MoveRele> self = this;
    options.onComplete = [self] {
        if (MoveRele* rele = self.TryGet()) rele->mPuz2->ActivaMiniRele();
    };
    world().GetSystem<engine::TweenSystem>()->MoveBy(object(), engine::Vec3(0.f, 0.f, subeRele), options);
}

}  // namespace umbravox
