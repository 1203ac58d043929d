// The menu scene's modules and its daily challenge: the awards follow the
// scene's windows manager; the daily banner, calendar, sheet and error popup
// live in it, and the daily app-state sender's host hooks land here.

#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/dailychallenge/daily_menu_banner.h"
#include "game/adapters/dailychallenge/daily_menu_windows.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/adapters/liveops/live_ops_menu_banner.h"
#include "game/adapters/liveops/live_ops_menu_popups.h"
#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/main/menu_feature_services.h"
#include "game/menus/sheets/action_sheet_dc.h"
#include "game/menus/sheets/action_sheet_live_ops.h"
#include "game/save/data_provider_wrapper.h"
#include "game/session/app/session_root.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace DC = Quillfern::DailyChallenge;
using Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender;

namespace {

constexpr const char* DailyScreenId = HarrowdeckDailyChallengesAppStateSender::ScreenId;
constexpr const char* WinScreenPlacement = "win_screen";
constexpr const char* EventsTemplates = "events";

// The calendar's windows manager as the daily sheet asks for it: the menu scene's.
class MenuDailyWindows final : public Menus::IDailyChallengeWindows {
public:
    explicit MenuDailyWindows(MenuSceneContext& menu) : _menu(menu) {}
    Quillfern::UI::IWindowsManager* WindowsManager() override { return _menu.Windows(); }

private:
    MenuSceneContext& _menu;
};

void SetStatusBarStyle(Quillfern::Core::StatusBarStyle style) {
    if (auto adapter = MenuSceneContext::AppServices().UiUtils.Get()) adapter->SetStatusBarStyle(style);
}

}  // namespace

void MenuSceneContext::AddDailyWindows(Quillfern::UI::UiSceneSettings& settings) {
    // The framework's popups (the calendar's tutorial) are read from the app's templates.
    const std::filesystem::path templates = AppServices().TemplatesFolder();
    const auto folder = templates.empty() ? std::string() : (templates / EventsTemplates).string();
    auto made = Adapters::DailyChallenge::AddDailyChallengeMenuWindows(settings, folder);
    if (!made.Error.empty()) std::fprintf(stderr, "harrowdeck: daily challenge popups: %s\n", made.Error.c_str());
    _dailyTemplates = std::move(made.Objects);
    if (made.Popups) {
        for (const bool tablet : {false, true}) {
            auto& to = tablet ? settings.tablet : settings.phone;
            const auto& from = tablet ? made.Popups->tablet : made.Popups->phone;
            to.Windows.insert(to.Windows.end(), from.Windows.begin(), from.Windows.end());
            to.ViewControllers.insert(to.ViewControllers.end(), from.ViewControllers.begin(),
                                      from.ViewControllers.end());
        }
    }
}

void MenuSceneContext::InitModules() {
    // The awards and the daily challenge show windows in this scene; the live-ops event shows its
    // banner in the main menu's carousel (its screens open in the module's own windows).
    const auto& services = AppServices();
    _awards = services.AwardsManager.Get();
    if (_awards && _windows) _awards->Subscribe(*_windows);
    _dailyBanner = std::make_shared<Adapters::DailyChallenge::DailyChallengeMenuBanner>();
    if (const auto liveOps = services.LiveOpsModule.Get()) {
        _liveOpsBanner = std::make_shared<Adapters::LiveOps::LiveOpsMenuBanner>(liveOps);
        // The main screen's forced popups: the module's open windows and the ended event's finish popup.
        _liveOpsPopups = std::make_shared<Adapters::LiveOps::LiveOpsMenuPopups>(liveOps, _liveOpsBanner);
        Bind<Menus::ILiveOpsPopups>(_liveOpsPopups);
    }
    InitTournamentsBanner();
    // The carousel's banners and the level sheets take the features' views from the windows' manager.
    if (_windows) {
        auto features = std::make_shared<Menus::MenuFeatureServices>();
        features->DailyBanner = _dailyBanner;
        features->LiveOpsBanner = _liveOpsBanner;
        features->TournamentsBanner = _tournamentsBanner;
        features->EventsBanners = services.EventsBanners.Get();
        features->ShownBanners = services.Data.Get();
        features->DailyWindows = std::make_shared<MenuDailyWindows>(*this);
        features->LiveOpsSheet = services.LiveOpsSheet.Get();
        Menus::HandDown(_windows->GetGameObject(), std::shared_ptr<const Menus::MenuFeatureServices>(features));
    }
    if (const auto sender = services.DailySender.Get())
        _closeDailyUI = sender->CloseDailyUI.Subscribe([this] { CloseDailyUI(); });
}

bool MenuSceneContext::OpenCalendar() {
    if (!_windows || _disposed) return false;
    return Adapters::DailyChallenge::OpenDailyCalendar(*_windows, DC::ShowCalendarPlacement::start_screen, true);
}

void MenuSceneContext::OpenDailyFirstWindow(bool resetSelectedMonth) {
    // The win screen hands over no star to fly in: the calendar opens as from the game screen.
    if (!Adapters::DailyChallenge::OpenDailyCalendar(*_windows, DC::ShowCalendarPlacement::game_screen,
                                                     resetSelectedMonth)) {
        Menus::MainScreenViewController::OpenIn(*_windows, _templates);
        return;
    }
    FadeOut();
    SetStatusBarStyle(Quillfern::Core::StatusBarStyle::Light);
}

