/*
 * Gathers the main window's services into one bundle, with a context lookup for each field, and
 * puts that bundle on a window template. BoundMainScreenServices makes the bundle and
 * UseBoundServices stores it in the view controller's Services. Nothing is cached between calls,
 * so the result depends on what is bound at the moment of the call.
 */
#pragma once
// The main menu window's services as a test screen binds them: each read
// from the test's project context (null where the test binds none).

#include <memory>

#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/menus/main/forced_popup_sources.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/main/main_screen_services.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/testing/menu_services.h"
#include "game/save/save_validator.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::Menus::Testing {

inline std::shared_ptr<const MainScreenServices> BoundMainScreenServices() {
    using Quillfern::Core::ProjectContext;
    // Filled while still mutable and returned as a pointer to const, so the window can read the
    // bundle but not swap its entries.
    auto services = std::make_shared<MainScreenServices>();
    // The common part comes from the same helper as the settings and win bundles, so a service
    // added there reaches this window too.
    services->Menu = FoundMenuServices();
    services->Scene = ProjectContext::GetInstance<IMenuScene>();
    services->Modes = ProjectContext::GetInstance<Session::GameModeProvider>();
    services->HighScores = ProjectContext::GetInstance<Session::HighScoreProvider>();
    services->Validator = ProjectContext::GetInstance<Utils::SaveValidator>();
    services->MeButton = ProjectContext::GetInstance<MeButtonProvider>();
    services->UiUtils = ProjectContext::GetInstance<Utils::UI::IUiUtilsAdapter>();
    services->Currency.Coins = ProjectContext::GetInstance<Coins::CoinsController>();
    services->Currency.Store = ProjectContext::GetInstance<Shop::HarrowdeckStoreController>();
    services->Currency.StarterPack = ProjectContext::GetInstance<Shop::StarterPackController>();
    services->Currency.Jokers = ProjectContext::GetInstance<Boosters::JokersCountProvider>();
    services->Currency.Hints = ProjectContext::GetInstance<Boosters::HintCountProvider>();
    services->Currency.Undos = ProjectContext::GetInstance<Boosters::UndoCountProvider>();
    services->Popups.Tournaments = ProjectContext::GetInstance<ITournamentsPopups>();
    services->Popups.Events = ProjectContext::GetInstance<IEventsPopups>();
    services->Popups.LiveOps = ProjectContext::GetInstance<ILiveOpsPopups>();
    return services;
}

// Sets the bound services on a main window's template before it is opened.
inline void UseBoundServices(Engine::GameObject& windowTemplate) {
    // The bundle is a snapshot, unlike those from HandDownBound, whose fill runs again on each
    // Get. Bind the test's services first: a CoinsController bound after this call does not appear
    // in Services->Currency.Coins. A template without a MainScreenViewController is left as it is.
    if (auto vc = windowTemplate.GetComponent<MainScreenViewController>()) vc->Services = BoundMainScreenServices();
}

}  // namespace Harrowdeck::Menus::Testing
