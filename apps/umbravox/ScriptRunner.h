#pragma once
// Plays a script against a session, and holds the one table of script verbs: what each takes (checked by
// Script::Parse before anything runs) and the handler that runs it.
//
// - Commands run in order; time advances only with `wait`, `frames` and `tap` (one frame between press and
//   release).
// - A failed expectation is reported (transcript kind "expect", and on standard error) and the run goes on;
//   Run() then answers 1. A line that cannot run (unknown object, component or field) throws ScriptError.
// - The bot's steps (`walkto`, `face`, `click-on`, `swipe`, `wait-until`, `click-lights`) stop the run when
//   they fail: what follows them depends on where they should have brought the player.

#include <string>
#include <string_view>

#include "apps/umbravox/LightWatch.h"
#include "apps/umbravox/Pilot.h"
#include "apps/umbravox/Script.h"

namespace umbravox::app {

class Session;

class ScriptRunner {
  public:
    // One script verb. Argument kinds, one letter each: n a number, p a number of 0 or more, s a number of
    // game seconds (0 to kMaxRunSeconds), i a whole number of 0 or more, c a comparison operator, w a word.
    struct Verb {
        const char* name;
        const char* pattern;  // one letter per required argument
        int optional;         // how many more words are allowed
        const char* usage;
        void (ScriptRunner::*run)(const ScriptCommand&);
    };
    static constexpr int kAnyCount = 1 << 20;  // `optional` for verbs that take a list

    [[nodiscard]] static const Verb* FindVerb(std::string_view name);
    // Every verb with its argument pattern, for --help and the docs.
    [[nodiscard]] static std::string Reference();

    ScriptRunner(Session& session, const Script& script);

    // 0 when every expectation held, 1 when one failed.
    int Run();
    [[nodiscard]] int Failures() const { return failures_; }

  private:
    static const Verb kVerbs[];

    void Fail(const ScriptCommand& cmd, const std::string& message);
    // A failure after which the rest of the script cannot mean anything.
    void Stop(const ScriptCommand& cmd, const std::string& message);
    [[nodiscard]] const std::string& FileOf(const ScriptCommand& cmd) const;
    [[nodiscard]] std::string Where(const ScriptCommand& cmd) const;  // file:line
    // The first argument as a place: an object's position or a point x,y,z.
    [[nodiscard]] engine::Vec3 GoalOf(const ScriptCommand& cmd) const;
    static float OptionalNumber(const ScriptCommand& cmd, std::size_t index, float fallback, float least);

    void Wait(const ScriptCommand& cmd);
    void Frames(const ScriptCommand& cmd);
    void Button(const ScriptCommand& cmd);
    void Tap(const ScriptCommand& cmd);
    void Axis(const ScriptCommand& cmd);
    void Drag(const ScriptCommand& cmd);
    void Point(const ScriptCommand& cmd);
    void Click(const ScriptCommand& cmd);
    void Call(const ScriptCommand& cmd);
    void Set(const ScriptCommand& cmd);
    void Print(const ScriptCommand& cmd);
    void Expect(const ScriptCommand& cmd);
    void ExpectLog(const ScriptCommand& cmd);
    void ExpectEvent(const ScriptCommand& cmd);
    void Pref(const ScriptCommand& cmd);
    void ExpectPref(const ScriptCommand& cmd);
    void TimeScale(const ScriptCommand& cmd);
    void Service(const ScriptCommand& cmd);
    void Keyboard(const ScriptCommand& cmd);
    void Screenshot(const ScriptCommand& cmd);
    void WalkTo(const ScriptCommand& cmd);
    void Face(const ScriptCommand& cmd);
    void ClickOn(const ScriptCommand& cmd);
    void Swipe(const ScriptCommand& cmd);
    void WaitUntil(const ScriptCommand& cmd);
    void Include(const ScriptCommand& cmd);
    void WatchLights(const ScriptCommand& cmd);
    void ClickLights(const ScriptCommand& cmd);

    Session& session_;
    const Script& script_;
    Pilot pilot_;
    LightWatch lights_;
    int failures_ = 0;
    bool stopped_ = false;
};

}  // namespace umbravox::app
