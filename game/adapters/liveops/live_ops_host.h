#pragma once
// What the live-ops adapters ask of the app above them: the composition
// root's play request and placement, the scenes' first menu screen and
// starts, the live-ops action sheet, the rewarded adverts, the status bar,
// the sounds and the module's alert popups. The root fills it; an empty
// operation does nothing (or answers false / none).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/rules/model/card_enums.h"
#include "game/session/core/session_services.h"
#include "sdk/core/status_bar_style.h"
#include "sdk/liveops/core/host/live_ops_enums.h"
#include "sdk/liveops/core/host/play_request_data.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Adapters::LiveOps {

struct LiveOpsHost {
    // The composition root's LiveOpsData: the level the menu or the games manager starts.
    std::function<void(const Session::PlayRequestData& request)> SetLiveOpsData;
    std::function<std::optional<Session::PlayRequestData>()> LiveOpsData;
    // The menu's first screen after the game (a ScreenType value).
    std::function<void(int screen)> SetMenuFirstScreen;
    // The analytics placement the next screen reports (the root's CurrentUIPlacement).
    std::function<void(const std::string& placement)> SetCurrentPlacement;
    // A new game of `mode` from the menu scene; false when no menu scene is loaded.
    std::function<bool(Core::GameMode mode, const std::string& placement)> StartFromMenu;
    // Opens the live-ops level sheet above the live-ops screens for the
    // request (anchored on tablets); false when it did not open. Each press
    // of continue or restart calls `choose` once with restart.
    std::function<bool(const ::LiveOps::PlayRequestData& request, std::function<void(bool restart)> choose)>
        OpenActionSheet;
    // Rewarded adverts may be offered.
    std::function<bool()> RewardedAdsEnabled;
    std::function<void(Quillfern::Core::StatusBarStyle style)> SetStatusBar;
    // The game's button-click sound.
    std::function<void()> PlayClickSound;
    // The module's popup of an alert type, whose buttons act on `windows`;
    // throws for a type it does not know.
    std::function<Quillfern::UI::QuillPopupData(::LiveOps::LiveOpsAlertPopupType type,
                                                Quillfern::UI::IWindowsManager& windows)>
        AlertPopupData;
    // The window manager of the current scene (alerts open there); none between scenes.
    std::function<Quillfern::UI::IWindowsManager*()> SceneWindows;
};

}  // namespace Harrowdeck::Adapters::LiveOps
