/*
 * Keeps a map of live banner views in step with what the banners adapter wants shown. OnShow
 * subscribes to the adapter's requests, drops the views missing from its visible list and shows
 * the rest; later requests go through the same CreateAndShowBanner or through OnBannerRequestHide.
 * The map shares ownership of the views, but the game may destroy them at any time, so IsAlive is
 * asked before a stored view is used. Callbacks hold handles instead of this, so one that arrives
 * after the host is gone does nothing. Initialize has to come before OnShow, which otherwise finds
 * no adapter.
 */
#include "sdk/events/ui/banner/client_events_banners_controller.h"

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/ui/banner/event_banner_base.h"
#include "sdk/events/ui/banner/i_banner_holder.h"
#include "sdk/events/ui/banner/i_banner_requests_source.h"

namespace Quillfern::Events::Core {

namespace {

// A banner view counts as live while its object exists: the game may have
// destroyed its slot (and with it the view) on its own.
bool IsAlive(const std::shared_ptr<EventBannerBase>& banner) {
    return banner && !banner->IsDestroyed();
}

}  // namespace

void ClientEventsBannersController::Initialize(GetBannerHolderDelegate bannerHolderProvider) {
    _bannerHolderProvider = std::move(bannerHolderProvider);
    // Held without ownership and possibly null; Adapter() compares it with the current instance
    // before using it.
    _eventsController = EventsController::Instance();
}

IBannerRequestsSource* ClientEventsBannersController::Adapter() const {
    // The root kept at Initialize must still be the live one.
    if (!_eventsController || EventsController::Instance() != _eventsController) return nullptr;
    // The cast gives null for an adapter that does not offer the requests interface, and OnShow
    // then gives up.
    return dynamic_cast<IBannerRequestsSource*>(_eventsController->BannersAdapter());
}

void ClientEventsBannersController::OnShow() {
    if (_isShown) return;
    if (!EventsController::IsEnabled() || !EventsController::IsInitialized()) return;
    auto* adapter = Adapter();
    if (!adapter) return;

    // Set only after the checks above have passed, so a refused call leaves the host hidden.
    _isShown = true;
    Engine::Handle<ClientEventsBannersController> self(*this);
    _showRequests =
        adapter->BannerRequestShow().Subscribe([self](std::uint32_t type, std::uint32_t id, std::uint32_t start,
                                                      const std::shared_ptr<EventBannerBase>& view) {
            if (auto host = self.Get()) host->OnBannerRequestShow(type, id, start, view);
        });
    _hideRequests = adapter->BannerRequestHide().Subscribe([self](std::uint32_t type, std::uint32_t id) {
        if (auto host = self.Get()) host->OnBannerRequestHide(type, id);
    });

    auto banners = adapter->GetVisibleBanners();
    // Old views go before new ones are made, so the slots of ended events are already told to go
    // when the provider is asked for more.
    HideOthersBanners(banners);
    ShowBanners(banners);
    banners.reset();
}

void ClientEventsBannersController::OnHide() {
    // Neither the banners nor _isSubscribed are touched. OnUnsubscribe is ignored once the host is
    // hidden, so a caller that wants the banners unsubscribed must call it before OnHide.
    _isShown = false;
    RemoveRequestHandlers();
}

void ClientEventsBannersController::OnSubscribe() {
    if (!_isShown || _isSubscribed) return;
    // Set before the loop, and read again by each show that completes later, so banners still to
    // come subscribe by themselves.
    _isSubscribed = true;
    auto live = _banners;  // a banner's own handler may change the map
    for (auto& [key, banner] : live) {
        if (IsAlive(banner)) banner->Subscribe();
    }
}

void ClientEventsBannersController::OnUnsubscribe() {
    if (!_isShown || !_isSubscribed) return;
    _isSubscribed = false;
    auto live = _banners;
    for (auto& [key, banner] : live) {
        if (IsAlive(banner)) banner->Unsubscribe();
    }
}

void ClientEventsBannersController::OnBannerRequestShow(std::uint32_t eventType, std::uint32_t eventId,
                                                        std::uint32_t startDate,
                                                        const std::shared_ptr<EventBannerBase>& view) {
    CreateAndShowBanner(eventType, eventId, startDate, view);
}

void ClientEventsBannersController::OnBannerRequestHide(std::uint32_t eventType, std::uint32_t eventId) {
    auto found = _banners.find({eventType, eventId});
    if (found == _banners.end()) return;
    auto banner = found->second;
    // The entry goes before the hide starts, so a show request during the animation makes a new
    // slot instead of reusing the view that is leaving. The local copy keeps the view alive after
    // the erase.
    _banners.erase(found);
    if (!IsAlive(banner)) return;
    banner->Unsubscribe();
    Engine::Handle<EventBannerBase> view(banner);
    // The slot is destroyed only when the hide completes, and the handle covers a view that was
    // destroyed in the meantime.
    banner->Hide([view] {
        auto alive = view.Get();
        if (alive && alive->Holder()) alive->Holder()->DoDestroy();
    });
}

void ClientEventsBannersController::HideOthersBanners(const std::optional<std::vector<BannerRequestMeta>>& banners) {
    if (_banners.empty()) return;
    std::set<BannerKey> keep;
    // Without a list the set stays empty, so every banner is dropped.
    if (banners) {
        for (const auto& meta : *banners) keep.insert({meta.EventType, meta.EventId});
    }
    for (auto it = _banners.begin(); it != _banners.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        auto banner = it->second;
        it = _banners.erase(it);
        // No hide animation and no unsubscribe: the view goes with its slot.
        if (IsAlive(banner) && banner->Holder()) banner->Holder()->DoDestroy();
    }
}

void ClientEventsBannersController::ShowBanners(std::optional<std::vector<BannerRequestMeta>>& banners) {
    if (!banners || banners->empty()) return;
    // Sorts the caller's list in place, earliest start first, since slots are asked for in this
    // order. Events with equal start dates keep the adapter's order.
    std::stable_sort(banners->begin(), banners->end(),
                     [](const BannerRequestMeta& a, const BannerRequestMeta& b) { return a.StartDate < b.StartDate; });
    for (const auto& meta : *banners) CreateAndShowBanner(meta.EventType, meta.EventId, meta.StartDate, meta.View);
}

void ClientEventsBannersController::CreateAndShowBanner(std::uint32_t eventType, std::uint32_t eventId,
                                                        std::uint32_t startDate,
                                                        const std::shared_ptr<EventBannerBase>& view) {
    const BannerKey key{eventType, eventId};
    std::shared_ptr<EventBannerBase> banner;
    if (auto found = _banners.find(key); found != _banners.end()) {
        if (IsAlive(found->second)) {
            banner = found->second;
        } else {
            // The view was destroyed from outside, so its entry is dropped and the event gets a
            // new slot below.
            _banners.erase(found);
        }
    }
    if (!banner) {
        // A new banner needs a view to copy, a provider and a slot. If one is missing, nothing is
        // stored or raised, and a later request can try again.
        if (!view || !_bannerHolderProvider) return;
        auto* holder = _bannerHolderProvider(eventType, eventId, startDate);
        if (!holder) return;
        banner = Engine::Instantiate(*view, holder->ContentParent());
        if (!banner) return;
        // Configure comes before Show because it gives the view its slot and event id.
        banner->Configure(holder, eventId);
        _banners[key] = banner;
    }

    Engine::Handle<ClientEventsBannersController> self(*this);
    Engine::Handle<EventBannerBase> shown(banner);
    // _isSubscribed is read when the show completes, not when it starts. A host that was
    // unsubscribed during the animation therefore leaves the banner unsubscribed.
    banner->Show([self, shown] {
        auto host = self.Get();
        auto alive = shown.Get();
        if (host && alive && host->_isSubscribed) alive->Subscribe();
    });
    _onBannerShown.Raise(eventType, eventId, startDate, banner->Holder());
}

void ClientEventsBannersController::RemoveRequestHandlers() {
    _showRequests.Reset();
    _hideRequests.Reset();
}

void ClientEventsBannersController::OnDestroy() {
    // The banners and their slots are left as they are; only the requests stop.
    _isShown = false;
    RemoveRequestHandlers();
}

}  // namespace Quillfern::Events::Core
