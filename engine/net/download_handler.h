#pragma once
// Response sinks of the HTTP client: an in-memory buffer and a file writer.
// A sink receives the body in chunks; refusing a chunk ends the request with
// the data-processing outcome and the sink's own error text.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/serial_queue.h"
#include "engine/core/thread_pool.h"

namespace Engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // Takes one chunk of the body. Returns false to stop the transfer; Error()
    // then says why. Never called after Dispose().
    virtual bool ReceiveData(const std::uint8_t* data, std::size_t size) = 0;
    // The body's declared length (Content-Length), before its first chunk
    // when the server declared one. Returns false to refuse the body at once.
    virtual bool ExpectLength(std::uint64_t /*length*/) { return true; }
    // The transfer finished normally.
    virtual void Complete() {}
    // True once the work Complete() started has ended (a file sink finishes
    // its file off the frame); Error() is final from then on. The request
    // counts as done only then.
    virtual bool Settled() { return true; }
    // The transfer was aborted or failed; a file sink may remove its file.
    virtual void Aborted() {}
    // The body received so far (empty for sinks that do not keep it).
    [[nodiscard]] virtual const std::vector<std::uint8_t>& Data() const;
    [[nodiscard]] virtual std::string TypeName() const = 0;

    [[nodiscard]] const std::string& Error() const { return _error; }
    [[nodiscard]] std::uint64_t ReceivedBytes() const { return _received; }

    // Releases what the sink holds; it refuses all later data.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

protected:
    virtual void OnDispose() {}
    void SetError(std::string error) { _error = std::move(error); }
    void CountReceived(std::size_t size) { _received += size; }

private:
    std::string _error;
    std::uint64_t _received = 0;
    bool _disposed = false;
};

// Keeps the body in memory, up to a size limit: a body declared larger is
// refused before its first byte, one that grows larger when it arrives.
// All buffers of the process together hold at most SharedLimit() bytes (a
// body that would pass it is refused), so many large answers at once (the
// requests of a start-up) cannot add up past it.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    static constexpr std::size_t DefaultMaxBytes = 64u * 1024u * 1024u;
    static constexpr std::size_t DefaultSharedLimit = 128u * 1024u * 1024u;

    explicit DownloadHandlerBuffer(std::size_t maxBytes = DefaultMaxBytes) : _maxBytes(maxBytes) {}
    ~DownloadHandlerBuffer() override;
    DownloadHandlerBuffer(const DownloadHandlerBuffer&) = delete;
    DownloadHandlerBuffer& operator=(const DownloadHandlerBuffer&) = delete;

    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    bool ExpectLength(std::uint64_t length) override;

    // The bytes all buffers hold now, and the most they may hold together.
    [[nodiscard]] static std::size_t SharedBytes();
    [[nodiscard]] static std::size_t SharedLimit();
    static void SetSharedLimit(std::size_t bytes);  // tests
    [[nodiscard]] const std::vector<std::uint8_t>& Data() const override { return _data; }
    [[nodiscard]] std::string TypeName() const override { return "DownloadHandlerBuffer"; }
    [[nodiscard]] std::string Text() const { return {_data.begin(), _data.end()}; }

protected:
    void OnDispose() override;

private:
    void ReleaseShare();

    std::size_t _maxBytes;
    std::vector<std::uint8_t> _data;
    std::size_t _share = 0;  // the bytes counted for this buffer in SharedBytes()
};

// Streams the body into a file, staged: the body goes to "<path>.part" and
// is renamed over `path` when the transfer completes (an empty body makes an
// empty file), so a transfer that fails, is aborted or is cut short by a
// kill never leaves a partial file at `path` and keeps what was there. A
// body declared or grown larger than maxBytes is refused: callers pass the
// size they were told to expect.
//
// The file is written off the frame: each chunk is copied and written in
// order on a serial queue of the pool, as is the final flush and rename, so
// the request settles a few frames after its last byte arrived. The staged
// file is made anew (never opened through a link planted in its place), and
// the rename replaces whatever entry `path` held, a link too, never the file
// a link names.
class DownloadHandlerFile final : public DownloadHandler {
public:
    static constexpr std::uint64_t DefaultMaxBytes = 512ull * 1024u * 1024u;
    static constexpr const char* StagingSuffix = ".part";
    // Chunks waiting for the disk past this make the next chunk wait for them.
    static constexpr std::uint64_t MaxPendingBytes = 8u * 1024u * 1024u;

    explicit DownloadHandlerFile(std::string path, std::uint64_t maxBytes = DefaultMaxBytes,
                                 ThreadPool& pool = ThreadPool::Shared());
    ~DownloadHandlerFile() override;
    DownloadHandlerFile(const DownloadHandlerFile&) = delete;
    DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

    // The staged body is always deleted when the transfer fails; kept for
    // callers that say so explicitly.
    void SetRemoveFileOnAbort(bool remove) { _removeOnAbort = remove; }
    [[nodiscard]] bool RemoveFileOnAbort() const { return _removeOnAbort; }
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] std::uint64_t MaxBytes() const { return _maxBytes; }

    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    bool ExpectLength(std::uint64_t length) override;
    void Complete() override;
    bool Settled() override;
    void Aborted() override;
    [[nodiscard]] std::string TypeName() const override { return "DownloadHandlerFile"; }

protected:
    void OnDispose() override;

private:
    // On the queue only.
    bool OpenStaged();
    void WriteChunk(const std::vector<std::uint8_t>& chunk);
    void FinishStaged();
    void FailWrite(std::string error);
    // Waits for the queue, then closes and deletes a staged body not yet
    // renamed into place.
    void Discard();
    [[nodiscard]] bool WriteFailed(std::string& error);

    std::string _path;
    std::string _stagingPath;
    std::uint64_t _maxBytes;
    bool _removeOnAbort = false;
    bool _completing = false;
    std::uint64_t _finishTicket = 0;
    int _fd = -1;  // the staged file; touched by the queue's jobs, or once it is idle
    std::atomic<std::uint64_t> _pending{0};
    std::mutex _errorMutex;
    std::string _writeError;
    // Last: destroyed first, once its jobs have ended.
    SerialQueue _queue;
};

}  // namespace Engine
