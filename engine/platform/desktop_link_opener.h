#pragma once
// DesktopLinkOpener: opens links in the desktop's browser through its link
// handler (`xdg-open` on Linux desktops) and tells when none answered. The
// handler runs as a child process; Poll, called every frame on the main
// thread, reaps the children that ended and reports each one that failed
// (no handler installed, no browser configured, the handler's error). A
// handler still running (some start the browser in the foreground) counts as
// answered and is forgotten when the opener is destroyed.

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Engine {

class DesktopLinkOpener {
public:
    using NotOpened = std::function<void(const std::string& why)>;

    // `handler` is the program run with the link as its one argument.
    explicit DesktopLinkOpener(std::string handler = "xdg-open") : _handler(std::move(handler)) {}
    DesktopLinkOpener(const DesktopLinkOpener&) = delete;
    DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;
    ~DesktopLinkOpener();

    // Starts the handler for `url`; `notOpened` (may be empty) is told from
    // a later Poll when it could not start or ended with an error.
    void Open(const std::string& url, NotOpened notOpened);
    // Reaps ended handlers and tells the failures. Main thread.
    void Poll();
    [[nodiscard]] bool Pending() const { return !_running.empty() || !_failed.empty(); }
    // Why a handler's exit status means the link did not open ("" for 0).
    [[nodiscard]] static std::string ExitReason(const std::string& handler, int status);

private:
    struct Running {
        pid_t pid = -1;
        std::string url;
        NotOpened notOpened;
    };
    struct Failed {
        std::string why;
        NotOpened notOpened;
    };
    std::string _handler;
    std::vector<Running> _running;
    std::vector<Failed> _failed;
};

}  // namespace Engine
