/*
 * Stamps the time in the value store and later measures the seconds since.
 */
#include "game/session/core/screen_opened_count_provider.h"

#include "game/session/ports/local_clock.h"

namespace Harrowdeck::Session {

SecondsSinceGameSceneClosed::SecondsSinceGameSceneClosed(Core::IValueStore& store, const ILocalClock& clock)
    : _store(store), _clock(clock) {}

void SecondsSinceGameSceneClosed::SaveGameSceneVisitedTimestamp() {
    _store.SetLong(Key, _clock.UnixSeconds());
}

std::int64_t SecondsSinceGameSceneClosed::SecondsPassed() {
    // One reading serves as both the current time and the default, so a missing stamp gives
    // exactly 0.
    const std::int64_t now = _clock.UnixSeconds();
    return now - _store.GetLong(Key, now);
}

}  // namespace Harrowdeck::Session
