/*
 * Resolves a call at run time, first the component by type name, then its operation by name, and
 * passes the argument on only if both are found.
 */
#include "puzzles/PendingLink.h"

#include <string>

#include "core/LateCall.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace umbravox {

bool CallPending(engine::Object* root, std::string_view typeName, std::string_view operation,
                 const engine::Value& arg, std::string_view caller) {
    engine::Component* target = root != nullptr ? FindByTypeName(*root, typeName) : nullptr;
    const engine::OpInfo* op = target != nullptr ? target->type().FindOp(operation) : nullptr;
    // A missing root or component leaves op null too, so this one test also guards target below.
    if (op == nullptr) {
        engine::Log::Info(std::string(caller) + ": " + std::string(typeName) + "." + std::string(operation) +
                          " is not linked yet");
        return false;
    }
    engine::InvokeOp(*target, *op, arg);
    return true;
}

}  // namespace umbravox
