// The daily challenge in the composition root: its host objects, owner and
// deal provider are bound in the second phase's binds, and the module is
// started once in its initialisations, before the tournaments and the live
// events.

#include <random>

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/dailychallenge/daily_game_source.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_notification_adapter.h"
#include "game/adapters/dailychallenge/spider_daily_level_provider.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_table_services.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace DC = Quillfern::DailyChallenge;
using namespace Adapters::DailyChallenge;

// The daily challenge's objects, bound at the second phase's step and started once.
struct RootDailyChallenges {
    std::shared_ptr<HarrowdeckDailyChallengesNotificationAdapter> Notifications;
    std::shared_ptr<HarrowdeckDailyChallengesAppStateSender> Sender;
    std::shared_ptr<HarrowdeckDailyChallengesManager> Manager;
    std::shared_ptr<KlondikeDailyLevelProvider> Levels;
    std::shared_ptr<SpiderDailyLevelProvider> SpiderLevels;
    bool Inited = false;
    // The session told of daily progress; it can outlive the root (a game
    // scene still open when the app closes saves its game while it goes).
    std::weak_ptr<Session::SessionRoot> ProgressSession;

    // The module goes with the root, before the network it downloads through;
    // the session's saves and games stop telling the manager first.
    ~RootDailyChallenges() {
        if (const auto session = ProgressSession.lock()) {
            session->Saves.SetDailyListener(nullptr);
            if (session->Manager && session->Manager->Services().Daily == Manager.get())
                session->Manager->Services().Daily = nullptr;
        }
        if (Manager) Manager->Shutdown();
    }
};

namespace {

// A root's service without owning it: the module is stopped before the
// root's services go (fonts and localization hold the network's clients).
template <typename T>
std::shared_ptr<T> Unowned(const std::shared_ptr<T>& service) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), service.get());
}

// The awards module's manager that completed months are granted their cups through; none without the game's owner.
std::shared_ptr<Quillfern::Awards::AwardsManager> AwardsService(
    const std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager>& awards) {
    if (!awards) return nullptr;
    return std::shared_ptr<Quillfern::Awards::AwardsManager>(std::shared_ptr<void>(), &awards->Manager());
}

}  // namespace

void ProjectContextHarrowdeck::BindDailyChallenges() {
    _dailyChallenges = std::make_shared<RootDailyChallenges>();
    auto& daily = *_dailyChallenges;
    daily.Notifications = std::make_shared<HarrowdeckDailyChallengesNotificationAdapter>();
    daily.Sender = std::make_shared<HarrowdeckDailyChallengesAppStateSender>();
    BindNoted<HarrowdeckDailyChallengesAppStateSender>("HarrowdeckDailyChallengesAppStateSender", daily.Sender);
    daily.Manager = std::make_shared<HarrowdeckDailyChallengesManager>();
    BindNoted<HarrowdeckDailyChallengesManager>("HarrowdeckDailyChallengesManager", daily.Manager);
    // The daily win screen names the day last chosen.
    _installed.Daily = {daily.Manager, daily.Sender,
                        std::make_shared<Adapters::DailyChallenge::DailyGameSource>(daily.Manager, daily.Sender)};
    Bind<Menus::IDailyGameSource>(_installed.Daily.WinDaily);
    // The fallback deals come from the root's level store, made after this step.
    KlondikeDailyLevelProvider::Fallback fallback;
    fallback.Deal = [this](int levelId) {
        if (RootDealSources* deals = _sessionServices ? _sessionServices->DealSources.get() : nullptr)
            return deals->Levels.GetLevel(levelId);
        return Core::GameDataProvider::DBRandomLevels::FallbackDeal();
    };
    fallback.RandomInclusive = [](int min, int max) {
        static std::mt19937 generator{std::random_device{}()};
        return std::uniform_int_distribution<int>(min, max)(generator);
    };
    // Spider daily deals (Spider games only), falling back to the Spider level store.
    SpiderDailyLevelProvider::Fallback spider{
        [this](int levelId) {
            if (RootDealSources* d = _sessionServices ? _sessionServices->DealSources.get() : nullptr)
                return d->Spider.Levels().GetLevel(levelId);
            return Core::Cards::Models::DealEncoding::FullDeckBytes(2);
        },
        fallback.RandomInclusive};
    daily.SpiderLevels =
        std::make_shared<SpiderDailyLevelProvider>(daily.Manager, _eventManager.get(), std::move(spider));
    daily.Levels =
        std::make_shared<KlondikeDailyLevelProvider>(daily.Manager, _eventManager.get(), std::move(fallback));
    BindNoted<DailyLevelProvider>("DailyLevelProvider", daily.Levels);
}

std::shared_ptr<HarrowdeckDailyChallengesNotificationAdapter> ProjectContextHarrowdeck::DailyNotificationAdapter()
    const {
    return _dailyChallenges ? _dailyChallenges->Notifications : nullptr;
}

