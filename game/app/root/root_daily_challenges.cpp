// The daily challenge's installer (daily_challenges_installer.h).

#include <random>

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/dailychallenge/daily_game_source.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_notification_adapter.h"
#include "game/adapters/dailychallenge/spider_daily_level_provider.h"
#include "game/adapters/notifications/feature_notification_adapters.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"
#include "game/app/root/daily_challenges_installer.h"
#include "game/app/root/game_end_pipeline.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/root/root_session_services.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/rules/deals/mode_level_sources.h"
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
    // Both providers are made at install but kept here, because the sender, the manager and the
    // deal factories receive them only at start.
    std::shared_ptr<KlondikeDailyLevelProvider> Levels;
    std::shared_ptr<SpiderDailyLevelProvider> SpiderLevels;
    // Set by the first start; later ones return without touching anything.
    bool Inited = false;
    // The session told of daily progress; it can outlive the root (a game
    // scene still open when the app closes saves its game while it goes).
    std::weak_ptr<Session::SessionRoot> ProgressSession;

    // The module goes with the root, before the network it downloads through;
    // the session's saves and games stop telling the manager first.
    ~RootDailyChallenges() {
        // If the session has already gone, there is nothing left to unhook and only the manager is
        // stopped.
        if (const auto session = ProgressSession.lock()) {
            session->Saves.SetDailyListener(nullptr);
            // The pointer is cleared only while it still names this manager, so another daily
            // service put there since would stay.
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
    // This aliasing constructor with an empty owner gives a usable pointer with a use count of
    // zero. It does not keep the service alive and cannot tell when it has gone, so the service
    // must outlive every copy. A null service gives a null pointer.
    return std::shared_ptr<T>(std::shared_ptr<void>(), service.get());
}

// The awards module's manager that completed months are granted their cups through; none without the game's owner.
std::shared_ptr<Quillfern::Awards::AwardsManager> AwardsService(
    const std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager>& awards) {
    if (!awards) return nullptr;
    // Takes the address of the manager inside the adapter, again without owning it, so the adapter
    // must stay alive while the module uses it.
    return std::shared_ptr<Quillfern::Awards::AwardsManager>(std::shared_ptr<void>(), &awards->Manager());
}

}  // namespace

// Makes the objects and connects them to one another, but starts nothing: the sender, the manager
// and the notifications are initialised in `StartDailyChallenges`. The caller keeps the returned
// root, whose destructor unhooks the session and shuts the manager down.
DailyChallengesInstalled InstallDailyChallenges(const DailyChallengesInput& input) {
    auto root = std::make_shared<RootDailyChallenges>();
    auto& daily = *root;
    daily.Notifications = std::make_shared<HarrowdeckDailyChallengesNotificationAdapter>();
    daily.Sender = std::make_shared<HarrowdeckDailyChallengesAppStateSender>();
    daily.Manager = std::make_shared<HarrowdeckDailyChallengesManager>();
    // The daily win screen names the day last chosen.
    DailyChallengesOutputs outputs{daily.Manager, daily.Sender,
                                   std::make_shared<DailyGameSource>(daily.Manager, daily.Sender), daily.Notifications};
    // The fallback deals come from the root's level store, made after this step.
    KlondikeDailyLevelProvider::Fallback fallback;
    // The session is held weakly and its store looked up at each call, so a store made later is
    // still found. Before it exists, or once the session has gone, the fallback deal is used.
    fallback.Deal = [session = input.Session](int levelId) {
        const auto live = session.lock();
        if (RootDealSources* deals = live ? live->DealSources.get() : nullptr) return deals->Levels.GetLevel(levelId);
        return Core::GameDataProvider::DBRandomLevels::FallbackDeal();
    };
    fallback.RandomInclusive = [](int min, int max) {
        // The generator is static, so every copy of this function draws from the same sequence,
        // including the copy given to the Spider provider. Both ends can come out: 1 and 3 give 1,
        // 2 or 3. `min` must not be greater than `max`.
        static std::mt19937 generator{std::random_device{}()};
        return std::uniform_int_distribution<int>(min, max)(generator);
    };
    // Spider daily deals (Spider games only), falling back to the Spider level store.
    SpiderDailyLevelProvider::Fallback spider{[session = input.Session](int levelId) {
                                                  const auto live = session.lock();
                                                  if (RootDealSources* d = live ? live->DealSources.get() : nullptr)
                                                      return d->Spider.Levels().GetLevel(levelId);
                                                  return Core::Cards::Models::DealEncoding::FullDeckBytes(2);
                                              },
                                              fallback.RandomInclusive};
    daily.SpiderLevels = std::make_shared<SpiderDailyLevelProvider>(daily.Manager, input.Hub.get(), std::move(spider));
    // `fallback` may be moved only now: the Spider fallback above copies its `RandomInclusive`,
    // and moving first could leave that copy empty.
    daily.Levels = std::make_shared<KlondikeDailyLevelProvider>(daily.Manager, input.Hub.get(), std::move(fallback));
    // Only the Klondike provider is returned; the Spider one stays in the root until start hands
    // it to the Spider factories.
    std::shared_ptr<DailyLevelProvider> levels = daily.Levels;
    return {std::move(root), std::move(outputs), std::move(levels)};
}

