#pragma once
// LiveOpsMenuPopups: the live-ops module as the main screen's forced popups
// see it (ILiveOpsPopups), bound by each menu scene beside its live-ops
// banner: whether the module's own windows show one, whether the current
// event has ended in a way that shows its finish popup, and that popup
// through the banner's start-screen popup provider, whose requests it
// raises as RequestToShowPopup. Main thread only.

#include <memory>

#include "game/menus/main/forced_popup_sources.h"
#include "sdk/core/event.h"

namespace LiveOps {
class LiveOpsController;
class LiveOpsStartScreenPopupProvider;
}  // namespace LiveOps

namespace Harrowdeck::Adapters::LiveOps {

class LiveOpsMenuBanner;

class LiveOpsMenuPopups final : public Menus::ILiveOpsPopups {
public:
    // The banner's requests reach RequestToShowPopup from its next initialisation on; once the
    // banner is gone there is no popup to show.
    LiveOpsMenuPopups(std::weak_ptr<::LiveOps::LiveOpsController> controller,
                      const std::shared_ptr<LiveOpsMenuBanner>& banner);

    // The module's own windows show one: the forced popups wait and the menu's cross-promotion
    // does not open.
    [[nodiscard]] bool HasOpenWindow() const override;
    // The current event ended Lost, Won or Missed after its banner showed.
    [[nodiscard]] bool IsFinishedEventToShow() const override;
    [[nodiscard]] bool IsNeedToShowPopup() const override;
    void ShowPopup() override;
    Quillfern::Core::Event<>& RequestToShowPopup() override { return *_requested; }

private:
    [[nodiscard]] std::shared_ptr<::LiveOps::LiveOpsStartScreenPopupProvider> Provider() const;

    std::weak_ptr<::LiveOps::LiveOpsController> _controller;
    std::weak_ptr<LiveOpsMenuBanner> _banner;
    std::shared_ptr<Quillfern::Core::Event<>> _requested = std::make_shared<Quillfern::Core::Event<>>();
};

}  // namespace Harrowdeck::Adapters::LiveOps
