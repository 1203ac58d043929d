/*
 * Turns a deep link into an opened event screen and reports the attempt. The link's event id, when
 * present, selects one live event; without it the live events are tried in turn until one opens.
 * Both ways end in TryOpenEvent, which checks the finish time before asking the UI.
 */
#include "sdk/events/types/preparation/controller/sub_controller_deep_link.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

namespace Quillfern::Event::Preparation {

bool SubControllerDeepLink::TryOpenByDeeplink(const Events::Core::EventDeeplink& deeplink) {
    if (!deeplink.IsValid() || deeplink.Target() != DeepLink) return false;
    const Events::Core::AnalyticsEventMeta* meta = nullptr;
    std::uint32_t eventId = 0;
    // An id that cannot be opened does not fall back to another event. Refused links are reported
    // too, with a null meta.
    const bool opened = deeplink.IsEventIdParameter(eventId) ? TryOpenEventById(eventId, meta) : TryOpenAnyEvent(meta);
    EventPreparationAnalytics::Deeplink(meta, deeplink.OriginalDeeplink().value_or(""), opened);
    return opened;
}

bool SubControllerDeepLink::TryOpenEventById(std::uint32_t eventId, const Events::Core::AnalyticsEventMeta*& meta) {
    auto* event = FindEvent(eventId);
    const bool opened = TryOpenEvent(event);
    meta = opened ? &event->AnalyticsMeta() : nullptr;
    return opened;
}

bool SubControllerDeepLink::TryOpenAnyEvent(const Events::Core::AnalyticsEventMeta*& meta) {
    meta = nullptr;
    for (const auto& event : Controller().Processor.Events()) {
        if (TryOpenEvent(event.get())) {
            meta = &event->AnalyticsMeta();
            return true;
        }
    }
    return false;
}

bool SubControllerDeepLink::TryOpenEvent(PreparationEvent* event) {
    if (event == nullptr) return false;
    const auto now = Events::Core::DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
    // The finish second itself is already too late: with a finish time of 1000, 999 passes and
    // 1000 is refused.
    if (now >= event->EventData().FinishTime()) return false;
    return Controller().Ui.OpenEventScreen(event->EventId(), Placement, false);
}

}  // namespace Quillfern::Event::Preparation
