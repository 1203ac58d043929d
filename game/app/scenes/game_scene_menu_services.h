#pragma once
// The menus' bundles as the game scene fills them from its own services
// (GameSceneServices): the windows' common services and the win screens'.

#include <memory>

#include "game/app/scenes/game_scene_services.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/win/win_screen_services.h"

namespace Harrowdeck::App {

[[nodiscard]] Menus::MenuServices MenuServicesOf(const GameSceneServices& app);
[[nodiscard]] std::shared_ptr<const Menus::WinScreenServices> WinScreenServicesOf(const GameSceneServices& app);
// With the scene's own: the left-hand switch lays the open table out again, how-to-play leaves the
// game for the tutorial and comes back to it.
[[nodiscard]] std::shared_ptr<const Menus::SettingsServices> SettingsServicesOf(const GameSceneServices& app);

}  // namespace Harrowdeck::App
