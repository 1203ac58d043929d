// The started app's live-ops module against the stand-in live-ops service:
// the module initialises over the game's adapters, the service's event
// becomes current, and a level started through the app-state sender and won
// in the game reaches the module's level progress and the game's store.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/liveops_service.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/deeplinks/menu_scene_deep_link_handler.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/adapters/liveops/harrowdeck_live_ops_progress_collection.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/app/root/testing/online_startup_fixture.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/live_ops_app.h"
#include "game/app/scenes/testing/live_ops_event_packs.h"
#include "game/app/scenes/testing/look_checks.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"
#include "sdk/liveops/ui/popups/live_ops_reward_pages.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/ui/standard/find_part.h"

namespace Harrowdeck::App {
namespace {

using Scenes = HarrowdeckSceneManager;
using Ctx = Quillfern::Core::ProjectContext;
using Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender;
using Adapters::LiveOps::HarrowdeckLiveOpsProgressCollection;
using Adapters::LiveOps::HarrowdeckLiveOpsUiAdapter;
using ::LiveOps::LiveOpsEventState;
using ::LiveOps::LiveOpsLevelState;
using Testing::Inside;

constexpr int EventId = 7;
constexpr int LevelsPackId = Testing::EventLevelsPackId;
constexpr const char* Stamp = "2026-12-01T07:00:00Z";
// Two levels whose ids are deal numbers of the game's level store.
constexpr const char* Sequence =
    R"({"Levels":[{"S":0,"D":1,"Id":"101"},{"S":0,"D":2,"Id":"102"}],"Rewards":[{"type":"hint","level":2,"value":2}]})";
constexpr const char* Texts =
    R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";

class StartupLiveOpsTest : public Testing::OnlineStartupFixture {
protected:
    // The module keeps its packages under the platform's folders: here, the test's folder.
    void SetUp() override {
        OnlineStartupFixture::SetUp();
        Testing::UseTestFolderAppPaths(Folder);
    }
    void TearDown() override {
        OnlineStartupFixture::TearDown();
        Testing::UseDefaultAppPaths();
    }
    // One map event of ten days without start conditions, with its three packages.
    void ServeEvent() {
        const nlohmann::json event = Testing::TenDayEventConfig(EventId, Stamp);
        liveops.SetEvents(nlohmann::json::array({event}), "etag-1");
        Testing::ServeEventPacks(liveops, "template", Texts, Sequence);
    }
    // Every card of the running game on its foundations, as at the end of a won deal.
    static void AllCardsHome(Session::HarrowdeckGame& game) {
        std::vector<Core::Card*> all;
        for (Core::ICardsColumn* column : game.ColumnProvider->GetColumns()) {
            for (Core::Card* card : column->Cards()) all.push_back(card);
            column->Clear();
        }
        const auto foundations = game.Foundations();
        for (std::size_t i = 0; i < all.size(); ++i) foundations[i % foundations.size()]->AddCard(all[i]);
    }
    static std::size_t StepIndex(const std::string& step) {
        const auto& steps = ProjectContextHarrowdeck::Instance()->Steps();
        return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), step) - steps.begin());
    }

    DevServer::Server server;
    DevServer::LiveOpsService liveops{server};
};

