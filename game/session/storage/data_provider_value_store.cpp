/*
 * Typed getters and setters all pass through two private templates, Read and Write, which keep the
 * empty-key check and the exception barrier in one place. HasKey and Delete carry no value, so
 * they repeat the same guards themselves. The object's only state is a reference to the provider,
 * which must outlive it.
 */
#include "game/session/storage/data_provider_value_store.h"

#include <exception>

namespace Harrowdeck::Session {

// The template body can stay in this source file because only the getters below instantiate it.
template <typename T>
T DataProviderValueStore::Read(const std::string& key, T defaultValue) const {
    if (key.empty()) return defaultValue;
    try {
        return _provider.GetValue<T>(key, defaultValue);
    } catch (const std::exception&) {
        // A stored text that does not convert to T reads as the default.
        return defaultValue;
    }
}

template <typename T>
void DataProviderValueStore::Write(const std::string& key, const T& value) {
    if (key.empty()) return;
    try {
        _provider.SetValue<T>(key, value);
    } catch (const std::exception&) {
        // The provider reports its own write failures; none may reach the session.
    }
}

int DataProviderValueStore::GetInt(const std::string& key, int defaultValue) const {
    // The getter and setter of a kind name the same T, so a value is requested in the type it was
    // written in.
    return Read<std::int32_t>(key, defaultValue);
}
void DataProviderValueStore::SetInt(const std::string& key, int value) {
    Write<std::int32_t>(key, value);
}

std::int64_t DataProviderValueStore::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Read<std::int64_t>(key, defaultValue);
}
void DataProviderValueStore::SetLong(const std::string& key, std::int64_t value) {
    Write<std::int64_t>(key, value);
}

bool DataProviderValueStore::GetBool(const std::string& key, bool defaultValue) const {
    return Read<bool>(key, defaultValue);
}
void DataProviderValueStore::SetBool(const std::string& key, bool value) {
    Write<bool>(key, value);
}

std::string DataProviderValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read<std::string>(key, defaultValue);
}
void DataProviderValueStore::SetString(const std::string& key, const std::string& value) {
    Write<std::string>(key, value);
}

bool DataProviderValueStore::HasKey(const std::string& key) const {
    if (key.empty()) return false;
    try {
        return _provider.HasKey(key);
    } catch (const std::exception&) {
        // A failing provider also gives false, so false does not prove that nothing is stored.
        return false;
    }
}

void DataProviderValueStore::Delete(const std::string& key) {
    if (key.empty()) return;
    try {
        _provider.Delete(key);
    } catch (const std::exception&) {
    }
}

}  // namespace Harrowdeck::Session