namespace {

// Builds the callbacks through which the daily challenge acts on the game. They find their targets
// when called, not when built: services through weak pointers, and the menu scene through
// `MenuSceneContext::Current()`, which can be null, so callbacks that use the scene test for it.
DailyChallengesHost DailyChallengesHostSide(const RootDailyChallenges& daily, const DailyChallengesStartInput& input) {
    DailyChallengesHost host;
    // Only the year, month and day are passed on as ticks; the time of day is dropped.
    host.SetLastSelectedDate = [days = std::weak_ptr(input.DailyGame)](const Engine::DateTime& date) {
        if (const auto live = days.lock())
            live->SetLastSelectedDate(
                Core::GameDataProvider::DateTicks::FromDate(date.Year(), date.Month(), date.Day()));
    };
    // The screen type is set even when the hub has gone, since only the analytics action depends
    // on it. `placement` may be empty and is tested before the call.
    host.OnCalendarPlay = [hub = std::weak_ptr(input.Hub), placement = input.SetPlacement] {
        HarrowdeckSceneManager::DefaultScreenType = ScreenType::DailyGame;
        if (const auto live = hub.lock())
            live->SendScreenAction(HarrowdeckDailyChallengesAppStateSender::ScreenId, "play");
        if (placement) placement(HarrowdeckDailyChallengesAppStateSender::ScreenId);
    };
    // False tells the caller that no menu scene was current and so no game was started.
    host.StartFromMenu = [](const std::string& placement) {
        auto* menu = MenuSceneContext::Current();
        if (menu == nullptr) return false;
        menu->StartNewGame(Core::GameMode::DailyChallenge, placement);
        return true;
    };
    host.OpenHelpCenter = [desk = std::weak_ptr(input.Zendesk)] {
        if (const auto live = desk.lock()) live->ShowHelpCenter(0);
    };
    // The calendar, its sheet and its popups live in the menu scene's windows manager.
    host.OpenActionSheet = [](const std::string& placement, bool calendar, std::function<void(bool)> choose) {
        auto* menu = MenuSceneContext::Current();
        // Without a menu scene the result is false and `choose` is dropped without being called.
        return menu != nullptr && menu->OpenDailyActionSheet(placement, calendar, std::move(choose));
    };
    host.ShowErrorPopup = [](std::shared_ptr<const DC::DailyChallengeQuillPopupData> popup, std::function<void()> first,
                             std::function<void()> second) {
        // Without a menu scene the popup is not shown, and neither callback runs.
        if (auto* menu = MenuSceneContext::Current())
            menu->ShowDailyErrorPopup(std::move(popup), std::move(first), std::move(second));
    };
    host.PlayClick = [] { MenuSceneContext::WindowServices().Click(); };
    host.BackToMainScreen = [](std::function<void()> covered) {
        if (auto* menu = MenuSceneContext::Current()) {
            menu->BackToMainScreenFromDaily(std::move(covered));
        } else if (covered) {
            // With no menu scene there is no transition to wait for, so the callback runs at once;
            // a caller that continues from it would otherwise be left waiting.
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
    // The manager is captured weakly because the sender is given this host and the manager is
    // given the sender; a strong capture could close an ownership cycle that keeps them all alive.
    host.RestartFromLoseScreen = [manager = std::weak_ptr(daily.Manager)] {
        const auto live = manager.lock();
        if (const auto controller = live ? live->DailyChallengeController() : nullptr)
            controller->RestartLevelFromLoseScreen();
    };
    return host;
}

}  // namespace

// Starts the module once, in an order that matters: the sender gets its host and session first,
// then the manager is initialised with that sender, and only then are the session, the saves, the
// end-of-game step and the deal factories pointed at the manager. `input.Session`, the session
// inside it and `input.GameEnd` must not be null, as they are dereferenced without a test.
void StartDailyChallenges(RootDailyChallenges& daily, const DailyChallengesStartInput& input) {
    if (daily.Inited) return;
    // Set before the work begins, so a call made again during the start returns as well.
    daily.Inited = true;
    if (input.Reminders) daily.Notifications->Init(Adapters::Notifications::ScheduleThrough(input.Reminders));
    auto& session = *input.Session->Session;
    // The sender receives plain addresses inside the session and does not extend its life by them.
    daily.Sender->Init(DailyChallengesHostSide(daily, input),
                       DailyChallengesSession{session.Manager.get(), &session.Saves, &session.Keys});
    daily.Sender->SetLevelProvider(daily.Levels);

    auto settings = std::make_shared<DC::DailyChallengeSettings>();
    // The suffix is appended as it stands, so a base address ending in a slash would give two in a
    // row.
    settings->_apiReleaseUrl = input.BaseUrl + "/dc";
    // The root's services go in unowned, so this data does not keep them alive past the root. That
    // is why the manager has to be shut down before they are destroyed. The sender fills two of
    // the places.
    DC::DailyChallengeInitializationData data(
        settings, nullptr, nullptr, daily.Sender, Unowned(input.Localization), Unowned(input.Fonts),
        daily.Notifications, std::make_shared<Quillfern::Json::StandardJsonProvider>(), Unowned(input.App),
        Unowned(input.Ab), AwardsService(input.Awards), Unowned(input.Queue), false, daily.Sender);
    data.AppVersion = input.AppVersion;
    HarrowdeckDailyChallengesManager::InitData game;
    game.DataProvider = input.Data.get();
    game.AppVersion = input.AppVersion;
    game.LastSelectedDate = [days = std::weak_ptr(input.DailyGame)] {
        // The first day of year 1 is the answer when the daily game has gone.
        int year = 1;
        int month = 1;
        int day = 1;
        if (const auto live = days.lock()) live->LastSelectedDate().ToDate(year, month, day);
        return Engine::DateTime(year, month, day);
    };
    daily.Manager->Init(std::move(data), std::move(game));
    daily.Manager->SetLevelProvider(daily.Levels);

    // The games manager and the saves ask and tell the daily challenge; the daily game deals from the provider.
    session.Manager->Services().Daily = daily.Manager.get();
    session.Saves.SetDailyListener(daily.Manager.get());
    // Remembered weakly so that the destructor can find the session to unhook without keeping it
    // alive.
    daily.ProgressSession = input.Session->Session;
    // A won daily game completes the day it was dealt for.
    input.GameEnd->Set(GameEndPipeline::Step::DailyLevel, [manager = std::weak_ptr(daily.Manager)](
                                                              const Session::HarrowdeckGame& /*game*/) {
        const auto live = manager.lock();
        auto* sender = live ? live->DailyChallengesAppStateSender() : nullptr;
        // The step does nothing when the manager has gone or has no sender.
        if (!sender) return;
        // The day is the manager's last selected date; the finished game passed to the step is not
        // read.
        const Session::SaveDate selected = live->LastSelectedDate();
        sender->CompleteLevel(Engine::DateTime(selected.Date.Year, selected.Date.Month, selected.Date.Day), 1.0f);
    });
    // A session without deal sources gets no daily factories, and the rest of the start still
    // holds.
    if (RootDealSources* deals = input.Session->DealSources.get()) {
        // The captures share ownership, so the objects dereferenced at each deal live as long as
        // the factory does, even if the daily root goes first.
        deals->Factories.Daily = [days = input.DailyGame,
                                  levels = daily.Levels]() -> std::unique_ptr<Core::ILevelDataProvider> {
            return std::make_unique<Core::GameDataProvider::DailyLevelDataProvider>(*days, *levels);
        };
        deals->Spider.Factories.Daily = [days = input.DailyGame, levels = daily.SpiderLevels]() {
            return std::make_unique<Core::GameDataProvider::SpiderDailyLevelDataProvider>(*days, *levels);
        };
    }
}

}  // namespace Harrowdeck::App
