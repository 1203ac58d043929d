// The root's part of the menu scene: the services every menu scene takes,
// filled once the second phase has bound them from the services the root
// holds and what its feature steps handed back, and their check at the end
// of start-up.

#include <string>

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/events_installer.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/root/root_table_services.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/core/update_managers.h"
#include "game/menus/carousel/event_banner_host.h"
#include "game/menus/customization/style_provider.h"
#include "game/menus/main/forced_popup_sources.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_switches.h"
#include "game/menus/sheets/action_sheet_live_ops.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/rules/scoring/score_provider.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/save_validator.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/views/camera_controller.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::App {

// Fills one MenuSceneServices value and publishes it whole in the last statement, so a menu scene
// can't see it half filled. Two kinds of entry go in. Pointers are copied as they stand at this
// moment, so the step that makes a service has to run before this one. Callables look their value
// up when called, which suits state that changes during play or is made later.
void ProjectContextHarrowdeck::RegisterMenuScene() {
    MenuSceneServices menu;
    menu.Localization = _localizationListener;
    // Read again at each call: a level set after registration is the one the menu gets, where a
    // plain copy would freeze today's value. The lambda captures this, so it goes through
    // _lifetime.Guard, as do the others here that read the root's members.
    menu.LiveOpsRequest = _lifetime.Guard([this] { return LiveOpsData; });
    menu.EventRequest = _lifetime.Guard([this] { return HeldEventRequest(_installed.Events.Wrapper.get()); });
    menu.CurrentPlacement = _lifetime.Guard([this] { return CurrentUIPlacement; });
    menu.SetPlacement = _lifetime.Guard([this](const std::string& placement) { CurrentUIPlacement = placement; });
    // The folder's text is copied into the callable, which therefore needs neither the root nor a
    // guard.
    menu.TemplatesFolder = [folder = _settings.TemplatesDir.string()] { return folder; };
    // The weak hold keeps the published services from prolonging the wrapper's life through this
    // callable. A wrapper that was never installed or is already gone gives false, the same answer
    // as a screen that didn't open.
    menu.OpenEventScreen = [events = std::weak_ptr(_installed.Events.Wrapper)](const std::string& placement) {
        const auto live = events.lock();
        return live && live->OpenEventScreen(placement);
    };
    // Held with everything the session services are built over (their stores, the clock).
    if (const auto& session = _sessionServices) {
        // Session is dereferenced without a test of its own, so session services must not be held
        // here without their Session.
        menu.Sessions = SessionMember(session, *session->Session);
        menu.WindowsInfo = session->Windows;
        menu.Validator = session->Validator;
        menu.Stats = session->Stats;
        menu.Vibration = session->Haptics;
        menu.AutoLock = session->Autolock;
        // The pointer made below addresses the Seconds member but shares ownership of the whole
        // updates object, so the menu's copy keeps that object alive. The null test has to come
        // first, since a member's address can't be taken through a null pointer.
        if (const auto& updates = session->Updates)
            menu.Updates = std::shared_ptr<Utils::IUpdateManager>(updates, &updates->Seconds);
    }
    // From here to the Me hub entries, a null member is copied as null with no message; what a
    // required field lacks is left to CheckMenuSceneWiring.
    menu.Analytics = _eventManager;
    menu.Camera = _installed.Ui.Camera;
    menu.Data = _dataProvider;
    menu.UiUtils = _installed.Ui.StatusBar;
    menu.NativeUtils = _utils;
    menu.App = _appController;
    menu.AwardsManager = _installed.Awards.Manager;
    menu.LiveOpsModule = _installed.LiveOps.Controller;
    menu.DailySender = _installed.Daily.Sender;
    menu.Tournaments = _installed.Tournaments.Wrapper;
    menu.Deeplinks = _installed.Deeplinks.Receiver;
    menu.TournamentsPopups = _installed.Tournaments.Popups;
    menu.EventsPopups = _installed.Events.Popups;
    menu.EventsBanners = _installed.Events.Banners;
    // InstallLiveOps builds this source over the module's windows and the same controller that
    // LiveOpsModule carries.
    menu.LiveOpsSheet = _installed.LiveOps.Sheet;
    // Both made with the Me hub once the loading scene has run (none while the Me tab is off).
    menu.MeBadges = _lifetime.Guard([this] { return _installed.Awards.Badges; });
    menu.MeHub = _lifetime.Guard([this] { return _installed.Ui.MeHub; });
    // Without shop services these fields keep their defaults. Ads and Store are copied directly;
    // the other parts are taken as raw pointers, which own nothing, so shop is passed along with
    // each.
    if (const auto& shop = _shopServices) {
        menu.Ads = shop->Ads;
        menu.Balance = ShopPart(shop, shop->Coins.get());
        menu.Store = shop->Store;
        menu.Jokers = ShopPart(shop, shop->Jokers.get());
        menu.Hints = ShopPart(shop, shop->Hints.get());
        menu.Undos = ShopPart(shop, shop->Undos.get());
        menu.Rewarded = ShopPart(shop, shop->Rewarded.get());
    }
    // Set outside the shop block, so the callable exists even without a shop and then returns
    // null. The pack is looked up per call: null while there is none, the pack itself once the
    // shop has one.
    menu.StarterPack = [shop = std::weak_ptr(_shopServices)] {
        const auto live = shop.lock();
        return live && live->StarterPack ? ShopPart(live, live->StarterPack.get()) : nullptr;
    };
    // These are copied once, so table services created after this point would not reach the menu.
    if (const auto& table = _tableServices) {
        menu.DailyGames = table->DailyGame;
        menu.MeButton = table->MeButton;
        menu.ScoringMode = table->ScoringMode;
        menu.VegasScore = table->VegasScore;
        menu.VegasEnabled = table->VegasEnabled;
        menu.AutoFoundation = table->AutoFoundation;
        menu.DeviceType = table->DeviceType;
        menu.Styles = table->Styles;
    }
    if (_audio) menu.Audio = _audio->Manager;
    // The controller itself, while menu.Localization is the listener installed over it.
    menu.Texts = _localization;
    menu.Navigator = _installed.Ui.Navigator;
    menu.AbTests = _ab;
    menu.Profile = _profile;
    menu.Zendesk = _zendesk;
    menu.About = _installed.Ui.About;
    // Moved, so the local value is spent. Later changes to the root's pointers don't reach the
    // published copy, except through the callables.
    MenuSceneContext::SetAppServices(std::move(menu));
}

// Reads back what RegisterMenuScene published rather than the root's own members, so it tells
// something useful only after that call.
void ProjectContextHarrowdeck::CheckMenuSceneWiring(WiringCheck& check) {
    ForEachLeafField(MenuSceneContext::AppServices(), "MenuSceneServices",
                     [&](std::string_view name, const auto& field) {
                         // Fields not marked as required are passed over, so an optional service
                         // may stay unset without being reported here.
                         if (field.IsRequired) check.Require(std::string(name), field.Joined());
                     });
}

}  // namespace Harrowdeck::App
