#pragma once
// SessionRoot: every session service of one app run, built in the order the
// composition root binds them, over the stores and views that the app (or a
// test) gives it. The stores outlive it; a restart builds a new root over the
// same stores.

#include <functional>
#include <memory>
#include <string>

#include "game/rules/deals/level_data_provider.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/core/game_counters.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/high_score_game_link.h"
#include "game/session/core/level_data_provider.h"
#include "game/session/core/new_level_attempts_provider.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/game_analytics.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/configs_holder.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/stages/high_scores_data.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/stages/highscore_stages_winrates_provider.h"
#include "game/session/stages/spider_high_score_provider.h"

namespace Harrowdeck::Session {

// What the session services are built over. Every reference must outlive
// the root; the scene loader and the level store may be set later (before
// the first game starts).
struct SessionStores {
    Events::EventManagerHarrowdeck* Hub = nullptr;
    ConfigWrapper* Config = nullptr;
    const ILocalClock* Clock = nullptr;
    IValueStore* Values = nullptr;
    IRecordStore<HighScoresSessionData>* SessionRecords = nullptr;
    IRecordStore<HighScoresData>* HighScoreRecords = nullptr;
    IGameSaveStore* Games = nullptr;
    IPlayerAnalyticsRecord* Analytics = nullptr;
    IPlayerSettings* Settings = nullptr;
    IAbTests* Ab = nullptr;
    Core::Tutorial::ITutorialStore* Tutorial = nullptr;
    // The player's scoring mode.
    std::function<Core::ETypeScore()> ScoringMode;
    // Hands a pair to every later analytics event.
    std::function<void(const char*, const std::string&)> SetCommonParam;
    // The active scene's name.
    std::function<std::string()> CurrentScene;
    // A uniform integer in [min, max].
    std::function<std::int32_t(std::int32_t, std::int32_t)> RandomInclusive;
    // The native metrics of levels started and won; none: not counted.
    Events::IMetricController* Metrics = nullptr;
    // The caller runs the initialisations below itself, each at its own place
    // in its start-up order; otherwise the constructor runs them all.
    bool InitsByCaller = false;
};

class SessionRoot {
public:
    // Builds and initialises every service; `note` receives the name of each
    // service as it is made, in order.
    explicit SessionRoot(SessionStores stores, const std::function<void(const char*)>& note = {});
    ~SessionRoot();
    SessionRoot(const SessionRoot&) = delete;
    SessionRoot& operator=(const SessionRoot&) = delete;

    // The initialisations the constructor runs unless the stores say the
    // caller runs them (each once).
    void InitAnalytics();
    void InitLevelAttempts();
    // The adaptive difficulty, then the high-score keepers over it.
    void InitHighScore();
    void InitTutorial();

    // The deal sources that the rules engine's facade cannot build itself,
    // over `levels` (which must outlive the root) and the win-rate table.
    // `quest` finds the quest event's win rates at each quest deal (null while
    // the live events are absent); without it quest games deal at random.
    [[nodiscard]] LevelSourceFactories DealSources(Core::ILevelDB& levels,
                                                   Core::GameDataProvider::WinrateRows winrateTable,
                                                   Core::IRandomSource* random,
                                                   std::function<const IQuestEventWinrates*()> quest = {});

    SessionStores Stores;
    StartCountProvider StartCount;
    TryCountProvider TryCount;
    WinCountProvider WinCount;
    FinishedCountProvider FinishedCount;
    FinishedDealsProvider FinishedDeals;
    TimeGameScreenProvider TimeScreen;
    ScreenOpenedCountProvider Openings;
    NewLevelAttemptsProvider LevelAttempts;
    HighScoresGameSession HighScoreSession;
    AdaptiveDifficultyProvider Adaptive;
    HighscoreStagesWinratesProviderKlondike Winrates;
    HighScoreProvider HighScore;
    // Spider's keeper over the same run and records: only the migrations of
    // older Spider builds reach it (no scene plays a Spider high-score run).
    SpiderHighScoreProvider SpiderHighScore;
    Core::Tutorial::TutorialProvider Tutorial;
    GameModeProvider Modes;
    GameSaveKeyProvider Keys;
    GameSaveProvider Saves;
    ConfigsHolder Configs;
    Core::GameDataProvider::DebugLevelData Debug;
    std::unique_ptr<GamesManager> Manager;
    std::unique_ptr<HighScoreGameLink> Link;
    Quillfern::Core::Event<Events::QuillAppState> AppState;
    std::unique_ptr<Events::GameAnalytics> Analytics;
};

}  // namespace Harrowdeck::Session
