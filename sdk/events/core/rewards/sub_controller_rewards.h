#pragma once
// SubControllerRewards: the event types hand their rewards to the game
// through it. CanShowReward is the game's rewards adapter's answer; a claim
// of one reward reaches the adapter as a one-element list, a claim of a list
// as that list. Main thread only.

#include <vector>

#include "sdk/events/core/event/event_records.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_events_adapters.h"

namespace Quillfern::Events::Core {

class SubControllerRewards final : public ISubControllerRewards {
public:
    // The adapter must outlive this object.
    void SetAdapterRewards(IEventsAdapterRewards* adapter) override { _adapter = adapter; }

    // False while there is no adapter.
    [[nodiscard]] bool CanShowReward(EventsRewardType type) const;
    // Throws std::logic_error while there is no adapter, so that no reward
    // is dropped unnoticed.
    void ClaimReward(const EventsReward& reward);
    void ClaimReward(const std::vector<EventsReward>& rewards);

private:
    IEventsAdapterRewards& Adapter() const;

    IEventsAdapterRewards* _adapter = nullptr;
};

}  // namespace Quillfern::Events::Core
