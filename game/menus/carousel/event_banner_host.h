#pragma once
// What the carousel asks of the live-event framework's banner host: the
// host fills slots the carousel makes (IBannerHolder) with the banners of
// running live events, and follows the main window's show and subscription.
// The framework binds its host in the service container when it is in the
// app; without it no live-event banner shows.

#include <cstdint>
#include <functional>

#include "sdk/core/event.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::Menus {

// One slot of the carousel for one live event's banner.
class IBannerHolder {
public:
    virtual ~IBannerHolder() = default;
    // Where the host creates the event's banner view.
    [[nodiscard]] virtual Engine::UI::RectTransform* ContentParent() const = 0;
    [[nodiscard]] virtual bool IsFocus() const = 0;
    // Raised with the new focus.
    virtual Quillfern::Core::Event<bool>& OnFocusChanged() = 0;
    virtual void DoAnimationShow(bool isFirstShow, std::function<void()> done) = 0;
    virtual void DoAnimationHide(std::function<void()> done) = 0;
    // Removes the slot and everything in it.
    virtual void DoDestroy() = 0;
};

class IEventsBannersHost {
public:
    // (event type, event id, start date in unix seconds) → a new slot.
    using HolderProvider = std::function<IBannerHolder*(std::uint32_t, std::uint32_t, std::uint32_t)>;
    virtual ~IEventsBannersHost() = default;
    virtual void Initialize(HolderProvider provider) = 0;
    // Raised each time a banner is told to show (event type, id, start date, its slot).
    virtual Quillfern::Core::Event<std::uint32_t, std::uint32_t, std::uint32_t, IBannerHolder*>& OnBannerShown() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

}  // namespace Harrowdeck::Menus
