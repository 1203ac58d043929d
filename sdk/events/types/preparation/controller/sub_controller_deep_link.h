#pragma once
// SubControllerDeepLink: the type's deep-link feature. Links whose target is
// "preparation" open the event screen of the event named by their "eventid"
// parameter, or of the first live event that can be opened; each such link is
// reported with whether it was accepted. A link to an event that has
// finished by time, or to no live event, is refused. Other targets are left
// to other types.

#include <cstdint>
#include <string>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"

namespace Quillfern::Events::Core {
class EventDeeplink;
}

namespace Quillfern::Event::Preparation {

class SubControllerDeepLink final : public SubControllerBase, public Events::Core::IEventTypeFeatureDeeplink {
public:
    static constexpr const char* DeepLink = "preparation";
    static constexpr const char* Placement = "g_event_reminder";

    using SubControllerBase::SubControllerBase;

    bool TryOpenByDeeplink(const Events::Core::EventDeeplink& deeplink) override;
    // `meta` is the opened event's, else null.
    bool TryOpenEventById(std::uint32_t eventId, const Events::Core::AnalyticsEventMeta*& meta);
    bool TryOpenAnyEvent(const Events::Core::AnalyticsEventMeta*& meta);
    // False for no event and for one not running now (never started or ended).
    bool TryOpenEvent(PreparationEvent* event);
};

}  // namespace Quillfern::Event::Preparation
