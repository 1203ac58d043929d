/*
 * Passes award requests from event types to whichever service is currently bound, and checks for a
 * missing one at the point of use. Both list overloads and the short claim funnel into the
 * single-award methods, so that check sits in few places.
 */
#include "sdk/events/core/awards/sub_controller_awards.h"

#include <utility>

namespace Quillfern::Events::Core {

void SubControllerAwards::SetAwardsManager(Awards::AwardsManager* awards) {
    // A null manager or an empty binder clears the service, dropping one set earlier.
    _service = awards != nullptr && _bind ? _bind(*awards) : nullptr;
}

void SubControllerAwards::CacheAward(std::uint32_t awardId) {
    if (_service != nullptr) {
        _service->CacheThumbnail(awardId);
    }
}

void SubControllerAwards::CacheAwards(const std::optional<std::vector<std::uint32_t>>& awardIds) {
    if (!awardIds.has_value()) {
        return;
    }
    for (const auto id : *awardIds) {
        CacheAward(id);
    }
}

void SubControllerAwards::CacheAwards(const std::optional<std::vector<MasterConfigEventAward>>& awards) {
    if (!awards.has_value()) {
        return;
    }
    for (const auto& award : *awards) {
        CacheAward(award.AwardId);
    }
}

void SubControllerAwards::ClaimAward(std::uint32_t awardId, bool isSyncRequired) {
    // The nullopt selects the three-argument overload, so this does not call itself.
    ClaimAward(awardId, std::nullopt, isSyncRequired);
}

void SubControllerAwards::ClaimAward(std::uint32_t awardId, const std::optional<AwardClaimParams>& params,
                                     bool isSyncRequired) {
    if (_service != nullptr) {
        _service->ClaimEventAward(awardId, isSyncRequired, params);
    }
}

void SubControllerAwards::GetAwardSprite(std::uint32_t awardId, AwardSpriteRequestCallbackDelegate callback) {
    if (_service == nullptr) {
        if (callback) callback(false, nullptr);
        return;
    }
    // Both handlers need the same callback, and moving it into one would leave the other empty.
    // Shared ownership also keeps it alive if the service answers after this method has returned.
    auto shared = std::make_shared<AwardSpriteRequestCallbackDelegate>(std::move(callback));
    _service->ProvideThumbnail(
        awardId,
        [shared](const AwardSprite& sprite) {
            if (*shared) (*shared)(true, sprite);
        },
        [shared] {
            if (*shared) (*shared)(false, nullptr);
        });
}

}  // namespace Quillfern::Events::Core
