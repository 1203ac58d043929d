#pragma once
// The legacy preference store over the engine platform's preference store
// (one text per key, written to disk on Save).

#include "engine/platform/preference_store.h"
#include "game/save/legacy_preferences.h"
#include "game/save/lazy_reporter.h"

namespace Harrowdeck::Core::Data {

class EnginePreferences : public ILegacyPreferences {
public:
    explicit EnginePreferences(LazyReporter reporter = {}) : _eventManager(std::move(reporter)) {}

    std::optional<std::string> GetString(const std::string& key) override { return _store.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override { _store.SetString(key, value); }
    bool HasKey(const std::string& key) override { return _store.HasKey(key); }
    void DeleteKey(const std::string& key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    // A failed flush keeps the values in memory for the next one; reported.
    void Save() override;

private:
    Engine::PreferenceStore _store;
    LazyReporter _eventManager;
};

}  // namespace Harrowdeck::Core::Data
