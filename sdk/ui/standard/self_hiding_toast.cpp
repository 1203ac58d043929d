/*
 * Keeps at most one live toast under the parent and drives it through show, wait and hide. The
 * toast is held weakly, so Show, Hide and the destructor each look it up again, and Show makes a
 * new one when the old is gone. The close button and the delayed call both end in Hide, which also
 * drops the pending call.
 */
#include "sdk/ui/standard/self_hiding_toast.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/toast_controller.h"
#include "sdk/ui/standard/toast_template.h"

namespace Quillfern::UI {

SelfHidingToast::SelfHidingToast(Engine::UI::RectTransform& parent, float y, float showingDuration)
    : _parent(&parent), _y(y), _showingDuration(showingDuration) {}

SelfHidingToast::~SelfHidingToast() {
    if (_autoHide) _autoHide->Kill();
    // A toast that stays (its parent outlives this) no longer calls back here.
    if (auto* toast = Toast()) toast->OnUnsubscribe();
}

ToastController* SelfHidingToast::Toast() const {
    return _toast.lock().get();
}

void SelfHidingToast::Show(std::string title, std::string description, std::function<void()> onClose) {
    auto* toast = Toast();
    if (toast == nullptr) {
        toast = Templates::MakeToastUnder(*_parent, _y);
        if (toast == nullptr) return;
        _toast = toast->GetGameObject().GetComponent<ToastController>();
    }
    // PlayShow is handed a callback that subscribes, so a Show while the toast is up would
    // subscribe a second time without this.
    toast->OnUnsubscribe();
    toast->GetGameObject().SetActive(true);
    toast->OnInit(ToastControllerSettings(
        std::move(title), std::move(description),
        [this, onClose = std::move(onClose)] {
            if (onClose) onClose();
            Hide();
        },
        false));
    toast->PlayShow([toast] { toast->OnSubscribe(); }, true);
    if (_autoHide) _autoHide->Kill();
    _autoHide = Engine::Anim::DelayedCall(_showingDuration, [this] {
        // The handle is cleared first, so Hide finds none and does not kill the call whose
        // callback is still running.
        _autoHide.reset();
        Hide();
    });
    // Linked to the toast: it goes with the toast (and its parent).
    _autoHide->SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(toast->GetGameObject());
}

void SelfHidingToast::Hide() {
    auto* toast = Toast();
    if (toast == nullptr || !toast->GetGameObject().ActiveInHierarchy()) return;
    if (_autoHide) {
        _autoHide->Kill();
        _autoHide.reset();
    }
    toast->OnUnsubscribe();
    toast->PlayHide(nullptr, true);
}

}  // namespace Quillfern::UI
