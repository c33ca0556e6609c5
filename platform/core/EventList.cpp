#include "platform/core/EventList.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

void EventList::Invoke() const {
    // Copy: a call may change the list it belongs to.
    std::vector<EventCall> calls = calls_;
    for (const EventCall& call : calls) {
        Object* target = call.target.TryGet();
        if (target == nullptr) {
            Log::Error(std::string("Missing reference in event list: the target of ") +
                       (call.component ? call.component->name : "?") + "." + (call.op ? call.op->name : "?") +
                       (call.target.RawLifeline() ? " was destroyed" : " is not assigned"));
            continue;
        }
        Component* component = target->GetComponent(*call.component);
        if (component == nullptr) {
            Log::Error("Event list: '" + target->name() + "' has no " + call.component->name + " for " +
                       call.op->name);
            continue;
        }
        Value arg = call.arg;
        if (call.op->arg == ArgKind::Object) arg = Value(call.objectArg.TryGet());
        target->world().Guard(component, call.op->name, [&] { InvokeOp(*component, *call.op, arg); });
    }
}

}  // namespace engine
