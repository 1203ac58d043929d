#pragma once
// EventsCoreAnalytics: the one place where the live-event framework and its
// event types build their analytics events. Each operation sends one event
// with a fixed, ordered set of parameters through the native analytics
// builder (QuillFernAnalytics::SendEvent, with the operation's name as the
// caller label), then appends the caller's extra parameters whose keys are
// not already present. Null texts go out as empty texts.
//
//   EventsCoreAnalytics::Screen(meta, EventScreenType::g_event_win, OpenPlacement::g_startscreen, segment);
//   EventsCoreAnalytics::GameHandledExceptionInternal("master_config", ExceptionReason::parse_error,
//                                                     "config", error);
//
// An event identity is given either as an AnalyticsEventMeta or as separate
// values (analytics id, event id, type name, module version). Stateless; main
// thread.

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/controller/events_core_constants.h"
#include "sdk/native/analytics/i_analytics.h"

namespace Quillfern::Events::Core {

// Extra parameters of a caller, in their order.
using AnalyticsAdditions = Native::AnalyticsDictionary;
// A text → text map in its order (boosters, reward texts).
using AnalyticsTextMap = std::vector<std::pair<std::string, std::string>>;
using AnalyticsText = std::optional<std::string_view>;

class EventsCoreAnalytics {
public:
    static constexpr const char* ModuleName = EventsCoreConstants::ModuleName;
    static constexpr const char* ModuleVersion = EventsCoreConstants::ModuleVersion;
    static constexpr const char* RewardAward = "award";
    static constexpr const char* RewardAvatar = "avatar";
    static constexpr const char* StandardBannerType = "standard";

    // The separate-values identity of an event.
    struct Identity {
        AnalyticsText AnalyticsId;
        std::uint32_t EventId = 0;
        AnalyticsText EventTypeName;
        AnalyticsText ModuleVersion;
    };

    // ---- game_handled_exception ------------------------------------------------
    // module, version, source, reason; object and message only when not empty.
    static void GameHandledException(AnalyticsText module, AnalyticsText version, AnalyticsText source,
                                     AnalyticsText reason, AnalyticsText object, AnalyticsText message);
    static void GameHandledException(AnalyticsText module, AnalyticsText version, AnalyticsText source,
                                     ExceptionReason reason, AnalyticsText object, AnalyticsText message);
    // The framework's own reports (module "events.core", version "1.12.0").
    static void GameHandledExceptionInternal(AnalyticsText source, ExceptionReason reason, AnalyticsText object,
                                             AnalyticsText message);

    // ---- screens ---------------------------------------------------------------
    // screen and placement: a text, or an EventScreenType / EventsAlertPopupType
    // and an OpenPlacement, sent by name.
    static void Screen(const AnalyticsEventMeta& meta, const AnalyticsLabel& screen, const AnalyticsLabel& placement,
                       std::uint32_t segment, const AnalyticsAdditions& additions = {});
    static void Screen(const Identity& event, const AnalyticsLabel& screen, const AnalyticsLabel& placement,
                       std::uint32_t segment, const AnalyticsAdditions& additions = {});
    static void ScreenAction(const AnalyticsEventMeta& meta, const AnalyticsLabel& screen, const AnalyticsLabel& action,
                             std::uint32_t segment, const AnalyticsAdditions& additions = {});
    static void ScreenAction(const Identity& event, const AnalyticsLabel& screen, const AnalyticsLabel& action,
                             std::uint32_t segment, const AnalyticsAdditions& additions = {});
    static void ShowLoading(const AnalyticsEventMeta& meta);
    static void ShowLoading(const Identity& event);

