/*
 * Wraps the base store's typed read so that an exception during conversion becomes a report and a
 * false result.
 */
#include "game/save/legacy_data_provider.h"

#include <memory>

namespace Harrowdeck::Core::Data {

LegacyDataProvider::LegacyDataProvider(LazyReporter reporter)
    : PlayerPrefsDataProvider(std::make_shared<Quillfern::Json::StandardJsonProvider>()),
      _eventManager(std::move(reporter)) {}

bool LegacyDataProvider::GetStoredValue(const std::string& key, const StoredValueOut& out) {
    try {
        return PlayerPrefsDataProvider::GetStoredValue(key, out);
    } catch (const std::exception& e) {
        _eventManager.Send("saved_data", ExceptionReason::converting_exception, key, e.what());
        // False makes TryGetValue answer nullopt, just as for a missing key.
        return false;
    }
}

}  // namespace Harrowdeck::Core::Data
