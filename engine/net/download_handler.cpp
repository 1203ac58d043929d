#include "engine/net/download_handler.h"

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

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t size) {
    if (IsDisposed()) {
        SetError("download handler was disposed");
        return false;
    }
    if (size > _maxBytes - _data.size()) {
        SetError("response body larger than " + std::to_string(_maxBytes) + " bytes");
        return false;
    }
    _data.insert(_data.end(), data, data + size);
    CountReceived(size);
    return true;
}

void DownloadHandlerBuffer::OnDispose() {
    _data.clear();
    _data.shrink_to_fit();
}

DownloadHandlerFile::DownloadHandlerFile(std::string path, std::uint64_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    Close();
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
    _file = std::fopen(_path.c_str(), "wb");
    if (_file == nullptr) {
        SetError("cannot open '" + _path + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

void DownloadHandlerFile::Close() {
    if (_file != nullptr) {
        std::fclose(_file);
        _file = nullptr;
    }
}

bool DownloadHandlerFile::ReceiveData(const std::uint8_t* data, std::size_t size) {
    if (IsDisposed()) {
        SetError("download handler was disposed");
        return false;
    }
    if (size > _maxBytes - ReceivedBytes()) {
        SetError("response body larger than " + std::to_string(_maxBytes) + " bytes");
        return false;
    }
    if (!Open()) {
        return false;
    }
    if (std::fwrite(data, 1, size, _file) != size) {
        SetError("cannot write '" + _path + "': " + std::strerror(errno));
        return false;
    }
    CountReceived(size);
    return true;
}

void DownloadHandlerFile::Complete() {
    if (IsDisposed()) {
        return;
    }
    if (Open() && std::fflush(_file) != 0) {
        SetError("cannot write '" + _path + "': " + std::strerror(errno));
    }
    Close();
}

void DownloadHandlerFile::Aborted() {
    Close();
    if (_removeOnAbort) {
        std::error_code ec;
        std::filesystem::remove(_path, ec);
    }
}

void DownloadHandlerFile::OnDispose() {
    Close();
}

}  // namespace Engine