    // ---- downloads and validation ----------------------------------------------
    // A null url sends the meta's Url.
    static void DownloadError(const AnalyticsEventMeta& meta, AnalyticsText object, AnalyticsText reason,
                              AnalyticsText message, AnalyticsText url, const AnalyticsAdditions& additions = {});
    static void DownloadError(const Identity& event, AnalyticsText object, AnalyticsText reason, AnalyticsText message,
                              AnalyticsText url, const AnalyticsAdditions& additions = {});
    // The framework's own form: id empty, uid 0, lo_type "events.core".
    static void DownloadError(AnalyticsText object, AnalyticsText reason, AnalyticsText message, AnalyticsText url);
    static void ValidationError(const AnalyticsEventMeta& meta, AnalyticsText object, AnalyticsText message,
                                const AnalyticsAdditions& additions = {});
    static void ValidationError(const Identity& event, AnalyticsText object, AnalyticsText message,
                                const AnalyticsAdditions& additions = {});
    // time_1s and url from the meta; category the package type in lower case
    // (banner 1, resources 2, localization 3, levels 4).
    static void DownloadSuccess(const AnalyticsEventMeta& meta, float diskSpaceMb, std::uint32_t packageType,
                                bool isUpdate);
    template <typename E>
    requires std::is_enum_v<E>
    static void DownloadSuccess(const AnalyticsEventMeta& meta, float diskSpaceMb, E packageType, bool isUpdate) {
        DownloadSuccess(meta, diskSpaceMb, static_cast<std::uint32_t>(packageType), isUpdate);
    }

    // ---- event types and events ------------------------------------------------
    // state "off" (type not enabled), "off_temp" (temporarily disabled) or
    // "on"; result "on" when new events are allowed.
    template <typename EventType>
    requires requires(const EventType& t) {
        { t.EventTypeName() } -> std::convertible_to<std::string>;
        { t.Version() } -> std::convertible_to<std::string>;
        { t.IsEnabled() } -> std::convertible_to<bool>;
    }
    static void AvailabilityChanged(const EventType& type, bool newEventsAllowed, bool temporarilyDisabled) {
        Availability(type.EventTypeName(), type.Version(), type.IsEnabled(), newEventsAllowed, temporarilyDisabled);
    }
    static void EventStateChanged(const AnalyticsEventMeta& meta, const AnalyticsLabel& state, std::uint32_t segment,
                                  AnalyticsText message, const AnalyticsAdditions& additions = {});
    static void EventStateChanged(const Identity& event, const AnalyticsLabel& state, std::uint32_t segment,
                                  AnalyticsText message, const AnalyticsAdditions& additions = {});
    static void EventStart(const AnalyticsEventMeta& meta, std::uint32_t segment,
                           const AnalyticsAdditions& additions = {});
    static void EventStart(const Identity& event, std::uint32_t segment, const AnalyticsAdditions& additions = {});
    static void EventRestart(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t attempt,
                             const AnalyticsAdditions& additions = {});
    static void EventRestart(const Identity& event, std::uint32_t segment, std::uint32_t attempt,
                             const AnalyticsAdditions& additions = {});
    // Note the argument orders: (reason, segment, stage) with a meta,
    // (reason, stage, segment) with separate values.
    static void EventFinish(const AnalyticsEventMeta& meta, const AnalyticsLabel& reason, std::uint32_t segment,
                            std::uint32_t stage, const AnalyticsAdditions& additions = {});
    static void EventFinish(const Identity& event, const AnalyticsLabel& reason, std::uint32_t stage,
                            std::uint32_t segment, const AnalyticsAdditions& additions = {});

    // ---- banners, deep links, onboarding ---------------------------------------
    // type: the banner type, "standard" when null or empty.
    static void ShowBanner(const Identity& event, std::uint32_t segment, AnalyticsText state, AnalyticsText bannerType,
                           const AnalyticsAdditions& additions = {});
    static void ClickBanner(const Identity& event, std::uint32_t segment, AnalyticsText state, AnalyticsText bannerType,
                            const AnalyticsAdditions& additions = {});
    static void Deeplink(const Identity& event, AnalyticsText url, bool accepted,
                         const AnalyticsAdditions& additions = {});
    static void Onboarding(const Identity& event, AnalyticsText step, std::uint16_t totalSteps,
                           const AnalyticsAdditions& additions = {});

