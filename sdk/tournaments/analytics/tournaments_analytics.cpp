/*
 * Builds the tournament module's analytics events and sends them. A reporting method starts a
 * builder, in most cases through Basic, adds its parameters and ends with Send, which is also
 * given the method's name. Enum values become event texts through the Name overloads, which look
 * them up by position in fixed tables. The two widget methods share SendWidget; the deep link and
 * exception events start from Create directly.
 */
#include "sdk/tournaments/analytics/tournaments_analytics.h"

#include <array>
#include <string>

#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::Tournaments {

namespace {

using Builder = Native::QuillFernAnalytics;
using A = TournamentsAnalytics;

// The position in `names` is the enum's numeric value, so a table must follow the order of its
// enum's values. A value past the end gives an empty text, and so does a negative one, which
// becomes a huge index in the cast.
template <typename E, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view();
}

// A new event with "id" and "module_ver".
Builder& Basic(A::Event event, std::string_view tournamentName) {
    return Builder::Create(A::Name(event)).AddParam("id", tournamentName).AddParam("module_ver", Constants::Version);
}

// A negative place gives an empty text, while 0 gives "0".
std::string PlaceText(int place) {
    return place < 0 ? std::string() : std::to_string(place);
}

// Common part of WidgetShow and WidgetAction. `action` is null for a plain show, which leaves the
// key out. `position` does not go through PlaceText, so -1 is added as "-1" where a place of -1 is
// added as an empty text.
void SendWidget(A::Event event, std::string_view name, int placeSum, int placeBest, A::TournamentStateAnalytics state,
                A::TournamentWidgetType widgetType, int position, const A::TournamentWidgetAction* action,
                std::string_view caller) {
    auto& builder = Basic(event, name)
                        .AddParam("type", A::Name(widgetType))
                        .AddParam("place_best", PlaceText(placeBest))
                        .AddParam("place_sum", PlaceText(placeSum))
                        .AddParam("state", A::Name(state))
                        .AddParam("position", std::to_string(position));
    if (action) builder.AddParam("action", A::Name(*action));
    builder.Send(false, caller);
}

}  // namespace

// Event value 6 gives "tournaments_show_banner". An enumerator inserted in the middle of Event
// needs its row at the same place, or later events get a neighbour's name. Too few rows still
// compile, since unfilled entries are empty views; too many do not.
std::string_view A::Name(Event value) {
    static constexpr std::array<std::string_view, 13> names{
        "tournaments_calibration_finish", "tournaments_screen",
        "tournaments_screen_action",      "tournaments_finish",
        "tournaments_download_error",     "tournaments_new",
        "tournaments_show_banner",        "tournaments_content_error",
        "tournaments_deeplink",           "game_handled_exception",
        "tournaments_banner_click",       "tournaments_widget",
        "tournaments_widget_action"};
    return NameIn(names, value);
}

std::string_view A::Name(PopupType value) {
    static constexpr std::array<std::string_view, 14> names{
        "tr_event_reward", "tr_event_next_time", "tr_event_calibration", "tr_screen_sum_tab", "tr_screen_best_tab",
        "tr_screen",       "tr_calibration",     "tr_onboarding",        "tr_banner",         "tr_game",
        "tr_lb_anim",      "tr_no_connection",   "tr_avatar_reward",     "tr_avatar_prom"};
    return NameIn(names, value);
}

std::string_view A::Name(CloseAction value) {
    static constexpr std::array<std::string_view, 12> names{"play", "claim", "collect",      "continue",
                                                            "ok",   "back",  "close",        "info",
                                                            "done", "retry", "apply_avatar", "later_avatar"};
    return NameIn(names, value);
}

std::string_view A::Name(TournamentWidgetType value) {
    static constexpr std::array<std::string_view, 2> names{"promo", "progress"};
    return NameIn(names, value);
}

std::string_view A::Name(TournamentStateAnalytics value) {
    static constexpr std::array<std::string_view, 4> names{"active", "calibraion", "time_out", "no_internet"};
    return NameIn(names, value);
}

std::string_view A::Name(TournamentWidgetAction value) {
    static constexpr std::array<std::string_view, 1> names{"open"};
    return NameIn(names, value);
}

void A::TournamentCalibrationFinish(std::string_view tournamentName, int gamesCount, int scoreGroup, int timezone) {
    Basic(Event::tournaments_calibration_finish, tournamentName)
        .AddParam("loc", gamesCount)
        .AddParam("skill_group", scoreGroup)
        .AddParam("time_zone", timezone)
        .Send(false, "TournamentCalibrationFinish");
}

void A::TournamentScreen(std::string_view tournamentName, PopupType type, std::string_view from, int number) {
    // A banner sends nothing from here; ShowBannerFirst and ClickBanner report it under events of
    // their own.
    if (type == PopupType::tr_banner) return;
    auto& builder =
        Basic(Event::tournaments_screen, tournamentName).AddParam("screen", Name(type)).AddParam("placement", from);
    // `number` is ignored for the other screens, tr_event_calibration included.
    if (type == PopupType::tr_calibration) builder.AddParam("number", std::to_string(number));
    builder.Send(false, "TournamentScreen");
}

