#pragma once
// Key/value stores over the platform preference store (one shared
// string -> string map per application):
//  - PrefsDataProvider: each value as its value text under its key. Writes
//    reach disk on ForceSave (or when the platform writes the map itself).
//  - DebugPrefsDataProvider, PlayerPrefsDataProvider: the same store under
//    the names other modules know it by.
//  - EncryptedPrefsDataProvider: key and value enciphered by a crypto
//    provider and kept as Base64 text.
// DeleteAll of any of them empties the whole preference map, keys of other
// stores included. Main thread only.

#include <memory>

#include "engine/platform/preference_store.h"
#include "sdk/persistence/crypto/i_crypto_provider.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::DataManagement {

class PrefsDataProvider : public IDataProvider {
public:
    // Throws Core::ArgumentNullException (no parameter name) for a null codec.
    explicit PrefsDataProvider(std::shared_ptr<Json::IJsonProvider> jsonProvider);

    void DeleteAll() override;
    void ForceSave() override;

protected:
    void SetStoredValue(const std::string& key, const StoredValue& value) override;
    bool GetStoredValue(const std::string& key, const StoredValueOut& out) override;
    void DeleteKey(const std::string& key) override;
    bool HasStoredKey(const std::string& key) override;

    std::shared_ptr<Json::IJsonProvider> _jsonProvider;
    Engine::PreferenceStore _prefs;
};

class DebugPrefsDataProvider : public PrefsDataProvider {
public:
    using PrefsDataProvider::PrefsDataProvider;
};

class PlayerPrefsDataProvider : public PrefsDataProvider {
public:
    using PrefsDataProvider::PrefsDataProvider;
};

class EncryptedPrefsDataProvider : public PrefsDataProvider {
public:
    // Throws Core::ArgumentNullException naming "jsonProvider" or
    // "cryptoProvider" (the codec is checked first).
    EncryptedPrefsDataProvider(std::shared_ptr<Json::IJsonProvider> jsonProvider,
                               std::shared_ptr<Crypto::ICryptoProvider> cryptoProvider);

    // Base64 of the enciphered value text.
    [[nodiscard]] std::string Encrypt(const std::string& text) const;
    [[nodiscard]] std::string Decrypt(const std::string& text) const;
    // The stored form of a key: the same text every time for one provider.
    [[nodiscard]] std::string EncryptKey(const std::string& key) const;

protected:
    void SetStoredValue(const std::string& key, const StoredValue& value) override;
    bool GetStoredValue(const std::string& key, const StoredValueOut& out) override;
    void DeleteKey(const std::string& key) override;
    bool HasStoredKey(const std::string& key) override;

private:
    std::shared_ptr<Crypto::ICryptoProvider> _cryptoProvider;
};

}  // namespace Quillfern::DataManagement
