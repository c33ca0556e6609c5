/*
 * Converts a dynamic value to numbers, booleans and text. The numeric conversions test the held
 * alternative in turn and fall back to a default rather than throw, so a caller may ask any value
 * for a number. ToString visits the variant and sends floats, alone or inside vectors, through
 * FormatFloat, so they print alike.
 */
#include "platform/core/Value.h"

#include <initializer_list>

#include <cmath>
#include <cstdio>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

std::string FormatFloat(float v) {
    // Handled apart because C libraries differ in how they spell these, the sign of a NaN
    // included.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // The longest float takes 45 characters: a sign, 39 digits, the point and 4 decimals.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    std::string s = buf;
    // 1.5 goes from 1.5000 to 1.5, and 2 from 2.0000 to 2. and then to 2. The point stops the
    // loop, so the zeros of 100 survive.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to -0.0000 and would otherwise print a signed zero.
    if (s == "-0") s = "0";
    return s;
}

// Null means no value or a null address; the number 0, false and an empty list are not null.
bool Value::IsNull() const {
    if (Is<std::monostate>()) return true;
    if (Is<Object*>()) return As<Object*>() == nullptr;
    if (Is<Component*>()) return As<Component*>() == nullptr;
    if (Is<RecordLink>()) return As<RecordLink>().address == nullptr;
    return false;
}

float Value::AsFloat() const {
    if (Is<float>()) return As<float>();
    if (Is<int>()) return static_cast<float>(As<int>());
    if (Is<bool>()) return As<bool>() ? 1.f : 0.f;
    return 0.f;
}

// Floats are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
int Value::AsInt() const {
    if (Is<int>()) return As<int>();
    if (Is<float>()) return static_cast<int>(As<float>());
    if (Is<bool>()) return As<bool>() ? 1 : 0;
    return 0;
}

bool Value::AsBool() const {
    if (Is<bool>()) return As<bool>();
    if (Is<int>()) return As<int>() != 0;
    if (Is<float>()) return As<float>() != 0.f;
    // Strings, vectors and lists count as true whatever they hold, so the text "false" is true.
    return !IsNull();
}

std::string Value::ToString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return FormatFloat(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Vec2& v) const { return Join({v.x, v.y}); }
        std::string operator()(const Vec3& v) const { return Join({v.x, v.y, v.z}); }
        std::string operator()(const Vec4& v) const { return Join({v.x, v.y, v.z, v.w}); }
        // A rotation prints as three Euler angles, so its text looks just like that of a Vec3.
        std::string operator()(const Quat& q) const {
            Vec3 e = math::EulerAngles(q);
            return Join({e.x, e.y, e.z});
        }
        // Appending piece by piece: "(" + std::string trips a false -Wrestrict in GCC 12 at -O2.
        static std::string Join(std::initializer_list<float> parts) {
            std::string out(1, '(');
            bool first = true;
            for (float p : parts) {
                if (!first) out.append(", ");
                out.append(FormatFloat(p));
                first = false;
            }
            out.push_back(')');
            return out;
        }
        std::string operator()(Object* o) const { return o != nullptr ? o->name() : "null"; }
        std::string operator()(Component* c) const {
            return c != nullptr ? c->object().name() + " (" + c->TypeName() + ")" : "null";
        }
        std::string operator()(const RecordLink& r) const { return r.address != nullptr ? r.label : "null"; }
        std::string operator()(const List& l) const {
            std::string s = "[";
            // Nested lists recurse, as in [1, [2, 3]]. Strings are not quoted, so the text null
            // and a null value print the same.
            for (std::size_t i = 0; i < l.size(); ++i)
                s += (i ? ", " : "") + l[i].ToString();
            return s + "]";
        }
    };
    return std::visit(Visitor{}, v_);
}

}  // namespace engine
