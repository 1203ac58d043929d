/*
 * Builds the settings windows' bundle and the Me hub's bundle from the project context. Both start
 * from FoundMenuServices for the common part and add lookups of their own. BoundSettingsServices
 * returns a shared const bundle, which lets MenuScreen hand it down as a fill callback on the
 * windows manager's object; FoundMeHubServices returns its bundle by value. A bundle holds the
 * bindings found when it was made, so later ones show up only in a new bundle.
 */
#pragma once
// The settings windows' services as a test screen binds them: each read
// from the test's project context (null where the test binds none).

#include <memory>

#include "game/menus/common/menu_services.h"
#include "game/menus/customization/style_provider.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/settings/settings_switches.h"
#include "game/menus/testing/menu_services.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/rules/scoring/score_provider.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/styles/background_style.h"
#include "game/table/styles/card_customizations_facade.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/project_context.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::Menus::Testing {

inline std::shared_ptr<const SettingsServices> BoundSettingsServices() {
    using Quillfern::Core::ProjectContext;
    auto services = std::make_shared<SettingsServices>();
    services->Menu = FoundMenuServices();
    services->ScoringMode = ProjectContext::GetInstance<Core::Score::ScoringModeProvider>();
    // MenuTestRoot binds the scoring mode and the Vegas switch on either side of this line by
    // default, but not the cumulative score, which a test must add itself.
    services->VegasScore = ProjectContext::GetInstance<Core::Score::VegasCumulativeScoreProvider>();
    services->VegasEnabled = ProjectContext::GetInstance<Session::VegasCumulativeEnabledProvider>();
    services->Modes = ProjectContext::GetInstance<Session::GameModeProvider>();
    services->Games = ProjectContext::GetInstance<Session::GamesManager>();
    services->HighScores = ProjectContext::GetInstance<Session::HighScoreProvider>();
    // By default this is the controller that MenuServicesData builds over MemoryStats, so saved
    // statistics end up in that store's map, where a test can read them.
    services->Stats = ProjectContext::GetInstance<Scripts::Klondike::Statistics::StatsController>();
    // MenuTestRoot's default bindings hold none of the services from here to the end of the
    // bundle. A test adds those its window needs, through MenuServicesData::more or
    // MenuTestRoot::Add.
    services->App = ProjectContext::GetInstance<Quillfern::Native::IQuillAppController>();
    // Looked up by interface only, while Menu.zendesk tries the concrete type first. A test that
    // binds its object under the interface alone fills both fields.
    services->Zendesk = ProjectContext::GetInstance<Quillfern::Native::IQuillZendesk>();
    services->About = ProjectContext::GetInstance<AboutInfo>();
    services->Vibration = ProjectContext::GetInstance<IVibration>();
    services->AutoLock = ProjectContext::GetInstance<IScreenAutoLock>();
    services->AutoFoundation = ProjectContext::GetInstance<Scripts::GameView::AutoFoundationProvider>();
    services->Hand = ProjectContext::GetInstance<ITableHandLayout>();
    services->Tutorial = ProjectContext::GetInstance<ITutorialStarter>();
    services->Scene = ProjectContext::GetInstance<IMenuScene>();
    services->MeTutorial = ProjectContext::GetInstance<IMeTutorialStarter>();
    services->Styles = ProjectContext::GetInstance<IStyleProvider>();
    services->CardFaces =
        ProjectContext::GetInstance<Scripts::GameView::CardViewProvider::Implementation::ICardCustomizationFacade>();
    services->Backgrounds =
        ProjectContext::GetInstance<Scripts::GameView::Background::Implementations::IBackgroundCustomizationFacade>();
    services->Openings = ProjectContext::GetInstance<Session::ScreenOpenedCountProvider>();
    services->UiUtils = ProjectContext::GetInstance<Utils::UI::IUiUtilsAdapter>();
    return services;
}

// The Me hub's services as a test screen binds them.
inline MeHubServices FoundMeHubServices() {
    using Quillfern::Core::ProjectContext;
    // The values are matched by position, so their order has to follow MeHubServices: the common
    // services, then support, then the app controller.
    return {FoundMenuServices(), ProjectContext::GetInstance<Quillfern::Native::IQuillZendesk>(),
            ProjectContext::GetInstance<Quillfern::Native::IQuillAppController>()};
}

}  // namespace Harrowdeck::Menus::Testing
