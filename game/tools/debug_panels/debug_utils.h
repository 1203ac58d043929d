#pragma once
// DebugUtils: a development component that sets the current game's score
// and the four high-score records, and installs a packaged saved game
// ("HintSaves/<_save>") as the random game the way the hint-save window
// does. It lives across scene loads once created. The other two components
// here carry template references and no behaviour.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace Harrowdeck::Core::Score {
class IScoreProvider;
}
namespace Harrowdeck::Session {
class HighScoreProvider;
}

namespace Harrowdeck::Tools {

struct ScoreDebugSettings {
    std::int32_t _currentScore = 100;
    std::int32_t _dayHighScore = 100;
    std::int32_t _weekHighScore = 200;
    std::int32_t _monthHighScore = 300;
    std::int32_t _allTimeHighScore = 400;

    // The score keeper's total becomes _currentScore, as one undoable change.
    void SetCurrentScore(Core::Score::IScoreProvider& score) const;
    // Day, week, month and all-time records, in that order.
    void SetHighScores(Session::HighScoreProvider& highScores) const;
};

class DebugUtils final : public Engine::Behaviour {
public:
    ScoreDebugSettings _scoreDebugSettings;
    std::int32_t _shopVariant = 0;  // not used
    std::string _save;              // a packaged save's name, without folder
    // The keeper of the game in play; set by whoever carries the component.
    Core::Score::IScoreProvider* scoreProvider = nullptr;

    void SetCurrentScore();
    // Through the application's high-score provider.
    void SetHighScores();
    void SetInAppsGroup() {}
    // Nothing for an empty name; a missing asset or a text that is not a
    // saved game stores nothing (the reason is logged and kept).
    void LoadSave();

    [[nodiscard]] const std::string& LastError() const { return _lastError; }

protected:
    void Awake() override;

private:
    std::string _lastError;
};

class GameScreenDebug final : public Engine::Behaviour {};

class SettingsDebug final : public Engine::Behaviour {};

}  // namespace Harrowdeck::Tools
