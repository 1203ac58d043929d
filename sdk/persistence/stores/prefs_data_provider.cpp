#include "sdk/persistence/stores/prefs_data_provider.h"

#include "sdk/core/exceptions.h"
#include "sdk/persistence/crypto/base64.h"

namespace Quillfern::DataManagement {

PrefsDataProvider::PrefsDataProvider(std::shared_ptr<Json::IJsonProvider> jsonProvider)
    : _jsonProvider(std::move(jsonProvider)) {
    if (!_jsonProvider) {
        throw Core::ArgumentNullException();
    }
}

void PrefsDataProvider::SetStoredValue(const std::string& key, const StoredValue& value) {
    _prefs.SetString(key, value.ToText(*_jsonProvider));
}

bool PrefsDataProvider::GetStoredValue(const std::string& key, const StoredValueOut& out) {
    const auto text = _prefs.GetString(key);
    if (!text || text->empty()) {
        return false;
    }
    out.FromText(*text, *_jsonProvider);
    return true;
}

void PrefsDataProvider::DeleteKey(const std::string& key) {
    _prefs.DeleteKey(key);
}
bool PrefsDataProvider::HasStoredKey(const std::string& key) {
    return _prefs.HasKey(key);
}
void PrefsDataProvider::DeleteAll() {
    _prefs.DeleteAll();
}
void PrefsDataProvider::ForceSave() {
    (void)_prefs.Flush();
}

EncryptedPrefsDataProvider::EncryptedPrefsDataProvider(std::shared_ptr<Json::IJsonProvider> jsonProvider,
                                                       std::shared_ptr<Crypto::ICryptoProvider> cryptoProvider)
    : PrefsDataProvider(jsonProvider ? jsonProvider : throw Core::ArgumentNullException("jsonProvider")),
      _cryptoProvider(std::move(cryptoProvider)) {
    if (!_cryptoProvider) {
        throw Core::ArgumentNullException("cryptoProvider");
    }
}

std::string EncryptedPrefsDataProvider::Encrypt(const std::string& text) const {
    return Crypto::Base64::Encode(_cryptoProvider->EncryptString(text));
}

std::string EncryptedPrefsDataProvider::Decrypt(const std::string& text) const {
    return _cryptoProvider->DecryptString(Crypto::Base64::Decode(text));
}

std::string EncryptedPrefsDataProvider::EncryptKey(const std::string& key) const {
    return Crypto::Base64::Encode(_cryptoProvider->EncryptStringForLookup(key));
}

void EncryptedPrefsDataProvider::SetStoredValue(const std::string& key, const StoredValue& value) {
    _prefs.SetString(EncryptKey(key), Encrypt(value.ToText(*_jsonProvider)));
}

bool EncryptedPrefsDataProvider::GetStoredValue(const std::string& key, const StoredValueOut& out) {
    const auto text = _prefs.GetString(EncryptKey(key));
    if (!text || text->empty()) {
        return false;
    }
    out.FromText(Decrypt(*text), *_jsonProvider);
    return true;
}

void EncryptedPrefsDataProvider::DeleteKey(const std::string& key) {
    _prefs.DeleteKey(EncryptKey(key));
}
bool EncryptedPrefsDataProvider::HasStoredKey(const std::string& key) {
    return _prefs.HasKey(EncryptKey(key));
}

}  // namespace Quillfern::DataManagement
