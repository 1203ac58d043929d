/*
 * Funnels the banner events of the registered types into two delegates and collects the visible
 * banners on demand. Initialize needs the types to be registered already, because it walks the
 * list once; GetVisibleBanners reads the list at each call and needs no subscription.
 */
#include "sdk/events/core/banners_adapter/sub_controller_banners_adapter.h"

namespace Quillfern::Events::Core {

void SubControllerBannersAdapter::Initialize() {
    for (const auto& type : _types.Subs()) {
        if (!type) continue;
        auto& banner = type->ProviderBanner();
        _subscriptions.push_back(banner.BannerRequestShow().Subscribe(
            [this](std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                   const std::shared_ptr<EventBannerBase>& view) {
                OnSubBannerRequestShow(eventType, eventId, startDate, view);
            }));
        _subscriptions.push_back(banner.BannerRequestHide().Subscribe(
            [this](std::uint32_t eventType, std::uint32_t eventId) { _bannerRequestHide.Raise(eventType, eventId); }));
    }
}

void SubControllerBannersAdapter::OnSubBannerRequestShow(std::uint32_t eventType, std::uint32_t eventId,
                                                         std::uint32_t startDate,
                                                         const std::shared_ptr<EventBannerBase>& view) {
    // Asked at each request rather than when subscribing. Hides skip this test, so a banner shown
    // before its type was disabled can still be taken down.
    if (_types.IsTemporarilyDisabled(eventType)) return;
    _bannerRequestShow.Raise(eventType, eventId, startDate, view);
}

std::optional<std::vector<BannerRequestMeta>> SubControllerBannersAdapter::GetVisibleBanners() const {
    const auto& types = _types.Subs();
    // Differs from the case where types are registered but all skipped, which gives an empty list.
    if (types.empty()) return std::nullopt;
    std::vector<BannerRequestMeta> banners;
    for (const auto& type : types) {
        // The null test has to come first, as the others dereference the entry.
        if (!type || !type->IsEnabled() || _types.IsTemporarilyDisabled(type->EventTypeId())) continue;
        auto more = type->ProviderBanner().GetVisibleBanners();
        banners.insert(banners.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return banners;
}

}  // namespace Quillfern::Events::Core
