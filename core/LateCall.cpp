/*
 * Finds a component by its registered type name in an object tree and invokes one of its
 * operations, also looked up by name.
 */
#include "core/LateCall.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace umbravox {

engine::Component* FindByTypeName(const engine::Object& root, std::string_view typeName) {
    if (engine::Component* c = root.GetComponent(typeName)) return c;
    // Depth first: everything below the first child is searched before the second child itself is
    // looked at.
    for (const auto& child : root.children())
        if (engine::Component* c = FindByTypeName(*child, typeName)) return c;
    return nullptr;
}

bool CallByName(engine::Object& root, std::string_view typeName, std::string_view operation,
                const engine::Value& arg) {
    engine::Component* target = FindByTypeName(root, typeName);
    if (target == nullptr) return false;
    // Only the first match is considered. If it lacks the operation the result is false, even when
    // a later component of that type exists.
    const engine::OpInfo* op = target->type().FindOp(operation);
    if (op == nullptr) {
        engine::Log::Warning(std::string(typeName) + " on '" + target->object().name() +
                             "' has no operation " + std::string(operation));
        return false;
    }
    engine::InvokeOp(*target, *op, arg);
    return true;
}

}  // namespace umbravox
