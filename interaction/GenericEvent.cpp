#include "interaction/GenericEvent.h"

namespace umbravox {

std::string FireTypeName(GenericEvent::eEventFireType type) {
    switch (type) {
        case GenericEvent::eEventFireType::ONCE:
            return "ONCE";
        case GenericEvent::eEventFireType::EVERYTIME:
            return "EVERYTIME";
        case GenericEvent::eEventFireType::TOGGLE:
            return "TOGGLE";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace umbravox
