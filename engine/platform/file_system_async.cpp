/*
 * Both operations capture their arguments by value in a job for the pool, so the caller's path and
 * token need not outlive the call. Inside the job, errors and cancellation are thrown:
 * FileSystemError carries the errno value, and TaskCanceledError ends the work at the next check
 * of the token. The write must sync, close and rename in that order; the read gathers chunks until
 * end of file.
 */
#include "engine/platform/file_system_async.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/file_system.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw FileSystemError(what + " " + path + ": " + std::strerror(error), error);
}

// Closes the descriptor when the scope ends.
struct Fd {
    // A negative value means there is nothing to close; code that closes early must store -1 here,
    // or the number would be closed twice.
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

Task<void> FileSystemAsync::WriteAllBytesAsync(const std::string& path, std::vector<std::uint8_t> bytes,
                                               CancellationToken token, ThreadPool& pool) {
    return Task<void>::Run(
        [path, bytes = std::move(bytes), token] {
            // Staged beside the file and renamed over it at the end, so a cancelled or failed
            // write leaves the file as it was.
            // Made anew, never opened through a link planted in its place.
            const std::string staged = path + ".part";
            // A leftover from an earlier run would make the O_EXCL open fail, so it goes first;
            // ENOENT is the usual case.
            if (::unlink(staged.c_str()) != 0 && errno != ENOENT) Fail("cannot create", staged, errno);
            Fd file{::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
            // Thrown outside the try, so a staged file that this job did not create is not
            // unlinked.
            if (file.fd < 0) Fail("cannot create", staged, errno);
            std::size_t done = 0;
            try {
                while (done < bytes.size()) {
                    if (token.IsCancellationRequested()) throw TaskCanceledError();
                    const std::size_t chunk = std::min(WriteChunkBytes, bytes.size() - done);
                    const ssize_t n = ::write(file.fd, bytes.data() + done, chunk);
                    if (n < 0) {
                        // Nothing was written, so the same chunk is tried again, after another
                        // look at the token.
                        if (errno == EINTR) continue;
                        Fail("cannot write", path, errno);
                    }
                    // A short write is no error: the next round starts at the first unwritten
                    // byte.
                    done += static_cast<std::size_t>(n);
                }
                // The only check when there are no bytes; past this point a cancellation no longer
                // stops the write.
                if (token.IsCancellationRequested()) throw TaskCanceledError();
                // The data must reach the disk before the rename makes it visible under the final
                // name.
                if (::fsync(file.fd) != 0) Fail("cannot write", path, errno);
                const int closed = ::close(file.fd);
                // Cleared before the result is checked, so the catch block does not close it
                // again.
                file.fd = -1;
                if (closed != 0) Fail("cannot write", path, errno);
                if (::rename(staged.c_str(), path.c_str()) != 0) Fail("cannot write", path, errno);
            } catch (...) {
                if (file.fd >= 0) ::close(file.fd);
                file.fd = -1;
                ::unlink(staged.c_str());  // no partial file is left behind
                throw;
            }
        },
        token, pool);
}

Task<std::vector<std::uint8_t>> FileSystemAsync::ReadAllBytesAsync(const std::string& path, CancellationToken token,
                                                                   ThreadPool& pool) {
    return Task<std::vector<std::uint8_t>>::Run(
        [path, token] {
            // A FIFO in the file's place would hold this worker (and the pool's end) for ever.
            auto opened = FileSystem::OpenForReading(path);
            if (!opened) {
                // Taken before anything else can change errno.
                const int error = errno;
                throw FileSystemError(opened.ErrorMessage(), error);
            }
            Fd file{*opened};
            std::vector<std::uint8_t> data;
            std::vector<std::uint8_t> chunk(ReadChunkBytes);
            for (;;) {
                if (token.IsCancellationRequested()) throw TaskCanceledError();
                const ssize_t n = ::read(file.fd, chunk.data(), chunk.size());
                if (n < 0) {
                    if (errno == EINTR) continue;
                    Fail("cannot read", path, errno);
                }
                if (n == 0) break;
                // Only the first n bytes are from this read; the rest of the buffer is stale.
                data.insert(data.end(), chunk.begin(), chunk.begin() + n);
            }
            return data;
        },
        token, pool);
}

}  // namespace Engine
