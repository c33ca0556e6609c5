/*
 * Runs a parsed script against a Session, one command after another, through a table that ties
 * each verb to its argument pattern, help text and handler. Script parsing checks lines against
 * the same table through FindVerb, so the handlers may index their required arguments without
 * testing the count. Handlers act through the session's input, world, preferences and transcript,
 * and through pilot_ for what needs a place in the world or on screen. Trouble takes one of three
 * ways: an exception ends the run as a ScriptError, Fail counts a failure and goes on, and Stop
 * also keeps later commands from running.
 */
#include "apps/umbravox/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "apps/umbravox/FieldAccess.h"
#include "apps/umbravox/InputDriver.h"
#include "apps/umbravox/RunOptions.h"
#include "apps/umbravox/Session.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/TextParse.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/TouchScreenKeyboard.h"

namespace umbravox::app {

using R = ScriptRunner;

// A row holds the verb, one pattern letter for each required argument, how many optional arguments
// may follow, the help text and the handler. Swipe's "wnn" with 1 therefore accepts three or four
// arguments. Where rows share a handler, such as Button or Keyboard, the handler tells them apart
// by comparing cmd.verb, so renaming such a verb means changing the handler too.
const R::Verb R::kVerbs[] = {
    {"wait", "s", 0, "wait S                       advance S seconds of game time", &R::Wait},
    {"frames", "i", 0, "frames N                     advance N frames", &R::Frames},
    {"press", "w", 0, "press B                      hold an engine button", &R::Button},
    {"release", "w", 0, "release B                    let it go", &R::Button},
    {"tap", "w", 0, "tap B                        press, then release one frame later", &R::Tap},
    {"axis", "wn", 0, "axis A V                     set an engine axis until changed", &R::Axis},
    {"drag", "nn", 0, "drag DX DY                   one drag step on the look zone (pixels)", &R::Drag},
    {"point", "nn", 0, "point X Y                    move the pointer to a screen point (pixels)", &R::Point},
    {"click", "", 0, "click                        press and release the pointer where it is", &R::Click},
    {"call", "www", kAnyCount, "call OBJECT COMPONENT OPERATION [ARG...]  the arguments the operation takes",
     &R::Call},
    {"set", "wwww", 0, "set OBJECT COMPONENT FIELD VALUE", &R::Set},
    {"print", "www", 0, "print OBJECT COMPONENT FIELD", &R::Print},
    {"expect", "wwwcw", 0, "expect OBJECT COMPONENT FIELD OP VALUE", &R::Expect},
    {"expect-log", "w", 0, "expect-log TEXT               some log line since the start contains TEXT",
     &R::ExpectLog},
    {"expect-no-log", "w", 0, "expect-no-log TEXT            no log line does", &R::ExpectLog},
    {"expect-event", "ww", 0, "expect-event KIND TEXT        some transcript line of KIND contains TEXT",
     &R::ExpectEvent},
    {"expect-no-event", "ww", 0, "expect-no-event KIND TEXT     none does", &R::ExpectEvent},
    {"pref", "ww", 0, "pref KEY VALUE               set a preference (42 int, 0.5 float, else string)",
     &R::Pref},
    {"expect-pref", "wcw", 0, "expect-pref KEY OP VALUE", &R::ExpectPref},
    {"timescale", "p", 0, "timescale V                  set the global time scale", &R::TimeScale},
    {"service", "ww", 0,
     "service KEY VALUE            set a platform service switch (ads.rewarded.grantReward false)",
     &R::Service},
    {"keyboard", "w", 1,
     "keyboard TEXT [HOW]           type into the open on-screen keyboard, close it: done, cancel, "
     "lose-focus",
     &R::Keyboard},
    {"keyboard-shown", "w", 1,
     "keyboard-shown LABEL [HOW]    type what the label LABEL shows (a number the player reads), close "
     "as keyboard",
     &R::Keyboard},
    {"walkto", "w", 1,
     "walkto TARGET [RADIUS]        walk the player along the navigation mesh to an object or a point x,y,z "
     "(within RADIUS m, 0.35)",
     &R::WalkTo},
    {"face", "w", 1,
     "face TARGET [TOLERANCE]       drag the look until the view's centre is on TARGET (within TOLERANCE "
     "degrees, 1.5)",
     &R::Face},
    {"click-on", "w", 0,
     "click-on TARGET               click a shown widget, or a world object where it is on screen",
     &R::ClickOn},
    {"swipe", "wnn", 1,
     "swipe TARGET DX DY [SECONDS]  press on TARGET, move the pointer by DX,DY pixels over SECONDS (0.5), "
     "release",
     &R::Swipe},
    {"wait-until", "wwwcw", 1,
     "wait-until OBJECT COMPONENT FIELD OP VALUE [TIMEOUT]  advance frames until it holds (TIMEOUT s, 30)",
     &R::WaitUntil},
    {"include", "w", 0, "include FILE                  the commands of FILE (relative to this script) here",
     &R::Include},
    {"watch-lights", "w", kAnyCount,
     "watch-lights TARGET...       from now on note, in order, each TARGET whose renderer lights up",
     &R::WatchLights},
    {"click-lights", "", 1,
     "click-lights [GAP]           click the noted TARGETs in the order they lit up, GAP s apart (0.3); "
     "the watch ends",
     &R::ClickLights},
    {"screenshot", "w", 0,
     "screenshot NAME              save the window's picture as NAME.png (play --screenshot DIR; headless: "
     "noted)",
     &R::Screenshot},
};

namespace {

// Arguments were checked when the script was parsed; this only turns them into values.
float Number(const std::string& text) {
    float v = 0.f;
    if (!engine::ParseNumber(text, v)) throw FieldError("'" + text + "' is not a number");
    return v;
}

// One constant argument of `call`, in the form its parameter takes.
engine::Value ReadArg(engine::World& world, const std::string& opName, engine::ArgKind kind,
                      const std::string& text) {
    // The arguments of `call` are plain words to the parser, since what they must be depends on an
    // operation that is only looked up at run time. This is their first check, and a misfit
    // throws.
    std::string why;
    switch (kind) {
        case engine::ArgKind::Bool: {
            bool b = false;
            if (!engine::ParseBool(text, b))
                throw FieldError(opName + " takes true or false, found '" + text + "'");
            return b;
        }
        case engine::ArgKind::Int: {
            int i = 0;
            if (!engine::ParseNumber(text, i, &why))
                throw FieldError(opName + " takes a whole number, found '" + text + "' (" + why + ")");
            return i;
        }
        case engine::ArgKind::Float: {
            float f = 0.f;
            if (!engine::ParseNumber(text, f, &why))
                throw FieldError(opName + " takes a number, found '" + text + "' (" + why + ")");
            return f;
        }
        case engine::ArgKind::String:
            return text;
        case engine::ArgKind::Object: {
            // An object argument is given by path and must exist at the moment of the call.
            engine::Object* o = world.Find(text);
            if (o == nullptr) throw FieldError("no object '" + text + "'");
            return o;
        }
        case engine::ArgKind::None:
            break;
    }
    return {};
}

// The call as an event list would make it, with the arguments the operation takes.
engine::EventCall BuildCall(engine::World& world, const FieldTarget& target, const std::string& opName,
                            std::span<const std::string> args) {
    // An operation describes its arguments in one of two ways: a params list for several, or a
    // single kind in op->arg. The params list is looked at first, and op->arg counts only when
    // that list is empty.
    const engine::TypeInfo& type = target.component->type();
    const engine::OpInfo* op = type.FindOp(opName);
    if (op == nullptr) throw FieldError(type.name + " has no operation '" + opName + "'");
    engine::EventCall call;
    call.target = target.object;
    // The call names the component by its type, next to the target object, and not by the
    // component instance.
    call.component = &type;
    call.op = op;
    if (!op->params.empty()) {
        // The count must match exactly here, as no parameter in a list may be left out. The values
        // go into arg as one list, in parameter order.
        if (args.size() != op->params.size())
            throw FieldError(opName + " takes " + engine::SignatureOf(*op) + ", given " +
                             std::to_string(args.size()));
        engine::Value::List values;
        for (std::size_t i = 0; i < args.size(); ++i)
            values.push_back(ReadArg(world, opName, op->params[i], args[i]));
        call.arg = std::move(values);
        return call;
    }
    // An object parameter may be left out (the operation then gets none).
    const std::size_t takes = op->arg == engine::ArgKind::None ? 0 : 1;
    // takes is the most and least the fewest arguments allowed: None gives 0 and 0, Object 0 to 1,
    // and the other kinds exactly 1.
    const std::size_t least = op->arg == engine::ArgKind::Object ? 0 : takes;
    if (args.size() < least || args.size() > takes) {
        if (takes == 0) throw FieldError(opName + " takes no argument");
        throw FieldError(opName + " takes " + engine::SignatureOf(*op) + ", given " +
                         std::to_string(args.size()) + " arguments");
    }
    if (args.empty()) return call;
    engine::Value value = ReadArg(world, opName, op->arg, args[0]);
    // A single object travels in objectArg, while a single value of another kind travels in arg.
    // With no argument given, the return above leaves both as EventCall sets them up.
    if (op->arg == engine::ArgKind::Object)
        call.objectArg = value.As<engine::Object*>();
    else
        call.arg = std::move(value);
    return call;
}

}  // namespace

ScriptRunner::ScriptRunner(Session& session, const Script& script)
    : session_(session), script_(script), pilot_(session), lights_(session.world()) {}

// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid for the whole program; null means that there is no such verb.
const R::Verb* ScriptRunner::FindVerb(std::string_view name) {
    for (const Verb& v : kVerbs)
        if (name == v.name) return &v;
    return nullptr;
}

std::string ScriptRunner::Reference() {
    std::string out;
    for (const Verb& v : kVerbs)
        out += std::string("  ") + v.usage + "\n";
    return out;
}

int ScriptRunner::Run() {
    for (const ScriptCommand& cmd : script_.Commands()) {
        // A quit request is looked at before stopped_, so a session that is closing ends without
        // the "stopped before" line.
        if (session_.QuitRequested()) break;
        // The flag is tested at the next command, so a Stop in the last command leaves no such
        // line, only its failure.
        if (stopped_) {
            session_.transcript().Emit("script", "stopped before line " + std::to_string(cmd.line) + " of " +
                                                     std::filesystem::path(FileOf(cmd)).filename().string() +
                                                     ": the step above failed");
            break;
        }
        // The script's own lines are shown by number alone, as in "12: wait 1", and included ones
        // with their file, as in "lib/open.txt:3: wait 1".
        const bool included = !cmd.file.empty() && cmd.file != script_.File();
        session_.transcript().Emit("script",
                                   (included ? Where(cmd) : std::to_string(cmd.line)) + ": " + cmd.text);
        const Verb* verb = FindVerb(cmd.verb);
        try {
            if (verb == nullptr) throw FieldError("'" + cmd.verb + "' cannot run here");
            // Successive `drag` lines belong to one drag gesture, so only another verb ends it.
            // This comes before the handler, so that a click or a walk does not start with the
            // drag still held.
            if (cmd.verb != "drag") session_.input().EndDrag();
            (this->*verb->run)(cmd);
        } catch (const std::runtime_error& e) {
            // Handlers throw without knowing their place in the script; the file and line are
            // added here. Runtime and logic errors need a handler each because neither class
            // derives from the other.
            throw ScriptError(FileOf(cmd), cmd.line, e.what());
        } catch (const std::logic_error& e) {
            throw ScriptError(FileOf(cmd), cmd.line, e.what());
        }
    }
    // The result serves as an exit status: 1 if an expectation or a step failed, otherwise 0.
    // Script errors do not come this way, they leave as exceptions.
    return failures_ == 0 ? 0 : 1;
}

// An empty file name in a command means the script itself.
const std::string& ScriptRunner::FileOf(const ScriptCommand& cmd) const {
    return cmd.file.empty() ? script_.File() : cmd.file;
}

std::string ScriptRunner::Where(const ScriptCommand& cmd) const {
    const std::string& file = FileOf(cmd);
    if (file == script_.File()) return file + ":" + std::to_string(cmd.line);
    // An included file by its path from the script's folder, so transcripts read the same wherever the
    // data lives.
    const auto relative =
        std::filesystem::path(file).lexically_relative(std::filesystem::path(script_.File()).parent_path());
    const std::string shown = relative.empty() ? file : relative.string();
    return shown + ":" + std::to_string(cmd.line);
}

void ScriptRunner::Stop(const ScriptCommand& cmd, const std::string& message) {
    // For steps that later ones build on, such as reaching a place. Stop only sets the flag, so a
    // handler has to return by itself after calling it.
    Fail(cmd, message);
    stopped_ = true;
}

void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& message) {
    // Counts the failure and lets the script go on, so one run can report several. The text goes
    // to standard error as well as to the transcript.
    ++failures_;
    std::string text = Where(cmd) + ": " + message;
    session_.transcript().Emit("expect", "failed " + text);
    std::fprintf(stderr, "umbravox: expectation failed: %s\n", text.c_str());
}

