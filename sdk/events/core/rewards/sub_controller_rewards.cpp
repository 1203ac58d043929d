/*
 * Both claim overloads end in one ClaimRewards call on the linked adapter, which they reach
 * through an accessor that throws when none is set, while CanShowReward checks the pointer itself
 * and never throws.
 */
#include "sdk/events/core/rewards/sub_controller_rewards.h"

#include <stdexcept>

namespace Quillfern::Events::Core {

bool SubControllerRewards::CanShowReward(EventsRewardType type) const {
    return _adapter != nullptr && _adapter->CanShowReward(type);
}

void SubControllerRewards::ClaimReward(const EventsReward& reward) {
    // The one-element list is a temporary that ends with this call, so an adapter that keeps
    // rewards has to copy them.
    Adapter().ClaimRewards({reward});
}

void SubControllerRewards::ClaimReward(const std::vector<EventsReward>& rewards) {
    Adapter().ClaimRewards(rewards);
}

IEventsAdapterRewards& SubControllerRewards::Adapter() const {
    if (_adapter == nullptr) {
        throw std::logic_error("SubControllerRewards: a reward was claimed before the game's rewards adapter was set");
    }
    return *_adapter;
}

}  // namespace Quillfern::Events::Core
