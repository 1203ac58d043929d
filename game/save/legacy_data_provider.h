#pragma once
// LegacyDataProvider: the preference store through which older versions
// kept every value (the SDK's PlayerPrefsDataProvider: simple values as
// invariant text, everything else as JSON). The game's data provider sends
// it every value without a record-file form.
//
// Unlike the plain preference store, a stored text that does not convert to
// the asked type is reported ("saved_data", converting_exception, the key)
// and read as the default, so a damaged preference cannot stop the app.

#include <optional>
#include <string>

#include "game/save/lazy_reporter.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Harrowdeck::Core::Data {

class LegacyDataProvider : public Quillfern::DataManagement::PlayerPrefsDataProvider {
public:
    using StoredValue = Quillfern::DataManagement::StoredValue;
    using StoredValueOut = Quillfern::DataManagement::StoredValueOut;

    explicit LegacyDataProvider(LazyReporter reporter = {});

    // The stored value, or nothing when the key is missing, its text is
    // empty or JSON null, or it does not convert (reported).
    template <typename T>
    [[nodiscard]] std::optional<T> TryGetValue(const std::string& key) {
        const auto text = _prefs.GetString(key);
        if (!text || text->empty()) return std::nullopt;
        if constexpr (!Quillfern::DataManagement::IsSimpleType<T>) {
            if (*text == "null") return std::nullopt;
        }
        T value{};
        if (!GetStored(key, StoredValueOut(value))) return std::nullopt;
        return value;
    }

    // Type-erased access for the game's data provider.
    void SetStored(const std::string& key, const StoredValue& value) { SetStoredValue(key, value); }
    bool GetStored(const std::string& key, const StoredValueOut& out) { return GetStoredValue(key, out); }
    void DeleteStored(const std::string& key) { DeleteKey(key); }
    [[nodiscard]] bool HasStored(const std::string& key) { return HasStoredKey(key); }

    // The preference texts themselves, for migrations that read old raw values.
    [[nodiscard]] Engine::PreferenceStore& Preferences() { return _prefs; }

protected:
    bool GetStoredValue(const std::string& key, const StoredValueOut& out) override;

private:
    LazyReporter _eventManager;
};

}  // namespace Harrowdeck::Core::Data
