/*
 * Stores response bodies either in memory, under a per-buffer and a process-wide limit, or in a
 * staged file. The file sink splits its work: the caller's side checks limits and queues copies of
 * chunks, while queue jobs open, write and finish the file. Write errors cross back through a
 * mutex-guarded string, which ReceiveData() and Settled() turn into the sink's error. Complete()
 * must come after the last chunk, because its job renames the file.
 */
#include "engine/net/download_handler.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

const std::vector<std::uint8_t>& DownloadHandler::Data() const {
    static const std::vector<std::uint8_t> empty;
    return empty;
}

void DownloadHandler::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    OnDispose();
}

namespace {

std::atomic<std::size_t> sharedBytes{0};
std::atomic<std::size_t> sharedLimit{DownloadHandlerBuffer::DefaultSharedLimit};

std::string TooLarge(std::uint64_t limit) {
    return "response body larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

DownloadHandlerBuffer::~DownloadHandlerBuffer() {
    ReleaseShare();
}

std::size_t DownloadHandlerBuffer::SharedBytes() {
    return sharedBytes.load();
}

std::size_t DownloadHandlerBuffer::SharedLimit() {
    return sharedLimit.load();
}

void DownloadHandlerBuffer::SetSharedLimit(std::size_t bytes) {
    sharedLimit.store(bytes);
}

bool DownloadHandlerBuffer::ExpectLength(std::uint64_t length) {
    if (length > _maxBytes) {
        SetError(TooLarge(_maxBytes));
        return false;
    }
    return true;
}

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t size) {
    if (IsDisposed()) {
        SetError("download handler was disposed");
        return false;
    }
    // The subtraction cannot wrap, since accepted chunks keep _data within _maxBytes. With a limit
    // of 100 and 90 held, 10 more bytes pass and 11 are refused.
    if (size > _maxBytes - _data.size()) {
        SetError(TooLarge(_maxBytes));
        return false;
    }
    // Take the chunk's share of the common limit before holding it.
    std::size_t held = sharedBytes.load();
    // A failed exchange reloads `held`, so the limit is tested again against what other buffers
    // took meanwhile. Testing size alone first keeps the subtraction from wrapping: with limit 100
    // and size 120 it is not reached.
    do {
        if (size > sharedLimit.load() || held > sharedLimit.load() - size) {
            SetError("response bodies held in memory would pass " + std::to_string(sharedLimit.load()) +
                     " bytes together");
            return false;
        }
    } while (!sharedBytes.compare_exchange_weak(held, held + size));
    // Counted before the insert, so the share is given back on destruction even if the insert
    // throws.
    _share += size;
    _data.insert(_data.end(), data, data + size);
    CountReceived(size);
    return true;
}

// Zeroing the share makes a second call subtract nothing, as happens when a disposed buffer is
// destroyed.
void DownloadHandlerBuffer::ReleaseShare() {
    sharedBytes.fetch_sub(_share);
    _share = 0;
}

void DownloadHandlerBuffer::OnDispose() {
    _data.clear();
    // clear() alone would keep the capacity allocated while the share is given back.
    _data.shrink_to_fit();
    ReleaseShare();
}

DownloadHandlerFile::DownloadHandlerFile(std::string path, std::uint64_t maxBytes, ThreadPool& pool)
    : _path(std::move(path)), _stagingPath(_path + StagingSuffix), _maxBytes(maxBytes), _queue(pool) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    Discard();
}

