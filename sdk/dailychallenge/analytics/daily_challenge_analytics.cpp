/*
 * Turns typed daily challenge calls into named analytics events with their parameters in a set
 * order. Each event method picks its name through Create, chains AddParam calls that format dates,
 * fractions and enum values, and hands the event to SendWithVersion, which has to come last
 * because it adds the closing parameter and sends. SendGameHandledException builds and sends its
 * event directly, since it reports the version under another key and near the front. No state is
 * kept here, but the calendar play event also reads today's date, so its output depends on the
 * clock as well as on its arguments.
 */
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::DailyChallenge {

namespace {

using Native::QuillFernAnalytics;
using Events = DailyChallengeAnalytics::Events;

// The enum value is the index into the table, so the strings must stand in the order of Events,
// which runs from 0 to 14 without gaps: dc_banner is 8 and picks the ninth string. A new event
// needs its enumerator and its string at the same position, or the names after it shift. The index
// is not checked, so the argument must be a declared enumerator.
std::string_view EventName(Events e) {
    static constexpr std::string_view names[] = {"dc_calendar_show",
                                                 "dc_calendar_info_show",
                                                 "dc_calendar_month_show",
                                                 "dc_calendar_play",
                                                 "dc_calendar_cupGot",
                                                 "dc_download_catalog_finish",
                                                 "dc_download_pack_start",
                                                 "dc_download_pack_finish",
                                                 "dc_banner",
                                                 "dc_no_content",
                                                 "dc_error",
                                                 "dc_lose_screen",
                                                 "dc_win_screen",
                                                 "dc_lose_screen_close",
                                                 "dc_toast_show"};
    return names[static_cast<int>(e)];
}

QuillFernAnalytics& Create(Events e) {
    return QuillFernAnalytics::Create(EventName(e));
}

// Appends "module_ver" and sends without consent parameters.
void SendWithVersion(QuillFernAnalytics& event, std::string_view caller) {
    // The caller's whole parameter chain has been evaluated before this body runs, which is what
    // puts the version behind the event's own keys.
    event.AddParam("module_ver", Constants::PackageVersion).Send(false, caller);
}

// Returns text, so the value appears quoted in the event and with two decimals: 3.0 / 30 becomes
// "0.10" and 10.0 / 30 becomes "0.33".
std::string Fraction(double value) {
    return fmt::format("{:.2f}", value);
}

// An absent list and an empty one both count as "default". The optional is tested first because an
// absent list must not be dereferenced.
std::string WidgetType(const DailyChallengeAnalytics::WidgetNames& names) {
    return names && !names->empty() ? "widget" : "default";
}

// Keeps the given order, so streak and cups become "streak/cups". An empty list gives "" just as
// an absent one does, since joining nothing prints nothing.
std::string WidgetList(const DailyChallengeAnalytics::WidgetNames& names) {
    return names ? fmt::format("{}", fmt::join(*names, "/")) : std::string();
}

// The day is the literal 01 whatever day the argument holds, so 31 March 2024 gives "2024-03-01".
// Hyphens are used throughout, unlike the underscore after the year in the calendar events.
std::string ResultMonth(const Engine::DateTime& month) {
    return fmt::format("{:04}-{:02}-01", month.Year(), month.Month());
}

}  // namespace

// Callers add the result without checking it, so for `local` the "state" key still goes out, with
// an empty value.
std::string DailyChallengeAnalytics::GetLoadingStateString(LoadingState state) {
    return state == LoadingState::local ? std::string() : std::string(EnumName(state));
}

// A month key is itself a count of seconds since 1970, so widening is the whole conversion; being
// unsigned, keys above 2147483647 stay positive. The cast also selects the int64_t overload.
// Without it the call would choose this function again and never end.
std::string DailyChallengeAnalytics::ConvertDateToAnalyticsEventFormat(uint32_t monthKey) {
    return ConvertDateToAnalyticsEventFormat(static_cast<int64_t>(monthKey));
}

// Any moment within a month gives the same text: 1711929600, the first second of April 2024,
// becomes "2024_04".
std::string DailyChallengeAnalytics::ConvertDateToAnalyticsEventFormat(int64_t seconds) {
    const auto date = DateTimeExtensions::FromUnixSeconds(seconds);
    return fmt::format("{:04}_{:02}", date.Year(), date.Month());
}

void DailyChallengeAnalytics::DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state) {
    SendWithVersion(Create(Events::dc_calendar_show)
                        .AddParam("from", EnumName(placement))
                        .AddParam("state", GetLoadingStateString(state)),
                    "DailyChallengeCalendarShow");
}

