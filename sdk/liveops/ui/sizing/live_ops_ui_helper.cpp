/*
 * Builds the texts, screen id and button actions of the live-ops alerts. Every button ends by
 * calling Back on the windows manager, through one shared callback that BackOn prepares; the
 * second button of the SomethingWrong alert first asks the support desk for the ticket list. The
 * actions run later, when a button is clicked, so what they capture decides which objects must
 * still exist by then.
 */
#include "sdk/liveops/ui/sizing/live_ops_ui_helper.h"

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "sdk/core/exceptions.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace LiveOps {

using Quillfern::UI::QuillPopupButtonData;
using Quillfern::UI::QuillPopupData;

namespace {

// `Back` on the manager while it lives. A manager that is no scene component
// (a plain object of the host's) is called as it is.
std::function<void()> BackOn(Quillfern::UI::IWindowsManager& manager) {
    if (auto* component = dynamic_cast<Engine::Component*>(&manager)) {
        // The callback keeps a handle instead of a pointer, so a click after the manager is gone
        // does nothing.
        Engine::Handle<Engine::Component> handle(*component);
        return [handle] {
            if (auto alive = handle.Get()) dynamic_cast<Quillfern::UI::IWindowsManager&>(*alive).Back();
        };
    }
    // Captured by reference: such a manager must outlive every copy of the callback.
    return [&manager] { manager.Back(); };
}

}  // namespace

QuillPopupData LiveOpsUiHelper::GetAlertPopupData(
    LiveOpsAlertPopupType alertPopupType, Quillfern::UI::IWindowsManager& windowsManager,
    const std::shared_ptr<Quillfern::Native::IQuillZendesk>& supportDesk) {
    auto back = BackOn(windowsManager);
    const QuillPopupButtonData ok{"common_ok", back};
    switch (alertPopupType) {
        case LiveOpsAlertPopupType::NoInternet:
            return {"um_no_internet_popup_title", "um_no_internet_popup_text", "no_internet_popup", ok, std::nullopt};
        case LiveOpsAlertPopupType::NoDiskSpace:
            return {"um_storage_full_popup_title", "um_storage_full_popup_text", "storage_full_popup", ok,
                    std::nullopt};
        case LiveOpsAlertPopupType::SomethingWrong: {
            // The lambda holds its own shared_ptr, which keeps the desk alive until the button
            // data is dropped.
            auto desk = supportDesk;
            QuillPopupButtonData tickets{"um_smth_wrong_popup_button", [desk, back] {
                                             // Without a desk the button still closes the alert.
                                             if (desk) desk->ShowUserTickets(SupportDeskTheme);
                                             back();
                                         }};
            return {"um_smth_wrong_popup_title", "um_smth_wrong_popup_text", "smth_wrong_popup", ok,
                    std::move(tickets)};
        }
    }
    // Reached only by a value outside the three cases, as each of them returns.
    throw Quillfern::Core::ArgumentOutOfRangeException("alertPopupType");
}

}  // namespace LiveOps
