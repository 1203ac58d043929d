/*
 * Builds the win screens' bundle from the common menu services and one context lookup for each
 * further field. MenuScreen hands the function down on the windows manager's object as a fill
 * callback, so a new bundle is made whenever a window asks for one.
 */
#pragma once
// The win screens' services as a test screen binds them: each read from the
// test's project context (null where the test binds none).

#include <memory>

#include "game/coins/coins_controller.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/testing/menu_services.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_rate_us.h"
#include "game/menus/win/win_screen_services.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/rules/model/stats_controller.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "sdk/core/project_context.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Harrowdeck::Menus::Testing {

inline std::shared_ptr<const WinScreenServices> BoundWinScreenServices() {
    using Quillfern::Core::ProjectContext;
    auto services = std::make_shared<WinScreenServices>();
    services->Menu = FoundMenuServices();
    services->RatePrompt = ProjectContext::GetInstance<IRatePrompt>();
    services->App = ProjectContext::GetInstance<Quillfern::Native::IQuillAppController>();
    services->Stats = ProjectContext::GetInstance<Scripts::Klondike::Statistics::StatsController>();
    services->Coins = ProjectContext::GetInstance<Coins::CoinsController>();
    services->Store = ProjectContext::GetInstance<Shop::HarrowdeckStoreController>();
    services->HighScores = ProjectContext::GetInstance<Session::HighScoreProvider>();
    // The service type is taken from the member passed in, which the call fills directly. The
    // outcome is not checked, so a test without tournaments carries on with the other lookups.
    ProjectContext::TryGetInstance(services->Tournaments);
    services->Daily = ProjectContext::GetInstance<IDailyGameSource>();
    // Not among MenuTestRoot's defaults, nor are the daily and events sources around it: a test of
    // those win screens binds its own.
    services->LiveOpsTheme = ProjectContext::GetInstance<ILiveOpsTheme>();
    services->Events = ProjectContext::GetInstance<IEventsWinScreenSource>();
    return services;
}

}  // namespace Harrowdeck::Menus::Testing