void MenuSceneContext::OnCalendarOpened() {
    if (_session) _session->Openings.IncreaseOpeningsNumberForScreen(DailyScreenId);
    if (_analytics) _analytics->SendScreenDisplay(DailyScreenId, CurrentUIPlacement());
    if (CurrentUIPlacement() == WinScreenPlacement) AppServices().SetPlacement(DailyScreenId);
    // The main menu and the "Me" hub (the calendar can open from its trophy room) leave the stack;
    // back from the calendar opens the main menu anew.
    if (!_windows) return;
    // The hub lives on the menu windows' own stack.
    auto* menuWindows = _menuWindows && !_menuWindows->IsDestroyPending()
                            ? _menuWindows->GetComponent<Quillfern::UI::WindowsManager>().get()
                            : nullptr;
    const bool mainOpen = _windows->IsOpened<Menus::MainScreenViewController>();
    const bool meOpen = menuWindows && menuWindows->IsOpened<Quillfern::UI::MeWindowController>();
    if (!mainOpen && !meOpen) return;
    // Closing forgets the back action the calendar has just set: it is given back.
    auto escape = _windows->OnEscape();
    // From the trophy room the hub is still coming back (the room's close reopens it): it goes
    // once its stack has settled.
    if (meOpen && !menuWindows->Close<Quillfern::UI::MeWindowController>(false)) CloseMeOnceSettled(MeSettleFrames);
    if (mainOpen) _windows->Close<Menus::MainScreenViewController>(false);
    if (escape) _windows->SetOnEscape(std::move(escape));
}

void MenuSceneContext::CloseMeOnceSettled(int framesLeft) {
    Quillfern::Extensions::ComponentExt::DelayFrames(
        *this,
        [this, framesLeft] {
            auto* menuWindows = _menuWindows && !_menuWindows->IsDestroyPending()
                                    ? _menuWindows->GetComponent<Quillfern::UI::WindowsManager>().get()
                                    : nullptr;
            // Only while the calendar is still the window the player is on.
            if (_disposed || !menuWindows || !_windows ||
                !Adapters::DailyChallenge::IsDailyCalendar(_windows->GetTop()))
                return;
            if (!menuWindows->IsOpened<Quillfern::UI::MeWindowController>()) return;
            if (menuWindows->Close<Quillfern::UI::MeWindowController>(false) || framesLeft <= 1) return;
            CloseMeOnceSettled(framesLeft - 1);
        },
        1);
}

bool MenuSceneContext::OpenLiveOpsFirstWindow(bool afterWin) {
    const auto liveOps = AppServices().LiveOpsModule.Get();
    if (!liveOps) return false;
    if (!(afterWin ? liveOps->OpenLiveOpsScreenFromWinScreen() : liveOps->OpenLiveOpsScreenFromGame())) return false;
    LiveOpsOpenActions(*liveOps);
    return true;
}

void MenuSceneContext::LiveOpsOpenActions(const LiveOps::LiveOpsController& liveOps) {
    constexpr const char* EventScreenId = "event";
    if (_session) _session->Openings.IncreaseOpeningsNumberForScreen(EventScreenId);
    if (_analytics) _analytics->SendScreenDisplay(EventScreenId, CurrentUIPlacement());
    HarrowdeckSceneManager::DefaultScreenType = ScreenType::Main;
    const auto& event = liveOps.CurrentEvent();
    SetStatusBarStyle(event ? Adapters::LiveOps::HarrowdeckLiveOpsUiAdapter::GetStatusBarStyle(
                                  static_cast<LiveOps::LiveOpsEventType>(event->EventType()))
                            : Quillfern::Core::StatusBarStyle::Light);
}

void MenuSceneContext::CloseDailyUI() {
    if (_disposed || !_windows) return;
    Adapters::DailyChallenge::CloseDailyCalendar(*_windows);
}

bool MenuSceneContext::OpenDailyActionSheet(const std::string& placement, bool calendar,
                                            std::function<void(bool restart)> choose) {
    if (!_windows || _disposed) return false;
    Engine::UI::RectTransform* anchor = nullptr;
    if (calendar) {
        anchor = Adapters::DailyChallenge::DailyCalendarPlayButton(*_windows);
    } else if (_dailyBanner) {
        anchor = _dailyBanner->ButtonRect();
    }
    return Adapters::DailyChallenge::OpenDailyActionSheet(*_windows, placement, calendar, anchor, std::move(choose));
}

void MenuSceneContext::ShowDailyErrorPopup(std::shared_ptr<const DC::DailyChallengeQuillPopupData> popup,
                                           std::function<void()> first, std::function<void()> second) {
    if (!_windows || _disposed || !popup) return;
    Adapters::DailyChallenge::OpenDailyErrorPopup(*_windows, *popup, std::move(first), std::move(second));
}

void MenuSceneContext::BackToMainScreenFromDaily(std::function<void()> covered) {
    if (_disposed) return;
    Engine::Handle<MenuSceneContext> self(*this);
    FadeIn([self, covered = std::move(covered)] {
        auto menu = self.Get();
        if (!menu || menu->_disposed || !menu->_windows) return;
        SetStatusBarStyle(Quillfern::Core::StatusBarStyle::Dark);
        if (covered) covered();
        Menus::MainScreenViewController::OpenIn(*menu->_windows, menu->_templates);
        menu->FadeOut();
    });
}

void MenuSceneContext::DailyTabBarClick(Quillfern::UI::TabBarButtonType button,
                                        std::function<void(std::function<void()>)> hide) {
    if (_disposed || !_windows) return;
    _dailyTabClick = std::make_unique<Menus::TabBarButtonClick>(
        Quillfern::UI::TabBarButtonType::DailyChallenge,
        [hide = std::move(hide)](bool, bool, std::function<void()> then) {
            if (hide) hide(std::move(then));
        },
        [] {}, DailyScreenId);
    _dailyTabClick->Execute(button, _windows, std::shared_ptr<Menus::IMenuScene>(std::shared_ptr<void>(), this),
                            WindowServices());
}

}  // namespace Harrowdeck::App