DailyChallengesHost ProjectContextHarrowdeck::DailyChallengesHostSide() {
    DailyChallengesHost host;
    host.SetLastSelectedDate = [this](const Engine::DateTime& date) {
        TableServices().DailyGame->SetLastSelectedDate(
            Core::GameDataProvider::DateTicks::FromDate(date.Year(), date.Month(), date.Day()));
    };
    host.OnCalendarPlay = [this] {
        HarrowdeckSceneManager::DefaultScreenType = ScreenType::DailyGame;
        _eventManager->SendScreenAction(HarrowdeckDailyChallengesAppStateSender::ScreenId, "play");
        CurrentUIPlacement = HarrowdeckDailyChallengesAppStateSender::ScreenId;
    };
    host.StartFromMenu = [](const std::string& placement) {
        auto* menu = MenuSceneContext::Current();
        if (menu == nullptr) return false;
        menu->StartNewGame(Core::GameMode::DailyChallenge, placement);
        return true;
    };
    host.OpenHelpCenter = [desk = std::weak_ptr(_zendesk)] {
        if (const auto live = desk.lock()) live->ShowHelpCenter(0);
    };
    // The calendar, its sheet and its popups live in the menu scene's windows manager.
    host.OpenActionSheet = [](const std::string& placement, bool calendar, std::function<void(bool)> choose) {
        auto* menu = MenuSceneContext::Current();
        return menu != nullptr && menu->OpenDailyActionSheet(placement, calendar, std::move(choose));
    };
    host.ShowErrorPopup = [](std::shared_ptr<const DC::DailyChallengeQuillPopupData> popup, std::function<void()> first,
                             std::function<void()> second) {
        if (auto* menu = MenuSceneContext::Current())
            menu->ShowDailyErrorPopup(std::move(popup), std::move(first), std::move(second));
    };
    host.PlayClick = [] { MenuSceneContext::WindowServices().Click(); };
    host.BackToMainScreen = [](std::function<void()> covered) {
        if (auto* menu = MenuSceneContext::Current()) {
            menu->BackToMainScreenFromDaily(std::move(covered));
        } else if (covered) {
            covered();
        }
    };
    host.TabBarClick = [](Quillfern::UI::TabBarButtonType button, std::function<void(std::function<void()>)> hide) {
        if (auto* menu = MenuSceneContext::Current()) menu->DailyTabBarClick(button, std::move(hide));
    };
    host.TabBarButtons = [] { return Menus::MainScreenViewController::TabBarButtonTypes(); };
    host.WindowsManager = []() -> std::shared_ptr<Quillfern::UI::IWindowsManager> {
        auto* menu = MenuSceneContext::Current();
        auto* windows = menu ? menu->Windows() : nullptr;
        // The scene's object owns its manager.
        return windows ? std::shared_ptr<Quillfern::UI::IWindowsManager>(std::shared_ptr<void>(), windows) : nullptr;
    };
    host.RestartFromLoseScreen = [manager = std::weak_ptr(_installed.Daily.Manager)] {
        const auto live = manager.lock();
        if (const auto controller = live ? live->DailyChallengeController() : nullptr)
            controller->RestartLevelFromLoseScreen();
    };
    return host;
}

void ProjectContextHarrowdeck::InitDailyChallenges() {
    if (!_dailyChallenges || _dailyChallenges->Inited) return;
    auto& daily = *_dailyChallenges;
    daily.Inited = true;
    ScheduleDailyRemindersThroughFacade(*daily.Notifications);
    auto& session = *_sessionServices->Session;
    daily.Sender->Init(DailyChallengesHostSide(),
                       DailyChallengesSession{session.Manager.get(), &session.Saves, &session.Keys});
    daily.Sender->SetLevelProvider(daily.Levels);

    auto settings = std::make_shared<DC::DailyChallengeSettings>();
    settings->_apiReleaseUrl = _network->Settings().BaseUrl + "/dc";
    DC::DailyChallengeInitializationData data(
        settings, nullptr, nullptr, daily.Sender, Unowned(_localization), Unowned(_fonts), daily.Notifications,
        std::make_shared<Quillfern::Json::StandardJsonProvider>(), Unowned(_appController), Unowned(_sdkAb),
        AwardsService(_installed.Awards.Manager), Unowned(_network->Queue()), false, daily.Sender);
    data.AppVersion = _settings.AppVersion;
    HarrowdeckDailyChallengesManager::InitData game;
    game.DataProvider = _dataProvider.get();
    game.AppVersion = _settings.AppVersion;
    game.LastSelectedDate = [this] {
        int year = 1;
        int month = 1;
        int day = 1;
        TableServices().DailyGame->LastSelectedDate().ToDate(year, month, day);
        return Engine::DateTime(year, month, day);
    };
    daily.Manager->Init(std::move(data), std::move(game));
    daily.Manager->SetLevelProvider(daily.Levels);

    // The games manager and the saves ask and tell the daily challenge; the daily game deals from the provider.
    session.Manager->Services().Daily = daily.Manager.get();
    session.Saves.SetDailyListener(daily.Manager.get());
    daily.ProgressSession = _sessionServices->Session;
    // A won daily game completes the day it was dealt for.
    _gameEnd->Set(GameEndPipeline::Step::DailyLevel, [manager = std::weak_ptr(daily.Manager)](
                                                         const Session::HarrowdeckGame& /*game*/) {
        const auto live = manager.lock();
        auto* sender = live ? live->DailyChallengesAppStateSender() : nullptr;
        if (!sender) return;
        const Session::SaveDate selected = live->LastSelectedDate();
        sender->CompleteLevel(Engine::DateTime(selected.Date.Year, selected.Date.Month, selected.Date.Day), 1.0f);
    });
    if (RootDealSources* deals = _sessionServices->DealSources.get()) {
        deals->Factories.Daily = [days = TableServices().DailyGame,
                                  levels = daily.Levels]() -> std::unique_ptr<Core::ILevelDataProvider> {
            return std::make_unique<Core::GameDataProvider::DailyLevelDataProvider>(*days, *levels);
        };
        deals->Spider.Factories.Daily = [days = TableServices().DailyGame, levels = daily.SpiderLevels]() {
            return std::make_unique<Core::GameDataProvider::SpiderDailyLevelDataProvider>(*days, *levels);
        };
    }
    Note("init HarrowdeckDailyChallengesManager");
}

}  // namespace Harrowdeck::App