// Opened by the first job that needs it. FinishStaged() calls it too, which is how a body without
// chunks still gets a file.
bool DownloadHandlerFile::OpenStaged() {
    if (_fd >= 0) {
        return true;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    // Made anew: a staged file a killed run left, or a link planted in its
    // place, goes first, and the open would refuse one put there meanwhile.
    if (::unlink(_stagingPath.c_str()) != 0 && errno != ENOENT) {
        FailWrite("cannot open '" + _stagingPath + "': " + std::strerror(errno));
        return false;
    }
    _fd = ::open(_stagingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) {
        FailWrite("cannot open '" + _stagingPath + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

// After the first failure the chunks still queued are dropped, so no bytes land behind a gap.
void DownloadHandlerFile::WriteChunk(const std::vector<std::uint8_t>& chunk) {
    std::string ignored;
    if (WriteFailed(ignored) || !OpenStaged()) {
        return;
    }
    std::size_t done = 0;
    // write() may take part of the chunk: of 100 bytes it may accept 60, and the next pass offers
    // the remaining 40.
    while (done < chunk.size()) {
        const ssize_t n = ::write(_fd, chunk.data() + done, chunk.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            FailWrite("cannot write '" + _stagingPath + "': " + std::strerror(n < 0 ? errno : ENOSPC));
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

// Flushes before the rename, so `_path` does not come to name data that has yet to reach the disk.
void DownloadHandlerFile::FinishStaged() {
    std::string ignored;
    if (WriteFailed(ignored) || !OpenStaged()) {
        return;
    }
    const bool written = ::fsync(_fd) == 0;
    // Saved at once, because close() may overwrite errno before the message is built.
    const int error = errno;
    const bool closed = ::close(_fd) == 0;
    _fd = -1;
    if (!written || !closed || std::rename(_stagingPath.c_str(), _path.c_str()) != 0) {
        FailWrite("cannot write '" + _path + "': " + std::strerror(written ? errno : error));
        ::unlink(_stagingPath.c_str());
    }
}

void DownloadHandlerFile::FailWrite(std::string error) {
    std::lock_guard lock(_errorMutex);
    // The first error is kept, as later ones tend to be its consequences.
    if (_writeError.empty()) {
        _writeError = std::move(error);
    }
}

bool DownloadHandlerFile::WriteFailed(std::string& error) {
    std::lock_guard lock(_errorMutex);
    error = _writeError;
    return !error.empty();
}

void DownloadHandlerFile::Discard() {
    // The jobs use this object and _fd, so they must end before either is touched. After
    // FinishStaged() _fd is -1, and a renamed file is left alone.
    _queue.WaitIdle();
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
        ::unlink(_stagingPath.c_str());
    }
}

bool DownloadHandlerFile::ExpectLength(std::uint64_t length) {
    if (length > _maxBytes) {
        SetError(TooLarge(_maxBytes));
        return false;
    }
    return true;
}

bool DownloadHandlerFile::ReceiveData(const std::uint8_t* data, std::size_t size) {
    if (IsDisposed()) {
        SetError("download handler was disposed");
        return false;
    }
    // Stopped as soon as the body passes its bound, whatever the server declared.
    if (size > _maxBytes - ReceivedBytes()) {
        SetError(TooLarge(_maxBytes));
        return false;
    }
    if (std::string error; WriteFailed(error)) {
        SetError(std::move(error));
        return false;
    }
    // Tested before this chunk is added, so the pending total can pass the bound by one chunk.
    if (_pending.load() > MaxPendingBytes) {
        _queue.WaitIdle();
    }
    _pending += size;
    _queue.Enqueue([this, chunk = std::vector<std::uint8_t>(data, data + size)] {
        WriteChunk(chunk);
        _pending -= chunk.size();
    });
    CountReceived(size);
    return true;
}

void DownloadHandlerFile::Complete() {
    if (IsDisposed() || _completing) {
        return;
    }
    _completing = true;
    // Queued behind the chunks on the serial queue, so it runs once they are written.
    _finishTicket = _queue.Enqueue([this] { FinishStaged(); });
}

bool DownloadHandlerFile::Settled() {
    // Without Complete() there is nothing to wait for and the answer is true; with it, false until
    // the finishing job is done.
    if (!_completing || !_queue.IsDone(_finishTicket)) {
        return !_completing;
    }
    if (std::string error; Error().empty() && WriteFailed(error)) {
        SetError(std::move(error));
    }
    return true;
}

void DownloadHandlerFile::Aborted() {
    Discard();
}

void DownloadHandlerFile::OnDispose() {
    Discard();
}

}  // namespace Engine
