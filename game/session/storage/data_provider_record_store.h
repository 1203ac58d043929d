#pragma once
// DataProviderRecordStore<T>: a stored record (game/records) kept in the
// game's data provider.
//
// TryGet is false when the key holds nothing. A value that no copy can
// decode is reported by the provider and reads as `fallback`. Nothing here
// throws.

#include <exception>
#include <string>
#include <utility>

#include "game/session/ports/value_store.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Session {

template <typename T>
class DataProviderRecordStore : public IRecordStore<T> {
public:
    explicit DataProviderRecordStore(Quillfern::DataManagement::IDataProvider& provider, T fallback = T{})
        : _provider(provider), _fallback(std::move(fallback)) {}

    [[nodiscard]] bool TryGet(const std::string& key, T& out) override {
        if (key.empty()) return false;
        try {
            if (!_provider.HasKey(key)) return false;
            out = _provider.GetValue<T>(key, _fallback);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    void Set(const std::string& key, const T& value) override {
        if (key.empty()) return;
        try {
            _provider.SetValue<T>(key, value);
        } catch (const std::exception&) {
            // The provider reports its own write failures.
        }
    }
    void Delete(const std::string& key) override {
        if (key.empty()) return;
        try {
            _provider.Delete(key);
        } catch (const std::exception&) {
        }
    }

private:
    Quillfern::DataManagement::IDataProvider& _provider;
    T _fallback;
};

}  // namespace Harrowdeck::Session
