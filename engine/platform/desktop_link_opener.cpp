/*
 * Starts the link handler as a child process and turns its exit status into a reason the link did
 * not open. Open spawns the child and files it in `_running`, or in `_failed` when the spawn
 * fails. Poll takes up both lists, so Poll must keep being called for a callback to run and for
 * ended children to be reaped.
 */
#include "engine/platform/desktop_link_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

extern char** environ;

namespace Engine {

// Callbacks still waiting are dropped here, not called.
DesktopLinkOpener::~DesktopLinkOpener() {
    // Reap what has ended; a handler still running is left to the system.
    for (const auto& child : _running) waitpid(child.pid, nullptr, WNOHANG);
}

// `status` is the raw value from waitpid, not the exit code: on Linux an exit with 3 arrives as
// 768, and WEXITSTATUS gives back 3.
std::string DesktopLinkOpener::ExitReason(const std::string& handler, int status) {
    if (WIFSIGNALED(status)) return handler + " was stopped by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status)) return handler + " ended abnormally";
    switch (WEXITSTATUS(status)) {
        case 0:
            return "";
        // xdg-open's documented statuses.
        case 1:
            return handler + " refused the link's form";
        case 2:
            return handler + " found nothing at the link";
        case 3:
            return handler + " found no browser on this desktop";
        case 4:
            return handler + " could not start a browser";
        // posix_spawn's child could not run the handler.
        case 127:
            return handler + " is not installed on this desktop";
        default:
            return handler + " failed with status " + std::to_string(WEXITSTATUS(status));
    }
}

void DesktopLinkOpener::Open(const std::string& url, NotOpened notOpened) {
    // argv needs writable, null-terminated strings, so both are copied. The link goes over as one
    // argument with no shell between.
    std::vector<char> program(_handler.begin(), _handler.end());
    program.push_back('\0');
    std::vector<char> link(url.begin(), url.end());
    link.push_back('\0');
    char* argv[] = {program.data(), link.data(), nullptr};
    // The handler's own output would only clutter the game's log.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number and does not report it through errno.
    if (error != 0) {
        std::string why = error == ENOENT ? _handler + " is not installed on this desktop"
                                          : "cannot start " + _handler + ": " + std::strerror(error);
        std::fprintf(stderr, "cannot open %s: %s\n", url.c_str(), why.c_str());
        // Queued for Poll, so the callback never runs inside Open.
        _failed.push_back({std::move(why), std::move(notOpened)});
        return;
    }
    _running.push_back({pid, url, std::move(notOpened)});
}

void DesktopLinkOpener::Poll() {
    // Callbacks run from this local list once both loops over the members are done, so one that
    // calls Open again cannot disturb an iteration.
    std::vector<Failed> told = std::move(_failed);
    _failed.clear();
    for (auto it = _running.begin(); it != _running.end();) {
        int status = 0;
        const pid_t done = waitpid(it->pid, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        // Reaped by someone else (-1): nothing is known, so nothing is told.
        std::string why = done == it->pid ? ExitReason(_handler, status) : std::string();
        if (!why.empty()) {
            std::fprintf(stderr, "cannot open %s: %s\n", it->url.c_str(), why.c_str());
            told.push_back({std::move(why), std::move(it->notOpened)});
        }
        it = _running.erase(it);
    }
    for (auto& failed : told)
        if (failed.notOpened) failed.notOpened(failed.why);
}

}  // namespace Engine
