#pragma once
// PopupWindow: the window base the feature popups share. While the popup is
// subscribed its buttons run their actions and the back key runs its back
// action (a close, a page back); both are set from OnSubscribe and go when
// the popup unsubscribes, after its own OnUnsubscribe. ApplySorting draws
// the popup's own canvas at a sorting order of its own, or back with its
// parent's. The show and hide animations are the window's animation
// components, as for every window.

#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Quillfern::UI {

class PopupWindow : public AbstractWindowViewController {
public:
    PopupWindow() = default;
    // A copy (a window made from a template) starts with no links.
    PopupWindow(const PopupWindow& other) : AbstractWindowViewController(other) {}
    PopupWindow& operator=(const PopupWindow&) = delete;

    void Unsubscribe() override;

protected:
    // From OnSubscribe: `button` runs `action` (a null button is skipped).
    void OnClick(Engine::UI::Button* button, Callback action) { _links.Add(button, std::move(action)); }
    // From OnSubscribe: the back key runs `action`.
    void OnBackKey(Callback action);
    // From OnSubscribe: the close button and the back key both run `action`.
    void OnClose(Engine::UI::Button* button, const Callback& action) {
        OnClick(button, action);
        OnBackKey(action);
    }
    // The popup's own canvas (none: nothing happens) over the others at
    // `sortingOrder`, or drawn with its parent's order.
    void ApplySorting(bool overrideSorting, int sortingOrder) const;

    ButtonLinks _links;

private:
    bool _hasBackKey = false;
};

}  // namespace Quillfern::UI