void DailyChallengeAnalytics::DailyChallengeCalendarInfoShow() {
    SendWithVersion(Create(Events::dc_calendar_info_show), "DailyChallengeCalendarInfoShow");
}

void DailyChallengeAnalytics::DailyChallengeMonthShow(const Engine::DateTime& month, CalendarMoving by) {
    SendWithVersion(Create(Events::dc_calendar_month_show)
                        .AddParam("month", fmt::format("{:04}_{:02}", month.Year(), month.Month()))
                        .AddParam("by", EnumName(by)),
                    "DailyChallengeMonthShow");
}

// Two different fractions meet here. The "progress" parameter is the share of the month's days
// that are completed, while the `progress` argument belongs to the single deal and shows up
// through "state" and "type".
void DailyChallengeAnalytics::DailyChallengeCalendarPlay(const Engine::DateTime& date, float progress,
                                                         PlayClickSource source, int completedDaysInMonth,
                                                         std::string_view userLevel, std::string_view levelId) {
    // Read once and kept, so that day, both differences and the available share refer to the same
    // today even if midnight passes during the call.
    const auto today = DailyChallengeTimeManager::Today();
    const auto day = date.Date() == today ? SelectedDay::current : SelectedDay::past;
    // Positive for a day before today and negated when sent: 31 March seen from 10 April is 10
    // here and goes out as "-10".
    const int64_t daysToToday = (today.Ticks() - date.Ticks()) / Engine::DateTime::TicksPerDay;
    // A computed progress can miss 1 by a rounding error, so completion is tested within Epsilon.
    // The same flag later chooses between restart and start.
    const bool done = std::fabs(1.0F - progress) < Constants::Epsilon;
    // The range strictly between 0 and 1 is tested first: 0.5 is inprogress, while 1.0 falls
    // through to completed and 0.0 to new_. The underscore is needed because new is a C++ keyword;
    // the tests expect "new" in the event.
    const auto state = progress > 0.0F && progress < 1.0F ? SelectedDayState::inprogress
                       : done                             ? SelectedDayState::completed
                                                          : SelectedDayState::new_;
    const int daysInMonth = Engine::DateTime::DaysInMonth(date.Year(), date.Month());
    // The year is compared too, so April of another year is not taken for the current month.
    const bool currentMonth = date.Year() == today.Year() && date.Month() == today.Month();
    // Share of the month's days reached so far, today included: 10 / 30 on 10 April, and 1.0 for a
    // date in another month. The cast prevents integer division, which would give 0 until the last
    // day of the month.
    const double available = currentMonth ? static_cast<double>(today.Day()) / daysInMonth : 1.0;
    SendWithVersion(
        Create(Events::dc_calendar_play)
            .AddParam("day", EnumName(day))
            .AddParam("day_diff", std::to_string(-daysToToday))
            .AddParam("month", fmt::format("{:04}_{:02}-01", date.Year(), date.Month()))
            .AddParam("month_diff", std::to_string(-DailyChallengeTimeManager::MonthDifference(today, date)))
            .AddParam("state", EnumName(state))
            .AddParam("progress", Fraction(static_cast<double>(completedDaysInMonth) / daysInMonth))
            .AddParam("available", Fraction(available))
            .AddParam("user_level", userLevel)
            .AddParam("level_id", levelId)
            .AddParam("source", EnumName(source))
            .AddParam("type", EnumName(done ? PlayClickType::restart : PlayClickType::start)),
        "DailyChallengeCalendarPlay");
}

// Nothing is derived here. The caller supplies the month text in its final form and the sign of
// monthDiff, unlike the calendar play event, which negates its own difference.
void DailyChallengeAnalytics::DailyChallengeCupGot(int count, int monthDiff, std::string_view monthYear,
                                                   std::string_view userLevel) {
    SendWithVersion(Create(Events::dc_calendar_cupGot)
                        .AddParam("count", std::to_string(count))
                        .AddParam("month_diff", std::to_string(monthDiff))
                        .AddParam("month", monthYear)
                        .AddParam("user_level", userLevel),
                    "DailyChallengeCupGot");
}

void DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(int64_t from, int64_t to, bool success,
                                                                    std::string_view error) {
    // An error text passed along with success is dropped, but its key stays, so the event has the
    // same keys either way. The success flag is an integer and appears unquoted.
    SendWithVersion(Create(Events::dc_download_catalog_finish)
                        .AddParam("from", ConvertDateToAnalyticsEventFormat(from))
                        .AddParam("to", ConvertDateToAnalyticsEventFormat(to))
                        .AddParam("success", success ? 1 : 0)
                        .AddParam("error", success ? std::string_view() : error),
                    "DailyChallengeDownloadCatalogFinished");
}

