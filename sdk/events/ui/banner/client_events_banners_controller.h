#pragma once
// ClientEventsBannersController: the framework's banner host on the game's
// start screen. It puts the banner views of running live events into slots
// the game's carousel makes (IBannerHolder, from the holder provider) and
// takes them away again. The game calls it as its start screen shows, hides,
// starts and stops taking input:
//
//   host->Initialize([&](auto type, auto id, auto start) { return carousel.NewSlot(type, id, start); });
//   host->OnShow();       // the live banners follow the adapter's visible list
//   host->OnSubscribe();  // every live banner subscribes
//
// One event has at most one banner view (keyed by event type and id). While
// shown the host follows the banners adapter's show and hide requests.
// Calls that do not fit its state are ignored: OnShow while shown, without
// the framework's root (or a root that is no longer the live one, or whose
// banners adapter offers no requests), or while the framework is off or not
// initialized (a later OnShow tries again); OnSubscribe / OnUnsubscribe while hidden or
// in the state they would set; a hide request for an event without a banner.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/event/event_ui_types.h"
#include "sdk/events/ui/banner/i_events_banners_host.h"

namespace Quillfern::Events::Core {

class EventsController;
class IBannerRequestsSource;

struct BannerKey {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    auto operator<=>(const BannerKey&) const = default;
};

class ClientEventsBannersController : public Engine::Behaviour, public IEventsBannersHost {
public:
    ClientEventsBannersController() = default;
    // A copy starts empty: no banners, provider or root.
    ClientEventsBannersController(const ClientEventsBannersController& other) : Engine::Behaviour(other) {}
    ClientEventsBannersController& operator=(const ClientEventsBannersController&) = delete;

    // Keeps the slot factory and takes the framework root (EventsController's
    // Instance, which may be absent).
    void Initialize(GetBannerHolderDelegate bannerHolderProvider) override;
    void OnShow() override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    // Raised each time a banner is told to show, without waiting for its
    // animation; also for a banner that was already live.
    BannerShownDelegate& OnBannerShown() override { return _onBannerShown; }

    [[nodiscard]] bool IsShown() const { return _isShown; }
    [[nodiscard]] bool IsSubscribedState() const { return _isSubscribed; }
    // The live banner views by event.
    [[nodiscard]] const std::map<BannerKey, std::shared_ptr<EventBannerBase>>& Banners() const { return _banners; }

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] IBannerRequestsSource* Adapter() const;
    void OnBannerRequestShow(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                             const std::shared_ptr<EventBannerBase>& view);
    void OnBannerRequestHide(std::uint32_t eventType, std::uint32_t eventId);
    void HideOthersBanners(const std::optional<std::vector<BannerRequestMeta>>& banners);
    void ShowBanners(std::optional<std::vector<BannerRequestMeta>>& banners);
    void CreateAndShowBanner(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                             const std::shared_ptr<EventBannerBase>& view);
    void RemoveRequestHandlers();

    std::map<BannerKey, std::shared_ptr<EventBannerBase>> _banners;
    GetBannerHolderDelegate _bannerHolderProvider;
    EventsController* _eventsController = nullptr;
    bool _isShown = false;
    bool _isSubscribed = false;
    BannerShownDelegate _onBannerShown;
    Quillfern::Core::Subscription _showRequests;
    Quillfern::Core::Subscription _hideRequests;
};

}  // namespace Quillfern::Events::Core