void ScriptRunner::Wait(const ScriptCommand& cmd) {
    session_.StepFrames(session_.FramesFor(Number(cmd.args[0])));
}

void ScriptRunner::Frames(const ScriptCommand& cmd) {
    long long frames = 0;
    if (!engine::ParseNumber(cmd.args[0], frames)) throw FieldError("'" + cmd.args[0] + "' is not a number");
    session_.StepFrames(frames);
}

void ScriptRunner::Button(const ScriptCommand& cmd) {
    // One handler for `press` and `release`. It steps no frame itself, so the button keeps its
    // state over the commands that follow, unlike in Tap.
    session_.input().SetButton(cmd.args[0], cmd.verb == "press");
}

void ScriptRunner::Tap(const ScriptCommand& cmd) {
    session_.input().SetButton(cmd.args[0], true);
    // The frame between the two calls lets the game see the button down. A tap therefore moves
    // game time on by one frame.
    session_.StepFrames(1);
    session_.input().SetButton(cmd.args[0], false);
}

void ScriptRunner::Axis(const ScriptCommand& cmd) {
    session_.input().SetAxis(cmd.args[0], Number(cmd.args[1]));
}

void ScriptRunner::Drag(const ScriptCommand& cmd) {
    session_.input().Drag(Number(cmd.args[0]), Number(cmd.args[1]));
}

