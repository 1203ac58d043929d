#pragma once
// Response sinks of the HTTP client: an in-memory buffer and a file writer.
// A sink receives the body in chunks; refusing a chunk ends the request with
// the data-processing outcome and the sink's own error text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // Takes one chunk of the body. Returns false to stop the transfer; Error()
    // then says why. Never called after Dispose().
    virtual bool ReceiveData(const std::uint8_t* data, std::size_t size) = 0;
    // The transfer finished normally.
    virtual void Complete() {}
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

// Keeps the body in memory, up to a size limit (a larger body is refused).
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    static constexpr std::size_t DefaultMaxBytes = 64u * 1024u * 1024u;

    explicit DownloadHandlerBuffer(std::size_t maxBytes = DefaultMaxBytes) : _maxBytes(maxBytes) {}

    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    [[nodiscard]] const std::vector<std::uint8_t>& Data() const override { return _data; }
    [[nodiscard]] std::string TypeName() const override { return "DownloadHandlerBuffer"; }
    [[nodiscard]] std::string Text() const { return {_data.begin(), _data.end()}; }

protected:
    void OnDispose() override;

private:
    std::size_t _maxBytes;
    std::vector<std::uint8_t> _data;
};

// Streams the body into a file (created or truncated at the first chunk, or
// on completion for an empty body). With removeOnAbort the file is deleted
// when the transfer is aborted or fails.
class DownloadHandlerFile final : public DownloadHandler {
public:
    static constexpr std::uint64_t DefaultMaxBytes = 512ull * 1024u * 1024u;

    explicit DownloadHandlerFile(std::string path, std::uint64_t maxBytes = DefaultMaxBytes);
    ~DownloadHandlerFile() override;

    void SetRemoveFileOnAbort(bool remove) { _removeOnAbort = remove; }
    [[nodiscard]] bool RemoveFileOnAbort() const { return _removeOnAbort; }
    [[nodiscard]] const std::string& Path() const { return _path; }

    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    void Complete() override;
    void Aborted() override;
    [[nodiscard]] std::string TypeName() const override { return "DownloadHandlerFile"; }

protected:
    void OnDispose() override;

private:
    bool Open();
    void Close();

    std::string _path;
    std::uint64_t _maxBytes;
    std::FILE* _file = nullptr;
    bool _removeOnAbort = false;
};

}  // namespace Engine
