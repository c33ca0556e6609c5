#include "apps/umbravox/ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "apps/umbravox/FieldAccess.h"
#include "apps/umbravox/InputDriver.h"
#include "apps/umbravox/Session.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace umbravox::app {
namespace {

float ToFloat(const std::string& s) {
    return std::stof(s);
}

bool IsWholeNumber(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool IsDecimal(std::string_view s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The constant argument of `call`, in the form the operation takes.
engine::EventCall BuildCall(engine::World& world, const FieldTarget& target, const std::string& opName,
                            const std::string* arg) {
    const engine::TypeInfo& type = target.component->type();
    const engine::OpInfo* op = type.FindOp(opName);
    if (op == nullptr) throw FieldError(type.name + " has no operation '" + opName + "'");
    engine::EventCall call;
    call.target = target.object;
    call.component = &type;
    call.op = op;
    if (op->arg == engine::ArgKind::None) {
        if (arg != nullptr) throw FieldError(opName + " takes no argument");
        return call;
    }
    if (arg == nullptr && op->arg != engine::ArgKind::Object)
        throw FieldError(opName + " takes " + std::string(engine::ArgKindName(op->arg)));
    switch (op->arg) {
        case engine::ArgKind::Bool:
            if (*arg != "true" && *arg != "false") throw FieldError(opName + " takes true or false");
            call.arg = engine::Value(*arg == "true");
            break;
        case engine::ArgKind::Int:
            if (!IsWholeNumber(*arg)) throw FieldError(opName + " takes a whole number");
            call.arg = engine::Value(std::stoi(*arg));
            break;
        case engine::ArgKind::Float:
            if (!IsDecimal(*arg)) throw FieldError(opName + " takes a number");
            call.arg = engine::Value(std::stof(*arg));
            break;
        case engine::ArgKind::String:
            call.arg = engine::Value(*arg);
            break;
        case engine::ArgKind::Object:
            if (arg != nullptr) {
                engine::Object* o = world.Find(*arg);
                if (o == nullptr) throw FieldError("no object '" + *arg + "'");
                call.objectArg = o;
            }
            break;
        case engine::ArgKind::None:
            break;
    }
    return call;
}

}  // namespace

int ScriptRunner::Run() {
    for (const ScriptCommand& cmd : script_.Commands()) {
        if (session_.QuitRequested()) break;
        session_.transcript().Emit("script", std::to_string(cmd.line) + ": " + cmd.text);
        try {
            Execute(cmd);
        } catch (const FieldError& e) {
            throw ScriptError(script_.File(), cmd.line, e.what());
        } catch (const std::invalid_argument& e) {
            throw ScriptError(script_.File(), cmd.line, e.what());
        } catch (const std::out_of_range& e) {
            throw ScriptError(script_.File(), cmd.line, "a number is out of range");
        } catch (const std::runtime_error& e) {
            throw ScriptError(script_.File(), cmd.line, e.what());
        }
    }
    return failures_ == 0 ? 0 : 1;
}

void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& message) {
    ++failures_;
    std::string text = script_.File() + ":" + std::to_string(cmd.line) + ": " + message;
    session_.transcript().Emit("expect", "failed " + text);
    std::fprintf(stderr, "umbravox: expectation failed: %s\n", text.c_str());
}

void ScriptRunner::Execute(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    const std::string& v = cmd.verb;
    engine::World& world = session_.world();
    FieldAccess fields(world);
    InputDriver& input = session_.input();
    if (v != "drag") input.EndDrag();

    if (v == "wait") return session_.StepFrames(session_.FramesFor(std::stod(a[0])));
    if (v == "frames") return session_.StepFrames(std::stoll(a[0]));
    if (v == "press") return input.SetButton(a[0], true);
    if (v == "release") return input.SetButton(a[0], false);
    if (v == "tap") {
        input.SetButton(a[0], true);
        session_.StepFrames(1);
        return input.SetButton(a[0], false);
    }
    if (v == "axis") return input.SetAxis(a[0], ToFloat(a[1]));
    if (v == "drag") return input.Drag(ToFloat(a[0]), ToFloat(a[1]));
    if (v == "point") return input.PointTo(ToFloat(a[0]), ToFloat(a[1]));
    if (v == "click") return input.Click();
    if (v == "timescale") return world.SetTimeScale(ToFloat(a[0]));
    if (v == "service") {
        auto* services = world.GetSystem<engine::Services>();
        if (services == nullptr) throw FieldError("the platform services are not installed");
        if (!services->SetOption(a[0], a[1]))
            throw FieldError("no service switch '" + a[0] + "' takes '" + a[1] + "'");
        return;
    }

    if (v == "call") {
        FieldTarget target = fields.Resolve(a[0], a[1]);
        if (target.component == nullptr) throw FieldError("'call' needs a component, not '.'");
        engine::EventList list;
        list.Add(BuildCall(world, target, a[2], a.size() > 3 ? &a[3] : nullptr));
        list.Invoke();  // a dispatch boundary, as when scene data calls it
        return;
    }
    if (v == "set") return fields.Write(a[0], a[1], a[2], a[3]);
    if (v == "print") {
        engine::Value value = fields.Read(a[0], a[1], a[2]);
        session_.transcript().Emit("print", a[0] + " " + a[1] + " " + a[2] + " = " + value.ToString());
        return;
    }
    if (v == "expect") {
        engine::Value value;
        try {
            value = fields.Read(a[0], a[1], a[2]);
        } catch (const FieldError& e) {
            return Fail(cmd, "expected " + a[0] + " " + a[1] + " " + a[2] + " " + a[3] + " " + a[4] +
                                 ", found " + e.what());
        }
        std::string why;
        if (!CompareValue(value, a[3], a[4], why))
            Fail(cmd, "expected " + a[0] + " " + a[1] + " " + a[2] + " " + a[3] + " " + a[4] + ", found " +
                          value.ToString() + (why.empty() ? "" : " (" + why + ")"));
        return;
    }
    if (v == "expect-log" || v == "expect-no-log") {
        bool found = session_.transcript().Has("log", a[0]);
        if (found != (v == "expect-log"))
            Fail(cmd, found ? "expected no log line containing \"" + a[0] + "\", found one"
                            : "expected a log line containing \"" + a[0] + "\", found none");
        return;
    }
    if (v == "expect-event" || v == "expect-no-event") {
        bool found = session_.transcript().Has(a[0], a[1]);
        if (found != (v == "expect-event"))
            Fail(cmd, found ? "expected no " + a[0] + " event containing \"" + a[1] + "\", found one"
                            : "expected a " + a[0] + " event containing \"" + a[1] + "\", found none");
        return;
    }
    engine::Preferences& prefs = session_.preferences();
    if (v == "pref") {
        if (IsWholeNumber(a[1])) return prefs.SetInt(a[0], std::stoi(a[1]));
        if (IsDecimal(a[1])) return prefs.SetFloat(a[0], std::stof(a[1]));
        return prefs.SetString(a[0], a[1]);
    }
    if (v == "expect-pref") {
        engine::Value value;
        if (prefs.HasKey(a[0])) {
            const auto& entry = prefs.Entries().find(a[0])->second;
            if (std::holds_alternative<int>(entry)) value = std::get<int>(entry);
            if (std::holds_alternative<float>(entry)) value = std::get<float>(entry);
            if (std::holds_alternative<std::string>(entry)) value = std::get<std::string>(entry);
        }
        std::string why;
        if (value.IsNull() && a[1] != "!=")
            return Fail(cmd, "expected preference " + a[0] + " " + a[1] + " " + a[2] + ", found no such key");
        if (!value.IsNull() && !CompareValue(value, a[1], a[2], why))
            Fail(cmd, "expected preference " + a[0] + " " + a[1] + " " + a[2] + ", found " +
                          value.ToString() + (why.empty() ? "" : " (" + why + ")"));
        return;
    }
    throw FieldError("'" + v + "' cannot run here");
}

}  // namespace umbravox::app
