#pragma once
// What the events adapters ask of the app's scenes, which sit above them:
// the composition root fills it with the scene manager's and the menu
// scene's operations. An empty operation does nothing.

#include <functional>
#include <string>

#include "game/rules/model/card_enums.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Harrowdeck::Session {
class GameSaveKeyProvider;
class GameSaveProvider;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Adapters::Events {

// What the levels adapter reads of the player's stored games: the booster
// counts of earlier attempts and the saves a restart starts over. Null
// parts: no earlier counts, no restart.
struct EventLevelStore {
    Quillfern::DataManagement::IDataProvider* Data = nullptr;
    Session::GameSaveProvider* Saves = nullptr;
    Session::GameSaveKeyProvider* Keys = nullptr;
};

struct EventsHostScenes {
    // The menu's first screen after the game (a ScreenType value).
    std::function<void(int screen)> SetMenuFirstScreen;
    // The analytics placement the next screen reports.
    std::function<void(const std::string& placement)> SetCurrentPlacement;
    // A new game of `mode` from the menu scene; false when no menu scene is loaded.
    std::function<bool(Core::GameMode mode, const std::string& placement)> StartFromMenu;
    // The main screen in the menu scene, the menu from the game scene, else the menu scene loaded.
    std::function<void()> OpenStartScreen;
    // Back one window in the game scene; false in any other scene.
    std::function<bool()> BackInGameScene;
    // The continue-or-restart sheet of an event level played in part, over the menu's top window; its
    // buttons run the actions. False when no sheet opened (no menu scene).
    std::function<bool(std::function<void()> onContinue, std::function<void()> onRestart)> OpenActionSheet;
};

}  // namespace Harrowdeck::Adapters::Events
