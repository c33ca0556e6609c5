/*
 * Registers the component that stands for post-processing on a camera, with its antialiasing flag.
 */
#include "platform/render/PostProcessLayer.h"

#include "platform/core/Reflect.h"

namespace engine {

void PostProcessLayer::DeclareType() {
    DeclareComponent<PostProcessLayer>("PostProcessLayer")
        .Field("antialiasing", &PostProcessLayer::antialiasing);
}

}  // namespace engine
