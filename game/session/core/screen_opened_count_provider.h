#pragma once
// How often each screen was opened, per screen id, in the game's store.
// The stored value is the number of openings plus 1; never written reads 1.

#include <cstdint>
#include <string>

#include "game/session/ports/local_clock.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Session {

class ScreenOpenedCountProvider {
public:
    explicit ScreenOpenedCountProvider(IValueStore& store) : _store(store) {}
    void IncreaseOpeningsNumberForScreen(const std::string& screenId) {
        _store.SetInt(Key(screenId), GetOpeningsNumberForScreen(screenId) + 1);
    }
    [[nodiscard]] std::int32_t GetOpeningsNumberForScreen(const std::string& screenId) {
        return _store.GetInt(Key(screenId), 1);
    }
    [[nodiscard]] static std::string Key(const std::string& screenId) { return screenId + "_openings_number"; }

private:
    IValueStore& _store;
};

// When the player last left the game scene, in Unix seconds.
class SecondsSinceGameSceneClosed {
public:
    static constexpr const char* Key = "seconds_since_gamescene";
    SecondsSinceGameSceneClosed(Core::IValueStore& store, const ILocalClock& clock);
    void SaveGameSceneVisitedTimestamp();
    // Seconds since the stamp; 0 when nothing is stored.
    [[nodiscard]] std::int64_t SecondsPassed();

private:
    Core::IValueStore& _store;
    const ILocalClock& _clock;
};

}  // namespace Harrowdeck::Session
