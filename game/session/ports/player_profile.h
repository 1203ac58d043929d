#pragma once
// What the session services read and write of the player profile: the
// lifetime counters of the analytics record and the player's settings and
// customization. The profile of game/save answers it in the app.

#include <cstdint>

#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

// The analytics record's fields used here. Changes stay in memory until Save.
struct AnalyticsCounters {
    std::int32_t StartCount = 0;
    std::int32_t TryCount = 0;
    std::int32_t WinCount = 0;
    std::int32_t FinishCount = 0;
    std::int32_t LevelAttempts = 0;
    std::int32_t GameScreenTime = 0;
    std::int32_t Session = 0;
    bool NeedSendTimeEvent = false;
    std::int32_t FinishedDeals = 0;
};

class IPlayerAnalyticsRecord {
public:
    virtual ~IPlayerAnalyticsRecord() = default;
    [[nodiscard]] virtual AnalyticsCounters& Data() = 0;
    // Writes the whole record under "player_analytics".
    virtual void Save() = 0;
};

class IPlayerSettings {
public:
    virtual ~IPlayerSettings() = default;
    [[nodiscard]] virtual DrawMode CurrentDrawMode() const = 0;
    [[nodiscard]] virtual SuitsMode CurrentSuitsMode() const = 0;
    [[nodiscard]] virtual bool LeftHand() const = 0;
    // Style numbers of the chosen card face, card back and background.
    [[nodiscard]] virtual std::int32_t CardFaceNumber() const = 0;
    [[nodiscard]] virtual std::int32_t CardBackNumber() const = 0;
    [[nodiscard]] virtual std::int32_t BackgroundNumber() const = 0;
};

}  // namespace Harrowdeck::Session
