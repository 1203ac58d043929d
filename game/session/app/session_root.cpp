/*
 * Wires the session services of one run together and takes them apart again. The member
 * initialisers build the providers over the stores, then the constructor body binds the hub,
 * creates the manager, the high-score link and the analytics, and runs the initialisations unless
 * the caller does. Several callbacks capture the root and look up the manager or the high-score
 * state only when called, which lets services built early refer to ones built later.
 */
#include "game/session/app/session_root.h"

#include "game/session/events/analytics_game_info.h"

namespace Harrowdeck::Session {

namespace {
void Noted(const std::function<void(const char*)>& note, const char* name) {
    if (note) note(name);
}
}  // namespace

// Members are built in the header's order of declaration, and the later ones rely on it: Stores
// comes first because the others read it and `stores` has been moved from, and HighScoreSession
// and Adaptive precede the providers that take them.
SessionRoot::SessionRoot(SessionStores stores, const std::function<void(const char*)>& note)
    : Stores(std::move(stores)),
      StartCount(*Stores.Analytics, Stores.SetCommonParam),
      TryCount(*Stores.Analytics),
      WinCount(*Stores.Analytics),
      FinishedCount(*Stores.Analytics),
      FinishedDeals(*Stores.Analytics),
      TimeScreen(*Stores.Analytics),
      Openings(*Stores.Values),
      HighScoreSession(*Stores.SessionRecords, *Stores.Values, *Stores.Settings),
      Adaptive(*Stores.Config, *Stores.Values, *Stores.Settings,
               [this]() -> std::optional<DrawMode> {
                   // Manager is still null while Adaptive is built and has no game between games;
                   // both cases give no draw mode.
                   if (Manager && Manager->Game()) return Manager->Game()->DrawMode;
                   return std::nullopt;
               }),
      Winrates(*Stores.Config, &Adaptive,
               [this] { return static_cast<DrawMode>(HighScoreSession.Data().CurrentDrawMode); }),
      HighScore(HighScoreSession, *Stores.HighScoreRecords, *Stores.Values, *Stores.Clock),
      SpiderHighScore(HighScoreSession, *Stores.HighScoreRecords, *Stores.Values, *Stores.Clock, *Stores.Settings),
      Modes(*Stores.Ab),
      Saves(*Stores.Games, {}) {
    Noted(note, "NewLevelAttemptsProvider");
    Noted(note, "HighscoreStagesWinratesProvider");
    Noted(note, "HighScoreProvider");
    // The hub receives addresses of this root's members, so the binding may not outlast the root;
    // the destructor replaces it with an empty one.
    Stores.Hub->Bind(Events::HubServices{Stores.Values,
                                         [this]() -> std::optional<Events::AnalyticsGameInfo> {
                                             if (Manager && Manager->Game())
                                                 return Events::DescribeGame(*Manager->Game());
                                             return std::nullopt;
                                         },
                                         &TimeScreen, &FinishedCount, &StartCount, &Openings, &TryCount, &FinishedDeals,
                                         Stores.Analytics, Stores.Settings, &HighScore, Stores.Ab, nullptr, &Adaptive,
                                         nullptr});
    // Runs here, ahead of the manager, while the other initialisations wait until everything has
    // been built.
    if (!Stores.InitsByCaller) InitTutorial();
    Noted(note, "TutorialProvider");
    Noted(note, "GameModeProvider");
    Noted(note, "GameSaveKeyProvider");
    Noted(note, "GameSaveProvider");
    GamesManagerServices services;
    services.Saves = &Saves;
    services.Keys = &Keys;
    services.Settings = Stores.Settings;
    services.SelectedScoringMode = Stores.ScoringMode;
    services.Modes = &Modes;
    services.HighScore = &HighScore;
    services.AbTests = Stores.Ab;
    services.LevelAttempts = &LevelAttempts;
    services.EventManager = Stores.Hub;
    services.RandomInclusive = Stores.RandomInclusive;
    Manager = std::make_unique<GamesManager>(std::move(services));
    // Built over the manager, so it is created after it and released before it.
    Link = std::make_unique<HighScoreGameLink>(*Manager, HighScore);
    Noted(note, "GamesManager");
    Analytics = std::make_unique<Events::GameAnalytics>(
        Events::GameAnalyticsServices{&StartCount, &TryCount, &WinCount, &FinishedCount, &FinishedDeals, nullptr,
                                      Stores.Metrics, Stores.Hub, &HighScore, Stores.CurrentScene, nullptr});
    Noted(note, "GameAnalytics");

    // The initialisations, in the root's order.
    if (Stores.InitsByCaller) return;
    // A caller that sets InitsByCaller has to make these three calls and InitTutorial itself.
    InitLevelAttempts();
    Noted(note, "init NewLevelAttemptsProvider");
    InitHighScore();
    Noted(note, "init HighScoreProvider");
    InitAnalytics();
    Noted(note, "init GameAnalytics");
}

void SessionRoot::InitAnalytics() {
    Analytics->Init(*Manager, &AppState);
}

void SessionRoot::InitLevelAttempts() {
    LevelAttempts.Init(Stores.Analytics, nullptr, &HighScore);
}

// Adaptive goes first because both high-score keepers are initialised with it.
void SessionRoot::InitHighScore() {
    Adaptive.Init();
    HighScore.InitInternal(&Adaptive);
    SpiderHighScore.InitInternal(&Adaptive);
}

void SessionRoot::InitTutorial() {
    if (Stores.Tutorial) Tutorial.Init(*Stores.Tutorial);
}

// Takes things down in reverse dependency: analytics lets go first, then the link, then the
// manager it refers to. The hub is unbound in the body, before the members it points to are
// destroyed.
SessionRoot::~SessionRoot() {
    if (Analytics) Analytics->Dispose();
    Link.reset();
    Manager.reset();
    Stores.Hub->Bind(Events::HubServices{});
}

// The returned sources call back into this root for the stage, win rates and draw mode at the time
// of use, so they must not be used after it is gone.
LevelSourceFactories SessionRoot::DealSources(Core::ILevelDB& levels, Core::GameDataProvider::WinrateRows winrateTable,
                                              Core::IRandomSource* random,
                                              std::function<const IQuestEventWinrates*()> quest) {
    LevelSourceFactories sources;
    sources.HighScore = WinrateLevelSource(
        levels, winrateTable, [this] { return Winrates.GetWinratesForStage(HighScore.CurrentStage()); },
        [this] { return static_cast<DrawMode>(HighScoreSession.Data().CurrentDrawMode); }, random);
    // The table is moved only here, at its last use; with the two sources swapped, the high-score
    // one would get a moved-from table.
    sources.Bramble = QuestEventLevelSource(levels, std::move(winrateTable), std::move(quest), random);
    return sources;
}

}  // namespace Harrowdeck::Session
