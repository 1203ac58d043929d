#pragma once
// The alert popups the live-ops module asks its host to show (no internet,
// storage full, something wrong), described as standard popup data. The
// host opens the data as its standard popup (ILiveOpsUiAdapter::OpenAlertPopup).

#include <memory>

#include "sdk/liveops/core/host/live_ops_enums.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Quillfern::Native {
class IQuillZendesk;
}  // namespace Quillfern::Native

namespace Quillfern::UI {
class IWindowsManager;
}  // namespace Quillfern::UI

namespace LiveOps {

class LiveOpsUiHelper {
public:
    static constexpr int SupportDeskTheme = 0;

    // The popup of `alertPopupType`. Its "common_ok" button runs `Back` on
    // `windowsManager` (the host's); the something-wrong popup's second
    // button opens the support desk's list of the player's tickets first.
    // The actions do nothing once the manager (a scene component) is gone;
    // a missing support desk only closes the popup.
    // Throws Quillfern::Core::ArgumentOutOfRangeException naming
    // "alertPopupType" for any other type.
    [[nodiscard]] static Quillfern::UI::QuillPopupData GetAlertPopupData(
        LiveOpsAlertPopupType alertPopupType, Quillfern::UI::IWindowsManager& windowsManager,
        const std::shared_ptr<Quillfern::Native::IQuillZendesk>& supportDesk);
};

}  // namespace LiveOps