void ScriptRunner::Point(const ScriptCommand& cmd) {
    session_.input().PointTo(Number(cmd.args[0]), Number(cmd.args[1]));
}

void ScriptRunner::Click(const ScriptCommand& /*cmd*/) {
    session_.input().Click();
}

float ScriptRunner::OptionalNumber(const ScriptCommand& cmd, std::size_t index, float fallback, float least) {
    // index counts from 0 after the verb. A missing argument gives the fallback, which is not
    // compared with least; a given one is checked here because the parser does not look into
    // optional arguments. `walkto Door` uses 0.35, while `walkto Door 0.01` throws, being under
    // 0.05.
    if (cmd.args.size() <= index) return fallback;
    float v = 0.f;
    std::string why;
    if (!engine::ParseNumber(cmd.args[index], v, &why))
        throw FieldError("expected a number, found '" + cmd.args[index] + "' (" + why + ")");
    if (v < least)
        throw FieldError("'" + cmd.verb + "' needs " + engine::FormatFloat(least) + " or more, found '" +
                         cmd.args[index] + "'");
    return v;
}

engine::Vec3 ScriptRunner::GoalOf(const ScriptCommand& cmd) const {
    std::string why;
    const auto goal = pilot_.GoalPoint(cmd.args[0], why);
    // A target that names nothing is an error in the script and throws, whereas a goal that cannot
    // be reached comes back from the pilot as text and goes to Stop.
    if (!goal) throw FieldError(why);
    return *goal;
}

