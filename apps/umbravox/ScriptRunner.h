#pragma once
// Plays a script against a session.
//
// - Commands run in order; time advances only with `wait`, `frames` and `tap` (one frame between press and
//   release).
// - A failed expectation is reported (transcript kind "expect", and on standard error) and the run goes on;
//   Run() then answers 1. A line that cannot run (unknown object, component or field) throws ScriptError.

#include "apps/umbravox/Script.h"

namespace umbravox::app {

class Session;

class ScriptRunner {
  public:
    ScriptRunner(Session& session, const Script& script) : session_(session), script_(script) {}

    // 0 when every expectation held, 1 when one failed.
    int Run();
    [[nodiscard]] int Failures() const { return failures_; }

  private:
    void Execute(const ScriptCommand& cmd);
    void Fail(const ScriptCommand& cmd, const std::string& message);

    Session& session_;
    const Script& script_;
    int failures_ = 0;
};

}  // namespace umbravox::app
