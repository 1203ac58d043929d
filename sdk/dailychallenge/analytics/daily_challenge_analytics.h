#pragma once
// Every analytics event of the daily challenge: one static operation per
// event, parameters in a fixed order, "module_ver" last, sent without
// consent parameters. `Analytics` sends the module's handled-error reports.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeAnalytics {
public:
    enum class Events {
        dc_calendar_show = 0,
        dc_calendar_info_show = 1,
        dc_calendar_month_show = 2,
        dc_calendar_play = 3,
        dc_calendar_cupGot = 4,
        dc_download_catalog_finish = 5,
        dc_download_pack_start = 6,
        dc_download_pack_finish = 7,
        dc_banner = 8,
        dc_no_content = 9,
        dc_error = 10,
        dc_lose_screen = 11,
        dc_win_screen = 12,
        dc_lose_screen_close = 13,
        dc_toast_show = 14,
    };

    static constexpr const char* CalendarScreenId = "dc_calendar";
    static constexpr const char* TutorialScreenId = "dc_tutorial";
    static constexpr const char* GetAwardScreenId = "dc_get_award";
    static constexpr const char* WinScreenId = "dc_win_screen";
    static constexpr const char* LoseScreenId = "dc_lose_screen";
    static constexpr const char* NoInternetPopupId = "dc_no_internet";
    static constexpr const char* WrongTimePopupId = "dc_wrong_time";
    static constexpr const char* DownloadErrorPopupId = "dc_download_error";
    static constexpr std::size_t _MaxCharactersForExceptionMessage = 32;

    using WidgetNames = std::optional<std::vector<std::string>>;

    static void DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state);
    static void DailyChallengeCalendarInfoShow();
    static void DailyChallengeMonthShow(const Engine::DateTime& month, CalendarMoving by);
    // The start of a daily deal: `completedDaysInMonth` is the store's count
    // of completed days of the date's month; today is the module's clock.
    static void DailyChallengeCalendarPlay(const Engine::DateTime& date, float progress, PlayClickSource source,
                                           int completedDaysInMonth, std::string_view userLevel,
                                           std::string_view levelId);
    static void DailyChallengeCupGot(int count, int monthDiff, std::string_view monthYear, std::string_view userLevel);
    // `from` and `to` are month keys; `error` is "" on success.
    // The window's ends in signed seconds since 1970.
    static void DailyChallengeDownloadCatalogFinished(int64_t from, int64_t to, bool success, std::string_view error);
    static void DailyChallengeDownloadPackStart(uint32_t id);
    static void DailyChallengeDownloadPackFinish(uint32_t id, bool success, std::string_view error);
    static void DailyChallengeBanner(LoadingState state);
    static void DailyChallengeNoContent(PopupReason reason);
    // "message" is the code's number, ":", the context, cut to 32 characters.
    static void DailyChallengeError(ErrorCode errorCode, std::string_view context, ErrorType errorType);
    static void DailyChallengeLoseScreen(const WidgetNames& widgetsNames, float completedPercent,
                                         std::string_view levelId, const Engine::DateTime& month, SelectedDay day,
                                         int dayDiff);
    static void DailyChallengeWinScreen(const WidgetNames& widgetsNames, std::string_view levelId,
                                        const Engine::DateTime& month, SelectedDay day, int dayDiff);
    static void DailyChallengeLoseScreenClose(const WidgetNames& widgetsNames, LoseScreenAction action);
    static void DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type);

    // The state's name, except `local`, which is "".
    [[nodiscard]] static std::string GetLoadingStateString(LoadingState state);
    // A month key as "yyyy_MM".
    [[nodiscard]] static std::string ConvertDateToAnalyticsEventFormat(uint32_t monthKey);
    // The same for signed seconds since 1970.
    [[nodiscard]] static std::string ConvertDateToAnalyticsEventFormat(int64_t seconds);
};

class Analytics {
public:
    static constexpr const char* HandledExceptionEvent = "game_handled_exception";

    // "game_handled_exception": module "dailychallenge", version "3.2.2",
    // source, reason, then object and message only when given.
    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::optional<std::string_view> object = std::nullopt,
                                         std::optional<std::string_view> message = std::nullopt);
};

}  // namespace Quillfern::DailyChallenge
