#pragma once
// EventPreparationAnalytics: every analytics event of the preparation event
// type, filled with the type's own values ("holiday", "2.6.3") and handed to
// the framework's EventsCoreAnalytics. Stateless; main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/preparation/analytics/i_preparation_event_analytics_view.h"

namespace Quillfern::Event::Preparation {

class EventPreparationAnalytics {
public:
    enum class WidgetType : std::int32_t { progress = 0, promo = 1, currency = 2 };
    using ExceptionReason = Events::Core::ExceptionReason;

    // "game_handled_exception" of module "holiday"; object and message only
    // when not empty.
    static void GameHandledException(std::string_view source, ExceptionReason reason, std::string_view object,
                                     std::string_view message);
    // source "package_<type number>_<id>".
    static void GameHandledException(const Events::Core::MasterConfigEventPackage& package, ExceptionReason reason,
                                     std::string_view object, std::string_view message);
    // source "package_<type name>", e.g. "package_Banner".
    static void GameHandledException(Events::Core::EventPackageType type, ExceptionReason reason,
                                     std::string_view object, std::string_view message);

    // "lo_state" as the event's stored state calls for, or nothing.
    static void EventStateChanged(const IPreparationEventAnalyticsView& event,
                                  bool isDisappearedBecauseAutoFinishedByTime);
    // "lo_banner_click"; an empty banner type is sent as "standard".
    static void OnBannerClick(const IPreparationEventAnalyticsView& event, std::string_view bannerType);
    // "lo_deeplink"; without a meta, no id and event id 0.
    static void Deeplink(const Events::Core::AnalyticsEventMeta* meta, std::string_view url, bool isAccepted);
    static void Deeplink(std::string_view analyticsId, std::uint32_t eventId, std::string_view url, bool isAccepted);
    // "lo_stage_finish"; levelNumber is the won level's index + 1.
    static void StageFinish(const Events::Core::AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                            std::uint32_t levelNumber, std::uint32_t timeS);
    static void WidgetShow(const IPreparationEventAnalyticsView& event, WidgetType type, int position);
    static void WidgetAction(const IPreparationEventAnalyticsView& event, WidgetType type, int position);
    // progress, type, state, position.
    static Events::Core::AnalyticsAdditions GetWidgetAdditions(const IPreparationEventAnalyticsView& event,
                                                               WidgetType type, int position);

    // The lower-case name sent for a state ("new" ... "disappeared").
    static const char* StateName(PreparationEventState state);
    static const char* PackageTypeName(Events::Core::EventPackageType type);
};

}  // namespace Quillfern::Event::Preparation
