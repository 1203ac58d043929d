#include "game/app/scenes/game_scene_session.h"

#include <random>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/scenes/game_scene_boosters.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_services.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/utils/game_screen_time.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/passes_limit_provider.h"
#include "game/rules/model/value_store.h"
#include "game/rules/scoring/score_provider.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/level_constants.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/session/app/session_root.h"
#include "game/session/core/game_counters.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/level_data_provider.h"
#include "game/session/core/spider_deal_sources.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/stages/configs_holder.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/tutorial/tutorial_cards_provider.h"
#include "game/table/hints/hint_controller.h"

namespace Harrowdeck::App {
namespace {

namespace Ctx = Quillfern::Core;

// The level number a chosen deal is kept under.
int SeedLevel(std::uint64_t seed) {
    return static_cast<int>(seed % Session::GamesManager::MaxLevelNumber) + 1;
}

// The deal of one seed: the level source of a chosen deal.
class SeededDeal final : public Core::ILevelDataProvider {
public:
    SeededDeal(std::uint64_t seed, int decks, int suits) : _seed(seed), _decks(decks), _suits(suits) {}
    [[nodiscard]] int LevelNumber() const override { return SeedLevel(_seed); }
    std::vector<Core::CardDataModel> GetCards() override {
        return Core::GameDataProvider::DealGenerator::DealCards(_seed, _decks, _suits);
    }
    void SelectRandomLevel() override {}
    void SetLevelNumber(int) override {}

private:
    std::uint64_t _seed;
    int _decks, _suits;
};

// The levels of the games manager's games, generated from their level number.
class GeneratedLevels final : public Core::ILevelDB {
public:
    std::vector<std::uint8_t> GetLevel(int id) override {
        return Core::GameDataProvider::DealGenerator::Deal(static_cast<std::uint64_t>(id));
    }
};

// The Spider levels of the games manager's games, generated from their level number in the
// suits of the level's run.
class GeneratedSpiderLevels final : public Core::ILevelDB {
public:
    std::vector<std::uint8_t> GetLevel(int id) override {
        return Core::GameDataProvider::DealGenerator::SpiderDeal(static_cast<std::uint64_t>(id),
                                                                 Core::Data::SpiderLevelsConstants::GetSuits(id));
    }
};

}  // namespace

std::unique_ptr<Core::ILevelDataProvider> GameSceneSession::SpiderLevelSource(const GameSceneSettings& settings,
                                                                              const Session::HarrowdeckGame& game) {
    if (settings.Spider == nullptr) _levels = std::make_unique<GeneratedSpiderLevels>();
    Core::ILevelDB& levels = settings.Spider != nullptr ? settings.Spider->Levels() : *_levels;
    return std::make_unique<Session::LevelDataProvider>(Session::LevelDataProvider::ForSpider(
        *_modes, levels, game.SuitsMode, settings.Random != nullptr ? settings.Random : &_random,
        settings.Spider != nullptr ? settings.Spider->Factories : Session::LevelSourceFactories{}, _debug.get(),
        Session::SpiderDealSources::CountsInUse()));
}

GameSceneSession::GameSceneSession() : _random(std::random_device{}()) {
    const auto& app = GameSceneContext::AppServices();
    const auto session = app.Session.Get();
    _manager = PartOf(session, &Session::SessionRoot::Manager);
    _saves = PartOf(session, &Session::SessionRoot::Saves);
    _keys = PartOf(session, &Session::SessionRoot::Keys);
    _modes = PartOf(session, &Session::SessionRoot::Modes);
    _highScore = PartOf(session, &Session::SessionRoot::HighScore);
    _debug = PartOf(session, &Session::SessionRoot::Debug);
    _dataProvider = app.Data.Get();
}

GameSceneSession::~GameSceneSession() {
    Dispose();
}

std::shared_ptr<Session::HarrowdeckGame> GameSceneSession::PrepareGame(const GameSceneSettings& settings,
                                                                       Core::GameRules rules, std::uint64_t& seed) {
    seed = settings.Seed;
    const auto current = _manager ? _manager->Game() : nullptr;
    if (current && PlaysManagersGame(*current, seed)) {
        _game = current;
        if (seed != 0) {
            _levelSource = std::make_unique<SeededDeal>(seed, settings.Decks, settings.Suits);
        } else if (rules.SendsFullRunsHome()) {
            _levelSource = SpiderLevelSource(settings, *current);
        } else {
            if (settings.Levels == nullptr) _levels = std::make_unique<GeneratedLevels>();
            Core::ILevelDB& levels = settings.Levels != nullptr ? *settings.Levels : *_levels;
            _levelSource = std::make_unique<Session::LevelDataProvider>(
                *_modes, levels, *_debug, settings.Random != nullptr ? settings.Random : &_random,
                settings.DealSources);
        }
    } else {
        if (seed == 0) seed = std::random_device{}() % 1000000 + 1;
        _game = BuildChosenDeal(settings, seed);
        _levelSource = std::make_unique<SeededDeal>(seed, settings.Decks, settings.Suits);
        // The chosen deal is the games manager's game from now on: restarts and the next deal follow it.
        if (_manager) _manager->PlayInOpenScene(_game);
    }
    if (!rules.Wastes.empty() && _game->DrawMode != Core::DrawMode::None)
        rules.Wastes.front().DrawCount = _game->DrawMode == Core::DrawMode::Draw3 ? 3 : 1;
    _game->Prepare(rules, *_levelSource);
    if (IsKlondikeTutorial(*_game) && _game->IsNewGame) LayOutTutorialDeal(rules);
    return _game;
}

bool GameSceneSession::IsKlondikeTutorial(const Session::HarrowdeckGame& game) {
    return game.Mode() == Core::GameMode::Tutorial && game.GameRules && !game.GameRules->SendsFullRunsHome();
}

void GameSceneSession::LayOutTutorialDeal(const Core::GameRules& rules) {
    // The game deals the tutorial's cards in the normal pattern; the tutorial's script needs its own layout.
    auto factory = GameSceneContext::AppServices().CardFactory.Get();
    const Core::Cards::CardFactory plain;
    _game->ReleaseProviders();
    _game->CreateRules(rules);
    _game->CreateProviders(std::make_unique<Core::UnlimitedPassesLimitProvider>());
    Session::TutorialCardsProvider(_levelSource->GetCards(),
                                   factory ? static_cast<const Core::Cards::ICardFactory&>(*factory) : plain)
        .InitCards(*_game);
}

bool GameSceneSession::PlaysManagersGame(const Session::HarrowdeckGame& current, std::uint64_t seed) {
    if (seed == 0) {
        // A game already played out (its table cleared after it) is not dealt again: a new deal is chosen.
        const bool playedOut = current.IsReadyForPlay && current.ColumnProvider == nullptr;
        return current.State() != Core::GameState::Finished && !playedOut;
    }
    // With a seed: the games manager's fresh start of that deal (its restart) is dealt from the seed.
    return current.Mode() == Core::GameMode::Random && current.State() == Core::GameState::Prepare &&
           !current.IsReadyForPlay && current.LevelNumber() == SeedLevel(seed);
}

std::shared_ptr<Session::HarrowdeckGame> GameSceneSession::BuildChosenDeal(const GameSceneSettings& settings,
                                                                           std::uint64_t seed) {
    Session::GameBuilder builder;
    // With the session services a chosen deal is kept as the random game's save.
    builder.For(Core::GameMode::Random)
        .With(settings.DrawMode)
        .With(settings.ScoreMode)
        .With(SeedLevel(seed))
        .WithGameStartPlacement("game_screen")
        .WithSaveKey(_manager ? _keys->GetRandomSaveKey() : "game_scene");
    return std::shared_ptr<Session::HarrowdeckGame>(builder.Create());
}

Session::GameScoring* GameSceneSession::PrepareScoring() {
    _scoring.reset();
    const auto& app = GameSceneContext::AppServices();
    const auto sessionServices = app.Session.Get();
    auto config = app.Config.Get();
    auto values = app.Values.Get();
    auto ab = app.Ab.Get();
    if (!_manager || !_game || !_highScore || !sessionServices || !config || !values) return nullptr;
    Session::GameScoringServices services{sessionServices->HighScoreSession,
                                          *_highScore,
                                          sessionServices->Configs,
                                          *config,
                                          *values,
                                          ab && ab->NewLoopOn()};
    auto cumulative = app.VegasEnabled.Get();
    if (cumulative && cumulative->Enabled()) {
        _vegasCumulative = app.VegasScore.Get();
        services.VegasCumulative = _vegasCumulative.get();
    }
    _scoring = std::make_unique<Session::GameScoring>(*_game, services);
    return _scoring.get();
}

void GameSceneSession::ReleaseScoring() {
    // The app's keeper outlives this game: it must not follow it any more.
    if (_scoring && _vegasCumulative && _scoring->Keeper == _vegasCumulative.get())
        _vegasCumulative->OnCurrentGameChanged(nullptr);
    _vegasCumulative.reset();
    _scoring.reset();
}

void GameSceneSession::Start(Core::CoreGameController& controller) {
    if (_scoring) _scoring->Init(controller, *_game);
    if (!_manager) {
        _game->ChangeState(Core::GameState::InProgress);
        return;
    }
    Session::LifeCycleGameHooks hooks;
    hooks.MovesChanged = &controller.MoveExecutor().OnMovesChanged;
    hooks.OnGameWin = [&controller] { controller.OnGameWin(); };
    // The table's stage: a stuck high-score game that can get no joker ends lost (its stage animation, then
    // the run's end screen); while one can come the game screen offers it. Any other game that is forced
    // lost (the no-moves popup) ends lost whatever its jokers.
    hooks.NoMoreMovesStage = &GameView::HintController::NoMoreMovesStage();
    hooks.CanSpawnJoker = [game = std::weak_ptr<Session::HarrowdeckGame>(_game)] {
        const auto played = game.lock();
        if (!played || played->GameMode != Core::GameMode::HighScore) return false;
        auto* ui = GameSceneUi::Current();
        auto* jokers = ui && ui->Boosters() ? ui->Boosters()->Jokers() : nullptr;
        return jokers != nullptr && jokers->CanSpawnJoker();
    };
    _lifeCycle = std::make_unique<Session::GameLifeCycleController>(_game, std::move(hooks), *_saves, *_manager,
                                                                    _highScore.get());
    _saver = std::make_unique<Session::InGameSaver>(*_manager, *_saves);
    _saver->Init(controller.OnSecondsChanged);
    StartScreenTime(controller);
    _lifeCycle->StartGame();
    ForceSave();
}

void GameSceneSession::StartScreenTime(Core::CoreGameController& controller) {
    const auto total = PartOf(GameSceneContext::AppServices().Session.Get(), &Session::SessionRoot::TimeScreen);
    if (!total) return;
    auto analytics = GameSceneContext::AppServices().Hub.Get();
    // The record is held by the session services, which outlive the scene.
    _screenTime = std::make_unique<GameScreenTime>(*total, [analytics](std::int32_t minutes) {
        if (analytics) analytics->SendTime(minutes);
    });
    _secondsToken = controller.OnSecondsChanged.Subscribe([this](int seconds) { _screenTime->OnGameSeconds(seconds); });
    // The app keeps it at its place in the game-end pipeline; a table without the app on its own.
    if (auto pipeline = GameSceneContext::AppServices().GameEnd.Get()) {
        _gameEnd = pipeline;
        _screenTimeStep = pipeline->Set(GameEndPipeline::Step::ScreenTime, [this](const Session::HarrowdeckGame& game) {
            if (&game == _game.get() && _screenTime) _screenTime->Save();
        });
        return;
    }
    _stateToken = _game->SubscribeGameStateChanged([this](Core::GameState state) {
        if (state == Core::GameState::Finished) _screenTime->Save();
    });
}

void GameSceneSession::OnFocusChanged(bool hasFocus) {
    if (!_saver) return;
    _saver->OnApplicationFocusChanged(hasFocus);
    if (!hasFocus) ForceSave();
}

void GameSceneSession::ForceSave() {
    if (_dataProvider) _dataProvider->ForceSave();
}

void GameSceneSession::Dispose() {
    _secondsToken.Reset();
    _stateToken.Reset();
    if (const auto pipeline = _gameEnd.lock()) pipeline->Clear(GameEndPipeline::Step::ScreenTime, _screenTimeStep);
    _gameEnd.reset();
    if (_screenTime) _screenTime->Save();
    _screenTime.reset();
    if (_lifeCycle) {
        // A game in progress is kept for the next start.
        if (!_lifeCycle->Disposed()) _lifeCycle->OnGameQuit();
        _lifeCycle->Dispose();
    }
    _saver.reset();
    _lifeCycle.reset();
    ForceSave();
    if (_levelSource) _levelSource->Dispose();
    _levelSource.reset();
}

}  // namespace Harrowdeck::App