    // ---- levels ----------------------------------------------------------------
    // id, uid, level_num, level_id and difficulty_level from the play request;
    // lo_type and module_ver from the meta.
    template <typename PlayRequest>
    static void LevelStart(const PlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                           std::uint32_t stage, const AnalyticsAdditions& additions = {}) {
        LevelEvent(AnalyticsEvent::lo_level_start, "LevelStart", Level(request), meta, std::nullopt, segment, stage,
                   std::nullopt, additions);
    }
    // boosters: pairs of key, colon and value joined by commas, in order.
    template <typename PlayRequest>
    static void LevelFinish(const PlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t timeSec,
                            std::uint32_t segment, std::uint32_t stage, const AnalyticsTextMap* boosters,
                            const AnalyticsAdditions& additions = {}) {
        LevelEvent(AnalyticsEvent::lo_level_finish, "LevelFinish", Level(request), meta, timeSec, segment, stage,
                   FormatToString(boosters), additions);
    }
    template <typename PlayRequest>
    static void LevelFinish(const PlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t timeSec,
                            std::uint32_t segment, std::uint32_t stage, AnalyticsText boosters,
                            const AnalyticsAdditions& additions = {}) {
        LevelEvent(AnalyticsEvent::lo_level_finish, "LevelFinish", Level(request), meta, timeSec, segment, stage,
                   std::string(boosters.value_or("")), additions);
    }
    template <typename PlayRequest>
    static void LevelLose(const PlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t timeSec,
                          std::uint32_t segment, std::uint32_t stage, const AnalyticsTextMap* boosters = nullptr,
                          const AnalyticsAdditions& additions = {}) {
        LevelEvent(AnalyticsEvent::lo_level_lose, "LevelLose", Level(request), meta, timeSec, segment, stage,
                   FormatToString(boosters), additions);
    }
    static void StageFinish(const AnalyticsEventMeta& meta, std::uint32_t timeSec, std::uint32_t segment,
                            std::uint32_t stage, const AnalyticsAdditions& additions = {});

    // ---- rewards, widgets, progress --------------------------------------------
    // message: "award" → the award id when given, then each reward type's
    // name (Hints 1, Coins 2, Custom 3) → amount, in the pair form.
    template <typename RewardType, typename Amount>
    requires std::is_enum_v<RewardType> && std::is_integral_v<Amount>
    static void RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t timeSec, std::uint32_t segment,
                            std::optional<std::uint32_t> awardId, const std::map<RewardType, Amount>& rewards,
                            const AnalyticsAdditions& additions = {}) {
        AnalyticsTextMap texts;
        if (awardId) texts.emplace_back(RewardAward, std::to_string(*awardId));
        for (const auto& [type, amount] : rewards) {
            texts.emplace_back(RewardTypeName(static_cast<std::int32_t>(type)), std::to_string(amount));
        }
        RewardClaim(meta, timeSec, segment, texts, additions);
    }
    static void RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t timeSec, std::uint32_t segment,
                            const AnalyticsTextMap& rewards, const AnalyticsAdditions& additions = {});
    static void WidgetShow(const AnalyticsEventMeta& meta, const AnalyticsAdditions& additions = {});
    static void WidgetAction(const AnalyticsEventMeta& meta, const AnalyticsLabel& action,
                             const AnalyticsAdditions& additions = {});
    static void ProgressChanged(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                const AnalyticsAdditions& additions = {});

    // A hook without effect.
    static void OnSessionChanged() {}

    // Pairs of key, colon and value, joined by commas; empty for no map.
    static std::string FormatToString(const AnalyticsTextMap* map);
    // Hints 1, Coins 2, Custom 3; the number for any other value.
    static std::string RewardTypeName(std::int32_t rewardType);
    // banner 1, resources 2, localization 3, levels 4; the number otherwise.
    static std::string PackageCategory(std::uint32_t packageType);

private:
    struct LevelIdentity {
        std::string AnalyticsId;
        std::uint32_t EventId = 0;
        std::uint32_t LevelNum = 0;
        std::string LevelId;
        std::uint32_t Difficulty = 0;
    };
    template <typename PlayRequest>
    static LevelIdentity Level(const PlayRequest& r) {
        return {r.EventAnalyticsId, r.EventId, r.LevelNum, r.LevelId, r.Difficulty};
    }
    static void LevelEvent(AnalyticsEvent name, std::string_view caller, const LevelIdentity& level,
                           const AnalyticsEventMeta& meta, std::optional<std::uint32_t> timeSec, std::uint32_t segment,
                           std::uint32_t stage, std::optional<std::string> boosters,
                           const AnalyticsAdditions& additions);
    static void Availability(const std::string& typeName, const std::string& version, bool enabled,
                             bool newEventsAllowed, bool temporarilyDisabled);
};

}  // namespace Quillfern::Events::Core
