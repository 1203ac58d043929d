/*
 * Builds and opens the shop's alerts. The something-wrong popup gets its contents from
 * SomethingWrongPopupData, whose buttons close it on the same manager that opened it. The
 * connection check works apart from that manager, through the service callbacks alone.
 */
#include "game/shop/ui/shop_alerts.h"

namespace Harrowdeck::Shop {

Quillfern::UI::QuillPopupData SomethingWrongPopupData(Quillfern::UI::WindowsManager& manager,
                                                      const ShopServices& services) {
    // The button callbacks run after this function has returned, so the manager must outlive the
    // popup. The support callback is copied, which frees them from the lifetime of services.
    auto* windows = &manager;
    auto close = [windows] { windows->Close<Quillfern::UI::QuillPopupController>(); };
    auto support = services.ShowSupportTickets;
    return {"um_smth_wrong_popup_title",
            "um_smth_wrong_popup_text",
            "smth_wrong_popup",
            Quillfern::UI::QuillPopupButtonData{"common_ok", close},
            Quillfern::UI::QuillPopupButtonData{"um_smth_wrong_popup_button",
                                                [support, close] {
                                                    // Without a support callback the button just closes
                                                    // the popup.
                                                    if (support) support();
                                                    close();
                                                }},
            true,
            10};
}

void OpenSomethingWrongPopup(Quillfern::UI::IWindowsManager& manager, const ShopServices& services) {
    auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(&manager);
    if (windows == nullptr) return;
    windows->Open<Quillfern::UI::QuillPopupController>(SomethingWrongPopupData(*windows, services), true);
}

bool TryShowNoInternetPopup(const ShopServices& services, const std::string& placement) {
    // An unset check counts as online. When offline the answer is true even if no dialog callback
    // is set, so the caller can still stop.
    if (!services.IsInternet || services.IsInternet()) return false;
    if (services.ShowNoInternet) services.ShowNoInternet(placement);
    return true;
}

}  // namespace Harrowdeck::Shop
