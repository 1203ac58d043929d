/*
 * Turns analytics enumerators into the texts that go out in events. Each overload holds a constant
 * table with one entry per enumerator and gives it to one shared lookup, which uses the numeric
 * value as the index. Position in a table is therefore the contract: it has to follow the numbers
 * assigned in the header. The returned views point at string literals, so they stay valid for the
 * life of the program, and a value outside its table gives an empty view.
 */
#include "sdk/events/core/analytics/analytics_types.h"

#include <array>

namespace Quillfern::Events::Core {

namespace {

template <std::size_t N, typename E>
std::string_view Name(const std::array<std::string_view, N>& names, E value) {
    // A negative value wraps to a huge unsigned number in this cast, so the single upper-bound
    // check below rejects it too.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view EnumName(AnalyticsEvent value) {
    // The size is spelled out, so an entry left out does not stop the build: the tail of the array
    // becomes empty views and the names after the gap shift down by one. A new enumerator needs
    // its entry and the size changed together.
    static constexpr std::array<std::string_view, 24> names = {
        "game_handled_exception",
        "lo_screen",
        "lo_screen_action",
        "lo_download_error",
        "lo_validation_error",
        "lo_package_download_success",
        "lo_show_loading",
        "lo_availability",
        "lo_state",
        "lo_show_banner",
        "lo_banner_click",
        "lo_deeplink",
        "lo_onboarding",
        "lo_start",
        "lo_restart",
        "lo_finish",
        "lo_level_start",
        "lo_level_finish",
        "lo_level_lose",
        "lo_stage_finish",
        "lo_reward_claim",
        "lo_widget",
        "lo_widget_action",
        "lo_progress",
    };
    return Name(names, value);
}

std::string_view EnumName(EventState value) {
    static constexpr std::array<std::string_view, 7> names = {"new",      "wait",        "active",    "completed",
                                                              "time_out", "disappeared", "terminated"};
    return Name(names, value);
}

std::string_view EnumName(EventShowState value) {
    static constexpr std::array<std::string_view, 2> names = {"ready", "loading"};
    return Name(names, value);
}

std::string_view EnumName(EventFinishReason value) {
    static constexpr std::array<std::string_view, 2> names = {"win", "time"};
    return Name(names, value);
}

std::string_view EnumName(EventScreenType value) {
    static constexpr std::array<std::string_view, 11> names = {
        "g_event_reward",        "g_event_tutorial",   "g_event_time_over",    "g_event_win",
        "g_event_no_connection", "g_event_smth_wrong", "g_event_full_storage", "ge_screen",
        "lo_avatar_prom",        "lo_avatar_reward",   "g_promo_popup"};
    return Name(names, value);
}

std::string_view EnumName(ScreenActionType value) {
    static constexpr std::array<std::string_view, 9> names = {"play",     "continue", "ok",    "back", "contact_us",
                                                              "tutorial", "apply",    "later", "close"};
    return Name(names, value);
}

std::string_view EnumName(WidgetActionType value) {
    static constexpr std::array<std::string_view, 1> names = {"open"};
    return Name(names, value);
}

std::string_view EnumName(OpenPlacement value) {
    // Some texts also occur among the screen types but at other positions: "ge_screen" is 6 here
    // and 7 there, so a number is not portable between the two enums.
    static constexpr std::array<std::string_view, 10> names = {"ge_banner_coming_soon",
                                                               "g_startscreen",
                                                               "g_event_banner_active",
                                                               "g_event_reminder",
                                                               "g_event_winscreen",
                                                               "g_event_gamescreen",
                                                               "ge_screen",
                                                               "g_event_no_connection",
                                                               "g_event_smth_wrong",
                                                               "g_event_full_storage"};
    return Name(names, value);
}

std::string_view EnumName(EventsAlertPopupType value) {
    // The texts equal those of the matching EventScreenType values, so a popup and its screen are
    // reported alike. Only the index differs: "g_event_smth_wrong" is 0 here and 5 there.
    static constexpr std::array<std::string_view, 3> names = {"g_event_smth_wrong", "g_event_no_connection",
                                                              "g_event_full_storage"};
    return Name(names, value);
}

}  // namespace Quillfern::Events::Core
