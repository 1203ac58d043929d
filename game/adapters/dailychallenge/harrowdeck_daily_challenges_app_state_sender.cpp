/*
 * Carries a day from the module's request to a running deal, and the player's clicks back to the
 * module. RequestLevelStart keeps the request in members, then opens the sheet or goes straight
 * on; both ways end in StartDailyLevel, which reads those members, starts the deal and raises the
 * events. Host functions are tested before use, so an unset one skips its step. Several callbacks
 * given to the host and the windows capture this sender, so it must outlive them.
 */
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"

#include <utility>

#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_lose_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace {

constexpr const char* CalendarPlacement = "daily_challenge_calendar";
constexpr const char* BannerPlacement = "daily_challenge_banner";
constexpr const char* RestartPlacement = "daily_challenge_restart";
constexpr const char* CalendarSheetPlacement = "daily_challenge";
constexpr const char* MainScreenSheetPlacement = "main_screen";

}  // namespace

void HarrowdeckDailyChallengesAppStateSender::Init(DailyChallengesHost host, DailyChallengesSession session) {
    _host = std::move(host);
    // The session's pointers are copied, not owned: what they point at must stay alive while this
    // sender uses it.
    _session = session;
}

Session::SaveDate HarrowdeckDailyChallengesAppStateSender::ToSaveDate(const Date& date) {
    // The time of day is dropped, so 14 March at 09:00 and at 21:00 give the same save date.
    return Session::SaveDate{Session::LocalDate{date.Year(), date.Month(), date.Day()}, false};
}

// Empty when the session side is not set as well as when the day has no save, so callers treat
// both alike.
std::optional<Session::GameSave> HarrowdeckDailyChallengesAppStateSender::SaveOf(const Date& date) const {
    if (_session.Saves == nullptr || _session.Keys == nullptr) return std::nullopt;
    return _session.Saves->GetSave(_session.Keys->GetDailySaveKey(ToSaveDate(date)));
}

void HarrowdeckDailyChallengesAppStateSender::RequestLevelStart(const Date& date, float progress,
                                                                PlayClickSource source, bool) {
    // Stored before the sheet opens, because the choice may come back after this call has returned
    // and StartDailyLevel reads the date, source and progress from here.
    _requestDate = date;
    _requestSource = source;
    _requestProgress = progress;
    const auto save = SaveOf(date);
    // The day's own save outranks the caller's number: a save at 0.5 with a request of 0 asks the
    // player, while a save at 1.0 with a request of 0.5 starts directly.
    const float deciding = save ? save->Progress : progress;
    if (deciding > 0.0f && deciding < 1.0f && _host.OpenActionSheet) {
        const bool calendar = source == PlayClickSource::calendar;
        const bool opened =
            _host.OpenActionSheet(calendar ? CalendarSheetPlacement : MainScreenSheetPlacement, calendar,
                                  [this](bool restart) { StartDailyLevel(restart, PlayClickSource::action_sheet); });
        // A sheet that did not open will not call back, so the start goes on below.
        if (opened) return;
    }
    StartDailyLevel(false, source);
}

// `source` is who triggered this start, action_sheet after a choice; _requestSource is who asked
// first. The two differ after the sheet, and each step below picks one on purpose.
void HarrowdeckDailyChallengesAppStateSender::StartDailyLevel(bool restart, PlayClickSource source) {
    if (_host.SetLastSelectedDate) _host.SetLastSelectedDate(_requestDate);
    // Tests the first asker, so a calendar request that went through the sheet still counts as a
    // calendar play.
    if (_requestSource == PlayClickSource::calendar && _host.OnCalendarPlay) _host.OnCalendarPlay();
    if (restart) {
        if (_session.Games != nullptr) {
            _session.Games->RestartGame(SaveOf(_requestDate), RestartPlacement);
        }
    } else {
        // A banner request answered on the sheet arrives as action_sheet and therefore gets the
        // calendar placement.
        const std::string placement = source == PlayClickSource::banner ? BannerPlacement : CalendarPlacement;
        const bool fromMenu = _host.StartFromMenu && _host.StartFromMenu(placement);
        // The games manager starts the day itself when no menu function is set or the menu
        // returned false; otherwise the deal would be started twice.
        if (!fromMenu && _session.Games != nullptr)
            _session.Games->StartDaily(ToSaveDate(_requestDate), CalendarPlacement);
    }
    // Done before the event below, so a handler that reads LevelId gets this day's id. With the
    // provider gone or no level found, the earlier id stays.
    if (const auto levels = _levels.lock()) {
        bool exists = false;
        if (const auto level = levels->GetLevel(_requestDate, exists)) SetLevelId(level->LevelId);
    }
    // Reports the progress that was requested, not the save's: a save at 0.5 requested with 0 is
    // announced as 0.
    _started.Raise(_requestDate, _requestProgress, _requestSource);
    CloseDailyUI.Raise();
}

