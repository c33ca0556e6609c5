#include "puzzles/PendingLink.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace umbravox {

namespace {

engine::Component* FindByName(const engine::Object& object, std::string_view typeName) {
    if (engine::Component* c = object.GetComponent(typeName)) return c;
    for (const auto& child : object.children())
        if (engine::Component* c = FindByName(*child, typeName)) return c;
    return nullptr;
}

}  // namespace

bool CallPending(engine::Object* root, std::string_view typeName, std::string_view operation,
                 const engine::Value& arg, std::string_view caller) {
    engine::Component* target = root != nullptr ? FindByName(*root, typeName) : nullptr;
    const engine::OpInfo* op = target != nullptr ? target->type().FindOp(operation) : nullptr;
    if (op == nullptr) {
        engine::Log::Info(std::string(caller) + ": " + std::string(typeName) + "." + std::string(operation) +
                          " is not linked yet");
        return false;
    }
    engine::InvokeOp(*target, *op, arg);
    return true;
}

}  // namespace umbravox
