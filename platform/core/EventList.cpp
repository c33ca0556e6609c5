/*
 * Fires the calls of an event list in order. Each call goes from its target, held as a reference
 * or looked up by path in another loaded scene, to the component of its type on that object, then
 * runs the operation there. A step that finds nothing logs an error and the loop moves on to the
 * next call.
 */
#include "platform/core/EventList.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

// Splits at the first colon, so a later colon stays in the path, and drops one leading slash:
// "Hub:/Root/Door" gives "Hub" and "Root/Door". When it returns false the outputs are left as they
// were.
bool EventCall::SplitSceneTarget(std::string_view key, std::string& scene, std::string& path) {
    if (key.empty() || key.front() == '/') return false;
    const auto colon = key.find(':');
    if (colon == std::string_view::npos) return false;
    scene = std::string(key.substr(0, colon));
    path = std::string(key.substr(colon + 1));
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    return true;
}

namespace {

std::string CallName(const EventCall& call) {
    return std::string(call.component ? call.component->name : "?") + "." + (call.op ? call.op->name : "?");
}

// The object of another scene the call names, or nullptr after logging why it is not there.
Object* FindInScene(const EventCall& call) {
    const std::string where = "'" + call.targetScene + ":" + call.targetPath + "'";
    Scene* scene = call.world != nullptr ? call.world->FindScene(call.targetScene) : nullptr;
    if (scene == nullptr) {
        Log::Error("Event list: the scene of " + where + " is not loaded; " + CallName(call) + " skipped");
        return nullptr;
    }
    Object* target = scene->Find(call.targetPath);
    if (target == nullptr)
        Log::Error("Event list: no object " + where + " for " + CallName(call) + "; skipped");
    return target;
}

}  // namespace

void EventList::Invoke() const {
    // Copy: a call may change the list it belongs to.
    std::vector<EventCall> calls = calls_;
    for (const EventCall& call : calls) {
        const bool elsewhere = !call.targetScene.empty();
        Object* target = elsewhere ? FindInScene(call) : call.target.TryGet();
        // FindInScene has already logged the reason; the message below is for references within
        // the list's own file.
        if (target == nullptr && elsewhere) continue;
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
        // Looked up at each firing, so an argument object destroyed since loading arrives as a
        // null object.
        if (call.op->arg == ArgKind::Object) arg = Value(call.objectArg.TryGet());
        target->world().Guard(component, call.op->name, [&] { InvokeOp(*component, *call.op, arg); });
    }
}

}  // namespace engine