void DailyChallengeAnalytics::DailyChallengeDownloadPackStart(uint32_t id) {
    SendWithVersion(Create(Events::dc_download_pack_start).AddParam("id", id), "DailyChallengeDownloadPackStart");
}

void DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(uint32_t id, bool success, std::string_view error) {
    SendWithVersion(Create(Events::dc_download_pack_finish)
                        .AddParam("id", id)
                        .AddParam("success", success ? 1 : 0)
                        .AddParam("error", error),
                    "DailyChallengeDownloadPackFinish");
}

void DailyChallengeAnalytics::DailyChallengeBanner(LoadingState state) {
    SendWithVersion(Create(Events::dc_banner).AddParam("state", GetLoadingStateString(state)), "DailyChallengeBanner");
}

// The tests expect the enumerator's own spelling, "incorrect_date", so renaming an enumerator can
// change the reported value.
void DailyChallengeAnalytics::DailyChallengeNoContent(PopupReason reason) {
    SendWithVersion(Create(Events::dc_no_content).AddParam("reason", EnumName(reason)), "DailyChallengeNoContent");
}

void DailyChallengeAnalytics::DailyChallengeError(ErrorCode errorCode, std::string_view context, ErrorType errorType) {
    std::string message = fmt::format("{}:{}", static_cast<int>(errorCode), context);
    // The limit also covers the number and the colon, which leaves 30 characters of context for a
    // one-digit code and 29 for a two-digit one. The size check matters because resize would pad a
    // shorter message with null characters.
    if (message.size() > _MaxCharactersForExceptionMessage) message.resize(_MaxCharactersForExceptionMessage);
    SendWithVersion(Create(Events::dc_error).AddParam("type", EnumName(errorType)).AddParam("message", message),
                    "DailyChallengeError");
}

// "issue" carries completedPercent as a plain number, so 0.25 appears as 0.25 and not as quoted
// text like the calendar play fractions. The caller supplies day and dayDiff ready-made.
void DailyChallengeAnalytics::DailyChallengeLoseScreen(const WidgetNames& widgetsNames, float completedPercent,
                                                       std::string_view levelId, const Engine::DateTime& month,
                                                       SelectedDay day, int dayDiff) {
    SendWithVersion(Create(Events::dc_lose_screen)
                        .AddParam("type", WidgetType(widgetsNames))
                        .AddParam("issue", completedPercent)
                        .AddParam("widgets", WidgetList(widgetsNames))
                        .AddParam("level_id", levelId)
                        .AddParam("month", ResultMonth(month))
                        .AddParam("day", EnumName(day))
                        .AddParam("day_diff", std::to_string(dayDiff)),
                    "DailyChallengeLoseScreen");
}

// Has the keys of the lose screen event in the same order, without "issue", so a change to the
// shared keys concerns both methods.
void DailyChallengeAnalytics::DailyChallengeWinScreen(const WidgetNames& widgetsNames, std::string_view levelId,
                                                      const Engine::DateTime& month, SelectedDay day, int dayDiff) {
    SendWithVersion(Create(Events::dc_win_screen)
                        .AddParam("type", WidgetType(widgetsNames))
                        .AddParam("widgets", WidgetList(widgetsNames))
                        .AddParam("level_id", levelId)
                        .AddParam("month", ResultMonth(month))
                        .AddParam("day", EnumName(day))
                        .AddParam("day_diff", std::to_string(dayDiff)),
                    "DailyChallengeWinScreen");
}

// The list serves the type alone and its names are not sent, so an absent list and an empty one
// give the same event.
void DailyChallengeAnalytics::DailyChallengeLoseScreenClose(const WidgetNames& widgetsNames, LoseScreenAction action) {
    SendWithVersion(Create(Events::dc_lose_screen_close)
                        .AddParam("type", WidgetType(widgetsNames))
                        .AddParam("action", EnumName(action)),
                    "DailyChallengeLoseScreenClose");
}

void DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type) {
    SendWithVersion(Create(Events::dc_toast_show).AddParam("screen", EnumName(screen)).AddParam("type", EnumName(type)),
                    "DailyChallengeToastShow");
}

void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::optional<std::string_view> object,
                                         std::optional<std::string_view> message) {
    // The name comes from a constant instead of the Events table, and the version follows "module"
    // directly. A nullopt object or message leaves its key out altogether, whereas the daily
    // challenge events keep a key with an empty value.
    QuillFernAnalytics::Create(HandledExceptionEvent)
        .AddParam("module", Constants::PackageName)
        .AddParam("version", Constants::PackageVersion)
        .AddParam("source", source)
        .AddParam("reason", EnumName(reason))
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send(false, "SendGameHandledException");
}

}  // namespace Quillfern::DailyChallenge
