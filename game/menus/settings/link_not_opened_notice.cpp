/*
 * Builds a self-hiding toast at a fixed offset from the given top and passes the show, hide and
 * lookup calls on to it.
 */
#include "game/menus/settings/link_not_opened_notice.h"

#include <utility>

namespace Harrowdeck::Menus {

LinkNotOpenedNotice::LinkNotOpenedNotice(Engine::UI::RectTransform& parent, float top, MenuServices services)
    : _services(std::move(services)), _toast(parent, top + TopOffset, ShowingDuration) {}

Quillfern::UI::ToastController* LinkNotOpenedNotice::Toast() const {
    return _toast.Toast();
}

void LinkNotOpenedNotice::Show(std::string title, std::string description) {
    // The callback holds its own copy of the services, not a pointer to this notice.
    _toast.Show(std::move(title), std::move(description), [services = _services] { services.Click(); });
}

void LinkNotOpenedNotice::Hide() {
    _toast.Hide();
}

}  // namespace Harrowdeck::Menus
