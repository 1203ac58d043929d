#pragma once
// EventPreparationBanner: the preparation event's banner on the start
// screen, placed in a slot by the framework's banner host. It counts down to
// the event's finish ("Timer", a CommonUiTimer), themes and localizes its
// parts for the event (the themed colour list and localized texts below
// it), reports the banner's analytics, and on a tap ("Button", the whole
// banner) opens the event through its strategy. The first show of an
// event's banner animates; later ones do not. Hiding the banner of an event
// auto-finished by time skips the slot's animation. Main thread only.
//
// The analytics state is "ready" or "loading"; a tap sends "lo_banner_click".
// The countdown uses the framework's two-unit formatter. Not here yet: the
// click sound (the event's sounds are not registered yet) and the banner
// package's own template (the type does not ask the framework to show
// banners yet).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/events/types/preparation/ui/banner/event_preparation_banner_strategy.h"
#include "sdk/events/ui/banner/event_banner_base.h"

namespace Quillfern::Events::Core {
class CommonUiTimer;
}

namespace Quillfern::Event::Preparation {

class EventPreparationBanner : public Events::Core::EventBannerBase {
public:
    // Template value.
    std::string _bannerType = "default";
    // The controller is taken from EventPreparationController::Instance unless set.
    EventPreparationController* Controller = nullptr;

    EventPreparationBanner() = default;
    EventPreparationBanner(const EventPreparationBanner& other)
        : Events::Core::EventBannerBase(other), _bannerType(other._bannerType), Controller(other.Controller) {}
    EventPreparationBanner& operator=(const EventPreparationBanner&) = delete;

    [[nodiscard]] std::string BannerType() const override { return _bannerType; }
    void Configure(Events::Core::IBannerHolder* holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> done) override;
    void Hide(std::function<void()> done) override;

    [[nodiscard]] Events::Core::CommonUiTimer* Timer() const;
    [[nodiscard]] Engine::GameObject* PlayButton() const;
    [[nodiscard]] EventPreparationBannerStrategyBase* Strategy() const { return _strategy.get(); }
    // The tap: onboarding, analytics, then the strategy.
    void OnClick();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    [[nodiscard]] PreparationEvent* Event() const;

    void StopListening();

    std::unique_ptr<EventPreparationBannerStrategyBase> _strategy;
    std::uint64_t _clickToken = 0;
};

}  // namespace Quillfern::Event::Preparation
