/*
 * Keeps the table of declared types, searches their base chains for fields and operations, and
 * runs an operation on a component. The name map owns the TypeInfo objects and the type map points
 * at them, so a rename moves a map node and leaves the address as it was. Lookups go from the
 * derived type towards its bases, so a derived declaration hides a base one of the same name.
 * InvokeOp relies on that order: it finds the declaring type, casts the component to it and calls
 * the stored function.
 */
#include "platform/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    return "none";
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const auto& f : t->fields)
            if (f->name == fieldName) return f.get();
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view opName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const auto& op : t->ops)
            if (op.name == opName) return &op;
    return nullptr;
}

// Walks in the same order as FindOp, so both stop at the same type. The operation's function
// expects that type's address, which can differ from the address of the Component.
const TypeInfo* TypeInfo::OpOwner(std::string_view opName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const auto& op : t->ops)
            if (op.name == opName) return t;
    return nullptr;
}

const TypeInfo* TypeInfo::FieldOwner(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const auto& f : t->fields)
            if (f->name == fieldName) return t;
    return nullptr;
}

// Comparing addresses is enough because Add returns the existing entry for a C++ type it already
// knows. A type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        if (t == &other) return true;
    return false;
}

// A name declared at two levels is visited twice, once per owner, whereas FindField returns just
// the derived one.
void TypeInfo::ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& fn) const {
    if (base != nullptr) base->ForEachField(fn);
    for (const auto& f : fields)
        fn(*this, *f);
}

Registry& Registry::Instance() {
    // Built on the first call, so declarations made by static initialisers of other source files
    // find it ready.
    static Registry registry;
    return registry;
}

// Finds or creates by C++ type. An existing entry keeps its base, fields and operations; the
// Declare functions reset what they are about to fill.
TypeInfo& Registry::Add(std::string name, TypeInfo::Kind kind, std::type_index cppType) {
    if (auto it = byType_.find(cppType); it != byType_.end()) {
        // Declared again (or declared after first use under its C++ name): keep one TypeInfo, rename it.
        TypeInfo* t = it->second;
        if (t->name != name) {
            // The node handle changes the key without moving the TypeInfo, so pointers cached by
            // TypeOf stay valid.
            auto node = byName_.extract(t->name);
            node.key() = name;
            byName_.insert(std::move(node));
            t->name = std::move(name);
        }
        t->kind = kind;
        return *t;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->kind = kind;
    info->cppType = cppType;
    // Identity suits records; component and asset declarations replace it.
    info->cast = [](void* p) { return p; };
    TypeInfo* raw = info.get();
    byName_[name] = std::move(info);
    byType_.emplace(cppType, raw);
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index cppType) const {
    auto it = byType_.find(cppType);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, t] : byName_)
        out.push_back(t.get());
    return out;
}

namespace internal {
// Turns engine::Door into Door. A template name is kept whole, because its last separator may lie
// inside the arguments: Box<engine::Door> would be cut to Door>. When demangling fails the raw
// type name is used.
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw != nullptr ? raw : type.name();
    std::free(raw);  // NOLINT: the demangler allocates with malloc
    // Scripts and data name types without namespaces.
    if (auto pos = name.rfind("::"); pos != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(pos + 2);
    return name;
}
}  // namespace internal

namespace {
// Matches exactly, without conversion: an int does not fit a Float parameter. A null Object* still
// counts as an Object.
bool HoldsKind(const Value& v, ArgKind kind) {
    switch (kind) {
        case ArgKind::Bool:
            return v.Is<bool>();
        case ArgKind::Int:
            return v.Is<int>();
        case ArgKind::Float:
            return v.Is<float>();
        case ArgKind::String:
            return v.Is<std::string>();
        case ArgKind::Object:
            return v.Is<Object*>();
        case ArgKind::None:
            return v.IsNull();
    }
    return false;
}
}  // namespace

std::string SignatureOf(const OpInfo& op) {
    if (op.params.empty()) return std::string(ArgKindName(op.arg));
    std::string kinds;
    for (ArgKind k : op.params)
        kinds += (kinds.empty() ? "" : ", ") + std::string(ArgKindName(k));
    return std::to_string(op.params.size()) + " arguments (" + kinds + ")";
}

// Checks arguments just for operations of several parameters; for the others the stored function
// does its own conversion.
void InvokeOp(Component& target, const OpInfo& op, const Value& arg) {
    if (!op.params.empty()) {
        // The type test comes first because As throws on another alternative, and the size test
        // keeps the index below in range.
        bool fits = arg.Is<Value::List>() && arg.As<Value::List>().size() == op.params.size();
        for (std::size_t i = 0; fits && i < op.params.size(); ++i)
            fits = HoldsKind(arg.As<Value::List>()[i], op.params[i]);
        if (!fits) {
            std::string kinds;
            for (ArgKind k : op.params)
                kinds += (kinds.empty() ? "" : ", ") + std::string(ArgKindName(k));
            throw std::invalid_argument(op.name + " takes " + std::to_string(op.params.size()) +
                                        " arguments (" + kinds + ")");
        }
    }
    // The cast function expects a void* made from a Component*, which is what &target gives. An
    // operation absent from the type's tables gets the component's address unchanged.
    const TypeInfo* owner = target.type().OpOwner(op.name);
    void* self = owner != nullptr ? owner->cast(static_cast<void*>(&target)) : static_cast<void*>(&target);
    op.call(self, arg);
}

}  // namespace engine
