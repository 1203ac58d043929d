#pragma once
// The main menu's door to the live-event framework's start-screen popups
// (an event's promo popup, its finish popups): the forced popups ask it
// whether an event type shows one, and its request event passes on the
// framework's wish to be asked again.

#include <memory>

#include "game/menus/main/forced_popup_sources.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}

namespace Harrowdeck::App {

class RootEventsPopups final : public Menus::IEventsPopups {
public:
    explicit RootEventsPopups(std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> wrapper);

    Quillfern::Core::Event<>& ShowPopupRequest() override { return _request; }
    // False while the framework is not started or is off.
    bool TryShowPopup(std::function<void()> onClosed) override;

    // Once the framework runs: its show-popup requests are passed on from then.
    void Attach();

private:
    std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> _wrapper;
    Quillfern::Core::Event<> _request;
    Quillfern::Core::Subscription _frameworkRequest;
};

}  // namespace Harrowdeck::App
