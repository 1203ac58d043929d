#pragma once
// The game's tab bar: its buttons take the theme's tab colours, or the
// colours of their template while the app has no theme; and the template of
// the bar with the Main, DailyChallenge and Me buttons (label under an
// indicator strip of the active tab on phones, the tab's picture beside the
// label on tablets).

#include <memory>

#include "engine/ui/color.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Harrowdeck::Menus {

class MenuTabBarButton : public Quillfern::UI::TabBarButton {
public:
    Engine::Color _enabledColor{0.96f, 0.76f, 0.26f, 1};
    Engine::Color _disabledColor{0.82f, 0.86f, 0.83f, 1};
    // The icon marks the active tab only (the phones' strip); else it is the tab's picture and
    // always shows, in the state's colour.
    bool IconMarksActiveTab = true;
    void SetState(bool active) override;
    // The indicator stands before the label from the reading side: on its right in right-to-left
    // languages.
    void UpdateLayoutForTablet() override;
};

// A bar anchored to the bottom of its parent, as high as the bar's phone height.
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeTabBarTemplate();

}  // namespace Harrowdeck::Menus