TEST_F(StartupLiveOpsTest, TheServicesEventBecomesCurrentAndALevelStartedThroughTheSenderAndWonIsItsProgress) {
    ServeEvent();
    ASSERT_TRUE(server.Start());
    services = server.BaseUrl();
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    const auto controller = Ctx::GetInstance<::LiveOps::LiveOpsController>();
    const auto sender = Ctx::GetInstance<HarrowdeckLiveOpsAppStateSender>();
    const auto ui = Ctx::GetInstance<HarrowdeckLiveOpsUiAdapter>();
    ASSERT_TRUE(controller && sender && ui);
    EXPECT_TRUE(sender->IsInited());
    EXPECT_EQ(controller->AppStateSender.get(), sender.get());
    EXPECT_EQ(controller->UiAdapter.get(), ui.get());
    ASSERT_TRUE(ui->LiveOpsWindowsManager());
    EXPECT_EQ(controller->WindowsManager(), ui->LiveOpsWindowsManager()) << "the module's windows are its own";
    // Bound in the binds in their order, started once between the awards and the daily challenge.
    EXPECT_LT(StepIndex("bind HarrowdeckLiveOpsAppStateSender"), StepIndex("bind HarrowdeckLiveOpsUiAdapter"));
    EXPECT_LT(StepIndex("bind HarrowdeckLiveOpsUiAdapter"), StepIndex("bind LiveOpsController"));
    EXPECT_LT(StepIndex("bind LiveOpsController"), StepIndex("bind HarrowdeckDailyChallengesManager"));
    EXPECT_LT(StepIndex("init HarrowdeckAwardsManager"), StepIndex("init LiveOpsController"));
    EXPECT_LT(StepIndex("init LiveOpsController"), StepIndex("init HarrowdeckDailyChallengesManager"));
    EXPECT_LT(StepIndex("init LiveOpsController"), ProjectContextHarrowdeck::Instance()->Steps().size());

    // The list comes from the services' live-ops folder; its event starts and its packages download.
    ASSERT_TRUE(RunUntilAnswered([&] {
        const auto event = controller->CurrentEvent();
        return event && event->State() == LiveOpsEventState::Started && event->CanShowFullUi();
    })) <<
        [&] {
            std::string seen = "requests:";
            for (const auto& r : server.Requests()) seen += " " + r.Target;
            const auto event = controller->CurrentEvent();
            seen += event ? " event state " + std::to_string(static_cast<int>(event->State())) : " no event";
            seen += " init " + std::to_string(static_cast<int>(controller->Initialization()));
            if (event && event->PackagesValidation) {
                const auto& v = *event->PackagesValidation;
                seen += " downloaded " + std::to_string(v.IsPackageDownloadedResources) +
                        std::to_string(v.IsPackageDownloadedLocalization) +
                        std::to_string(v.IsPackageDownloadedLevels) + " valid " +
                        std::to_string(v.IsPackageValidBanner) + std::to_string(v.IsPackageValidResources) +
                        std::to_string(v.IsPackageValidLocalization) + std::to_string(v.IsPackageValidLevels);
            }
            if (event) seen += event->IsEventInitialized() ? " initialized" : " not initialized";
            seen += controller->IsEnabled ? " enabled" : " disabled";
            return seen;
        }();
    EXPECT_EQ(controller->CurrentEventId(), EventId);
    const auto requests = server.Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [&](const auto& r) { return r.Target.rfind(liveops.ConfigPath(), 0) == 0; }));
    ASSERT_TRUE(controller->GetLevel("101"));
    EXPECT_NE(controller->GetLevel("101")->State, LiveOpsLevelState::Complete);

    // A live-ops link reaches the module the handler is given; the module's screens open it (here recorded).
    std::vector<::LiveOps::LiveOpsScreenPlacement> opened;
    controller->EventScreenOpener = [&](::LiveOps::LiveOpsScreenPlacement placement) {
        opened.push_back(placement);
        return true;
    };
    Adapters::Deeplinks::MenuSceneLinks menu;
    menu.LiveOps = [controller] { return controller; };
    Adapters::Deeplinks::MenuSceneDeepLinkHandler links(std::move(menu));
    EXPECT_FALSE(links.ExecuteLiveOps("quillfernharrowdeck://liveops?eventid=8")) << "another event's link";
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(links.ExecuteLiveOps("quillfernharrowdeck://liveops?eventid=7"));
    EXPECT_EQ(opened, (std::vector<::LiveOps::LiveOpsScreenPlacement>{::LiveOps::LiveOpsScreenPlacement::Deeplink}));
    controller->EventScreenOpener = nullptr;

    // A first launch opens the tutorial's game; there is no menu scene to start from.
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    ASSERT_EQ(MenuSceneContext::Current(), nullptr);
    std::vector<std::string> started;
    auto startedToken = sender->LiveOpsLevelStarted().Subscribe(
        [&](const std::string& level, int stage) { started.push_back(level + "/" + std::to_string(stage)); });
    // An unplayed level starts at once, through the games manager.
    sender->RequestLevelStart(::LiveOps::PlayRequestData(LevelsPackId, "101", 1, 1, 0.0f, {}));
    ASSERT_TRUE(RunUntil([] {
        const auto& current = Session().Manager->Game();
        return current && current->Mode() == Core::GameMode::LiveOps && current->ColumnProvider &&
               Scenes::IsCurrentScene(Scenes::GameScene);
    }));
    const auto game = Session().Manager->Game();
    EXPECT_EQ(game->LevelNumber(), 101);
    EXPECT_EQ(game->GameStartPlacement, "event");
    auto* root = ProjectContextHarrowdeck::Instance();
    ASSERT_TRUE(root->LiveOpsData);
    EXPECT_EQ(root->LiveOpsData->LevelId, "101");
    EXPECT_EQ(root->LiveOpsData->LevelPackId, LevelsPackId);
    EXPECT_EQ(root->CurrentUIPlacement, "event");
    EXPECT_EQ(HarrowdeckSceneManager::DefaultScreenType, ScreenType::LiveOpsGame);
    EXPECT_FALSE(sender->StartedThroughActionSheet());
    // The table's start of the new game (the start-up tests' game scene does not run the table) reaches the module.
    EXPECT_TRUE(started.empty());
    game->ChangeState(Core::GameState::Start);
    EXPECT_EQ(started, (std::vector<std::string>{"101/101"}));

    // The win completes the event's level and is kept in the game's store.
    AllCardsHome(*game);
    ASSERT_FLOAT_EQ(game->Progress(), 1.0f);
    game->Result = Core::GameResult::Won;
    game->ChangeState(Core::GameState::Finished);
    ASSERT_TRUE(controller->GetLevel("101"));
    EXPECT_EQ(controller->GetLevel("101")->State, LiveOpsLevelState::Complete);
    EXPECT_NE(controller->GetLevel("102")->State, LiveOpsLevelState::Complete);
    HarrowdeckLiveOpsProgressCollection stored(Ctx::GetInstance<Quillfern::DataManagement::IDataProvider>());
    const auto& ids = stored.Ids();
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::to_string(EventId)), ids.end());
    EXPECT_TRUE(stored.GetProgress<::LiveOps::LiveOpsEventProgress>(EventId));
}

