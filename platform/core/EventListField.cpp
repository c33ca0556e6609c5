// Event lists in data: each call's target, component, operation and argument checked as the file loads.

#include <string>

#include "platform/core/FieldTraits.h"

namespace engine::internal {

namespace {

// The argument of one call, of the kind the operation takes.
void ReadArg(const Json* arg, const OpInfo& op, const std::string& opName, EventCall& call,
             LoadContext& ctx) {
    // An explicit null counts as no argument, so an operation that takes none accepts it.
    const bool absent = arg == nullptr || arg->is_null();
    switch (op.arg) {
        case ArgKind::None:
            if (!absent) ctx.Fail(opName + " takes no argument");
            break;
        case ArgKind::Bool:
            // The checks from here on rely on Fail not returning: the next line reads through arg,
            // which may be null.
            if (absent || !arg->is_boolean()) ctx.Fail(opName + " takes true or false");
            call.arg = Value(arg->get<bool>());
            break;
        case ArgKind::Int:
            if (absent || !arg->is_number_integer()) ctx.Fail(opName + " takes a whole number");
            call.arg = Value(ReadInt(*arg, ctx));
            break;
        case ArgKind::Float:
            if (absent || !arg->is_number()) ctx.Fail(opName + " takes a number");
            call.arg = Value(ReadNumber(*arg, ctx));
            break;
        case ArgKind::String:
            if (absent || !arg->is_string()) ctx.Fail(opName + " takes a string");
            call.arg = Value(arg->get<std::string>());
            break;
        case ArgKind::Object:
            // An object argument may be left out: objectArg stays empty and the operation gets a
            // null object.
            if (absent) break;
            if (!arg->is_string()) ctx.Fail(opName + " takes an object reference");
            ctx.DeferObject(arg->get<std::string>(), [&call](Object* o) { call.objectArg = o; });
            break;
    }
}

}  // namespace

// Works in two stages: names, types and constant arguments are checked here, while object
// references are filled in later by functions queued on ctx. Those refer to the calls inside out,
// so the list must stay alive and keep its size until they have run. A JSON null gives an empty
// list.
void LoadEventList(EventList& out, const Json& j, LoadContext& ctx) {
    out.Clear();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail("expected a list of calls, found " + JsonKind(j));
    auto& calls = out.MutableCalls();
    // Sized once before the loop, because growing the vector later could move the calls that the
    // queued functions refer to.
    calls.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, i);
        const Json& cj = j[i];
        if (!cj.is_object()) ctx.Fail("expected a call {target, component, op, arg}");
        CheckKeys(cj, ctx, {"target", "component", "op", "arg"});
        for (const char* key : {"target", "component", "op"})
            if (!cj.contains(key)) ctx.Fail(std::string("a call needs \"") + key + "\"");
        EventCall& call = calls[i];
        std::string typeName = ReadString(cj, ctx, "component");
        const TypeInfo* type = Registry::Instance().Find(typeName);
        if (type == nullptr || type->kind != TypeInfo::Kind::Component) {
            LoadContext::Scope sc(ctx, "component");
            ctx.Fail("unknown component type '" + typeName + "'");
        }
        std::string opName = ReadString(cj, ctx, "op");
        const OpInfo* op = type->FindOp(opName);
        if (op == nullptr) {
            LoadContext::Scope so(ctx, "op");
            ctx.Fail(typeName + " has no operation '" + opName + "'");
        }
        call.component = type;
        call.op = op;
        {
            LoadContext::Scope sa(ctx, "arg");
            ReadArg(cj.contains("arg") ? &cj["arg"] : nullptr, *op, opName, call, ctx);
        }
        LoadContext::Scope st(ctx, "target");
        if (!cj["target"].is_string()) ctx.Fail("expected an object reference");
        ctx.DeferObject(cj["target"].get<std::string>(), [&call](Object* o) { call.target = o; });
        // Queued after the target's own function, since it needs the target filled in. An empty
        // target passes here and is logged when the list fires.
        ctx.Defer([&call, &ctx] {
            Object* o = call.target.TryGet();
            if (o != nullptr && o->GetComponent(*call.component) == nullptr)
                ctx.Fail("'" + o->name() + "' has no " + call.component->name);
        });
    }
}

// Starts from a plain copy of each call, then remaps the references that are alive. A dead or
// unassigned one is kept as it was, so Invoke can still tell the two apart in its message. The two
// lists must be different ones, as d is cleared before s is read.
void CopyEventList(const EventList& s, EventList& d, const CloneMap& map) {
    d.Clear();
    for (const EventCall& call : s.Calls()) {
        EventCall c = call;
        if (Object* t = call.target.TryGet()) c.target = map.Map(t);
        if (Object* a = call.objectArg.TryGet()) c.objectArg = map.Map(a);
        d.Add(std::move(c));
    }
}

}  // namespace engine::internal
