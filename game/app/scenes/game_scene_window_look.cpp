/*
 * Decides how the status bar, the table and the background should look once a window opens, and
 * moves a window's own canvases and particles to a layer where they are drawn with the interface.
 * The look is a plain result worked out from the window types and the quest screen's id; applying
 * it is left to the caller. The layer change, in contrast, acts directly on the objects it is
 * given.
 */
#include "game/app/scenes/game_scene_window_look.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/settings/scoring_mode_vc.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/statistics/statistics_vc.h"
#include "game/shop/ui/shop_screen.h"
#include "sdk/ads/popup/rewarded_popup_vc.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Harrowdeck::App {

namespace {

using Quillfern::Core::StatusBarStyle;
using Quillfern::UI::IWindowController;

constexpr const char* QuestScreenId = "bramble_quest_event_screen";

// True when the window is one of the listed types or derives from one; a null window gives false.
template <typename... T>
bool IsOneOf(const IWindowController* window) {
    return window && ((dynamic_cast<const T*>(window) != nullptr) || ...);
}

// The windows that cover the whole table on a phone.
bool CoversTheTable(const IWindowController* window) {
    return IsOneOf<Menus::SettingsScreenVc, Menus::CustomizationScreenVc, Shop::ShopScreen>(window);
}

bool HasDarkStatusBar(const IWindowController& window) {
    return IsOneOf<Menus::SettingsScreenVc, Menus::CustomizationScreenVc, Menus::StatisticsVc, Menus::ScoringModeVc,
                   Menus::DrawModeScreenVc, Menus::AboutVc, Menus::SuitsModeScreenVc, Menus::SettingsGameplayVc,
                   Shop::ShopScreen>(&window);
}

}  // namespace

// The new window and the top one are judged separately and may differ; top may be null.
OpenedWindowLook LookForOpenedWindow(bool tablet, const IWindowController* top, const IWindowController& window) {
    const bool questOnTop = top && top->ScreenId() == QuestScreenId;
    OpenedWindowLook look;
    // On a tablet the table and background fields keep their defaults.
    if (tablet) {
        look.StatusBar = questOnTop ? StatusBarStyle::Dark : StatusBarStyle::Light;
        return look;
    }
    const bool popup =
        IsOneOf<Menus::DialogNoInternet, Quillfern::Ads::RewardedPopupVc, Quillfern::UI::QuillPopupController>(&window);
    const bool covered = CoversTheTable(top);
    look.TableShown = !covered;
    look.ShowBackground = !popup && !covered;
    // A popup leaves the status bar field at its default. Otherwise either condition is enough for
    // the dark style.
    if (!popup) look.StatusBar = HasDarkStatusBar(window) || questOnTop ? StatusBarStyle::Dark : StatusBarStyle::Light;
    return look;
}

void DrawOnTheWindowsLayer(const Engine::GameObject& view) {
    const auto ownLayer = [](const std::string& layer) { return layer != "UI" && layer != "DC"; };
    for (const auto& canvas : view.GetComponentsInChildren<Engine::UI::Canvas>()) {
        // A canvas that does not override sorting is left alone, as its layer name has no effect
        // of its own.
        if (canvas->overrideSorting && ownLayer(canvas->sortingLayerName)) canvas->sortingLayerName = "UI";
    }
    for (const auto& particles : view.GetComponentsInChildren<Engine::Anim::ParticleSystem>()) {
        if (ownLayer(particles->SortingLayerName())) particles->SetSortingLayerName("UI");
    }
}

}  // namespace Harrowdeck::App
