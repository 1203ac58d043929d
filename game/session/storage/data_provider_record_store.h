#pragma once
// DataProviderRecordStore<T, SaveT>: a session record kept in the game's
// data provider as the save module's record type SaveT of the same fields
// (so the stored bytes are the save module's). ToSaveRecord / FromSaveRecord
// overloads (high_score_record_mapping.h) copy the fields across.
//
// TryGet is false when the key holds nothing. A value that no copy can
// decode is reported by the provider and reads as the session's default
// record. Nothing here throws.

#include <exception>
#include <string>

#include "game/session/ports/value_store.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Session {

template <typename T, typename SaveT>
class DataProviderRecordStore final : public IRecordStore<T> {
public:
    explicit DataProviderRecordStore(Quillfern::DataManagement::IDataProvider& provider) : _provider(provider) {}

    [[nodiscard]] bool TryGet(const std::string& key, T& out) override {
        if (key.empty()) return false;
        try {
            if (!_provider.HasKey(key)) return false;
            FromSaveRecord(_provider.GetValue<SaveT>(key, ToSaveRecord(T{})), out);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    void Set(const std::string& key, const T& value) override {
        if (key.empty()) return;
        try {
            _provider.SetValue<SaveT>(key, ToSaveRecord(value));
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
};

}  // namespace Harrowdeck::Session