void ScriptRunner::WalkTo(const ScriptCommand& cmd) {
    // The radius is read before the walk, so a bad number is reported before the player has moved.
    const float radius = OptionalNumber(cmd, 1, 0.35f, 0.05f);
    const std::string fault = pilot_.WalkTo(GoalOf(cmd), radius);
    if (!fault.empty()) Stop(cmd, "walkto " + cmd.args[0] + ": " + fault);
}

void ScriptRunner::Face(const ScriptCommand& cmd) {
    const float tolerance = OptionalNumber(cmd, 1, 1.5f, 0.1f);
    const std::string fault = pilot_.Face(GoalOf(cmd), tolerance);
    if (!fault.empty()) Stop(cmd, "face " + cmd.args[0] + ": " + fault);
}

void ScriptRunner::ClickOn(const ScriptCommand& cmd) {
    std::string why;
    const auto at = pilot_.ScreenPointOf(cmd.args[0], why);
    if (!at) return Stop(cmd, "click-on " + cmd.args[0] + ": " + why);
    session_.input().PointTo(at->x, at->y);
    session_.input().Click();
}

void ScriptRunner::Swipe(const ScriptCommand& cmd) {
    const float seconds = OptionalNumber(cmd, 3, 0.5f, 0.f);
    std::string why;
    const auto at = pilot_.ScreenPointOf(cmd.args[0], why);
    if (!at) return Stop(cmd, "swipe " + cmd.args[0] + ": " + why);
    const engine::Vec2 by(Number(cmd.args[1]), Number(cmd.args[2]));
    // At least two steps, so that even a swipe over 0 seconds has movement between press and
    // release.
    const long long steps = std::max(2LL, session_.FramesFor(seconds));
    session_.input().Swipe(*at, by, static_cast<int>(steps));
}

