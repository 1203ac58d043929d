/*
 * Maps store keys to files and reads, writes or deletes them through FileSystem. Both stores pass
 * a key through IsSafeStoreKey before they touch the disk with it, but they report trouble
 * differently: the byte store answers false, while the encrypted store throws for a refused key
 * and only logs a failed write. A stored value goes from text to encrypted bytes to an atomic file
 * write, and a read takes the same path backwards. Whether the encrypted store may write at all is
 * settled once, in its constructor.
 */
#include "sdk/persistence/stores/file_data_providers.h"

#include <fmt/format.h>

#include "sdk/core/q_debug.h"

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/exceptions.h"

namespace Quillfern::DataManagement {

using Engine::FileSystem;

bool IsSafeStoreKey(const std::string& key) {
    if (key.empty() || key.front() == '/') {
        return false;
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "a/" the second pass starts at
    // 2, the size of the key, finds an empty part and refuses it. For "a/../b" the second part is
    // "..", so the key is refused although it would end up inside the folder.
    while (start <= key.size()) {
        // find answers npos for the last part; min turns that into the end of the key.
        const size_t end = std::min(key.find('/', start), key.size());
        const std::string_view part(key.data() + start, end - start);
        if (part == ".." || part == "." || part.empty()) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string FileBinaryDataProvider::GetPathForDataType(FileDataType dataType) {
    switch (dataType) {
        case FileDataType::GameSave:
            return Core::ApplicationUtils::SaveDirectory();
        case FileDataType::GameContent:
            return Core::ApplicationUtils::GameResources();
        case FileDataType::OpsSave:
            return Core::ApplicationUtils::OpsSaveDirectory();
        case FileDataType::OpsContent:
            return Core::ApplicationUtils::OpsResources();
    }
    // Reached by a number cast to the enum, such as 7. The constructor calls this method, so a bad
    // type fails there and not at the first read.
    throw std::invalid_argument(fmt::format("There is no save path for type: {0}", static_cast<int>(dataType)));
}

FileBinaryDataProvider::FileBinaryDataProvider(FileDataType dataType, const std::string& subfolder)
    : _path(FileSystem::Combine(GetPathForDataType(dataType), subfolder)) {}

std::string FileBinaryDataProvider::GetSaveKey(const std::string& key) {
    return FileSystem::Combine(_path, key);
}

bool FileBinaryDataProvider::GetData(const std::string& key, std::optional<std::vector<uint8_t>>& data) {
    // Cleared first, so that a caller who reuses the variable does not take an earlier key's bytes
    // for this one's.
    data.reset();
    if (!IsSafeStoreKey(key)) {
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!FileSystem::ReadAllBytes(GetSaveKey(key), bytes, FileSystem::DataFileReadLimit).Ok()) {
        return false;
    }
    data = std::move(bytes);
    return true;
}

bool FileBinaryDataProvider::SaveData(const std::string& key, const std::vector<uint8_t>& data) {
    if (!IsSafeStoreKey(key)) {
        return false;
    }
    const std::string path = GetSaveKey(key);
    // A key may hold "/", so its subfolder may not exist yet.
    if (!FileSystem::CreateDirectories(FileSystem::DirectoryName(path)).Ok()) {
        return false;
    }
    return FileSystem::WriteAtomic(path, data).Ok();
}

bool FileBinaryDataProvider::RemoveData(const std::string& key) {
    return IsSafeStoreKey(key) && FileSystem::Delete(GetSaveKey(key)).Ok();
}

EncryptedFileDataProvider::EncryptedFileDataProvider(std::shared_ptr<Json::IJsonProvider> jsonProvider,
                                                     std::shared_ptr<Crypto::ICryptoProvider> cryptoProvider,
                                                     std::string prepath, std::string extension)
    : _jsonProvider(std::move(jsonProvider)),
      _cryptoProvider(std::move(cryptoProvider)),
      _prepath(std::move(prepath)),
      _extension(std::move(extension)) {
    // The checks look at the members because the parameters have already been moved from.
    if (!_jsonProvider) {
        throw Core::ArgumentNullException("jsonProvider");
    }
    if (!_cryptoProvider) {
        throw Core::ArgumentNullException("cryptoProvider");
    }
    if (_prepath.empty()) {
        throw Core::ArgumentNullException("prepath");
    }
    const std::string& packaged = Engine::AppPaths::AppDataPath();
    // rfind with position 0 matches only at the start, which makes this a prefix test. An empty
    // packaged path would be a prefix of every folder and make every store read-only, so it is
    // ruled out first.
    _isStreaming = !packaged.empty() && _prepath.rfind(packaged, 0) == 0;
}

std::string EncryptedFileDataProvider::GetPath(const std::string& key) const {
    if (!IsSafeStoreKey(key)) {
        throw Core::ArgumentException("The key '" + key + "' would name a file outside the store's folder");
    }
    return FileSystem::Combine(_prepath, _extension.empty() ? key : key + "." + _extension);
}

void EncryptedFileDataProvider::SetStoredValue(const std::string& key, const StoredValue& value) {
    // GetPath runs outside the try block of the method called here, so a refused key still throws
    // to the caller.
    SetStoredValueByFullPath(GetPath(key), value);
}

void EncryptedFileDataProvider::SetStoredValueByFullPath(const std::string& fullPath, const StoredValue& value) {
    if (_isStreaming) {
        return;
    }
    try {
        // The bytes are complete before the disk is touched, so a value that fails to convert or
        // encrypt leaves the existing file as it was.
        const auto bytes = _cryptoProvider->EncryptString(value.ToText(*_jsonProvider));
        (void)FileSystem::CreateDirectories(FileSystem::DirectoryName(fullPath));
        if (auto status = FileSystem::WriteAtomic(fullPath, bytes); !status.Ok()) {
            Core::QDebug::LogError(status.ErrorMessage());
        }
    } catch (const std::exception& e) {
        Core::QDebug::LogError(e.what());  // a write never raises
    }
}

bool EncryptedFileDataProvider::GetStoredValue(const std::string& key, const StoredValueOut& out) {
    // Answered here because GetPath would throw for an empty key; the caller of GetValue gets its
    // default instead.
    if (key.empty()) {
        return false;
    }
    return GetStoredValueByFullPath(GetPath(key), out);
}

bool EncryptedFileDataProvider::GetStoredValueByFullPath(const std::string& fullPath, const StoredValueOut& out) {
    std::vector<uint8_t> bytes;
    if (!FileSystem::ReadAllBytes(fullPath, bytes, FileSystem::DataFileReadLimit).Ok()) {
        return false;
    }
    // Nothing is caught here: a file that exists but does not convert raises an error and is not
    // taken for a missing value.
    out.FromText(_cryptoProvider->DecryptString(bytes), *_jsonProvider);
    return true;
}

bool EncryptedFileDataProvider::HasStoredKey(const std::string& key) {
    return FileSystem::FileExists(GetPath(key));
}

void EncryptedFileDataProvider::DeleteKey(const std::string& key) {
    // Tested before GetPath, so a read-only store ignores even a key that GetPath would refuse.
    if (!_isStreaming) {
        (void)FileSystem::Delete(GetPath(key));
    }
}

void EncryptedFileDataProvider::DeleteAll() {
    if (_isStreaming) {
        return;
    }
    for (const auto& file : FileSystem::ListFiles(_prepath)) {
        (void)FileSystem::Delete(file);
    }
}

}  // namespace Quillfern::DataManagement
