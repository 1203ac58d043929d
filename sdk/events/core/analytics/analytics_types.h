#pragma once
// The values the framework's analytics events carry: the analytics identity
// of one event, the event names and the value lists sent by name.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "sdk/native/analytics/handled_exception_reason.h"

namespace Quillfern::Events::Core {

// The analytics identity of one event. Url and Time (seconds) are filled in
// by the package downloader after a successful download.
struct AnalyticsEventMeta {
    std::string AnalyticsId;
    std::uint32_t EventId = 0;
    std::string EventTypeName;  // sent as lo_type
    std::string ModuleVersion;  // sent as module_ver
    std::string Url;
    std::uint32_t Time = 0;

    AnalyticsEventMeta() = default;
    AnalyticsEventMeta(std::string analyticsId, std::uint32_t eventId, std::string eventTypeName,
                       std::string moduleVersion)
        : AnalyticsId(std::move(analyticsId)),
          EventId(eventId),
          EventTypeName(std::move(eventTypeName)),
          ModuleVersion(std::move(moduleVersion)) {}
    // From a configured event's meta record (anything with AnalyticsId and EventId).
    template <typename EventMeta>
    requires requires(const EventMeta& m) {
        m.AnalyticsId;
        m.EventId;
    }
    AnalyticsEventMeta(const EventMeta& meta, std::string eventTypeName, std::string moduleVersion)
        : AnalyticsEventMeta(meta.AnalyticsId, meta.EventId, std::move(eventTypeName), std::move(moduleVersion)) {}
};

enum class AnalyticsEvent : std::int32_t {
    game_handled_exception = 0,
    lo_screen = 1,
    lo_screen_action = 2,
    lo_download_error = 3,
    lo_validation_error = 4,
    lo_package_download_success = 5,
    lo_show_loading = 6,
    lo_availability = 7,
    lo_state = 8,
    lo_show_banner = 9,
    lo_banner_click = 10,
    lo_deeplink = 11,
    lo_onboarding = 12,
    lo_start = 13,
    lo_restart = 14,
    lo_finish = 15,
    lo_level_start = 16,
    lo_level_finish = 17,
    lo_level_lose = 18,
    lo_stage_finish = 19,
    lo_reward_claim = 20,
    lo_widget = 21,
    lo_widget_action = 22,
    lo_progress = 23,
};

// The sent names are those of EnumName ("new", "continue" for the two
// enumerators that carry a trailing "_").
enum class EventState : std::int32_t {
    new_ = 0,
    wait = 1,
    active = 2,
    completed = 3,
    time_out = 4,
    disappeared = 5,
    terminated = 6
};
enum class EventShowState : std::int32_t { ready = 0, loading = 1 };
enum class EventFinishReason : std::int32_t { win = 0, time = 1 };
enum class EventScreenType : std::int32_t {
    g_event_reward = 0,
    g_event_tutorial = 1,
    g_event_time_over = 2,
    g_event_win = 3,
    g_event_no_connection = 4,
    g_event_smth_wrong = 5,
    g_event_full_storage = 6,
    ge_screen = 7,
    lo_avatar_prom = 8,
    lo_avatar_reward = 9,
    g_promo_popup = 10,
};
enum class ScreenActionType : std::int32_t {
    play = 0,
    continue_ = 1,
    ok = 2,
    back = 3,
    contact_us = 4,
    tutorial = 5,
    apply = 6,
    later = 7,
    close = 8,
};
enum class WidgetActionType : std::int32_t { open = 0 };
enum class OpenPlacement : std::int32_t {
    ge_banner_coming_soon = 0,
    g_startscreen = 1,
    g_event_banner_active = 2,
    g_event_reminder = 3,
    g_event_winscreen = 4,
    g_event_gamescreen = 5,
    ge_screen = 6,
    g_event_no_connection = 7,
    g_event_smth_wrong = 8,
    g_event_full_storage = 9,
};
// The framework's alert popups; sent as the screen they stand for.
enum class EventsAlertPopupType : std::int32_t { SomethingWrong = 0, NoInternet = 1, NoDiskSpace = 2 };
// The reasons of handled-error reports: no_data 0 ... download_error 6.
using ExceptionReason = Native::GameHandledReason;

// The onboarding steps of an event type, and their count.
enum class OnboardingStep : std::int32_t {
    Banner = 1,
    GeScreen = 2,
    Tutorial = 3,
    GameStart = 4,
    GameFinish = 5,
    GeScreenAgain = 6
};
inline constexpr std::uint16_t OnboardingTotalSteps = 6;

std::string_view EnumName(AnalyticsEvent value);
std::string_view EnumName(EventState value);
std::string_view EnumName(EventShowState value);
std::string_view EnumName(EventFinishReason value);
std::string_view EnumName(EventScreenType value);
std::string_view EnumName(ScreenActionType value);
std::string_view EnumName(WidgetActionType value);
std::string_view EnumName(OpenPlacement value);
// The screen an alert popup stands for (g_event_smth_wrong ...).
std::string_view EnumName(EventsAlertPopupType value);

// A text parameter given as text (null allowed) or as one of the value lists,
// whose name is then sent.
struct AnalyticsLabel {
    AnalyticsLabel(std::nullopt_t) {}   // NOLINT
    AnalyticsLabel(const char* text) {  // NOLINT
        if (text != nullptr) Value = text;
    }
    AnalyticsLabel(std::string_view text) : Value(std::string(text)) {}      // NOLINT
    AnalyticsLabel(const std::string& text) : Value(text) {}                 // NOLINT
    AnalyticsLabel(const std::optional<std::string>& text) : Value(text) {}  // NOLINT
    AnalyticsLabel(std::optional<std::string_view> text) {                   // NOLINT
        if (text) Value = std::string(*text);
    }
    template <typename E>
    requires std::is_enum_v<E> && requires(E e) {
        { EnumName(e) } -> std::convertible_to<std::string_view>;
    }
    AnalyticsLabel(E value) : Value(std::string(EnumName(value))) {}  // NOLINT

    std::optional<std::string> Value;  // nullopt: null
};

}  // namespace Quillfern::Events::Core
