#pragma once
// One deal, in play or saved: its modes, result, state, counters, the deal as
// one saved card form per card, the move history and scoring memory, plus the
// rules-engine objects built for it when it is prepared.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/deals/level_data_provider.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/game_base.h"
#include "game/session/game_save.h"

namespace Harrowdeck::Session {

// Options attached to a started game.
struct GameSessionSettings {
    // The save of the game to continue when a tutorial started from the settings ends.
    std::string ContinueGameSaveKey;
    // A screen (a ScreenType value; Settings 6): the one a tutorial game leaves for, and the one a
    // continued game opens over its table once it runs.
    std::optional<std::int32_t> OpenScreen;
};

// What the game reports to the analytics hub when its mode or level changes.
class IGameSessionAnalytics {
public:
    virtual ~IGameSessionAnalytics() = default;
    virtual void SetModeGlobal(Core::GameMode mode) = 0;
    virtual void SetGameId(int levelNumber) = 0;
};

class HarrowdeckGame final : public Core::GameBase {
public:
    HarrowdeckGame() = default;

    bool IsReadyForPlay = false;
    bool IsNewGame = true;
    std::string SaveKey;
    Core::SuitsMode SuitsMode = Core::SuitsMode::Suits1;
    // Play seconds at the last save; kept as wide as the clock so the
    // periodic save keeps its interval in games longer than 18 hours.
    std::int32_t LastTimeSaved = 0;
    bool NewHighscoreStageStartedFromMainMenu = false;
    DifficultGame Difficulty = DifficultGame::None;
    std::optional<GameSessionSettings> SessionSettings;
    std::string GameStartPlacement;
    bool GameWasStarted = false;
    IGameSessionAnalytics* EventManager = nullptr;
    // The card factory deals are made with; the game's own plain factory when null.
    const Core::Cards::ICardFactory* CardFactory = nullptr;

    [[nodiscard]] Core::GameMode Mode() const { return GameMode; }
    void SetGameMode(Core::GameMode mode);
    [[nodiscard]] int LevelNumber() const { return _levelNumber; }
    void SetLevelNumber(int level);

    // The saved form of every card in card-list order, rebuilt first when moves made it stale.
    const std::vector<std::int32_t>& Cards();
    void SetCards(std::vector<std::int32_t> cards);
    void SerializeCards();
    void OnMovesChanged() override { _cardsDirty = true; }
    [[nodiscard]] bool CardsDirty() const { return _cardsDirty; }

    // Cards on foundations over the rule set's cards (1 / cards once a move was made and none are there).
    [[nodiscard]] float Progress() const;

    // Sets the state, calls the handlers and marks the game started on Start.
    void ChangeState(Core::GameState state) override;

    // Builds the rule providers, pass-limit policy, piles and cards once; a second call does nothing.
    void Prepare(const Core::GameRules& rules, Core::ILevelDataProvider& levelSource);
    void CreatePassesLimitProvider();
    void SelectLevel(Core::ILevelDataProvider& levelSource);
    void InitCards(Core::ILevelDataProvider& levelSource);
    void ClearAfterGame();

private:
    int _levelNumber = -1;
    std::vector<std::int32_t> _cards;
    bool _cardsDirty = true;
    std::unique_ptr<Core::IPassesLimitProvider> _pendingPassesLimit;
};

// Makes game objects, new from chosen modes or rebuilt from a save.
class GameBuilder {
public:
    GameBuilder& FromSave(const GameSave& save);
    GameBuilder& For(Core::GameMode mode);
    GameBuilder& With(Core::DrawMode mode);
    GameBuilder& With(Core::SuitsMode mode);
    GameBuilder& With(Core::ETypeScore mode);
    GameBuilder& With(int levelNumber);
    GameBuilder& With(DifficultGame difficulty);
    GameBuilder& WithGameStartPlacement(std::string placement);
    GameBuilder& WithSaveKey(std::string key);

    // The analytics hub given to every game made (may be null).
    IGameSessionAnalytics* EventManager = nullptr;

    // Throws std::invalid_argument "GameStartPlacement should be set for the game" or
    // "SaveKeySet should be set for the game" for a new game without them.
    std::unique_ptr<HarrowdeckGame> Create();
    void Clear();

    // Whether the new-loop A/B group is on (saved random games then continue as high-score games).
    std::function<bool()> NewLoopOn;

private:
    std::unique_ptr<HarrowdeckGame> CreateNewGame();
    std::unique_ptr<HarrowdeckGame> CreateFromGameSave(GameSave save);

    std::optional<GameSave> _save;
    Core::GameMode _gameMode = Core::GameMode::Random;
    Core::DrawMode _drawMode = Core::DrawMode::Draw1;
    Core::SuitsMode _suitsMode = Core::SuitsMode::Suits1;
    Core::ETypeScore _scoreMode = Core::ETypeScore::Standard;
    std::string _placement;
    std::string _saveKey;
    int _levelNumber = 1;
    DifficultGame _difficulty = DifficultGame::None;
    bool _gameModeSet = false, _drawModeSet = false, _suitsModeSet = false, _scoreModeSet = false;
    bool _placementSet = false, _saveKeySet = false, _levelNumberSet = false, _difficultySet = false;
};

}  // namespace Harrowdeck::Session
