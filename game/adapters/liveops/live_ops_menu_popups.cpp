/*
 * Answers the menu's questions about live-ops popups through weakly held module objects, so a
 * controller or banner that is gone reads as nothing to show. Popup calls go from the menu banner
 * to its current banner and on to that banner's provider, while the banner's own requests come
 * back through a shared event.
 */
#include "game/adapters/liveops/live_ops_menu_popups.h"

#include <optional>
#include <string>

#include "game/adapters/liveops/live_ops_menu_banner.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/ui/screens/live_ops_start_screen_popup_provider.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::LiveOps {

using ::LiveOps::LiveOpsEventState;

LiveOpsMenuPopups::LiveOpsMenuPopups(std::weak_ptr<::LiveOps::LiveOpsController> controller,
                                     const std::shared_ptr<LiveOpsMenuBanner>& banner)
    : _controller(std::move(controller)), _banner(banner) {
    if (!banner) return;
    // The handler holds the event weakly, so a banner that outlives this object finds nothing to
    // raise; a successful lock keeps the event alive until Raise returns.
    banner->SetPopupRequest([requested = std::weak_ptr(_requested)] {
        if (const auto live = requested.lock()) live->Raise();
    });
}

bool LiveOpsMenuPopups::HasOpenWindow() const {
    const auto controller = _controller.lock();
    const auto windows = controller ? controller->WindowsManager() : nullptr;
    return windows && windows->IsInitialized() && windows->GetTop() != nullptr;
}

bool LiveOpsMenuPopups::IsFinishedEventToShow() const {
    const auto controller = _controller.lock();
    const auto& event = controller ? controller->CurrentEvent() : nullptr;
    if (!event) return false;
    switch (event->State()) {
        case LiveOpsEventState::Lost:
        case LiveOpsEventState::Won:
            return true;
        // A missed event counts when GetCustomValue reports a BannerShown entry; the text it may
        // fill in is not read.
        case LiveOpsEventState::Missed: {
            std::optional<std::string> shown;
            return event->GetCustomValue(::LiveOps::LiveOpsEventProgress::BannerShown, shown);
        }
        default:
            return false;
    }
}

// Looked up on every call because the menu banner can remake its banner, and a stored provider
// could belong to the old one.
std::shared_ptr<::LiveOps::LiveOpsStartScreenPopupProvider> LiveOpsMenuPopups::Provider() const {
    const auto menuBanner = _banner.lock();
    const auto banner = menuBanner ? menuBanner->Banner() : nullptr;
    return banner ? banner->StartScreenPopupProvider() : nullptr;
}

bool LiveOpsMenuPopups::IsNeedToShowPopup() const {
    const auto provider = Provider();
    return provider && provider->IsNeedToShowPopup();
}

void LiveOpsMenuPopups::ShowPopup() {
    if (const auto provider = Provider()) provider->ShowPopup(nullptr);
}

}  // namespace Harrowdeck::Adapters::LiveOps
