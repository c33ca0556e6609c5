/*
 * Registers the portal component with its open flag as a named field.
 */
#include "platform/render/OcclusionPortal.h"

#include "platform/core/Reflect.h"

namespace engine {

void OcclusionPortal::DeclareType() {
    DeclareComponent<OcclusionPortal>("OcclusionPortal").Field("open", &OcclusionPortal::open);
}

}  // namespace engine
