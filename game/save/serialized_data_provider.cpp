/*
 * Ties keys to files for the provider: the constructor fixes the root folder, GetPath derives the
 * path, and the key operations pass that path to the storage.
 */
#include "game/save/serialized_data_provider.h"

#include "game/save/save_key_encoding.h"

namespace Harrowdeck::Core::Data {

SerializedDataProvider::SerializedDataProvider(std::string rootPath, SerializerWrapper serializer,
                                               ISaveFileStorage& localStorage, LazyReporter reporter)
    : _rootPath(std::move(rootPath)),
      _serializer(std::move(serializer)),
      _localStorage(localStorage),
      _eventManager(std::move(reporter)) {
    // A non-empty root is also what lets GetPath call back() on it.
    if (_rootPath.empty()) throw std::invalid_argument("rootPath");
    _localStorage.EnsureDirectory(_rootPath);
}

std::string SerializedDataProvider::GetPath(const std::string& key) const {
    const std::string name = SaveKeyEncoding::ToFileName(key);
    // Avoids a doubled separator: "saves" and "saves/" both give "saves/Random".
    if (_rootPath.back() == '/') return _rootPath + name;
    return _rootPath + "/" + name;
}

bool SerializedDataProvider::HasKey(const std::string& key) {
    // An empty key has an empty file name, so its path would be the folder itself.
    if (key.empty()) return false;
    return _localStorage.IsExists(GetPath(key));
}

void SerializedDataProvider::Delete(const std::string& key) {
    if (key.empty()) return;
    const std::string path = GetPath(key);
    // A storage exception is reported and goes no further, so callers get no sign of a failed
    // delete.
    try {
        _localStorage.DeleteFileWithBackups(path);
    } catch (const std::exception& e) {
        _eventManager.Send(path, ExceptionReason::write_exception, "SerializedDataProvider.Delete", e.what());
    }
}

}  // namespace Harrowdeck::Core::Data
