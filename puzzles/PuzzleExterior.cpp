/*
 * Instantiates each worker template once at start, and warns when one is unset or yields no
 * object.
 */
#include "puzzles/PuzzleExterior.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace umbravox {

void PuzzleExterior::OnStart() {
    for (const engine::TemplateRef* worker : {&worker1, &worker2})
        if (!*worker || world().Instantiate(*worker) == nullptr)
            engine::Log::Warning("PuzzleExterior: a worker template could not be made");
}

}  // namespace umbravox
