/*
 * Turns a fire mode into its log name through the header's EnumNames table.
 */
#include "interaction/GenericEvent.h"

namespace umbravox {

std::string FireTypeName(GenericEvent::eEventFireType type) {
    return engine::EnumName(type);
}

}  // namespace umbravox
