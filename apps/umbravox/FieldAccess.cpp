/*
 * Reads, writes and compares values of a running world from text. Resolve turns the first two
 * words into an object or component, which becomes the starting value of a walk along the dotted
 * field path. Step replaces the current value with one it holds, so a path can pass from component
 * to object to record. Read walks the whole path; Write stops one part short and sets the last
 * part on the holder it has reached. CompareValue judges a value against expected text. The only
 * thing kept between calls is the reference to the world.
 */
#include "apps/umbravox/FieldAccess.h"

#include <cmath>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TextParse.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace umbravox::app {
namespace {

using engine::Component;
using engine::Object;
using engine::TypeInfo;
using engine::Value;

// Cuts at each dot: "dias.text" gives "dias" and "text". The loop pushes before it tests for the
// end, so there is at least one part, an empty one for an empty path, and Write can call back() on
// the result. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitDots(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        auto dot = path.find('.');
        parts.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return parts;
}

Value ObjectProperty(const Object& o, std::string_view name) {
    if (name == "active" || name == "activeSelf") return o.activeSelf();
    if (name == "activeInHierarchy") return o.activeInHierarchy();
    if (name == "layer") return o.layer();
    if (name == "tag") return o.tag();
    if (name == "name") return o.name();
    if (name == "path") return o.Path();
    if (name == "position") return o.Position();
    if (name == "localPosition") return o.localPosition();
    if (name == "rotation") return o.EulerAngles();
    if (name == "parent") return o.parent();
    throw FieldError("an object has no field '" + std::string(name) +
                     "' (active, activeInHierarchy, layer, tag, "
                     "name, position, localPosition, rotation, parent)");
}

// One step of a dotted path.
Value Step(const Value& current, std::string_view name, std::string_view shown) {
    // A null reference may be the final value of a path but cannot be followed. Testing for it
    // first keeps the branches below from dereferencing null.
    const bool empty = current.IsNull() || (current.Is<Object*>() && current.As<Object*>() == nullptr) ||
                       (current.Is<Component*>() && current.As<Component*>() == nullptr);
    if (empty)
        throw FieldError("'" + std::string(shown) + "' is empty, so it has no '" + std::string(name) + "'");
    if (current.Is<Object*>()) return ObjectProperty(*current.As<Object*>(), name);
    if (current.Is<Component*>()) {
        Component* c = current.As<Component*>();
        // These names win over a declared field of the same name, since the type's fields are
        // searched only afterwards.
        if (name == "enabled") return c->enabled();
        if (name == "active") return c->object().activeSelf();
        if (name == "name") return c->object().name();
        if (name == "object" || name == "gameObject") return &c->object();
        const TypeInfo* owner = c->type().FieldOwner(name);
        if (owner == nullptr) throw FieldError(c->TypeName() + " has no field '" + std::string(name) + "'");
        // The field may belong to a base type. FieldOwner gives the type that declares it, and
        // that type's cast turns the component pointer into the address Get expects.
        return owner->FindField(name)->Get(owner->cast(static_cast<void*>(c)));
    }
    if (current.Is<engine::RecordLink>()) {
        const auto& link = current.As<engine::RecordLink>();
        const TypeInfo* owner = link.type->FieldOwner(name);
        if (owner == nullptr) throw FieldError(link.type->name + " has no field '" + std::string(name) + "'");
        // A record type may come without a cast; the link's address is then used as it stands.
        void* address = owner->cast != nullptr ? owner->cast(link.address) : link.address;
        return owner->FindField(name)->Get(address);
    }
    throw FieldError("'" + std::string(shown) + "' is a plain value and has no field '" + std::string(name) +
                     "'");
}

template <class T>
int Order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool Apply(std::string_view op, int order, bool equal) {
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    if (op == "<") return order < 0 && !equal;
    if (op == "<=") return order <= 0 || equal;
    if (op == ">") return order > 0 && !equal;
    if (op == ">=") return order >= 0 || equal;
    return false;
}

// Scaled by the expected number once that exceeds 1 in size: the margin is 0.0001 around 0.5 but
// 0.02 around 200.
constexpr double kTolerance = 1e-4;

}  // namespace

Object* FieldAccess::FindObject(std::string_view path) const {
    return world_.Find(path);
}

