#pragma once
// Stores that keep one file per key.
//  - FileBinaryDataProvider: raw bytes per key under a data root
//    (FileDataType) and subfolder. Every failure is a false answer.
//  - EncryptedFileDataProvider: a full IDataProvider; each value text,
//    passed through a crypto provider, in "<folder>/<key>.<extension>". A
//    folder inside the packaged read-only data ignores writes and deletes.
//  - GZipCompressDataProvider: gzip of byte arrays.
// Keys name files inside the store's folder: a key that is absolute, empty,
// or holds a ".." part is refused (ArgumentException, or a false answer for
// the byte store). Keys may hold "/" to name a file in a subfolder.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/crypto/i_crypto_provider.h"
#include "sdk/persistence/stores/gzip_utils.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::DataManagement {

enum class FileDataType { GameSave = 0, GameContent = 1, OpsSave = 2, OpsContent = 3 };

// True when the key stays inside its folder.
[[nodiscard]] bool IsSafeStoreKey(const std::string& key);

class IBinaryDataProvider {
public:
    virtual ~IBinaryDataProvider() = default;
    virtual bool GetData(const std::string& key, std::optional<std::vector<uint8_t>>& data) = 0;
    virtual bool SaveData(const std::string& key, const std::vector<uint8_t>& data) = 0;
    virtual bool RemoveData(const std::string& key) = 0;
    [[nodiscard]] virtual std::string GetSaveKey(const std::string& key) = 0;
};

class FileBinaryDataProvider : public IBinaryDataProvider {
public:
    // Throws std::invalid_argument "There is no save path for type: <n>"
    // for a value outside FileDataType.
    FileBinaryDataProvider(FileDataType dataType, const std::string& subfolder);
    static std::string GetPathForDataType(FileDataType dataType);

    bool GetData(const std::string& key, std::optional<std::vector<uint8_t>>& data) override;
    bool SaveData(const std::string& key, const std::vector<uint8_t>& data) override;
    bool RemoveData(const std::string& key) override;
    [[nodiscard]] std::string GetSaveKey(const std::string& key) override;

private:
    std::string _path;
};

class IPathDataProvider : public IDataProvider {
public:
    template <typename T>
    void SetValueByFullPath(const std::string& fullPath, const T& value) {
        SetStoredValueByFullPath(fullPath, StoredValue(value));
    }
    template <typename T>
    T GetValueByFullPath(const std::string& fullPath, T defaultValue) {
        T value = std::move(defaultValue);
        GetStoredValueByFullPath(fullPath, StoredValueOut(value));
        return value;
    }

protected:
    virtual void SetStoredValueByFullPath(const std::string& fullPath, const StoredValue& value) = 0;
    virtual bool GetStoredValueByFullPath(const std::string& fullPath, const StoredValueOut& out) = 0;
};

class EncryptedFileDataProvider : public IPathDataProvider {
public:
    // Throws Core::ArgumentNullException naming "jsonProvider",
    // "cryptoProvider" or "prepath", in that order.
    EncryptedFileDataProvider(std::shared_ptr<Json::IJsonProvider> jsonProvider,
                              std::shared_ptr<Crypto::ICryptoProvider> cryptoProvider, std::string prepath,
                              std::string extension);

    // Throws Core::ArgumentException for a key that would leave the folder.
    [[nodiscard]] std::string GetPath(const std::string& key) const;
    [[nodiscard]] bool IsStreaming() const { return _isStreaming; }

    void DeleteAll() override;
    void ForceSave() override {}

protected:
    void SetStoredValue(const std::string& key, const StoredValue& value) override;
    bool GetStoredValue(const std::string& key, const StoredValueOut& out) override;
    void DeleteKey(const std::string& key) override;
    bool HasStoredKey(const std::string& key) override;
    void SetStoredValueByFullPath(const std::string& fullPath, const StoredValue& value) override;
    bool GetStoredValueByFullPath(const std::string& fullPath, const StoredValueOut& out) override;

private:
    std::shared_ptr<Json::IJsonProvider> _jsonProvider;
    std::shared_ptr<Crypto::ICryptoProvider> _cryptoProvider;
    std::string _prepath;
    std::string _extension;
    bool _isStreaming;
};

class ICompressDataProvider {
public:
    virtual ~ICompressDataProvider() = default;
    virtual std::optional<std::vector<uint8_t>> Compress(const std::optional<std::vector<uint8_t>>& data) = 0;
    virtual std::optional<std::vector<uint8_t>> Decompress(const std::optional<std::vector<uint8_t>>& data) = 0;
};

class GZipCompressDataProvider : public ICompressDataProvider {
public:
    std::optional<std::vector<uint8_t>> Compress(const std::optional<std::vector<uint8_t>>& data) override {
        return GZipUtils::Compress(data);
    }
    std::optional<std::vector<uint8_t>> Decompress(const std::optional<std::vector<uint8_t>>& data) override {
        return GZipUtils::DecompressFile(data);
    }
};

}  // namespace Quillfern::DataManagement
