#pragma once
// The value lists the daily challenge's analytics send as texts (the value's
// name), its error codes (sent as numbers) and its handled-error reasons.

#include <cstdint>
#include <string_view>

namespace Quillfern::DailyChallenge {

enum class LoadingState { loading = 0, ready = 1, local = 2, error = 3 };
enum class PopupReason { no_internet = 0, no_content = 1, incorrect_date = 2 };
enum class ShowCalendarPlacement { banner = 0, start_screen = 1, game_screen = 2, win_screen = 3, awards = 4 };
enum class CalendarMoving { swipe = 0, arrow_tap = 1, show_calendar = 2 };
enum class SelectedDay { current = 0, past = 1 };
enum class SelectedMonth { current = 0, past = 1 };
enum class SelectedDayState { new_ = 0, inprogress = 1, completed = 2 };  // `new` is sent as "new"
enum class PlayClickSource { action_sheet = 0, banner = 1, calendar = 2, win_screen = 3, lose_screen = 4 };
enum class PlayClickType { start = 0, restart = 1 };
enum class LoseScreenAction { restart = 0, calendar = 1, back = 2 };
enum class ErrorType { dc_content = 0, cup = 1, os = 2, dc_content_local = 3 };
enum class ToastScreen { cup = 0, calendar = 1 };
enum class DailyChallengeToastType { error = 0, offline = 1 };

enum class ErrorCode {
    CantParseServerTime = 1,
    WriteToFile = 2,
    ApplyUpdates = 3,
    DeleteFile = 4,
    ContentIsNotValid = 5,
    CantParseContent = 6,
    CantParseCdn = 7,
    EmptyCdnList = 8,
    NoExpectedData = 9,
    RequestFailed = 10,
};

// Reasons of the module's "game_handled_exception" reports.
enum class GameHandledException {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    serialize_error = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
};

// The names sent; "" for a value outside the list.
std::string_view EnumName(LoadingState value);
std::string_view EnumName(PopupReason value);
std::string_view EnumName(ShowCalendarPlacement value);
std::string_view EnumName(CalendarMoving value);
std::string_view EnumName(SelectedDay value);
std::string_view EnumName(SelectedMonth value);
std::string_view EnumName(SelectedDayState value);
std::string_view EnumName(PlayClickSource value);
std::string_view EnumName(PlayClickType value);
std::string_view EnumName(LoseScreenAction value);
std::string_view EnumName(ErrorType value);
std::string_view EnumName(ToastScreen value);
std::string_view EnumName(DailyChallengeToastType value);
std::string_view EnumName(GameHandledException value);

}  // namespace Quillfern::DailyChallenge
