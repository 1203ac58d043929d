#pragma once
// The banner provider's views: the side that makes an event's menu banner
// from its downloaded Banner package. The provider asks it only once one is
// plugged in (SubControllerBanner::SetBannerViews, done by the app at
// start-up with EventPreparationBannerViews); without it no banner is offered.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/handle.h"
#include "sdk/events/ui/banner/event_banner_base.h"

namespace Quillfern::Events::Core {
class ISubControllerLocalization;
}  // namespace Quillfern::Events::Core

namespace Quillfern::Event::Preparation {

class PreparationEvent;

class IEventPreparationBannerViews {
public:
    virtual ~IEventPreparationBannerViews() = default;
    // The event's banner view, the template the banner host copies into its
    // slot; none when the event's Banner package cannot give one.
    virtual std::shared_ptr<Events::Core::EventBannerBase> GetBanner(
        PreparationEvent& event, Events::Core::ISubControllerLocalization* localization) = 0;
};

// The banner view the Banner package's banner data ("EventPreparationBannerData")
// names for this device, checked together with the texts, theme and sounds it
// names (a missing one is reported, subject "EventPreparationBanner", and gives
// no banner); the package's texts, theme and sounds are registered for the
// event (source Banner) until its data go. The view is
// made once per downloaded package and kept active on the inactive template
// shelf, so that its copies come out active; a package that cannot give one is
// not tried again until another version is downloaded.
class EventPreparationBannerViews final : public IEventPreparationBannerViews {
public:
    std::shared_ptr<Events::Core::EventBannerBase> GetBanner(
        PreparationEvent& event, Events::Core::ISubControllerLocalization* localization) override;

private:
    struct Key {
        std::uint32_t PackageId = 0;
        std::uint32_t UpdatedAtUnix = 0;
        bool operator==(const Key&) const = default;
    };
    // The shelf owns the template; a view gone with it is made again.
    struct View {
        Key Package;
        bool Failed = false;  // the package gave none
        Engine::Handle<Events::Core::EventBannerBase> Banner;
    };

    std::map<std::uint32_t, View> _views;  // by event id
};

}  // namespace Quillfern::Event::Preparation
