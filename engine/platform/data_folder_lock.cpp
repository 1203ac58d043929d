#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/platform/file_system.h"
#include "engine/platform/storage_notice.h"

namespace Engine {
namespace {

std::mutex& HeldMutex() {
    static std::mutex mutex;
    return mutex;
}

// The folders this process holds; their descriptors stay open until exit.
std::set<std::string>& Held() {
    static std::set<std::string> held;
    return held;
}

int OpenLockFile(const std::string& path) {
    // No link is followed: a link planted in the lock's place is refused.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd >= 0 || !StorageNotice::IsStorageRefusal(errno)) return fd;
    // A folder that takes no writes: a lock file already there still locks.
    const int error = errno;
    const int existing = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (existing < 0) errno = error;
    return existing;
}

}  // namespace

Result<void> DataFolderLock::Acquire(const std::string& folder) {
    std::lock_guard lock(HeldMutex());
    if (Held().count(folder) != 0) return Result<void>();
    // A folder that cannot be made takes no writes either (said by the notice).
    if (!FileSystem::CreateDirectories(folder)) return Result<void>();
    const std::string path = FileSystem::Combine(folder, FileName);
    const int fd = OpenLockFile(path);
    if (fd < 0) {
        // A folder that takes no writes (read-only, full, too deep for its
        // names) cannot have a copy's moves written over: the game starts and
        // says on screen that nothing is kept, from here.
        if (const int error = errno; StorageNotice::IsStorageRefusal(error)) {
            StorageNotice::WriteRefused(path, error);
            return Result<void>();
        }
        return Result<void>::Fail("cannot open " + path + ": " + std::strerror(errno));
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Result<void>::Fail("the data folder " + folder +
                                      " is in use by another copy of the game; quit that copy first, or start this "
                                      "one with --data-dir and another folder");
        }
        return Result<void>::Fail("cannot lock " + path + ": " + std::strerror(error));
    }
    // Kept open (and so locked) until the process ends.
    Held().insert(folder);
    return Result<void>();
}

bool DataFolderLock::IsHeldElsewhere(const std::string& folder) {
    {
        std::lock_guard lock(HeldMutex());
        if (Held().count(folder) != 0) return false;
    }
    const int fd = OpenLockFile(FileSystem::Combine(folder, FileName));
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace Engine