// The live-ops screens a player meets in the running app, on a phone, a
// sideways tablet and a phone in German (the longest of the app's latin
// languages), shot as they are drawn: the menu's event banner, the map with
// its first-visit tutorial, the reward popup and the finished popup (won, or run out of time) over it, and the
// postcard screen. Every shown label fits its box and every popup panel lies
// inside the safe area; every popup closes by its own button.
struct LookCase {
    const char* device;
    const char* language;
    ::LiveOps::EventFinishedPopUpSettings::EventFinishStatus finish;
};

class LiveOpsScreensLookApp : public Testing::LiveOpsApp, public ::testing::WithParamInterface<LookCase> {
protected:
    // The event of fixture `name` running, the main menu on the case's screen.
    void Begin(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(ServeFixture(name));
        UseNewLoopScreen(GetParam().device, std::string(GetParam().language));
        pump.Step(Frame);
        ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEvent());
    }
    std::string Named(const std::string& screen) const {
        return screen + "-" + GetParam().device + "-" + GetParam().language;
    }
    // The first picture after the canvases are attached can show an earlier layout: taken again a little later.
    void Look(const std::string& screen) {
        Shoot(Named(screen));
        pump.StepFor(0.1);
        Shoot(Named(screen));
    }
    static std::array<Engine::Vector3, 4> Corners(const Engine::UI::RectTransform& rect) {
        return rect.GetWorldCorners();
    }
    static bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // Every shown label under `root` whose rect is on the screen keeps its lines inside its box.
    void ExpectLabelsFit(const Engine::GameObject& root, const std::string& screen) {
        Testing::ExpectLabelsFit(root, FrameArea(), screen, Testing::LabelFit::WidthAndHeight);
    }
    // The popup's panel inside the safe area, its labels fitting; its button taps until it closes.
    template <typename Popup>
    void LookAtAndClose(Popup& popup, const std::string& screen, int pages = 1) {
        pump.StepFor(1.0);
        Look(screen);
        auto* panel = Quillfern::UI::FindRect(popup, "Popup");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Inside(*panel, Quillfern::Core::ScreenUtils::SafeArea()))
            << screen << " panel outside the safe area";
        ExpectLabelsFit(popup.GetGameObject(), screen);
        auto* button = Quillfern::UI::FindRect(popup, "Button");
        ASSERT_NE(button, nullptr);
        // A closed popup can be destroyed with its package's template: followed by a handle.
        Engine::Handle<Popup> shown(popup);
        const auto isShown = [&] { return shown.Get() && shown.Get()->IsShown(); };
        for (int i = 0; i < pages + 2 && isShown(); ++i) {
            TapUi(*button);
            pump.StepFor(1.0);
        }
        EXPECT_FALSE(isShown()) << screen << " did not close by its button";
    }
    // The event's banner in the carousel: inside the safe area, its labels fitting, and its title, the
    // countdown under it and the play button standing apart on the card.
    void LookAtTheBanner(const std::string& shot) {
        ASSERT_NO_FATAL_FAILURE(WaitForTheBanner());
        const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
        Look(shot);
        auto& bannerView = Banner()->BannerView()->GetGameObject();
        EXPECT_TRUE(Inside(static_cast<const Engine::UI::RectTransform&>(bannerView.GetTransform()), safe));
        ExpectLabelsFit(bannerView, "banner");
        {
            const auto title = Corners(*Quillfern::UI::FindRect(*Banner()->BannerView(), "Title"));
            auto* timer = Quillfern::UI::FindRect(*Banner()->BannerView(), "Timer");
            ASSERT_NE(timer, nullptr);
            EXPECT_TRUE(timer->GetGameObject().ActiveInHierarchy()) << "the running event's banner shows no countdown";
            auto* countdown = Quillfern::UI::FindPart<Engine::UI::Text>(*timer, "Text");
            ASSERT_NE(countdown, nullptr);
            EXPECT_FALSE(countdown->GetText().empty());
            const auto time = Corners(*timer);
            const auto button = Corners(*Quillfern::UI::FindRect(*Banner()->BannerView(), "Button"));
            EXPECT_LE(time[1].y, title[0].y + 1) << "the countdown lies over the title";
            EXPECT_GE(time[0].y, button[1].y - 1) << "the countdown lies over the play button";
        }
    }
    // The finished popup of the case's outcome, the package's event icon between its title and what follows;
    // closing it ends the event and drops its texts.
    void LookAtTheFinishedPopup(const std::string& shot, ::LiveOps::LiveOpsEventType type) {
        bool finishClosed = false;
        ::LiveOps::EventFinishedPopUpSettings finish;
        finish.FinishStatus = GetParam().finish;
        finish.EventType = type;
        finish.Callback = [&] { finishClosed = true; };
        LiveOpsWindows()->Open<::LiveOps::EventFinishedPopUpVc>(finish, true);
        auto* finished = WaitForScreen<::LiveOps::EventFinishedPopUpVc>();
        ASSERT_NE(finished, nullptr);
        for (const char* part : {"Title", "Message", "Label"}) {
            auto* text = Quillfern::UI::FindPart<Engine::UI::Text>(*finished, part);
            ASSERT_NE(text, nullptr) << part;
            EXPECT_FALSE(text->GetText().empty()) << "the finished popup's " << part << " is empty";
        }
        // The event's icon stands between the title and what follows it, with no hole above the message.
        pump.StepFor(1.0);
        ASSERT_TRUE(finished->FinishLayout()) << "the package's event icon is missing";
        {
            const auto title = Corners(*Quillfern::UI::FindRect(*finished, "Title"));
            const auto icon =
                Corners(static_cast<const Engine::UI::RectTransform&>(finished->FinishLayout()->GetTransform()));
            const auto* next =
                finished->TimerInstance()
                    ? &static_cast<const Engine::UI::RectTransform&>(finished->TimerInstance()->GetTransform())
                    : Quillfern::UI::FindRect(*finished, "Message");
            const auto below = Corners(*next);
            EXPECT_LE(icon[1].y, title[0].y + 1) << "the icon runs into the title";
            EXPECT_GE(icon[0].y, below[1].y - 1) << "the icon runs into the line below it";
            EXPECT_LE(icon[0].y - below[1].y, 60) << "a hole under the icon";
            // The icon's lower half in the event's bottom colour.
            const auto at = Pixel(Engine::Vector2{icon[0].x + 6, icon[0].y + 6});
            EXPECT_TRUE(Near(at, {0xD9, 0x40, 0x59, 255})) << int(at.r) << " " << int(at.g) << " " << int(at.b);
        }
        LookAtAndClose(*finished, shot);
        EXPECT_TRUE(finishClosed);
    }
};

