/*
 * Builds games and makes them ready for play. GameBuilder collects values or a save, and Create
 * turns them into a game and resets the builder. The game then needs Prepare, which sets up the
 * rules, the passes limit, the providers, the level and the cards in that order. The cards also
 * exist in serialized form, as a cache that is rebuilt from the live cards when it's marked dirty.
 */
#include "game/session/harrowdeck_game.h"

#include <stdexcept>

#include "game/rules/deals/cards_initializer.h"

namespace Harrowdeck::Session {

using Core::CardsInitializer;
using Core::GameTypeExtension;
using Core::ICardsColumn;
using Core::ILevelDataProvider;
using Core::SaveCardsInitializer;
using Core::SerializedMove;
using Core::UnlimitedPassesLimitProvider;
namespace Cards = Core::Cards;

// Use this rather than assigning GameMode, so that the hub's mode follows. EventManager must be
// set before the call, or the hub isn't told.
void HarrowdeckGame::SetGameMode(Core::GameMode mode) {
    GameMode = mode;
    if (EventManager != nullptr) EventManager->SetModeGlobal(mode);
}

void HarrowdeckGame::SetLevelNumber(int level) {
    _levelNumber = level;
    if (EventManager != nullptr) EventManager->SetGameId(level);
}

// The reference points into the cache, whose content changes with the next rebuild or SetCards;
// copy it to keep it.
const std::vector<std::int32_t>& HarrowdeckGame::Cards() {
    if (_cardsDirty) SerializeCards();
    return _cards;
}

void HarrowdeckGame::SetCards(std::vector<std::int32_t> cards) {
    _cards = std::move(cards);
    // The given list now is the cache. Left dirty, it would be rebuilt from the card provider on
    // the next read and the saved cards would be lost.
    _cardsDirty = false;
}

void HarrowdeckGame::SerializeCards() {
    _cards.clear();
    // Without a card provider the result is an empty list.
    if (CardProvider) {
        _cards.reserve(static_cast<std::size_t>(CardProvider->CardsCount()));
        for (int i = 0; i < CardProvider->CardsCount(); ++i)
            _cards.push_back(CardProvider->GetCardAt(i)->GetSerializedData());
    }
    _cardsDirty = false;
}

float HarrowdeckGame::Progress() const {
    if (!ColumnProvider || !GameRules) return 0.0f;
    const int total = GameRules->GetCardsCount();
    if (total <= 0) return 0.0f;
    int onFoundations = 0;
    for (const ICardsColumn* foundation : Foundations()) onFoundations += foundation->CardsCount();
    // A game with a move made but nothing on the foundations counts as one card, so it can be told
    // from an untouched one: with 52 cards, 1/52. With 13 cards up it's 13/52, or 0.25.
    if (onFoundations == 0) return Stats.MovesCount >= 1 ? 1.0f / static_cast<float>(total) : 0.0f;
    return static_cast<float>(onFoundations) / static_cast<float>(total);
}

void HarrowdeckGame::ChangeState(Core::GameState state) {
    if (state == _state) return;
    // Set before the event is raised, so handlers that read the state find the new one. Repeating
    // the current state raises nothing.
    _state = state;
    _onGameStateChanged.Raise(state);
    // Runs after the handlers, so during the first change to Start they still find GameWasStarted
    // as it was before.
    if (_state == Core::GameState::Start) GameWasStarted = true;
}

// Vegas scoring limits the passes in the random, tutorial and high-score modes: 2 for Draw3, 0 for
// Draw1. In the other cases they are unlimited and the reroll counts in Stats stay untouched. The
// provider waits in _pendingPassesLimit until Prepare hands it on.
void HarrowdeckGame::CreatePassesLimitProvider() {
    const bool limitedMode = GameMode == Core::GameMode::Random || GameMode == Core::GameMode::Tutorial ||
                             GameMode == Core::GameMode::HighScore;
    if (ScoreMode == Core::ETypeScore::Vegas && limitedMode && DrawMode == Core::DrawMode::Draw3) {
        _pendingPassesLimit = std::make_unique<Core::PassesLimitProvider>(*this, 2);
        Stats.RerollCount = 2;
        Stats.StartRerollCount = 2;
    } else if (ScoreMode == Core::ETypeScore::Vegas && limitedMode && DrawMode == Core::DrawMode::Draw1) {
        _pendingPassesLimit = std::make_unique<Core::PassesLimitProvider>(*this, 0);
        Stats.RerollCount = 0;
        Stats.StartRerollCount = 0;
    } else {
        _pendingPassesLimit = std::make_unique<UnlimitedPassesLimitProvider>();
    }
}

void HarrowdeckGame::SelectLevel(ILevelDataProvider& levelSource) {
    // A level of -1 means none was chosen; any other number is passed to the source as it is.
    if (_levelNumber != -1) {
        levelSource.SetLevelNumber(_levelNumber);
        return;
    }
    levelSource.SelectRandomLevel();
    if (GameMode == Core::GameMode::Tutorial || GameMode == Core::GameMode::LiveOps ||
        GameMode == Core::GameMode::PreparationEvent) {
        levelSource.SetLevelNumber(_levelNumber);
    }
    // Takes over the number the source settled on, which also reports it to the hub.
    SetLevelNumber(levelSource.LevelNumber());
}

void HarrowdeckGame::InitCards(ILevelDataProvider& levelSource) {
    static const Cards::CardFactory plainFactory;
    const Cards::ICardFactory& factory = CardFactory != nullptr ? *CardFactory : plainFactory;
    if (IsNewGame) {
        CardsInitializer initializer(levelSource.GetCards(), factory);
        initializer.InitCards(*this);
    } else {
        // A saved game is rebuilt from _cards, which the builder filled; neither the source's deal
        // nor the card factory is used.
        SaveCardsInitializer initializer(_cards);
        initializer.InitCards(*this);
    }
}

void HarrowdeckGame::Prepare(const Core::GameRules& rules, ILevelDataProvider& levelSource) {
    // A second call changes nothing, so cards already in play aren't dealt again.
    if (IsReadyForPlay) return;
    CreateRules(rules);
    // Must come before CreateProviders, which takes the limit provider over, and after the modes
    // are set, since they decide the limit.
    CreatePassesLimitProvider();
    CreateProviders(std::move(_pendingPassesLimit));
    // Must come before InitCards, because a new game's cards are read from the level chosen here.
    SelectLevel(levelSource);
    InitCards(levelSource);
    SetLevelNumber(levelSource.LevelNumber());
    // Set last, so a step that throws leaves the game marked as not ready.
    IsReadyForPlay = true;
}

void HarrowdeckGame::ClearAfterGame() {
    ReleaseProviders();
}

// --- GameBuilder -------------------------------------------------------------

GameBuilder& GameBuilder::FromSave(const GameSave& save) {
    // Stores a copy; from now on Create uses the save and ignores values set through For and With.
    _save = save;
    return *this;
}
GameBuilder& GameBuilder::For(Core::GameMode mode) {
    _gameMode = mode;
    _gameModeSet = true;
    return *this;
}
GameBuilder& GameBuilder::With(Core::DrawMode mode) {
    _drawMode = mode;
    _drawModeSet = true;
    return *this;
}
GameBuilder& GameBuilder::With(Core::SuitsMode mode) {
    _suitsMode = mode;
    _suitsModeSet = true;
    return *this;
}
GameBuilder& GameBuilder::With(Core::ETypeScore mode) {
    _scoreMode = mode;
    _scoreModeSet = true;
    return *this;
}
GameBuilder& GameBuilder::With(int levelNumber) {
    _levelNumber = levelNumber;
    _levelNumberSet = true;
    return *this;
}
GameBuilder& GameBuilder::With(DifficultGame difficulty) {
    _difficulty = difficulty;
    _difficultySet = true;
    return *this;
}
GameBuilder& GameBuilder::WithGameStartPlacement(std::string placement) {
    _placement = std::move(placement);
    _placementSet = true;
    return *this;
}
GameBuilder& GameBuilder::WithSaveKey(std::string key) {
    _saveKey = std::move(key);
    _saveKeySet = true;
    return *this;
}

std::unique_ptr<HarrowdeckGame> GameBuilder::Create() {
    // Cleared however the call ends: values or a record left over from a
    // refused call must not leak into the next game built.
    struct ClearOnExit {
        GameBuilder& builder;
        // Runs after the returned game has been built, so the stored save is still there while
        // it's being read.
        ~ClearOnExit() { builder.Clear(); }
    } clear{*this};
    return _save ? CreateFromGameSave(*_save) : CreateNewGame();
}

std::unique_ptr<HarrowdeckGame> GameBuilder::CreateNewGame() {
    auto game = std::make_unique<HarrowdeckGame>();
    // Comes first because SetGameMode and SetLevelNumber report through it.
    game->EventManager = EventManager;
    game->DrawMode = _drawMode;
    game->ScoreMode = _scoreMode;
    game->SetGameMode(_gameMode);
    game->SuitsMode = _suitsMode;
    if (!_placementSet) throw std::invalid_argument("GameStartPlacement should be set for the game");
    game->GameStartPlacement = _placement;
    // Without a chosen level the game keeps its own initial number, and SelectLevel decides later.
    if (_levelNumberSet) game->SetLevelNumber(_levelNumber);
    // Like the placement, the save key has no usable default, so leaving it out throws
    // invalid_argument.
    if (!_saveKeySet) throw std::invalid_argument("SaveKeySet should be set for the game");
    game->SaveKey = _saveKey;
    game->Difficulty = _difficultySet ? _difficulty : DifficultGame::None;
    return game;
}

std::unique_ptr<HarrowdeckGame> GameBuilder::CreateFromGameSave(GameSave save) {
    // A save with mode Random but another legacy game type gets its mode from that type: Daily
    // becomes DailyChallenge. Without a NewLoopOn callback the new loop counts as off.
    if (save.GameMode == Core::GameMode::Random && save.GameType != Core::GameType::Random) {
        save.GameMode = GameTypeExtension::ToGameMode(save.GameType, NewLoopOn ? NewLoopOn() : false);
        _save->GameMode = save.GameMode;
    }
    auto game = std::make_unique<HarrowdeckGame>();
    game->EventManager = EventManager;
    game->DrawMode = save.DrawMode;
    game->ScoreMode = save.ScoreMode;
    game->SetGameMode(save.GameMode);
    game->Stats = save.Stats;
    game->GameStartPlacement = save.GameStartPlacement;
    game->SaveKey = save.SaveKey;
    // Lists absent from the save become empty ones, so the game's own fields need no check for a
    // missing value.
    game->AppliedScores = save.AppliedScores.value_or(std::vector<std::int32_t>{});
    game->CardsIndexesWithScore = save.CardsIndexesWithScore.value_or(std::vector<std::uint8_t>{});
    game->Moves = save.Moves.value_or(std::vector<SerializedMove>{});
    game->SetCards(save.Cards.value_or(std::vector<std::int32_t>{}));
    game->SetLevelNumber(save.LevelNumber);
    // Either flag is enough, so a save that carries just the legacy one still counts as started.
    game->GameWasStarted = save.GameWasStarted || save.StartEventSent;
    game->Result = save.Result;
    game->SuitsMode = save.SuitsMode;
    game->Difficulty = save.Difficulty;
    // Steers InitCards to the saved cards instead of a new deal.
    game->IsNewGame = false;
    return game;
}

void GameBuilder::Clear() {
    _save.reset();
    _gameMode = Core::GameMode::Random;
    _drawMode = Core::DrawMode::Draw1;
    _suitsMode = Core::SuitsMode::Suits1;
    _scoreMode = Core::ETypeScore::Standard;
    _placement.clear();
    _saveKey.clear();
    // Has no effect by itself: CreateNewGame uses the number only when _levelNumberSet is true.
    _levelNumber = 1;
    _difficulty = DifficultGame::None;
    _gameModeSet = _drawModeSet = _suitsModeSet = _scoreModeSet = false;
    _placementSet = _saveKeySet = _levelNumberSet = _difficultySet = false;
}

}  // namespace Harrowdeck::Session
