#include "platform/services/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/services/WebAddress.h"

extern char** environ;

namespace engine {

UrlOpener::~UrlOpener() {
    Pump();
}  // what is still running is left to finish on its own

bool UrlOpener::OpenUrl(std::string_view address) {
    if (std::string problem = WebAddressProblem(address); !problem.empty()) {
        // The address itself stays out of the log: it may hold control characters.
        Log::Warning("browser: refused to open an address: " + problem);
        Report("refused: " + problem);
        return false;
    }
    std::string url(address);
    opened_.push_back(url);
    Report("open " + url);
    if (headless_) return true;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser must not eat our stdin nor write into our stdout, which may carry the run's transcript.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // argv as the launcher sees it: its name and the address, one element each; no shell parses either.
    std::string program = launcher_;
    char* argv[] = {program.data(), url.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warning("browser: cannot start " + launcher_ + " for " + url + ": " + std::strerror(rc));
        return true;
    }
    children_.push_back(Child{pid, std::move(url)});
    return true;
}

void UrlOpener::Pump() {
    std::erase_if(children_, [this](const Child& child) {
        int status = 0;
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        if (done == 0) return false;  // still running
        if (done == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            Log::Warning("browser: " + launcher_ + " failed (" + std::to_string(code) + ") for " +
                         child.address);
        }
        return true;  // finished, or not ours to wait for any more (ECHILD)
    });
}

void UrlOpener::Report(std::string detail) {
    if (observer_) observer_(ServiceRecord{"request", "browser", "", std::move(detail)});
}

}  // namespace engine
