#pragma once
// What the analytics read of one preparation event; the event implements it.

#include <cstdint>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/preparation/records/preparation_event_state.h"

namespace Quillfern::Event::Preparation {

class IPreparationEventAnalyticsView {
public:
    virtual ~IPreparationEventAnalyticsView() = default;
    [[nodiscard]] virtual const Events::Core::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    [[nodiscard]] virtual PreparationEventState State() const = 0;
    [[nodiscard]] virtual std::uint32_t ContentSegment() const = 0;
    // The event was skipped (its finish came without play).
    [[nodiscard]] virtual bool IsSkipped() const = 0;
    [[nodiscard]] virtual bool IsPackageDownloaded(Events::Core::EventPackageType type) const = 0;
    [[nodiscard]] virtual int CurrentLevelIndex() const = 0;
    [[nodiscard]] virtual bool IsWin() const = 0;
};

}  // namespace Quillfern::Event::Preparation
