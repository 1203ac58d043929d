#pragma once
// BramblerunEventBanner: the quest's banner in a slot of the framework's
// banner host. It shows the active view (gradient, countdown to the finish,
// play label) or, while an active event waits before the next try, the pause
// view (countdown to the end of the wait); it swaps them when the event's
// state or the wait changes. A tap of an active event opens the pause popup
// during the wait, otherwise the event screen, both with the placement
// "g_event_banner_active". The button is interactive only while the event is
// active. The first show of an event's banner animates; hiding a terminated
// event's banner skips the animation. The views come from the template's
// inactive children "StateActive" and "StatePause", made under
// "StateParent". A tap plays the click and reports the banner click. The
// banner is a copy of the banner package's template
// (SubControllerBanner::GetBanner) and turns itself on when the host
// configures it. The event's banner analytics and onboarding step on show,
// focus and tap are not sent here (the event does not expose them yet).
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/ui/banner/event_banner_base.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;
class BramblerunEventBannerStateBase;

class BramblerunEventBanner : public Core::EventBannerBase {
public:
    std::string _bannerType = "default";
    // Taken from BramblerunController::Instance unless set.
    BramblerunController* Controller = nullptr;

    BramblerunEventBanner() = default;
    BramblerunEventBanner(const BramblerunEventBanner& other)
        : Core::EventBannerBase(other), _bannerType(other._bannerType), Controller(other.Controller) {}
    BramblerunEventBanner& operator=(const BramblerunEventBanner&) = delete;

    [[nodiscard]] std::string BannerType() const override { return _bannerType; }
    void Configure(Core::IBannerHolder* holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> done) override;
    void Hide(std::function<void()> done) override;

    // Re-evaluates the view and the button.
    void SetState();
    void OnClick();

    [[nodiscard]] BramblerunEventBannerStateBase* CurrentState() const { return _currentState.get(); }
    [[nodiscard]] bool IsCurrentStateActive() const { return _isCurrentStateActive; }
    [[nodiscard]] bool IsShown() const { return _isShown; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    [[nodiscard]] std::shared_ptr<BramblerunEvent> Ev() const { return _event.lock(); }
    void SubscribeInternal();
    void UnsubscribeInternal();
    void StopListeningClick();

    std::weak_ptr<BramblerunEvent> _event;
    std::shared_ptr<BramblerunEventBannerStateBase> _currentState;
    bool _isCurrentStateActive = false;
    bool _isInternalSubscribed = false;
    bool _isShown = false;
    std::vector<Quillfern::Core::Subscription> _internal;
    std::uint64_t _clickToken = 0;
};

}  // namespace Quillfern::Events::Bramblerun
