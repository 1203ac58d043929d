#pragma once
// The UI-kit types the plug-in contract names. The banner view, deep links,
// notification intents and colour sets are defined by the banner and UI parts
// of the framework; the contract only passes them along.

#include <cstdint>
#include <memory>

#include "sdk/core/event.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"

namespace Quillfern::Events::Core {

class EventBannerBase;
class EventDeeplink;
class EventNotificationIntent;
struct EventWinScreenData;
struct EventActionSheetData;

// One banner an event type wants shown; the banner host orders banners by
// their start date.
struct BannerRequestMeta {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::shared_ptr<EventBannerBase> View;
    std::uint32_t StartDate = 0;  // unix seconds
};

// (event type, event id, start date in unix seconds, banner view).
using BannerShowRequestDelegate =
    Quillfern::Core::Event<std::uint32_t, std::uint32_t, std::uint32_t, const std::shared_ptr<EventBannerBase>&>;
// (event type, event id).
using BannerHideRequestDelegate = Quillfern::Core::Event<std::uint32_t, std::uint32_t>;

// The base of the widgets event types place on the win screen. A widget that
// stands for a wallet answers true from IsWallet.
class EventWinScreenWidgetBase : public Ui::Widgets::AbstractWidgetController {
public:
    [[nodiscard]] Ui::Widgets::WidgetAnimationType AnimationType() const { return GetWidgetAnimationType(); }
    void SetAnimationType(Ui::Widgets::WidgetAnimationType type) { SetWidgetAnimationType(type); }
    [[nodiscard]] virtual bool IsWallet() const { return false; }
};

}  // namespace Quillfern::Events::Core
