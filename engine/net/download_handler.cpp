#include "engine/net/download_handler.h"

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
    if (size > _maxBytes - _data.size()) {
        SetError(TooLarge(_maxBytes));
        return false;
    }
    // Take the chunk's share of the common limit before holding it.
    std::size_t held = sharedBytes.load();
    do {
        if (size > sharedLimit.load() || held > sharedLimit.load() - size) {
            SetError("response bodies held in memory would pass " + std::to_string(sharedLimit.load()) +
                     " bytes together");
            return false;
        }
    } while (!sharedBytes.compare_exchange_weak(held, held + size));
    _share += size;
    _data.insert(_data.end(), data, data + size);
    CountReceived(size);
    return true;
}

void DownloadHandlerBuffer::ReleaseShare() {
    sharedBytes.fetch_sub(_share);
    _share = 0;
}

void DownloadHandlerBuffer::OnDispose() {
    _data.clear();
    _data.shrink_to_fit();
    ReleaseShare();
}

DownloadHandlerFile::DownloadHandlerFile(std::string path, std::uint64_t maxBytes)
    : _path(std::move(path)), _stagingPath(_path + StagingSuffix), _maxBytes(maxBytes) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    Discard();
}

bool DownloadHandlerFile::Open() {
    if (_file != nullptr) {
        return true;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    _file = std::fopen(_stagingPath.c_str(), "wb");
    if (_file == nullptr) {
        SetError("cannot open '" + _stagingPath + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

void DownloadHandlerFile::Discard() {
    if (_file != nullptr) {
        std::fclose(_file);
        _file = nullptr;
        std::error_code ec;
        std::filesystem::remove(_stagingPath, ec);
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
    if (size > _maxBytes - ReceivedBytes()) {
        SetError(TooLarge(_maxBytes));
        return false;
    }
    if (!Open()) {
        return false;
    }
    if (std::fwrite(data, 1, size, _file) != size) {
        SetError("cannot write '" + _stagingPath + "': " + std::strerror(errno));
        return false;
    }
    CountReceived(size);
    return true;
}

void DownloadHandlerFile::Complete() {
    if (IsDisposed() || !Open()) {
        return;
    }
    const bool written = std::fflush(_file) == 0 && ::fsync(::fileno(_file)) == 0;
    const int error = errno;
    const bool closed = std::fclose(_file) == 0;
    _file = nullptr;
    if (!written || !closed || std::rename(_stagingPath.c_str(), _path.c_str()) != 0) {
        SetError("cannot write '" + _path + "': " + std::strerror(written ? errno : error));
        std::error_code ec;
        std::filesystem::remove(_stagingPath, ec);
    }
}

void DownloadHandlerFile::Aborted() {
    Discard();
}

void DownloadHandlerFile::OnDispose() {
    Discard();
}

}  // namespace Engine
