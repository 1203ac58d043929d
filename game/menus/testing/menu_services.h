/*
 * Turns the project context's bindings into the bundles that menu windows read. FoundMenuServices
 * does the common lookups and returns them by value, so the main, settings and win bundles can
 * embed them, while BoundMenuServices wraps the same result in a shared const pointer.
 * BoundMenuFeatureServices fills a separate bundle and does not include the common one. No state
 * is kept between calls.
 */
#pragma once
// The menu windows' common services and the main menu's feature views as a
// test screen binds them: each read from the test's project context (null
// where the test binds none).

#include <memory>

#include "game/core/update_managers.h"
#include "game/menus/carousel/banner_sources.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/main/menu_feature_services.h"
#include "game/menus/sheets/action_sheet_dc.h"
#include "game/menus/sheets/action_sheet_live_ops.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus::Testing {

inline MenuServices FoundMenuServices() {
    using Quillfern::Core::ProjectContext;
    MenuServices services;
    services.audio = ProjectContext::GetInstance<Core::Data::AudioManager>();
    services.analytics = ProjectContext::GetInstance<Events::EventManagerHarrowdeck>();
    // Asked for by interface: MenuTestRoot binds its texts under both the controller and this
    // interface, and under neither when the screen was made with NoTexts.
    services.localization = ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
    services.navigator = ProjectContext::GetInstance<Session::IMenuNavigator>();
    services.abTests = ProjectContext::GetInstance<Session::IAbTests>();
    services.profile = ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    services.updates = ProjectContext::GetInstance<Utils::IUpdateManager>();
    services.deviceType = ProjectContext::GetInstance<Quillfern::Core::IDeviceTypeProvider>();
    services.meBadges = ProjectContext::GetInstance<MeBadgesController>();
    services.zendesk = ProjectContext::GetInstance<Quillfern::Native::QuillZendesk>();
    // The concrete type is tried first and the interface is only a fallback. A test that binds
    // just an IQuillZendesk gets null from the first lookup and its own object from this one; if
    // both are bound, the concrete one wins.
    if (!services.zendesk) services.zendesk = ProjectContext::GetInstance<Quillfern::Native::IQuillZendesk>();
    return services;
}

// Has the shape of HandDownBound's fill callback, and MenuScreen passes it as such, so it runs on
// each request and builds a new bundle from the bindings of that moment.
inline std::shared_ptr<const MenuServices> BoundMenuServices() {
    return std::make_shared<const MenuServices>(FoundMenuServices());
}

// Also a fill callback for MenuScreen. Its lookups are independent of each other, so a test can
// bind one banner and leave the rest out.
inline std::shared_ptr<const MenuFeatureServices> BoundMenuFeatureServices() {
    using Quillfern::Core::ProjectContext;
    auto services = std::make_shared<MenuFeatureServices>();
    services->DailyBanner = ProjectContext::GetInstance<IDailyChallengeBannerView>();
    services->LiveOpsBanner = ProjectContext::GetInstance<ILiveOpsBannerView>();
    services->TournamentsBanner = ProjectContext::GetInstance<ITournamentsBannerView>();
    services->EventsBanners = ProjectContext::GetInstance<IEventsBannersHost>();
    services->ShownBanners = ProjectContext::GetInstance<Quillfern::DataManagement::IDataProvider>();
    services->DailyWindows = ProjectContext::GetInstance<IDailyChallengeWindows>();
    services->LiveOpsSheet = ProjectContext::GetInstance<ILiveOpsSheetSource>();
    return services;
}

}  // namespace Harrowdeck::Menus::Testing
