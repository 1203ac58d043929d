/*
 * Builds five dialog objects for each of the two device lists from one function template, and
 * appends each one's window controller to its list. Dialog lays out the shade, card, title and
 * buttons. The dialog component it adds last looks the buttons up by name when it initialises, so
 * the names given here must match the ones it searches for.
 */
#include "game/menus/dialogs/dialog_templates.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/settings/window_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Menus {

using namespace Build;

namespace {

constexpr Engine::Vector2 CardSize{300, 190};

struct DialogButton {
    const char* name;
    const char* key;
    bool main;
};

// A dialog of kind D: the title of `titleKey` (empty: the dialog writes it) and one or two buttons.
template <typename D>
std::shared_ptr<Engine::GameObject> Dialog(const std::string& name, Engine::Vector2 screen, const char* titleKey,
                                           std::initializer_list<DialogButton> buttons) {
    auto root = TemplateRoot(name, screen);
    auto group = root->AddComponent<Engine::UI::CanvasGroup>();
    Paint(*root, Colors::Shade);
    auto card = Child(*root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, CardSize);
    Paint(*card, Colors::Row);
    Label(*Child(*card, "Title", {0, 1}, {1, 1}, {-40, 100}, {0, -66}), titleKey, 18, Colors::Ink,
          Engine::HorizontalAlignment::Center, true);
    // Two buttons are centred at x = -70 and x = 70: at 124 wide they leave a gap of 16 between
    // them and 18 to each side of the 300-wide card. A single button gets step 0 and stays in the
    // middle.
    const float step = buttons.size() > 1 ? 140.0f : 0.0f;
    float x = -step / 2;
    for (const DialogButton& b : buttons) {
        TextButton(*card, b.name, b.key, {0.5f, 0}, {124, 44}, {x, 42}, b.main ? Colors::Accent : Colors::Off,
                   b.main ? Colors::Row : Colors::Ink);
        x += step;
    }
    // The dialog looks for its animation controller on this same object in OnInit, and without one
    // it would add an EmptyWindowAnimationController. The popup gets plain pointers to the group
    // it fades and the card it scales, both parts of this dialog.
    auto popup = root->AddComponent<PopupWindowAnimationController>();
    popup->_canvasGroup = group.get();
    popup->_scaledPanel = &Rect(*card);
    root->AddComponent<D>();
    return root;
}

}  // namespace

void AddDialogTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet) {
    for (const bool isTablet : {false, true}) {
        const Engine::Vector2 size = isTablet ? tablet : phone;
        auto& list = isTablet ? settings.tablet.ViewControllers : settings.phone.ViewControllers;
        const DialogButton ok{"OkButton", "common_ok", true};
        const DialogButton yes{"YesButton", "common_yes", true}, no{"NoButton", "common_no", false};
        // The five roots for one device are all built before the first is appended. The statistics
        // dialog gets an empty title because SetTitleText later picks between two keys.
        for (const auto& root :
             {Dialog<DialogChangeModeVC>("DialogChangeMode", size, "settings_scoring_change_notice", {ok}),
              Dialog<DialogChangeSuitsModeVc>("DialogChangeSuits", size, "settings_suits_change_confirm", {yes, no}),
              Dialog<DialogResetScoreVc>("DialogResetScore", size, "settings_vegas_reset_confirm", {yes, no}),
              Dialog<DialogResetStatisticsVc>(
                  "DialogResetStatistics", size, "",
                  {{"ResetButton", "settings_reset", true}, {"CancelButton", "noads_cancel_button", false}}),
              Dialog<DialogNoInternet>("DialogNoInternet", size, "um_no_internet_popup_title", {ok})}) {
            list.push_back(root->GetComponent<Quillfern::UI::AbstractWindowViewController>());
        }
    }
}

}  // namespace Harrowdeck::Menus
