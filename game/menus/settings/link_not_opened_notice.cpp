#include "game/menus/settings/link_not_opened_notice.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/toast_controller.h"
#include "sdk/ui/standard/toast_template.h"

namespace Harrowdeck::Menus {

LinkNotOpenedNotice::LinkNotOpenedNotice(Engine::UI::RectTransform& parent, float top, MenuServices services)
    : _parent(&parent), _top(top), _services(std::move(services)) {}

LinkNotOpenedNotice::~LinkNotOpenedNotice() {
    if (_autoHide) _autoHide->Kill();
}

Quillfern::UI::ToastController* LinkNotOpenedNotice::Toast() const {
    return _toast.lock().get();
}

void LinkNotOpenedNotice::Show(std::string title, std::string description) {
    auto* toast = Toast();
    if (toast == nullptr) {
        toast = Quillfern::UI::Templates::MakeToastUnder(*_parent, _top + TopOffset);
        if (toast == nullptr) return;
        _toast = toast->GetGameObject().GetComponent<Quillfern::UI::ToastController>();
    }
    toast->OnUnsubscribe();
    toast->GetGameObject().SetActive(true);
    toast->OnInit(Quillfern::UI::ToastControllerSettings(
        std::move(title), std::move(description),
        [this] {
            _services.Click();
            Hide();
        },
        false));
    toast->PlayShow([toast] { toast->OnSubscribe(); }, true);
    if (_autoHide) _autoHide->Kill();
    _autoHide = Engine::Anim::DelayedCall(ShowingDuration, [this] {
        _autoHide.reset();
        Hide();
    });
    _autoHide->SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(toast->GetGameObject());
}

void LinkNotOpenedNotice::Hide() {
    auto* toast = Toast();
    if (toast == nullptr || !toast->GetGameObject().ActiveInHierarchy()) return;
    if (_autoHide) {
        _autoHide->Kill();
        _autoHide.reset();
    }
    toast->OnUnsubscribe();
    toast->PlayHide(nullptr, true);
}

}  // namespace Harrowdeck::Menus
