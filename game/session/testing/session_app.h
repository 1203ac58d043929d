#pragma once
// One run of the app's session services, headless: every service of the
// session (the composition root's SessionRoot) built over stores that outlive it (so a test can restart the app
// by building a new SessionApp over the same SessionDisk), and a game scene
// that does what the game scene does when it loads: prepares the current
// game on the rules engine with its level source, builds the core game
// controller, the life cycle and the in-game saver, and starts the game.

#include <map>
#include <memory>
#include <string>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/app/session_root.h"
#include "game/session/core/game_counters.h"
#include "game/session/core/game_life_cycle_controller.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/game_scoring.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/high_score_game_link.h"
#include "game/session/core/in_game_saver.h"
#include "game/session/core/level_data_provider.h"
#include "game/session/core/new_level_attempts_provider.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/game_analytics.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/configs_holder.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/stages/score_multipliers.h"
#include "game/session/testing/memory_game_save_store.h"
#include "game/session/testing/memory_stores.h"
#include "game/session/tutorial/tutorial_cards_provider.h"
#include "game/session/tutorial/tutorial_controller.h"

namespace Harrowdeck::Session::Testing {

// What survives an app restart: every store, the remote config, the clock.
struct SessionDisk {
    RecordingAnalyticsSink Sink;
    FixedClock Clock;
    MemoryRemoteConfig Config;
    MemoryValueStore Values;
    MemoryRecordStore<HighScoresSessionData> SessionRecords;
    MemoryRecordStore<HighScoresData> HighScoreRecords;
    MemoryGameSaveStore Games;
    MemoryAnalyticsRecord Analytics;
    PlayerSettingsData Settings;
    FixedAbTests Ab;
};

// Deals of a level id: the seeded deal of that number.
class SeededLevels final : public Core::ILevelDB {
public:
    std::vector<std::uint8_t> GetLevel(int id) override {
        return Core::GameDataProvider::DealGenerator::Deal(static_cast<std::uint64_t>(id));
    }
};

// Random level choices that always give the same level.
class FixedRandom final : public Core::IRandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return Level >= minInclusive && Level < maxExclusive ? Level : minInclusive;
    }
    int Level = 1;
};

class SessionApp;

class HeadlessGameScene final : public IGameSceneLoader {
public:
    explicit HeadlessGameScene(SessionApp& app) : _app(app) {}
    ~HeadlessGameScene() override { Exit(); }

    // The fade: the scene loads when the test pumps it.
    void LoadGameScene() override { _pending = true; }
    // Runs a pending scene load; true when one ran.
    bool Pump() {
        if (!_pending) return false;
        _pending = false;
        Exit();
        Enter();
        ++Loads;
        return true;
    }
    void Exit();

    std::shared_ptr<HarrowdeckGame> Game;
    std::unique_ptr<LevelDataProvider> Levels;
    std::unique_ptr<TutorialController> Tutorial;
    std::unique_ptr<GameScoring> Score;
    std::unique_ptr<Core::CoreGameController> Controller;
    std::unique_ptr<GameLifeCycleController> LifeCycle;
    std::unique_ptr<InGameSaver> Saver;
    Quillfern::Core::Event<> NoMoreMovesStage;
    bool JokerPossible = false;
    int Loads = 0;

private:
    void Enter();
    SessionApp& _app;
    bool _pending = false;
};

class SessionApp {
public:
    SessionApp(SessionDisk& disk, Core::GameRules rules)
        : Disk(disk),
          Rules(std::move(rules)),
          Hub(disk.Sink, disk.Clock),
          Wrapper(disk.Config, &Hub),
          Scene(*this),
          Root(StoresOf(disk)),
          Session(Root.HighScoreSession),
          HighScore(Root.HighScore),
          Modes(Root.Modes),
          Saves(Root.Saves),
          Configs(Root.Configs),
          Debug(Root.Debug),
          Manager(Root.Manager),
          AppState(Root.AppState),
          Analytics(*Root.Analytics) {
        Manager->Services().SceneLoader = &Scene;
    }
    ~SessionApp() { Scene.Exit(); }

    // Runs the scene load that a start asked for.
    bool Pump() {
        const bool loaded = Scene.Pump();
        if (loaded) CurrentScene = "GameScene";
        return loaded;
    }

