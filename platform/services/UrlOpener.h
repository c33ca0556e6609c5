#pragma once
// Opens an http(s) address in the system browser, and nothing else.
//
// - Who calls it: menu buttons and links of the game (through the services), the frame loop (Pump).
// - The address must pass WebAddressProblem (WebAddress.h). An accepted address is handed to the launcher
//   (xdg-open unless set) as one argument of a spawned process, never through a shell; headless, it is only
//   recorded. A refused one logs a warning. Both are reported to the observer (format "browser").
// - OpenUrl returns whether the address was accepted; a launcher that cannot be started is a warning, the
//   address still counts as accepted (the game cannot do anything about a missing browser).
// - Pump reaps finished launcher processes and warns about a launcher that failed. Main thread only.

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace engine {

class UrlOpener {
  public:
    explicit UrlOpener(bool headless = false) : headless_(headless) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;  // on purpose: it owns the launcher processes it started
    UrlOpener& operator=(const UrlOpener&) = delete;

    bool OpenUrl(std::string_view address);

    void SetHeadless(bool headless) { headless_ = headless; }
    [[nodiscard]] bool Headless() const { return headless_; }
    // The program given the address, looked up on PATH like a shell would (but no shell runs it).
    void SetLauncher(std::string program) { launcher_ = std::move(program); }
    [[nodiscard]] const std::string& Launcher() const { return launcher_; }

    // Accepted addresses, in order, headless or not.
    [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return opened_; }

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }
    void Pump();
    [[nodiscard]] int RunningLaunchers() const { return static_cast<int>(children_.size()); }

  private:
    struct Child {
        pid_t pid = 0;
        std::string address;
    };

    void Report(std::string detail);

    bool headless_ = false;              // = false // only record, start nothing
    std::string launcher_ = "xdg-open";  // = "xdg-open"
    std::vector<std::string> opened_;
    std::vector<Child> children_;
    ServiceObserver observer_;
};

}  // namespace engine
