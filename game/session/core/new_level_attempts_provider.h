#pragma once
// Counts level attempts in the player's analytics record and tells the ads
// module the number: one per started game, except the tutorial and the new
// deals of stage 2 and later of a high-score run.

#include <cstdint>

#include "game/session/ports/app_services.h"
#include "game/session/ports/player_profile.h"

namespace Harrowdeck::Session {

class HarrowdeckGame;
class HighScoreProvider;

class NewLevelAttemptsProvider {
public:
    NewLevelAttemptsProvider() = default;
    void Init(IPlayerAnalyticsRecord* record, IAdsState* ads, const HighScoreProvider* highScore);
    [[nodiscard]] std::int32_t LevelAttempts() const;
    void SetLevelAttempts(std::int32_t value);
    void IncrementLevelAttempt();
    void OnNewLevelAttempt(const HarrowdeckGame& game);

private:
    IPlayerAnalyticsRecord* _record = nullptr;
    IAdsState* _ads = nullptr;
    const HighScoreProvider* _highScore = nullptr;
};

}  // namespace Harrowdeck::Session
