#pragma once
// The coin shop's alerts: the something-wrong popup (OK, or the player's
// support requests) and the no-internet check before a purchase.

#include <string>

#include "game/shop/ui/shop_services.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Shop {

// The popup's contents; its buttons run through `services` and close it on `manager`.
[[nodiscard]] Quillfern::UI::QuillPopupData SomethingWrongPopupData(Quillfern::UI::WindowsManager& manager,
                                                                    const ShopServices& services);
// Opens the something-wrong popup as a popup over the current window (a
// manager that cannot open typed windows opens nothing).
void OpenSomethingWrongPopup(Quillfern::UI::IWindowsManager& manager, const ShopServices& services);
// Without a connection shows the no-internet dialog for `placement` and
// returns true; with one returns false.
bool TryShowNoInternetPopup(const ShopServices& services, const std::string& placement);

}  // namespace Harrowdeck::Shop