void ScriptRunner::WaitUntil(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    const float timeout = OptionalNumber(cmd, 5, 30.f, 0.f);
    // Both limits are counted in frames, one for frames in play and one for paused frames, and
    // reaching either ends the wait.
    const long long most = session_.FramesFor(timeout);
    // Paused frames (a menu, an advertisement) do not count against the timeout, up to a limit.
    const long long mostPaused = session_.FramesFor(Pilot::kPauseLimit);
    long long paused = 0;
    engine::Value value;
    std::string why;
    for (long long f = 0;;) {
        try {
            // The test comes before the first step: a condition that already holds costs no frame,
            // and a timeout of 0 makes this a single check.
            value = FieldAccess(session_.world()).Read(a[0], a[1], a[2]);
            if (CompareValue(value, a[3], a[4], why)) return;
        } catch (const FieldError& e) {
            // The object may not exist yet (a window still to be created): keep waiting.
            why = e.what();
            // Clears what an earlier round read, so that the message below gives the reason the
            // field cannot be read now and not an old value.
            value = engine::Value();
        }
        if (f >= most || paused >= mostPaused || session_.QuitRequested()) break;
        // Taken before the step, so a frame counts by the state it began in, even if the game
        // pauses or resumes during it.
        const bool wasPaused = session_.world().time().timeScale <= 0.f;
        session_.StepFrames(1);
        ++(wasPaused ? paused : f);
    }
    Stop(cmd, "waited " + engine::FormatFloat(timeout) + " s for " + a[0] + " " + a[1] + " " + a[2] + " " +
                  a[3] + " " + a[4] + ", found " + (value.IsNull() ? why : value.ToString()));
}

void ScriptRunner::WatchLights(const ScriptCommand& cmd) {
    // All paths are looked up before Watch is called, so a wrong one throws without touching a
    // watch that is already running.
    std::vector<engine::Object*> lamps;
    for (const std::string& path : cmd.args) {
        engine::Object* o = session_.world().Find(path);
        if (o == nullptr) throw FieldError("no object '" + path + "'");
        lamps.push_back(o);
    }
    lights_.Watch(lamps);
}

