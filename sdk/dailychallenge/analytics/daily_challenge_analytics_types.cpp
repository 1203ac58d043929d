/*
 * Turns analytics enum values into the texts sent for them. Each EnumName overload hands its value
 * and a list of names to NameOf, which uses the value's number as an index. The lists therefore
 * have to keep the order of the enumerators in the header. The returned views point at string
 * literals, so they stay valid after the temporary array is gone.
 */
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"

#include <array>
#include <cstddef>

namespace Quillfern::DailyChallenge {

namespace {

// N is deduced from the array, so the bound check follows each list's own length. For
// LoadingState, 3 gives "error" and 4 gives an empty view.
template <typename E, std::size_t N>
std::string_view NameOf(E value, const std::array<std::string_view, N>& names) {
    // A negative value converts to a very large size_t, so the single check below also rejects it.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view EnumName(LoadingState v) {
    return NameOf(v, std::array<std::string_view, 4>{"loading", "ready", "local", "error"});
}
std::string_view EnumName(PopupReason v) {
    return NameOf(v, std::array<std::string_view, 3>{"no_internet", "no_content", "incorrect_date"});
}
std::string_view EnumName(ShowCalendarPlacement v) {
    return NameOf(v, std::array<std::string_view, 5>{"banner", "start_screen", "game_screen", "win_screen", "awards"});
}
std::string_view EnumName(CalendarMoving v) {
    return NameOf(v, std::array<std::string_view, 3>{"swipe", "arrow_tap", "show_calendar"});
}
std::string_view EnumName(SelectedDay v) {
    return NameOf(v, std::array<std::string_view, 2>{"current", "past"});
}
std::string_view EnumName(SelectedMonth v) {
    return NameOf(v, std::array<std::string_view, 2>{"current", "past"});
}
// The first enumerator is spelled new_ because new is a C++ keyword; the text sent has no
// underscore.
std::string_view EnumName(SelectedDayState v) {
    return NameOf(v, std::array<std::string_view, 3>{"new", "inprogress", "completed"});
}
std::string_view EnumName(PlayClickSource v) {
    return NameOf(v,
                  std::array<std::string_view, 5>{"action_sheet", "banner", "calendar", "win_screen", "lose_screen"});
}
std::string_view EnumName(PlayClickType v) {
    return NameOf(v, std::array<std::string_view, 2>{"start", "restart"});
}
std::string_view EnumName(LoseScreenAction v) {
    return NameOf(v, std::array<std::string_view, 3>{"restart", "calendar", "back"});
}
std::string_view EnumName(ErrorType v) {
    return NameOf(v, std::array<std::string_view, 4>{"dc_content", "cup", "os", "dc_content_local"});
}
std::string_view EnumName(ToastScreen v) {
    return NameOf(v, std::array<std::string_view, 2>{"cup", "calendar"});
}
std::string_view EnumName(DailyChallengeToastType v) {
    return NameOf(v, std::array<std::string_view, 2>{"error", "offline"});
}
std::string_view EnumName(GameHandledException v) {
    return NameOf(v, std::array<std::string_view, 8>{"no_data", "invalid_value", "parse_error", "serialize_error",
                                                     "no_file", "read_exception", "write_exception", "download_error"});
}

}  // namespace Quillfern::DailyChallenge