    SessionDisk& Disk;
    Core::GameRules Rules;
    Events::EventManagerHarrowdeck Hub;
    ConfigWrapper Wrapper;
    SeededLevels Levels;
    FixedRandom Random;
    HeadlessGameScene Scene;
    ETypeScore ScoringMode = ETypeScore::Standard;
    std::string CurrentScene = "MenuScene";
    // The app's session services, as the composition root builds them.
    SessionRoot Root;
    HighScoresGameSession& Session;
    HighScoreProvider& HighScore;
    GameModeProvider& Modes;
    GameSaveProvider& Saves;
    ConfigsHolder& Configs;
    Core::GameDataProvider::DebugLevelData& Debug;
    std::unique_ptr<GamesManager>& Manager;
    Quillfern::Core::Event<Events::QuillAppState>& AppState;
    Events::GameAnalytics& Analytics;

private:
    SessionStores StoresOf(SessionDisk& disk) {
        SessionStores stores;
        stores.Hub = &Hub;
        stores.Config = &Wrapper;
        stores.Clock = &disk.Clock;
        stores.Values = &disk.Values;
        stores.SessionRecords = &disk.SessionRecords;
        stores.HighScoreRecords = &disk.HighScoreRecords;
        stores.Games = &disk.Games;
        stores.Analytics = &disk.Analytics;
        stores.Settings = &disk.Settings;
        stores.Ab = &disk.Ab;
        stores.ScoringMode = [this] { return ScoringMode; };
        stores.SetCommonParam = [this](const char* k, const std::string& v) { Disk.Sink.SetCommonParam(k, v); };
        stores.CurrentScene = [this] { return CurrentScene; };
        stores.RandomInclusive = [](std::int32_t min, std::int32_t) { return min; };
        return stores;
    }
};

inline void HeadlessGameScene::Exit() {
    Saver.reset();
    LifeCycle.reset();
    if (Controller) Controller->Dispose();
    Score.reset();
    Controller.reset();
    Tutorial.reset();
    if (Game) Game->ClearAfterGame();
    Game.reset();
    Levels.reset();
}

inline void HeadlessGameScene::Enter() {
    Game = _app.Manager->Game();
    Levels = std::make_unique<LevelDataProvider>(_app.Modes, _app.Levels, _app.Debug, &_app.Random);
    Core::GameRules rules = _app.Rules;
    if (!rules.Wastes.empty()) rules.Wastes.front().DrawCount = Game->DrawMode == DrawMode::Draw3 ? 3 : 1;
    Game->Prepare(rules, *Levels);
    Score = std::make_unique<GameScoring>(
        *Game, GameScoringServices{_app.Session, _app.HighScore, _app.Configs, _app.Wrapper, _app.Disk.Values,
                                   _app.Disk.Ab.NewLoopOn()});
    if (Game->Mode() == GameMode::Tutorial) {
        // FIXME: the game object deals every new game with the normal deal;
        // until it deals the tutorial layout itself, the scene lays it out again.
        if (Game->IsNewGame) {
            Game->ReleaseProviders();
            Game->CreateRules(rules);
            Game->CreateProviders(std::make_unique<Core::UnlimitedPassesLimitProvider>());
            Core::Cards::CardFactory factory;
            TutorialCardsProvider(Levels->GetCards(), factory).InitCards(*Game);
        }
        Tutorial = std::make_unique<TutorialController>(TutorialController::ColumnsOf(*Game),
                                                        TutorialConfigModel::KlondikeDefault(), nullptr);
        Controller = std::make_unique<Core::TutorialCoreGameController>(*Game, Score->Facade.get(),
                                                                        Score->Configs.ReduceTimerInSeconds, *Tutorial);
    } else {
        Controller =
            std::make_unique<Core::CoreGameController>(*Game, Score->Facade.get(), Score->Configs.ReduceTimerInSeconds);
    }
    Controller->Init();
    Score->Init(*Controller, *Game);
    auto* controller = Controller.get();
    LifeCycleGameHooks hooks;
    hooks.MovesChanged = &controller->MoveExecutor().OnMovesChanged;
    hooks.OnGameWin = [controller] { controller->OnGameWin(); };
    hooks.NoMoreMovesStage = &NoMoreMovesStage;
    hooks.CanSpawnJoker = [this] { return JokerPossible; };
    LifeCycle =
        std::make_unique<GameLifeCycleController>(Game, std::move(hooks), _app.Saves, *_app.Manager, &_app.HighScore);
    Saver = std::make_unique<InGameSaver>(*_app.Manager, _app.Saves);
    Saver->Init(Controller->OnSecondsChanged);
    if (Tutorial) Tutorial->StartTutorial();
    LifeCycle->StartGame();
}

}  // namespace Harrowdeck::Session::Testing
