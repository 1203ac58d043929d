/*
 * Keeps the attempt count in the analytics record and passes each new value to the ads state. A
 * started game enters through OnNewLevelAttempt, which decides by mode whether to increment;
 * without a record nothing is counted or passed on.
 */
#include "game/session/core/new_level_attempts_provider.h"

#include "game/session/harrowdeck_game.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Session {

void NewLevelAttemptsProvider::Init(IPlayerAnalyticsRecord* record, IAdsState* ads,
                                    const HighScoreProvider* highScore) {
    _record = record;
    _ads = ads;
    _highScore = highScore;
}

std::int32_t NewLevelAttemptsProvider::LevelAttempts() const {
    return _record != nullptr ? _record->Data().LevelAttempts : 0;
}

void NewLevelAttemptsProvider::SetLevelAttempts(std::int32_t value) {
    if (_record == nullptr) return;
    _record->Data().LevelAttempts = value;
    if (_ads != nullptr) _ads->SetLevelAttempt(value);
}

void NewLevelAttemptsProvider::IncrementLevelAttempt() {
    if (_record == nullptr) return;
    SetLevelAttempts(LevelAttempts() + 1);
    // SetLevelAttempts changes the record only in memory, so the save has to follow it.
    _record->Save();
}

void NewLevelAttemptsProvider::OnNewLevelAttempt(const HarrowdeckGame& game) {
    switch (game.Mode()) {
        case Core::GameMode::Tutorial:
            return;
        case Core::GameMode::HighScore:
            // At stage 3 a game with `IsNewGame` true adds nothing, and one with it false adds
            // one. Without a high-score provider, `IsNewGame` alone decides.
            if ((_highScore != nullptr && _highScore->CurrentStage() == 1) || !game.IsNewGame) IncrementLevelAttempt();
            return;
        default:
            IncrementLevelAttempt();
            return;
    }
}

}  // namespace Harrowdeck::Session