void ScriptRunner::ClickLights(const ScriptCommand& cmd) {
    const float gap = OptionalNumber(cmd, 0, 0.3f, 0.f);
    if (!lights_.watching()) return Stop(cmd, "click-lights: nothing is watched (watch-lights first)");
    // The watch ends first: the clicks light the lamps too.
    const std::vector<engine::Ref<engine::Object>> lit = lights_.Take();
    if (lit.empty()) return Stop(cmd, "click-lights: none of the watched objects lit up");
    for (const engine::Ref<engine::Object>& lamp : lit) {
        // The clicks and the frames between them may destroy a lamp later in the list, so each
        // reference is tested just before its use.
        engine::Object* o = lamp.TryGet();
        if (o == nullptr) return Stop(cmd, "click-lights: a lamp that lit up is gone");
        std::string why;
        // The place on screen is worked out anew for each lamp, as the view may have moved since
        // the last click.
        const auto at = pilot_.ScreenPointOf(o->Path(), why);
        if (!at) return Stop(cmd, "click-lights " + o->Path() + ": " + why);
        session_.input().PointTo(at->x, at->y);
        session_.input().Click();
        // At least one frame passes after each click, also with a gap of 0, so two clicks never
        // fall in the same frame. The last click is followed by the gap as well.
        session_.StepFrames(std::max(1LL, session_.FramesFor(gap)));
    }
}

void ScriptRunner::Include(const ScriptCommand& /*cmd*/) {
    // Script::Parse put the included commands in its place.
}

void ScriptRunner::TimeScale(const ScriptCommand& cmd) {
    // At 0 the game counts as paused, so the frames of a later `wait-until` go to its pause limit
    // and not to its timeout.
    session_.world().SetTimeScale(Number(cmd.args[0]));
}

void ScriptRunner::Service(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    auto* services = session_.world().GetSystem<engine::Services>();
    if (services == nullptr) throw FieldError("the platform services are not installed");
    // An unknown switch and a value the switch does not take are refused alike, so the message
    // names both.
    if (!services->SetOption(a[0], a[1]))
        throw FieldError("no service switch '" + a[0] + "' takes '" + a[1] + "'");
}

void ScriptRunner::Keyboard(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    const std::string how = a.size() > 1 ? a[1] : "done";
    // HOW is optional and so unchecked by the parser. It is tested before anything is typed, so a
    // misspelt word leaves the keyboard as it was.
    if (how != "done" && how != "cancel" && how != "lose-focus")
        throw FieldError("the keyboard closes with done, cancel or lose-focus, not '" + how + "'");
    auto* keyboard = session_.world().GetSystem<engine::TouchScreenKeyboard>();
    if (keyboard == nullptr) throw FieldError("the on-screen keyboard is not installed");
    if (!keyboard->visible()) throw FieldError("the on-screen keyboard is not open");
    // What a label shows is drawn at run time (a number on a wall): the script types it as read.
    const std::string text = cmd.verb == "keyboard-shown"
                                 ? FieldAccess(session_.world()).Read(a[0], "Text", "text").ToString()
                                 : a[0];
    keyboard->Type(text);
    if (!keyboard->visible()) return;  // a line break typed into a single-line keyboard closed it
    if (how == "done")
        keyboard->Done();
    else if (how == "cancel")
        keyboard->Cancel();
    else
        keyboard->LoseFocus();
}

void ScriptRunner::Screenshot(const ScriptCommand& cmd) {
    const std::string& name = cmd.args[0];
    // The name becomes a file name in the screenshot folder: nothing that could climb out of it.
    const bool plain =
        !name.empty() && name.front() != '.' &&
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") ==
            std::string::npos;
    if (!plain)
        throw FieldError("a screenshot name is letters, digits, '_', '-' and '.', found '" + name + "'");
    const auto& take = session_.screenshotTaker();
    // Without a taker the command only leaves a note, so the same script passes with and without a
    // window.
    if (!take)
        return session_.transcript().Emit("screenshot",
                                          name + " not taken: no window with a --screenshot folder");
    try {
        session_.transcript().Emit("screenshot", name + " " + take(name).string());
    } catch (const std::runtime_error& e) {
        // A picture that could not be saved counts as a failure, but the script goes on, since
        // later steps do not depend on it.
        Fail(cmd, std::string("screenshot ") + name + " failed: " + e.what());
    }
}

