#pragma once
// TournamentsAnalytics: every analytics event of the tournaments module.
// Each operation builds one event, adds its parameters in a fixed order and
// sends it at once without consent parameters. Events other than
// "tournaments_deeplink" and "game_handled_exception" start with "id" (the
// tournament's name) and "module_ver" ("2.5.2"). The operations never fail.

#include <cstdint>
#include <string_view>

#include "sdk/native/analytics/handled_exception_reason.h"

namespace Quillfern::Tournaments {

class TournamentsAnalytics {
public:
    // Event ids (sent by name).
    enum class Event : std::int32_t {
        tournaments_calibration_finish = 0,
        tournaments_screen = 1,
        tournaments_screen_action = 2,
        tournaments_finish = 3,
        tournaments_download_error = 4,
        tournaments_new = 5,
        tournaments_show_banner = 6,
        tournaments_content_error = 7,
        tournaments_deeplink = 8,
        game_handled_exception = 9,
        tournaments_banner_click = 10,
        tournaments_widget = 11,
        tournaments_widget_action = 12,
    };
    // The value of "screen".
    enum class PopupType : std::int32_t {
        tr_event_reward = 0,
        tr_event_next_time = 1,
        tr_event_calibration = 2,
        tr_screen_sum_tab = 3,
        tr_screen_best_tab = 4,
        tr_screen = 5,
        tr_calibration = 6,
        tr_onboarding = 7,
        tr_banner = 8,
        tr_game = 9,
        tr_lb_anim = 10,
        tr_no_connection = 11,
        tr_avatar_reward = 12,
        tr_avatar_prom = 13,
    };
    // The value of "action" of screen actions.
    enum class CloseAction : std::int32_t {
        play = 0,
        claim = 1,
        collect = 2,
        continue_ = 3,  // sent as "continue"
        ok = 4,
        back = 5,
        close = 6,
        info = 7,
        done = 8,
        retry = 9,
        apply_avatar = 10,
        later_avatar = 11,
    };
    enum class TournamentWidgetType : std::int32_t { promo = 0, progress = 1 };
    // Sent as "active", "calibraion", "time_out", "no_internet".
    enum class TournamentStateAnalytics : std::int32_t { active = 0, calibraion = 1, time_out = 2, no_internet = 3 };
    enum class TournamentWidgetAction : std::int32_t { open = 0 };
    // no_data 0, invalid_value 1, parse_error 2, no_file 3, read_exception
    // 4, write_exception 5, download_error 6.
    using ExceptionReason = Native::GameHandledReason;

    static std::string_view Name(Event value);
    static std::string_view Name(PopupType value);
    static std::string_view Name(CloseAction value);
    static std::string_view Name(TournamentWidgetType value);
    static std::string_view Name(TournamentStateAnalytics value);
    static std::string_view Name(TournamentWidgetAction value);

    static void TournamentCalibrationFinish(std::string_view tournamentName, int gamesCount, int scoreGroup,
                                            int timezone);
    // Sends nothing for tr_banner; "number" (as text) only for tr_calibration.
    static void TournamentScreen(std::string_view tournamentName, PopupType type, std::string_view from, int number);
    // Sends only for tr_onboarding; "screen" is the type name and the step.
    static void TournamentScreenWithStep(std::string_view tournamentName, PopupType type, std::string_view from,
                                         int step);
    static void TournamentScreenAction(std::string_view tournamentName, PopupType type, CloseAction action);
    static void TournamentScreenActionWithStep(std::string_view tournamentName, PopupType type, CloseAction action,
                                               int step);
    static void TournamentFinish(std::string_view tournamentName, std::string_view medalSum,
                                 std::string_view positionSum, std::string_view medalBest,
                                 std::string_view positionBest);
    static void DownLoadError(std::string_view tournamentName, std::string_view message);
    static void Deeplink(std::string_view url, bool hasTournament);
    static void ContentError(std::string_view tournamentName);
    static void NewTournament(std::string_view tournamentName, std::string_view state);
    static void ShowBannerFirst(std::string_view tournamentName);
    static void ClickBanner(std::string_view tournamentName);
    // Places below 0 go out as empty text.
    static void WidgetShow(std::string_view name, int placeSum, int placeBest, TournamentStateAnalytics state,
                           TournamentWidgetType widgetType, int position);
    static void WidgetAction(std::string_view name, int placeSum, int placeBest, TournamentStateAnalytics state,
                             TournamentWidgetType widgetType, TournamentWidgetAction action, int position);
    // Module "Tournaments", version "2.5.2"; an empty subject or message is
    // left out.
    static void GameHandledException(std::string_view source, ExceptionReason reason, std::string_view subject,
                                     std::string_view message);
};

}  // namespace Quillfern::Tournaments