void A::TournamentScreenWithStep(std::string_view tournamentName, PopupType type, std::string_view from, int step) {
    // Any other screen is dropped without an event.
    if (type != PopupType::tr_onboarding) return;
    // Name and step are joined with no separator, so step 2 gives "tr_onboarding2". The view is
    // made a std::string first to have something the number can be appended to.
    Basic(Event::tournaments_screen, tournamentName)
        .AddParam("screen", std::string(Name(type)) + std::to_string(step))
        .AddParam("placement", from)
        .Send(false, "TournamentScreenWithStep");
}

void A::TournamentScreenAction(std::string_view tournamentName, PopupType type, CloseAction action) {
    Basic(Event::tournaments_screen_action, tournamentName)
        .AddParam("action", Name(action))
        .AddParam("screen", Name(type))
        .Send(false, "TournamentScreenAction");
}

// Takes a step for any screen, where TournamentScreenWithStep accepts just onboarding: tr_screen
// with step 3 becomes "tr_screen3".
void A::TournamentScreenActionWithStep(std::string_view tournamentName, PopupType type, CloseAction action, int step) {
    Basic(Event::tournaments_screen_action, tournamentName)
        .AddParam("action", Name(action))
        .AddParam("screen", std::string(Name(type)) + std::to_string(step))
        .Send(false, "TournamentScreenActionWithStep");
}

// The sum pair comes first, then the best pair, medal before position in each. All share one type,
// so swapped arguments compile and end up under the wrong keys.
void A::TournamentFinish(std::string_view tournamentName, std::string_view medalSum, std::string_view positionSum,
                         std::string_view medalBest, std::string_view positionBest) {
    Basic(Event::tournaments_finish, tournamentName)
        .AddParam("award_sum", medalSum)
        .AddParam("place_sum", positionSum)
        .AddParam("award_best", medalBest)
        .AddParam("place_best", positionBest)
        .Send(false, "TournamentFinish");
}

void A::DownLoadError(std::string_view tournamentName, std::string_view message) {
    Basic(Event::tournaments_download_error, tournamentName)
        .AddParam("content", "resources")
        .AddParam("message", message)
        .Send(false, "DownLoadError");
}

void A::Deeplink(std::string_view url, bool hasTournament) {
    // No tournament name is passed in, so Basic is not used and neither id nor module_ver is added
    // here; `result` is 1 or 0.
    Builder::Create(Name(Event::tournaments_deeplink))
        .AddParam("url", url)
        .AddParam("result", hasTournament ? 1 : 0)
        .Send(false, "Deeplink");
}

void A::ContentError(std::string_view tournamentName) {
    Basic(Event::tournaments_content_error, tournamentName)
        .AddParam("content", "resources")
        .Send(false, "ContentError");
}

void A::NewTournament(std::string_view tournamentName, std::string_view state) {
    Basic(Event::tournaments_new, tournamentName).AddParam("state", state).Send(false, "NewTournament");
}

// Keeps no record of earlier calls, so each call sends an event; limiting it to the first showing
// is up to the caller.
void A::ShowBannerFirst(std::string_view tournamentName) {
    Basic(Event::tournaments_show_banner, tournamentName).Send(false, "ShowBannerFirst");
}

// Uses the same action and screen keys as TournamentScreenAction, but with fixed values: "play" on
// "tr_banner".
void A::ClickBanner(std::string_view tournamentName) {
    Basic(Event::tournaments_banner_click, tournamentName)
        .AddParam("action", Name(CloseAction::play))
        .AddParam("screen", Name(PopupType::tr_banner))
        .Send(false, "ClickBanner");
}

void A::WidgetShow(std::string_view name, int placeSum, int placeBest, TournamentStateAnalytics state,
                   TournamentWidgetType widgetType, int position) {
    SendWidget(Event::tournaments_widget, name, placeSum, placeBest, state, widgetType, position, nullptr,
               "WidgetShow");
}

void A::WidgetAction(std::string_view name, int placeSum, int placeBest, TournamentStateAnalytics state,
                     TournamentWidgetType widgetType, TournamentWidgetAction action, int position) {
    SendWidget(Event::tournaments_widget_action, name, placeSum, placeBest, state, widgetType, position, &action,
               "WidgetAction");
}

void A::GameHandledException(std::string_view source, ExceptionReason reason, std::string_view subject,
                             std::string_view message) {
    // This event is not tied to a tournament: no id is added, and the version goes under "version"
    // beside the module name instead of under "module_ver".
    auto& builder = Builder::Create(Name(Event::game_handled_exception))
                        .AddParam("source", source)
                        .AddParam("reason", Native::EnumName(reason))
                        .AddParam("module", Constants::ModuleName)
                        .AddParam("version", Constants::Version);
    // An empty subject or message leaves its key out instead of adding a blank value.
    if (!subject.empty()) builder.AddParam("object", subject);
    if (!message.empty()) builder.AddParam("message", message);
    builder.Send(false, "GameHandledException");
}

}  // namespace Quillfern::Tournaments
