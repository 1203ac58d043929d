#pragma once
// The daily challenge's app-state sender and UI adapter in one object: it
// raises the game's level events to the module, starts the deal of a day
// when the module asks (through the continue-or-restart sheet when the day's
// save is partly played), shows the module's error popup, and handles back,
// the tab bar and the loading screen of the module's calendar. What it needs
// of the menus, scenes and windows is handed in as DailyChallengesHost by
// the composition root. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/session/core/games_manager.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"

namespace Harrowdeck::Adapters::DailyChallenge {

class DailyLevelProvider;

// The menus', scenes' and windows' side, each optional (a missing one does nothing).
struct DailyChallengesHost {
    // IDailyGameProvider.LastSelectedDate.
    std::function<void(const Engine::DateTime&)> SetLastSelectedDate;
    // A start from the calendar: the menu scene reopens on the calendar, the
    // screen action ("daily_challenge", "play") and the UI placement "daily_challenge".
    std::function<void()> OnCalendarPlay;
    // The menu scene's StartNewGame (DailyChallenge, placement); false when there is no menu scene.
    std::function<bool(const std::string& placement)> StartFromMenu;
    // Opens the daily action sheet as a popup (placement, calendar flag), anchored
    // on tablets; false when it did not open. The choice calls back with restart.
    std::function<bool(const std::string& placement, bool calendar, std::function<void(bool restart)> choose)>
        OpenActionSheet;
    // The module's error popup: the first button's and, when it has one, the second's click.
    std::function<void(std::shared_ptr<const Quillfern::DailyChallenge::DailyChallengeQuillPopupData> popup,
                       std::function<void()> first, std::function<void()> second)>
        ShowErrorPopup;
    std::function<void()> OpenHelpCenter;
    std::function<void()> PlayClick;
    // White fade in; once covered: dark status bar, `covered`, the main screen, fade out.
    std::function<void(std::function<void()> covered)> BackToMainScreen;
    // The menu's tab-click step (active tab DailyChallenge, placement "daily_challenge")
    // with the hide action that closes the calendar and then calls its completion.
    std::function<void(Quillfern::UI::TabBarButtonType button, std::function<void(std::function<void()>)> hide)>
        TabBarClick;
    std::function<std::vector<Quillfern::UI::TabBarButtonType>()> TabBarButtons;
    std::function<std::shared_ptr<Quillfern::UI::IWindowsManager>()> WindowsManager;
    std::function<void()> ShowLoadingScreen;
    std::function<void()> CloseLoadingScreen;
    // The module's restart of the day from its lose screen.
    std::function<void()> RestartFromLoseScreen;
};

// The session's side: where saves and games are.
struct DailyChallengesSession {
    Session::GamesManager* Games = nullptr;
    Session::GameSaveProvider* Saves = nullptr;
    Session::GameSaveKeyProvider* Keys = nullptr;
};

class HarrowdeckDailyChallengesAppStateSender final : public Quillfern::DailyChallenge::IDailyChallengeAppStateSender,
                                                      public Quillfern::DailyChallenge::IDailyChallengeAdapterUi {
public:
    using Date = Quillfern::DailyChallenge::Date;
    using PlayClickSource = Quillfern::DailyChallenge::PlayClickSource;
    static constexpr const char* ScreenId = "daily_challenge";

    void Init(DailyChallengesHost host, DailyChallengesSession session);
    // The deal provider asked for the started day's level id (not owned: it
    // holds the manager, which holds the module that holds this sender).
    void SetLevelProvider(const std::shared_ptr<DailyLevelProvider>& provider) { _levels = provider; }

    // IDailyChallengeAppStateSender
    Quillfern::Core::Event<const Date&, float, PlayClickSource>& LevelStarted() override { return _started; }
    Quillfern::Core::Event<const Date&, float>& LevelProgressChanged() override { return _progress; }
    Quillfern::Core::Event<const Date&, float>& LevelComplete() override { return _complete; }
    Quillfern::Core::Event<const Date&, float>& LevelFailed() override { return _failed; }
    [[nodiscard]] int SessionNumber() const override { return 0; }
    [[nodiscard]] std::string UserLevel() const override { return {}; }
    [[nodiscard]] std::string LevelId() const override { return _levelId; }
    void RequestLevelStart(const Date& date, float progress, PlayClickSource source, bool isLocal) override;
    void RequestLevelStartError(
        const Date& date, std::shared_ptr<const Quillfern::DailyChallenge::DailyChallengeQuillPopupData> popupData,
        std::shared_ptr<const Quillfern::Core::IFallbackData> fallbackData) override;
    void OnMonthProgressChanged(const Date&, int) override {}
    void OnCompletedMonth(const Date&) override {}

    // IDailyChallengeAdapterUi
    std::shared_ptr<Quillfern::UI::IWindowsManager> GetWindowsManager() override;
    void OnBackEscape() override;
    void OnTabBarClick(Quillfern::UI::TabBarButtonType button) override;
    std::vector<Quillfern::UI::TabBarButtonType> GetTabBarButtons() override;
    void ShowLoadingScreen(std::function<void()> onLoadingScreenClosed) override;
    void CloseLoadingScreen() override;

    // The game's reports of the daily deal in play.
    void ChangeLevelProgress(const Date& date, float progress) { _progress.Raise(date, progress); }
    void CompleteLevel(const Date& date, float progress) { _complete.Raise(date, progress); }
    void LoseLevel(const Date& date, float progress) { _failed.Raise(date, progress); }
    void SetLevelId(int levelId) { _levelId = std::to_string(levelId); }

    // Removes every handler of the level events (the module's, when it stops).
    void DropListeners() {
        _started.Clear();
        _progress.Clear();
        _complete.Clear();
        _failed.Clear();
    }

    // Starts the requested day's deal: restart from its save, or a new or continued game.
    void StartDailyLevel(bool restart, PlayClickSource source);

    // Shows the module's win or lose screen for the day just played, in the
    // windows manager the module uses. Leaving through its calendar button
    // opens the calendar (after a win the day's star flies into it); the lose
    // screen's restart starts the day again through the module. False, and
    // nothing shown, without a windows manager or without the screens
    // installed in it.
    bool ShowResultScreen(const Date& date, float progress, bool won);

    // True while the module's error popup is up.
    Quillfern::Core::Event<bool> AppPopupStateChanged;
    // The calendar should close itself.
    Quillfern::Core::Event<> CloseDailyUI;

    // The day a save of the daily challenge is kept under.
    [[nodiscard]] static Session::SaveDate ToSaveDate(const Date& date);

private:
    [[nodiscard]] std::optional<Session::GameSave> SaveOf(const Date& date) const;

    DailyChallengesHost _host;
    DailyChallengesSession _session;
    std::weak_ptr<DailyLevelProvider> _levels;
    std::string _levelId;
    Date _requestDate;
    float _requestProgress = 0.0f;
    PlayClickSource _requestSource{};
    Quillfern::Core::Event<const Date&, float, PlayClickSource> _started;
    Quillfern::Core::Event<const Date&, float> _progress, _complete, _failed;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