void HarrowdeckDailyChallengesAppStateSender::RequestLevelStartError(
    const Date&, std::shared_ptr<const Quillfern::DailyChallenge::DailyChallengeQuillPopupData> popupData,
    std::shared_ptr<const Quillfern::Core::IFallbackData>) {
    AppPopupStateChanged.Raise(true);
    if (!_host.ShowErrorPopup || !popupData) return;
    auto first = [this] {
        if (_host.PlayClick) _host.PlayClick();
        AppPopupStateChanged.Raise(false);
    };
    // Stays empty for a one-button popup, which is how the host can tell that there is no second
    // button.
    std::function<void()> second;
    if (popupData->Button2Data) {
        second = [this] {
            AppPopupStateChanged.Raise(false);
            if (_host.OpenHelpCenter) _host.OpenHelpCenter();
        };
    }
    _host.ShowErrorPopup(std::move(popupData), std::move(first), std::move(second));
}

std::shared_ptr<Quillfern::UI::IWindowsManager> HarrowdeckDailyChallengesAppStateSender::GetWindowsManager() {
    return _host.WindowsManager ? _host.WindowsManager() : nullptr;
}

void HarrowdeckDailyChallengesAppStateSender::OnBackEscape() {
    if (_host.PlayClick) _host.PlayClick();
    // With a fade, the calendar closes when the host reports the screen covered; without one it
    // closes at once.
    if (_host.BackToMainScreen)
        _host.BackToMainScreen([this] { CloseDailyUI.Raise(); });
    else
        CloseDailyUI.Raise();
}

void HarrowdeckDailyChallengesAppStateSender::OnTabBarClick(Quillfern::UI::TabBarButtonType button) {
    // The calendar is already the daily tab's screen, so a click on that tab must not close it.
    if (button == Quillfern::UI::TabBarButtonType::DailyChallenge || !_host.TabBarClick) return;
    _host.TabBarClick(button, [this](std::function<void()> completion) {
        // The calendar is told to close before the host's completion goes on to the next tab.
        CloseDailyUI.Raise();
        if (completion) completion();
    });
}

std::vector<Quillfern::UI::TabBarButtonType> HarrowdeckDailyChallengesAppStateSender::GetTabBarButtons() {
    return _host.TabBarButtons ? _host.TabBarButtons() : std::vector<Quillfern::UI::TabBarButtonType>{};
}

void HarrowdeckDailyChallengesAppStateSender::ShowLoadingScreen(std::function<void()>) {
    if (_host.ShowLoadingScreen) _host.ShowLoadingScreen();
}

void HarrowdeckDailyChallengesAppStateSender::CloseLoadingScreen() {
    if (_host.CloseLoadingScreen) _host.CloseLoadingScreen();
}

bool HarrowdeckDailyChallengesAppStateSender::ShowResultScreen(const Date& date, float progress, bool won) {
    namespace DC = Quillfern::DailyChallenge;
    // Opening a screen needs the concrete manager. The cast gives null for a missing manager and
    // for another implementation, and both end in false.
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(GetWindowsManager().get());
    if (manager == nullptr) return false;
    // A won day's star flies from the screen into its calendar cell.
    auto openCalendar = [won](const std::array<Engine::Vector2, 2>& corners) {
        // `won` is captured by value because the button is pressed after this function has
        // returned. A win passes the star's corners on; a loss leaves them unset, so the request
        // carries no star.
        DC::OpenCalendarRequest request;
        request.Placement = won ? DC::ShowCalendarPlacement::win_screen : DC::ShowCalendarPlacement::game_screen;
        if (won) request.StarCorners = corners;
        DC::DailyChallengeCalendarOpener::OpenCalendar(request);
    };
    const DC::DailyChallengeGameResultScreenSettings::UiData ui(progress, won, true, true, won, false, 0);
    if (won) {
        auto settings = std::make_shared<DC::DailyChallengeGameResultScreenSettings>(
            ui, date, std::vector<DC::DailyChallengeWidgetPairLegacy>{}, std::vector<DC::DailyChallengeWidgetPair>{},
            openCalendar, nullptr, nullptr, nullptr);
        return manager->Open<DC::DailyChallengeWinScreen, DC::DailyChallengeGameResultScreenSettingsPtr>(settings) !=
               nullptr;
    }
    auto restart = [this] {
        if (_host.RestartFromLoseScreen) _host.RestartFromLoseScreen();
    };
    auto settings = std::make_shared<DC::DailyChallengeLoseScreenSettings>(
        ui, date, std::vector<DC::DailyChallengeWidgetPairLegacy>{}, std::vector<DC::DailyChallengeWidgetPair>{},
        openCalendar, nullptr, nullptr, nullptr, [] { return true; }, restart);
    return manager->Open<DC::DailyChallengeLoseScreen, DC::DailyChallengeGameResultScreenSettingsPtr>(settings) !=
           nullptr;
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