void ScriptRunner::Call(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    FieldTarget target = FieldAccess(session_.world()).Resolve(a[0], a[1]);
    // Resolve gives no component for '.', and BuildCall reads the component's type without a test
    // of its own.
    if (target.component == nullptr) throw FieldError("'call' needs a component, not '.'");
    engine::EventList list;
    // The pattern guarantees three arguments, so subspan(3) is valid and may be empty. In `call
    // Door Lock Open 1` it holds just "1".
    list.Add(BuildCall(session_.world(), target, a[2], std::span(a).subspan(3)));
    list.Invoke();  // a dispatch boundary, as when scene data calls it
}

void ScriptRunner::Set(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    FieldAccess(session_.world()).Write(a[0], a[1], a[2], a[3]);
}

void ScriptRunner::Print(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    engine::Value value = FieldAccess(session_.world()).Read(a[0], a[1], a[2]);
    // The line goes out under the kind "print", so a later `expect-event print TEXT` can test it.
    session_.transcript().Emit("print", a[0] + " " + a[1] + " " + a[2] + " = " + value.ToString());
}

void ScriptRunner::Expect(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    const std::string expected = "expected " + a[0] + " " + a[1] + " " + a[2] + " " + a[3] + " " + a[4];
    engine::Value value;
    try {
        value = FieldAccess(session_.world()).Read(a[0], a[1], a[2]);
    } catch (const FieldError& e) {
        // A field that cannot be read is a failed expectation here, while in Print and Set the
        // same error ends the run. The comparison stands outside the try, so an exception from it
        // would end the run too.
        return Fail(cmd, expected + ", found " + e.what());
    }
    std::string why;
    if (!CompareValue(value, a[3], a[4], why))
        Fail(cmd, expected + ", found " + value.ToString() + (why.empty() ? "" : " (" + why + ")"));
}

void ScriptRunner::ExpectLog(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    bool found = session_.transcript().Has("log", a[0]);
    // Serves both verbs: `expect-log` fails when nothing was found, `expect-no-log` when something
    // was. The search covers the lines so far and does not wait for new ones.
    if (found != (cmd.verb == "expect-log"))
        Fail(cmd, found ? "expected no log line containing \"" + a[0] + "\", found one"
                        : "expected a log line containing \"" + a[0] + "\", found none");
}

void ScriptRunner::ExpectEvent(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    bool found = session_.transcript().Has(a[0], a[1]);
    // The same test as in ExpectLog, with the transcript kind taken from the script.
    if (found != (cmd.verb == "expect-event"))
        Fail(cmd, found ? "expected no " + a[0] + " event containing \"" + a[1] + "\", found one"
                        : "expected a " + a[0] + " event containing \"" + a[1] + "\", found none");
}

void ScriptRunner::Pref(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    engine::Preferences& prefs = session_.preferences();
    int i = 0;
    float f = 0.f;
    // The order matters: a whole number would also parse as a float, so int is tried first. 42 is
    // stored as an int, 0.5 as a float and "low" as a string.
    if (engine::ParseNumber(a[1], i)) return prefs.SetInt(a[0], i);
    if (engine::ParseNumber(a[1], f)) return prefs.SetFloat(a[0], f);
    prefs.SetString(a[0], a[1]);
}

void ScriptRunner::ExpectPref(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    engine::Preferences& prefs = session_.preferences();
    engine::Value value;
    // value stays null when the key is missing. HasKey is asked first because the result of find
    // is dereferenced at once.
    if (prefs.HasKey(a[0])) {
        const auto& entry = prefs.Entries().find(a[0])->second;
        if (std::holds_alternative<int>(entry)) value = std::get<int>(entry);
        if (std::holds_alternative<float>(entry)) value = std::get<float>(entry);
        if (std::holds_alternative<std::string>(entry)) value = std::get<std::string>(entry);
    }
    std::string why;
    // A missing key differs from whatever value is named, so `!=` passes without a comparison; the
    // other operators fail.
    if (value.IsNull() && a[1] != "!=")
        return Fail(cmd, "expected preference " + a[0] + " " + a[1] + " " + a[2] + ", found no such key");
    if (!value.IsNull() && !CompareValue(value, a[1], a[2], why))
        Fail(cmd, "expected preference " + a[0] + " " + a[1] + " " + a[2] + ", found " + value.ToString() +
                      (why.empty() ? "" : " (" + why + ")"));
}

}  // namespace umbravox::app
