#pragma once
// The object-graph stores: each value in a file named after its key, in the
// object-graph record format (object_graph_format.h); the compressed store
// wraps the record stream in gzip. BinarySerializer converts values to and
// from that format in memory. Keys are confined to the store's folder.
// Serialization errors (a type the format does not accept, damaged content)
// are logged ("Failed to serialize. Reason: ...", "Failed to deserialize.
// Reason: ...") and answered with the default; other errors reach the caller.

#include <string>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/persistence/stores/file_data_providers.h"
#include "sdk/persistence/stores/object_graph_format.h"

namespace Quillfern::DataManagement {

class BinaryFileDataProvider : public IPathDataProvider {
public:
    // Throws Core::ArgumentNullException naming "prepath" for an empty
    // folder; creates the folder when missing.
    explicit BinaryFileDataProvider(std::string prepath);

    [[nodiscard]] std::string GetPath(const std::string& key) const;
    void DeleteAll() override;
    void ForceSave() override {}

protected:
    BinaryFileDataProvider(std::string prepath, bool compressed);

    void SetStoredValue(const std::string& key, const StoredValue& value) override;
    bool GetStoredValue(const std::string& key, const StoredValueOut& out) override;
    void DeleteKey(const std::string& key) override;
    bool HasStoredKey(const std::string& key) override;
    void SetStoredValueByFullPath(const std::string& fullPath, const StoredValue& value) override;
    bool GetStoredValueByFullPath(const std::string& fullPath, const StoredValueOut& out) override;

private:
    std::string _prepath;
    bool _compressed;
};

// The same, with the record stream inside one gzip member. The folder is not
// created; a missing file reads as the default without logging.
class CompressedBinaryFileDataProvider : public BinaryFileDataProvider {
public:
    explicit CompressedBinaryFileDataProvider(std::string prepath);

    // What the store would write to a file for the value; empty (logged)
    // for a type the format does not accept.
    template <typename T>
    [[nodiscard]] std::vector<uint8_t> SerializeToBytes(const T& value) const {
        return EncodeCompressed(StoredValue(value));
    }
    // The value in such bytes, read as the store reads its files: the default
    // (logged) for a record stream that does not read; bytes that are not
    // gzip throw GZipException and a value of another type InvalidCastException.
    template <typename T>
    [[nodiscard]] T DeserializeBytes(const std::vector<uint8_t>& bytes, T defaultValue) const {
        T value = defaultValue;
        return DecodeCompressed(bytes, StoredValueOut(value)) ? value : defaultValue;
    }

private:
    static std::vector<uint8_t> EncodeCompressed(const StoredValue& value);
    static bool DecodeCompressed(const std::vector<uint8_t>& bytes, const StoredValueOut& out);
};

namespace ObjectGraph {
// The graph value of a stored value; throws SerializationException for a
// type the format does not accept.
ObjectGraphValue FromStored(const StoredValue& value);
// Assigns a graph value to the target; throws Core::InvalidCastException
// when the decoded value is of another type.
void ToStored(const ObjectGraphValue& value, const StoredValueOut& out);
}  // namespace ObjectGraph

class BinarySerializer {
public:
    // A text as its UTF-8 bytes; other values as their record stream;
    // nothing (empty) on a serialization error.
    template <typename T>
    std::vector<uint8_t> Serialize(const T& data) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return {data.begin(), data.end()};
        } else if constexpr (ObjectGraphFormat::Accepts<T>) {
            return ObjectGraphFormat::Write(ObjectGraphValue(data));
        } else {
            return {};
        }
    }
    template <typename T>
    T Deserialize(const std::vector<uint8_t>& bytes, T defaultValue) const {
        if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
            return bytes;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(bytes.begin(), bytes.end());
        } else if constexpr (ObjectGraphFormat::Accepts<T>) {
            try {
                const auto value = ObjectGraphFormat::Read(bytes);
                if (const T* v = std::get_if<T>(&value)) {
                    return *v;
                }
                throw Core::InvalidCastException("The stored value is not of the requested type.");
            } catch (const SerializationException&) {
                return defaultValue;
            }
        } else {
            return defaultValue;
        }
    }
};

}  // namespace Quillfern::DataManagement