TEST_P(LiveOpsScreensLookApp, TheMapEventsScreensAndPopupsAreDrawnInsideTheScreenAndClose) {
    ASSERT_NO_FATAL_FAILURE(Begin("map"));
    ASSERT_NO_FATAL_FAILURE(LookAtTheBanner("LiveOpsLookBanner"));
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();

    // The first visit shows the tutorial over the map.
    ASSERT_NO_FATAL_FAILURE(TapTheBanner());
    auto* tutorial = WaitForScreen<::LiveOps::LiveOpsEventTutorialPopUpVc>();
    ASSERT_NE(tutorial, nullptr) << "the first visit showed no tutorial";
    LookAtAndClose(*tutorial, "LiveOpsLookTutorial", 2);
    auto* map = WaitForScreen<::LiveOps::LiveOpsMapScreenVc>();
    ASSERT_NE(map, nullptr);
    pump.StepFor(1.0);
    Look("LiveOpsLookMap");
    ExpectLabelsFit(map->GetGameObject(), "map");
    auto* back = Quillfern::UI::FindRect(*map, "BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(Inside(*back, safe));

    // The first stage's three levels won, as the game reports its wins: the map met again opens the reward
    // popup with the stage's reward on its page, and Claim takes the player back to the map.
    TapUi(*back);
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "back did not lead to the main menu";
    for (const char* level : {"101", "102", "103"}) Controller()->OnLevelFinish(level, 1.0f, 60, {}, 0);
    ASSERT_TRUE(Controller()->CurrentEvent()->Progress().NotVisitedRewards) << "the stage granted no reward";
    ASSERT_NO_FATAL_FAILURE(TapTheBanner());
    auto* rewardPopup = WaitForScreen<::LiveOps::EventRewardPopUpVc>();
    ASSERT_NE(rewardPopup, nullptr) << "the map showed no reward popup";
    pump.StepFor(1.0);
    const auto pages =
        rewardPopup->GetGameObject().GetComponentsInChildren<::LiveOps::LiveOpsSliderPageRewardCounted>();
    ASSERT_EQ(pages.size(), 1u) << "no reward page";
    const auto& page = *pages[0];
    ASSERT_NE(page._counterText, nullptr);
    EXPECT_EQ(page._counterText->GetText(), "+2");
    ASSERT_NE(page._description, nullptr);
    EXPECT_FALSE(page._description->GetText().empty());
    {
        const auto title = Corners(*Quillfern::UI::FindRect(*rewardPopup, "Title"));
        const auto picture = Corners(*Quillfern::UI::FindRect(page, "Picture"));
        const auto words = Corners(static_cast<const Engine::UI::RectTransform&>(page._description->GetTransform()));
        const auto claim = Corners(*Quillfern::UI::FindRect(*rewardPopup, "Button"));
        EXPECT_LE(picture[1].y, title[0].y + 1) << "the reward's picture runs into the title";
        EXPECT_GE(words[0].y, claim[1].y - 1) << "the reward's words run into the button";
        // The hint's amber tile, left of its question mark.
        const auto at = Pixel(Engine::Vector2{picture[0].x + 6, (picture[0].y + picture[1].y) / 2});
        EXPECT_TRUE(Near(at, {0xF2, 0xB1, 0x34, 255})) << int(at.r) << " " << int(at.g) << " " << int(at.b);
    }
    LookAtAndClose(*rewardPopup, "LiveOpsLookReward");
    EXPECT_FALSE(Controller()->CurrentEvent()->Progress().NotVisitedRewards) << "the reward was not marked seen";
    EXPECT_NE(WaitForScreen<::LiveOps::LiveOpsMapScreenVc>(), nullptr) << "Claim did not lead back to the map";

    ASSERT_NO_FATAL_FAILURE(LookAtTheFinishedPopup("LiveOpsLookFinished", ::LiveOps::LiveOpsEventType::map));
}

TEST_P(LiveOpsScreensLookApp, ThePostcardEventsBannerScreenAndFinishedPopupAreDrawnInsideTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Begin("postcard"));
    ASSERT_NO_FATAL_FAILURE(LookAtTheBanner("LiveOpsLookPostcardBanner"));
    Controller()->CommonProgress->CompleteTutorial(::LiveOps::LiveOpsEventType::postcard);
    ASSERT_NO_FATAL_FAILURE(TapTheBanner());
    auto* screen = WaitForScreen<::LiveOps::Postcard::PostcardScreenVc>();
    ASSERT_NE(screen, nullptr);
    pump.StepFor(1.0);
    Look("LiveOpsLookPostcard");
    ExpectLabelsFit(screen->GetGameObject(), "postcard");
    for (const char* part : {"BackButton", "PlayButton"}) {
        auto* rect = Quillfern::UI::FindRect(*screen, part);
        ASSERT_NE(rect, nullptr) << part;
        EXPECT_TRUE(Inside(*rect, Quillfern::Core::ScreenUtils::SafeArea())) << part;
    }
    ASSERT_NO_FATAL_FAILURE(
        LookAtTheFinishedPopup("LiveOpsLookPostcardFinished", ::LiveOps::LiveOpsEventType::postcard));
}

using Finish = ::LiveOps::EventFinishedPopUpSettings::EventFinishStatus;
INSTANTIATE_TEST_SUITE_P(Screens, LiveOpsScreensLookApp,
                         ::testing::Values(LookCase{"phone-portrait", "en", Finish::All},
                                           LookCase{"tablet-landscape", "en", Finish::Partially},
                                           LookCase{"phone-portrait", "de", Finish::Partially}),
                         Testing::DeviceLanguageTestName<LookCase>);

}  // namespace
}  // namespace Harrowdeck::App
