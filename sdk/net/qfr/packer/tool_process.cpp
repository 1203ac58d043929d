/*
 * Starts a child process with its standard output joined to a pipe, gathers what it writes until
 * the pipe closes, then collects its exit status. When the pipe or the child cannot be created,
 * Output holds the reason instead of program text, and ExitCode stays -1.
 */
#include "sdk/net/qfr/packer/tool_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace Quillfern::QFR {

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    ToolRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        run.Output = std::string("cannot create a pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only after every word is in place, since growing the vector could move
    // the strings.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The error number comes back as the result, not through errno.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see end of file.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        run.Output = "cannot start " + program + ": " + std::strerror(spawned);
        return run;
    }
    char buffer[4096];
    // Draining comes before waitpid because a child blocked on a full pipe would never exit.
    for (;;) {
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0) {
            run.Output.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return run;
    }
    if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace Quillfern::QFR