// The component type is checked first, so a misspelt type is reported before a missing object.
// With "." the component stays null, which tells Read and Write to start from the object.
FieldTarget FieldAccess::Resolve(std::string_view objectPath, std::string_view componentName) const {
    FieldTarget target;
    const TypeInfo* type = nullptr;
    if (componentName != ".") {
        type = engine::Registry::Instance().Find(componentName);
        if (type == nullptr || type->kind != TypeInfo::Kind::Component)
            throw FieldError("unknown component type '" + std::string(componentName) + "'");
    }
    if (objectPath == "*") {
        if (type == nullptr) throw FieldError("'*' needs a component type to look for");
        auto all = world_.FindAllOfType(*type, true);
        if (all.empty()) throw FieldError("no object carries a " + type->name);
        // Several matches are refused rather than the first one taken, as the choice would hang on
        // the search order.
        if (all.size() > 1)
            throw FieldError(std::to_string(all.size()) + " objects carry a " + type->name + " ('" +
                             all[0]->object().Path() + "', '" + all[1]->object().Path() + "'...): name one");
        target.component = all.front();
        target.object = &target.component->object();
        return target;
    }
    target.object = world_.Find(objectPath);
    if (target.object == nullptr) throw FieldError("no object '" + std::string(objectPath) + "'");
    if (type != nullptr) {
        target.component = target.object->GetComponent(*type);
        if (target.component == nullptr)
            throw FieldError("'" + std::string(objectPath) + "' has no " + type->name);
    }
    return target;
}

Value FieldAccess::Read(std::string_view objectPath, std::string_view componentName,
                        std::string_view fieldPath) const {
    FieldTarget t = Resolve(objectPath, componentName);
    Value current = t.component != nullptr ? Value(t.component) : Value(t.object);
    std::string shown;
    for (std::string_view part : SplitDots(fieldPath)) {
        // The last argument names the path walked so far, for error text. In
        // "currentHeldObject.name" the first step passes the component name, the second
        // "currentHeldObject", so a null held object is reported under its own field.
        current = Step(current, part, shown.empty() ? std::string(componentName) : shown);
        shown += (shown.empty() ? "" : ".") + std::string(part);
    }
    return current;
}

void FieldAccess::Write(std::string_view objectPath, std::string_view componentName,
                        std::string_view fieldPath, std::string_view text) const {
    FieldTarget t = Resolve(objectPath, componentName);
    Value current = t.component != nullptr ? Value(t.component) : Value(t.object);
    auto parts = SplitDots(fieldPath);
    std::string shown;
    // With a single part the loop does not run, and what Resolve found is itself the holder to
    // write to.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        current = Step(current, parts[i], shown.empty() ? std::string(componentName) : shown);
        shown += (shown.empty() ? "" : ".") + std::string(parts[i]);
    }
    std::string_view last = parts.back();
    auto parseBool = [&](bool& out) { return engine::ParseBool(text, out); };
    // Step checks the value it starts from, but the holder reached last has not been through it,
    // so null is caught here.
    if (current.Is<Object*>() && current.As<Object*>() == nullptr)
        throw FieldError("'" + shown + "' is empty");
    if (current.Is<Component*>() && current.As<Component*>() == nullptr)
        throw FieldError("'" + shown + "' is empty");
    // Text that does not parse falls out of its branch to the throw at the end, leaving the object
    // unchanged.
    if (current.Is<Object*>()) {
        Object& o = *current.As<Object*>();
        bool b = false;
        if ((last == "active" || last == "activeSelf") && parseBool(b)) return o.SetActive(b);
        if (last == "layer") {
            int layer = -1;
            if (engine::ParseNumber(text, layer)) return o.SetLayer(layer);
        }
        if (last == "tag") return o.SetTag(std::string(text));
        if (last == "name") return o.SetName(std::string(text));
        if (last == "position" || last == "localPosition" || last == "rotation") {
            engine::Vec3 p{};
            if (engine::ParseVector(text, &p[0], 3)) {
                if (last == "position") return o.SetPosition(p);
                if (last == "localPosition") return o.SetLocalPosition(p);
                return o.SetEulerAngles(p);
            }
        }
        throw FieldError("cannot set '" + std::string(last) + "' of an object to '" + std::string(text) +
                         "'");
    }
    engine::ParseEnv env;
    env.world = &world_;
    // Gives the field's parser the same path lookup that Resolve uses.
    env.findObject = [this](std::string_view path) { return world_.Find(path); };
    std::string error;
    if (current.Is<Component*>()) {
        Component* c = current.As<Component*>();
        bool b = false;
        if (last == "enabled" && parseBool(b)) return c->SetEnabled(b);
        if (last == "active" && parseBool(b)) return c->object().SetActive(b);
        const TypeInfo* owner = c->type().FieldOwner(last);
        if (owner == nullptr) throw FieldError(c->TypeName() + " has no field '" + std::string(last) + "'");
        if (!owner->FindField(last)->SetFromText(owner->cast(static_cast<void*>(c)), text, env, error))
            throw FieldError(c->TypeName() + "." + std::string(last) + ": " + error);
        return;
    }
    if (current.Is<engine::RecordLink>()) {
        // This refers into current, which must not be reassigned while the link is in use.
        const auto& link = current.As<engine::RecordLink>();
        const TypeInfo* owner = link.type->FieldOwner(last);
        if (owner == nullptr) throw FieldError(link.type->name + " has no field '" + std::string(last) + "'");
        void* address = owner->cast != nullptr ? owner->cast(link.address) : link.address;
        if (!owner->FindField(last)->SetFromText(address, text, env, error))
            throw FieldError(link.type->name + "." + std::string(last) + ": " + error);
        return;
    }
    throw FieldError("'" + shown + "' has no fields to set");
}

