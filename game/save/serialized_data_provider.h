#pragma once
// SerializedDataProvider: the file half of the game's data provider. Each
// value of a supported type is one serializer container in its own logical
// file in the save folder, written at once through the backed-up storage
// (a ring of whole copies). There is no cache: every read decodes the file,
// every write encodes the whole value.
//
// Reading walks the copies newest first: a copy that cannot be read, or
// that reads but does not decode as the asked type, is passed over for the
// next older one, so a damaged newest copy never hides a good older copy.
// Only when no copy decodes is the default returned (and reported).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/save/lazy_reporter.h"
#include "game/save/records/after_serialization_validate.h"
#include "game/save/save_file_storage.h"
#include "game/save/serializer_wrapper.h"

namespace Harrowdeck::Core::Data {

class SerializedDataProvider {
public:
    // Throws std::invalid_argument("rootPath") for an empty root; creates the
    // folder when missing (a folder that cannot be made is left to the first
    // write, which then fails and is reported).
    SerializedDataProvider(std::string rootPath, SerializerWrapper serializer, ISaveFileStorage& localStorage,
                           LazyReporter reporter = {});

    template <typename T>
    [[nodiscard]] static constexpr bool IsDataTypeSupported() {
        return SerializerWrapper::IsDataTypeSupported<T>();
    }

    // Throws std::invalid_argument("empty key for saving type: ...") for an
    // empty key of a supported type; otherwise never throws. Unsupported
    // types write nothing.
    template <typename T>
    void SetValue(const std::string& key, const T& value);

    template <typename T>
    [[nodiscard]] T GetValue(const std::string& key, T defaultValue);

    // The value of the newest copy that decodes, or nothing.
    template <typename T>
    [[nodiscard]] std::optional<T> TryGetValue(const std::string& key);

    // A copy of the key's file exists, whatever type wrote it.
    [[nodiscard]] bool HasKey(const std::string& key);
    void Delete(const std::string& key);
    void DeleteAll() {}
    void ForceSave() {}

    // The logical file of a key: the root joined with the key's file name
    // (see SaveKeyEncoding).
    [[nodiscard]] std::string GetPath(const std::string& key) const;

    // The outcome of the last write through this store (true before any).
    [[nodiscard]] bool LastWriteSucceeded() const { return _lastWriteSucceeded; }

private:
    template <typename T>
    void SetValueByFullPath(const std::string& path, const T& value);
    template <typename T>
    std::optional<T> GetValueByFullPath(const std::string& path);
    template <typename T>
    std::optional<T> Decode(const std::string& path, const std::vector<std::uint8_t>& bytes);

    std::string _rootPath;
    SerializerWrapper _serializer;
    ISaveFileStorage& _localStorage;
    LazyReporter _eventManager;
    bool _lastWriteSucceeded = true;
};

template <typename T>
void SerializedDataProvider::SetValue(const std::string& key, const T& value) {
    if (key.empty()) {
        throw std::invalid_argument("empty key for saving type: " +
                                    std::string(TypeNameOf<std::remove_cvref_t<T>>::Value));
    }
    if constexpr (IsDataTypeSupported<T>()) {
        SetValueByFullPath(GetPath(key), value);
    }
}

template <typename T>
void SerializedDataProvider::SetValueByFullPath(const std::string& path, const T& value) {
    constexpr const char* Object = "SerializedDataProvider.SetValueByFullPath";
    const std::string typeName(TypeNameOf<std::remove_cvref_t<T>>::Value);
    try {
        auto bytes = _serializer.Serialize(value);
        if (!bytes) throw std::runtime_error("serialized bytes is null " + typeName);
        if (bytes->empty()) throw std::runtime_error("serialized bytes.Length is 0 for type: " + typeName);
        const SaveFileWrite result = _localStorage.Write(path, *bytes);
        _lastWriteSucceeded = result.IsSuccess;
        if (!result.IsSuccess) {
            _eventManager.Send(
                path, ExceptionReason::write_exception, Object,
                "exception: " + (result.ExceptionMessage.empty() ? std::string("--") : result.ExceptionMessage));
        }
    } catch (const std::exception& e) {
        _lastWriteSucceeded = false;
        _eventManager.Send(path, ExceptionReason::write_exception, Object, e.what());
    }
}

template <typename T>
T SerializedDataProvider::GetValue(const std::string& key, T defaultValue) {
    if constexpr (!IsDataTypeSupported<T>()) {
        return defaultValue;
    } else {
        if (key.empty()) return defaultValue;
        auto value = GetValueByFullPath<T>(GetPath(key));
        return value ? std::move(*value) : std::move(defaultValue);
    }
}

template <typename T>
std::optional<T> SerializedDataProvider::TryGetValue(const std::string& key) {
    if constexpr (!IsDataTypeSupported<T>()) {
        return std::nullopt;
    } else {
        if (key.empty()) return std::nullopt;
        return GetValueByFullPath<T>(GetPath(key));
    }
}

template <typename T>
std::optional<T> SerializedDataProvider::Decode(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    try {
        auto value = _serializer.TryDeserialize<T>(bytes);
        if (value) {
            if constexpr (std::is_base_of_v<IAfterSerializationValidate, T>) value->Validate();
        }
        return value;
    } catch (const std::exception& e) {
        const std::string message = e.what();
        _eventManager.Send(path, ExceptionReason::converting_exception, "SerializedDataProvider.GetValueByFullPath",
                           "exception " + (message.empty() ? std::string("no exception") : message));
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> SerializedDataProvider::GetValueByFullPath(const std::string& path) {
    if (!_localStorage.IsExists(path)) return std::nullopt;
    const SaveFileRead newest = _localStorage.Read(path);
    if (newest.IsSuccess) {
        if (auto value = Decode<T>(path, newest.Bytes)) return value;
        // The newest copy reads but does not decode: an older copy may still
        // hold the value, and returning a default here would let the next
        // write rotate that good copy out.
        for (const SaveFileRead& older : _localStorage.ReadOlderCopies(path)) {
            if (!older.IsSuccess) continue;
            if (auto value = Decode<T>(path, older.Bytes)) return value;
        }
    }
    const std::string exception =
        newest.ExceptionMessage.empty() ? std::string("no exception") : newest.ExceptionMessage;
    _eventManager.Send(
        path, ExceptionReason::read_exception, "SerializedDataProvider.GetValueByFullPath",
        std::string("failure: ") + SaveReadFailureName(newest.FailureReason) + ", exception " + exception);
    return std::nullopt;
}

}  // namespace Harrowdeck::Core::Data
