#pragma once
// The notice that a link of the about pages did not open because no browser
// answered on this device: a toast at the top of the page's content (under
// its header, whose buttons stay free) naming the link's address. It hides
// itself after ToastShowingDuration, or by its close button; a second failure
// while it is up shows it again with the newer address.

#include <string>

#include "game/menus/common/menu_services.h"
#include "sdk/ui/standard/self_hiding_toast.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::UI {
class ToastController;
}

namespace Harrowdeck::Menus {

class LinkNotOpenedNotice {
public:
    static constexpr const char* TitleKey = "settings_about_link_not_opened_title";
    static constexpr const char* DescriptionKey = "settings_about_link_not_opened_description";
    static constexpr float ShowingDuration = 5.0f;
    static constexpr float TopOffset = -10.0f;

    // `parent` holds the toast, its top `top` below the parent's top (then
    // TopOffset lower); the parent and the notice go with the page.
    LinkNotOpenedNotice(Engine::UI::RectTransform& parent, float top, MenuServices services);

    // `description` is the text of DescriptionKey with the link's address as its {0}.
    void Show(std::string title, std::string description);
    void Hide();
    // The toast once shown (null before), for tests.
    [[nodiscard]] Quillfern::UI::ToastController* Toast() const;

private:
    MenuServices _services;
    Quillfern::UI::SelfHidingToast _toast;
};

}  // namespace Harrowdeck::Menus
