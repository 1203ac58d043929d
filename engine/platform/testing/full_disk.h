#pragma once
// FullDisk: for one scope, no file of this process may grow beyond `bytes`
// (the file-size resource limit, with its signal ignored), so writes past it
// fail the way they do on a full disk (EFBIG instead of ENOSPC). Files that
// are already larger stay readable. Works for root too, unlike a read-only
// folder.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace Engine::Testing {

class FullDisk {
public:
    explicit FullDisk(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _before;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
};

}  // namespace Engine::Testing
