#pragma once
// ITournamentsUiParts: the module's bundles and windows, which live in
// modules above the root and are therefore built by the host. The root asks
// for them while it creates its sub-controllers: the bundle loader before
// the event controller, the windows side right after it, and it keeps the
// parts for as long as it lives. Without parts the root runs bundleless and
// keeps popups pending. The parts also answer the deep-link controller's
// questions about the screens.

#include <functional>
#include <optional>

#include "sdk/tournaments/awards/tournaments_deep_link_controller.h"
#include "sdk/tournaments/event/tournaments_event_services.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Tournaments {

class TournamentsController;

class ITournamentsUiParts : public ITournamentsDeepLinkUi {
public:
    ~ITournamentsUiParts() override = default;

    // The bundle loader the event controller drives; null keeps the
    // bundleless stand-in. The root's clock, app info and back end exist.
    virtual ITournamentsEventResources* CreateResources(TournamentsController& root) = 0;
    // The windows side; the event controller exists but is not initialised.
    // Null keeps popups pending.
    virtual ITournamentsEventUi* CreateUi(TournamentsController& root) = 0;

    [[nodiscard]] virtual std::optional<Ui::Widgets::QuillWidgetDataPair> GetWinScreenWidget(int gameMode) const = 0;
    virtual bool TryShowPendingPopUp(std::function<void()> onClosed) = 0;
};

}  // namespace Quillfern::Tournaments