bool CompareValue(const Value& actual, std::string_view op, std::string_view expected, std::string& why) {
    if (op == "contains") {
        // On text a substring is enough; a list needs one element whose whole text form equals the
        // expected text.
        if (actual.Is<std::string>()) return actual.As<std::string>().find(expected) != std::string::npos;
        if (actual.Is<Value::List>()) {
            for (const Value& v : actual.As<Value::List>())
                if (v.ToString() == expected) return true;
            return false;
        }
        why = "'contains' needs a text or a list";
        return false;
    }
    if (actual.Is<bool>()) {
        bool e = false;
        if (!engine::ParseBool(expected, e)) {
            why = "expected true or false";
            return false;
        }
        // False orders below true.
        return Apply(op, Order(actual.As<bool>(), e), actual.As<bool>() == e);
    }
    if (actual.Is<int>() || actual.Is<float>()) {
        double e = 0;
        if (!engine::ParseNumber(expected, e, &why)) {
            why = "expected a number: " + why;
            return false;
        }
        double a = actual.Is<int>() ? actual.As<int>() : actual.As<float>();
        // Both sides are doubles here. A float 0.3 widens to about 0.30000001, which an exact test
        // would tell apart from a parsed 0.3; the tolerance takes them as equal.
        return Apply(op, Order(a, e), std::fabs(a - e) <= kTolerance * std::max(1.0, std::fabs(e)));
    }
    if (actual.Is<engine::Vec2>() || actual.Is<engine::Vec3>() || actual.Is<engine::Vec4>()) {
        std::vector<float> a;
        if (actual.Is<engine::Vec2>()) a = {actual.As<engine::Vec2>().x, actual.As<engine::Vec2>().y};
        if (actual.Is<engine::Vec3>()) {
            const auto& v = actual.As<engine::Vec3>();
            a = {v.x, v.y, v.z};
        }
        if (actual.Is<engine::Vec4>()) {
            const auto& v = actual.As<engine::Vec4>();
            a = {v.x, v.y, v.z, v.w};
        }
        std::vector<float> e;
        // Parsed without a fixed length, so that a wrong count of numbers gets its own message
        // below.
        if (!engine::ParseVector(expected, e, &why)) {
            why = "expected " + std::to_string(a.size()) + " numbers: " + why;
            return false;
        }
        if (e.size() != a.size()) {
            why = "expected " + std::to_string(a.size()) + " numbers";
            return false;
        }
        if (op != "==" && op != "!=") {
            why = "vectors compare only with == and !=";
            return false;
        }
        bool equal = true;
        for (std::size_t i = 0; i < a.size(); ++i)
            equal = equal && std::fabs(a[i] - e[i]) <= 1e-3;
        return op == "==" ? equal : !equal;
    }
    // Remaining kinds compare through their text form. The order goes character by character, so
    // the text "10" comes before "9"; int and float values have already returned above.
    std::string a = actual.ToString();
    return Apply(op, a.compare(expected) < 0 ? -1 : (a == expected ? 0 : 1), a == expected);
}

}  // namespace umbravox::app
