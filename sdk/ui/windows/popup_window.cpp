/*
 * Ties a popup's button links and back key action to its subscription, and sets its canvas
 * sorting.
 */
#include "sdk/ui/windows/popup_window.h"

#include "engine/ui/canvas.h"

namespace Quillfern::UI {

void PopupWindow::Unsubscribe() {
    // Read first, because the base call ends the subscription and the cleanup below would then be
    // skipped.
    const bool subscribed = IsSubscribed();
    AbstractWindowViewController::Unsubscribe();
    if (!subscribed) return;
    _links.Clear();
    if (_hasBackKey && _manager != nullptr) _manager->SetOnEscape(nullptr);
    _hasBackKey = false;
}

void PopupWindow::OnBackKey(Callback action) {
    if (_manager == nullptr) return;
    _manager->SetOnEscape(std::move(action));
    _hasBackKey = true;
}

void PopupWindow::ApplySorting(bool overrideSorting, int sortingOrder) const {
    auto canvas = GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    canvas->overrideSorting = overrideSorting;
    // Without the override the stored order stays as it was.
    if (overrideSorting) canvas->sortingOrder = sortingOrder;
}

}  // namespace Quillfern::UI
