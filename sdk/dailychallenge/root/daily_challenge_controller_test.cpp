/*
 * Drives the module's root controller through a fake host and checks what comes back: registry
 * entries, stored progress, host log lines, analytics events and loaded packs. Tests usually build
 * the root with Make, hand it the data from Init, then raise host events or move Now and step
 * frames. The registry is static and outlives a test, so the fixture empties it in TearDown. A
 * derived fixture runs the same root offline over the shipped content and reads deals back through
 * its resource provider.
 */
#include "sdk/dailychallenge/root/daily_challenge_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <typeindex>

#include "devserver/lib/dailychallenge_service.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/testing/scoped_time_zone.h"
#include "engine/ui/rect_transform.h"
#include "hd_source_dir.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/packs/testing/daily_deal_record.h"
#include "sdk/dailychallenge/root/testing/daily_challenge_test_host.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/ui/standard/tab_bar_template.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Ctx = DailyChallengeContext;

using Testing::Host;

// Leaves every method empty and drops the callbacks: the tests that use it need only a non-null
// provider, to see whether the root binds it.
class Preview : public IDailyChallengeLevelPreviewProvider {
public:
    void GetCalendarDayLevelPreview(const Date&, SpriteCallback) override {}
    void GetWinScreenLevelPreview(const Date&, SpriteCallback) override {}
    void UnloadSprite(const Date&, Engine::UI::Image&) override {}
};

class DailyChallengeControllerTest : public Testing::DailyChallengeFolderTest {
protected:
    // Initialize throws when its types are still bound, so whatever a test has bound must be
    // released here, or the next test could not start its own root.
    void TearDown() override {
        for (const auto& type : Ctx::BoundTypes()) Ctx::Unbind(type);
        Testing::DailyChallengeFolderTest::TearDown();
    }
    // HostSide fills three roles at once: level events, reminders and screens. The other host
    // services are null, so each test also shows that the root starts without them. With no queue
    // passed, the resource manager is not bound either.
    DailyChallengeInitializationData Init(std::shared_ptr<IDailyChallengeLevelPreviewProvider> preview = nullptr,
                                          std::function<void()> callback = nullptr,
                                          std::shared_ptr<Network::QNetwork> network = nullptr) {
        return DailyChallengeInitializationData(Settings, nullptr, nullptr, HostSide, nullptr, nullptr, HostSide,
                                                nullptr, nullptr, nullptr, nullptr, std::move(network), false, HostSide,
                                                std::move(preview), std::move(callback));
    }
    // The controller is returned before Initialize, which leaves a test room to subscribe, change
    // Settings or check the state of a root that has not started.
    std::shared_ptr<DailyChallengeController> Make() {
        auto object = Engine::GameObject::Create("DailyChallenge");
        return object->AddComponent<DailyChallengeController>();
    }

    Engine::FramePump Pump;
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<Host> HostSide = std::make_shared<Host>();
};

// The vector comparison fixes both the set of bound types and their order, so adding a binding or
// moving one in Initialize breaks this test. The callback runs inside Initialize, yet the root
// must already answer IsInitialized with true there.
TEST_F(DailyChallengeControllerTest, InitializeBindsTheModuleInItsOrderAndCallsBackOnce) {
    const auto root = Make();
    int callbacks = 0;
    auto preview = std::make_shared<Preview>();
    root->Initialize(Init(preview, [&] {
        ++callbacks;
        EXPECT_TRUE(root->IsInitialized());
        // The calendar is built before the host hears of the module.
        EXPECT_EQ(root->CalendarDataController()->GetMonthsData().size(), 4U);
    }));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Ctx::BoundTypes(),
              (std::vector<std::type_index>{
                  Ctx::KeyOf<DailyChallengeNotificationController>(), Ctx::KeyOf<DailyChallengeDataController>(),
                  Ctx::KeyOf<DailyChallengeCalendarDataController>(), Ctx::KeyOf<DailyChallengeCacheManager>(),
                  Ctx::KeyOf<DailyChallengeSoundController>(), Ctx::KeyOf<DailyChallengeSettings>(),
                  Ctx::KeyOf<IDailyChallengeAppStateSender>(), Ctx::KeyOf<IDailyChallengeNotificationAdapter>(),
                  Ctx::KeyOf<DailyChallengeController>(), Ctx::KeyOf<IDailyChallengeLevelPreviewProvider>()}));
    EXPECT_EQ(Ctx::GetInstance<DailyChallengeDataController>(), root->DataController());
    EXPECT_EQ(Ctx::GetInstance<DailyChallengeController>(), root);
    EXPECT_EQ(Ctx::GetInstance<IDailyChallengeAppStateSender>(), HostSide);
    EXPECT_FALSE(Ctx::GetInstance<IDailyChallengeAdapterUi>());  // not bound
    // The store was loaded at creation: its files exist.
    EXPECT_TRUE(DailyChallengeDataProvider().HasFile("ModuleData"));

    // A second Initialize fails in the registry.
    EXPECT_THROW(root->Initialize(Init()), std::logic_error);
}

// The ten bindings of the full case become nine. The preview provider is left unbound rather than
// bound as null.
TEST_F(DailyChallengeControllerTest, WithoutAPreviewProviderNothingIsBoundForIt) {
    Make()->Initialize(Init());
    EXPECT_EQ(Ctx::BoundTypes().size(), 9U);
    EXPECT_FALSE(Ctx::GetInstance<IDailyChallengeLevelPreviewProvider>());
}

TEST_F(DailyChallengeControllerTest, TheHostsLevelEventsStoreProgressAndReportTheMonth) {
    const auto root = Make();
    root->Initialize(Init());
    // February 2024 has 29 days. With Days[4], the 5th, set back to 0, 28 count as complete, and
    // one more win completes the month.
    auto& feb = root->DataController()->GetProgressForMonth(DateTime(2024, 2, 1));
    for (auto& day : feb.Days) day = 1.0F;
    feb.Days[4] = 0.0F;

    // Only this event may reach the log: it moves the 5th from 0 to 0.5, and since 0.5 is not a
    // completed day the count stays at 28.
    HostSide->_progress.Raise(DateTime(2024, 2, 5), 0.5F);
    HostSide->_complete.Raise(DateTime(2024, 2, 5), 0.5F);  // same value: ignored
    HostSide->_failed.Raise(DateTime(2024, 2, 5), 0.2F);    // changes nothing
    EXPECT_EQ(HostSide->Log, (std::vector<std::string>{"month 5 28"}));
    EXPECT_FLOAT_EQ(root->GetProgressForDay(DateTime(2024, 2, 5)), 0.5F);

    HostSide->Log.clear();
    // Reaching 1.0 takes the count from 28 to 29. The host must hear of the completed month before
    // the ordinary progress report, and both carry the date of the day played, not the first of
    // the month.
    HostSide->_complete.Raise(DateTime(2024, 2, 5), 1.0F);
    EXPECT_EQ(HostSide->Log, (std::vector<std::string>{"completed 5", "month 5 29"}));
    EXPECT_EQ(root->GetCompletedMonthsDates(), std::vector<DateTime>{DateTime(2024, 2, 1)});

    // A month marked complete reports all its days, even one below 1.
    HostSide->Log.clear();
    // Clearing the 1st directly raises no event. If the count were taken from the days, the next
    // report would say 28; it says 29 because the month keeps its completed mark, and the
    // completion is not announced a second time.
    root->DataController()->GetProgressForMonth(DateTime(2024, 2, 1)).Days[0] = 0.0F;
    HostSide->_progress.Raise(DateTime(2024, 2, 1), 0.3F);
    EXPECT_EQ(HostSide->Log, (std::vector<std::string>{"month 1 29"}));
}

TEST_F(DailyChallengeControllerTest, ALevelStartSendsThePlayEvent) {
    const auto root = Make();
    root->Initialize(Init());
    // The result is dropped on purpose: it clears out events recorded so far, so the next Take
    // holds just what the level start sent.
    Take();
    HostSide->_started.Raise(DateTime(2024, 3, 15), 0.0F, PlayClickSource::banner);
    const auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].first, "dc_calendar_play");
    // The JSON is compared as one string, so key order and number format count as well: ratios
    // carry two decimals and numbers are sent as quoted text. A day_diff of 0 means the started
    // day, 15 March 2024, is also the current day of the fixture's clock.
    EXPECT_EQ(
        events[0].second,
        R"({"day":"current","day_diff":"0","month":"2024_03-01","month_diff":"0","state":"new","progress":"0.00","available":"0.48","user_level":"12","level_id":"dc_7","source":"banner","type":"start","module_ver":"3.2.2"})");
}

TEST_F(DailyChallengeControllerTest, TheDateWatchRaisesOnceOnTheFirstFrameOfANewDay) {
    Now = DateTime(2024, 3, 31, 23, 59, 50);
    const auto root = Make();
    root->Initialize(Init());
    int changes = 0;
    auto s = root->OnDateChanged.Subscribe([&] { ++changes; });
    // Ten seconds before midnight the date is unchanged, so no number of frames may raise the
    // event.
    Pump.StepFrames(3);
    EXPECT_EQ(changes, 0);
    Now = DateTime(2024, 4, 1, 0, 0, 1);
    // Three frames pass on the new day but only the first may raise: the watch has to remember the
    // date it last reported.
    Pump.StepFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(root->CalendarDataController()->GetMonthsData().size(), 5U);  // the calendar followed
    // Going back from 1 April to 31 March raises as well, so the watch must test for a different
    // date and not for a later one.
    Now = DateTime(2024, 3, 31, 12, 0);                                     // the clock set back a day
    Pump.Step();
    EXPECT_EQ(changes, 2);
}

TEST_F(DailyChallengeControllerTest, TheDayTurnsAtTheZonesOwnMidnightOnSummerTimeDaysToo) {
    // The last second of a day and the first reading of the next, in zones whose days are 23 or
    // 25 hours long or whose midnight does not exist (summer time starting at 00:00).
    struct Case {
        const char* zone;
        DateTime lastSecond;
        DateTime nextDay;
    };
    // The zones are POSIX TZ rules. In 2024 the CET rule makes 31 March 23 hours long and 27
    // October 25 hours, while the NZST rule shortens 29 September, the day being entered. In the
    // last rule M9.1.6/24 means 24:00 on the first Saturday of September, the 7th, so the 8th
    // begins at 01:00 and that is its first reading. A watch that counted 86400 seconds from the
    // previous midnight would fail on such days.
    const Case cases[] = {
        {"UTC0", DateTime(2024, 2, 28, 23, 59, 59), DateTime(2024, 2, 29, 0, 0, 0)},
        {"IST-5:30", DateTime(2024, 5, 10, 23, 59, 59), DateTime(2024, 5, 11, 0, 0, 0)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 3, 31, 23, 59, 59), DateTime(2024, 4, 1, 0, 0, 0)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 10, 27, 23, 59, 59), DateTime(2024, 10, 28, 0, 0, 0)},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", DateTime(2024, 9, 28, 23, 59, 59), DateTime(2024, 9, 29, 0, 0, 0)},
        {"AAA4BBB,M9.1.6/24,M4.1.6/24", DateTime(2024, 9, 7, 23, 59, 59), DateTime(2024, 9, 8, 1, 0, 0)},
    };
    const auto root = Make();
    root->Initialize(Init());
    int changes = 0;
    auto s = root->OnDateChanged.Subscribe([&] { ++changes; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone + (" " + std::to_string(c.lastSecond.Month()) + "/" + std::to_string(c.lastSecond.Day())));
        // Lives for one pass of the loop, so each case reads the clock under its own rule.
        Engine::Testing::ScopedTimeZone zone(c.zone);
        Now = c.lastSecond.Date().AddSeconds(3600);  // the day read in this zone, before a summer-time switch
        Pump.Step();
        // Moving from the previous case's date to this one may itself raise the event. That step
        // is only preparation, so its count is thrown away before the real check.
        changes = 0;
        Now = c.lastSecond;
        Pump.StepFrames(2);
        EXPECT_EQ(changes, 0);
        Now = c.nextDay;
        // The second frame shows that the change is not raised again while the date stays the
        // same.
        Pump.StepFrames(2);
        EXPECT_EQ(changes, 1);
    }
}

// Covers a root that exists but was never initialized: queries return zero, false or empty instead
// of failing, a restart request reaches no host, and no module folder appears on disk. The store's
// files come only with Initialize.
TEST_F(DailyChallengeControllerTest, BeforeInitializeEveryQueryGivesItsDefault) {
    const auto root = Make();
    EXPECT_FALSE(root->IsInitialized());
    EXPECT_EQ(root->GetProgressForDay(DateTime(2024, 3, 1)), 0.0F);
    EXPECT_EQ(root->GetAvailableDays(), 0);
    EXPECT_EQ(root->GetCompletedDaysForMonth(DateTime(2024, 3, 1)), 0);
    EXPECT_TRUE(root->GetCompletedMonthsDates().empty());
    EXPECT_TRUE(root->GetAllAvailableMonthsDates().empty());
    EXPECT_FALSE(root->IsAvailableDaysInCurrentMonth());
    root->RestartLevelFromLoseScreen();
    EXPECT_TRUE(HostSide->Log.empty());
    EXPECT_FALSE(std::filesystem::exists(ModuleFolder()));
}

TEST_F(DailyChallengeControllerTest, PackLoadingStateFollowsTheOpeningMonthsPack) {
    const auto root = Make();
    root->Initialize(Init());
    EXPECT_EQ(root->GetPackLoadingState(), LoadingState::error);  // no content for March

    // Content is keyed by the Unix time of the month's first day. Its second value, the file id
    // 31, leads to the entry in CachedFiles, and the same id is the pack's file name on disk.
    const uint32_t march = DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 3, 1));
    auto& cache = root->DataController()->CacheManagerData();
    cache.CachedContent[march] = {march, 31, 0, 0};
    cache.CachedFiles[31] = {31, "p/31", 0, 0};
    EXPECT_EQ(root->GetPackLoadingState(), LoadingState::loading);  // listed, not on disk
    std::filesystem::create_directories(PacksFolder());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // state is read again. Four arbitrary bytes are enough for the ready state here: it does not
    // depend on the pack's contents.
    std::ofstream(PacksFolder() / "31") << "pack";
    EXPECT_EQ(root->GetPackLoadingState(), LoadingState::ready);

    // The custom setting takes precedence over the pack: the state turns from ready to local
    // although the file is still there.
    Settings->SetUseCustomQfr(true);
    EXPECT_EQ(root->GetPackLoadingState(), LoadingState::local);
    // The restart takes its day from this field and its progress from the store. The 0.25 raised
    // next for the same day therefore returns in the start request, and the log is cleared in
    // between to drop the month report that event causes.
    root->LastRequestedLevelDate = DateTime(2024, 3, 2);
    HostSide->_progress.Raise(DateTime(2024, 3, 2), 0.25F);
    HostSide->Log.clear();
    root->RestartLevelFromLoseScreen();
    EXPECT_EQ(HostSide->Log, (std::vector<std::string>{"start 2 0.250000 lose_screen local"}));
}

// The reminders are handed over when the host asks. The whole log is compared, so the single line
// also shows that Initialize alone sent the host nothing that it logs.
TEST_F(DailyChallengeControllerTest, TheHostsReminderRequestGetsTheSevenReminders) {
    Make()->Initialize(Init());
    HostSide->_notifications.Raise();
    EXPECT_EQ(HostSide->Log, (std::vector<std::string>{"reminders 7 03/16/2024 10:30:00"}));
}

TEST_F(DailyChallengeControllerTest, ProgressFromAnotherDeviceIsMergedThroughSync) {
    const auto root = Make();
    root->Initialize(Init());
    // Called for its effect, not its result: the month needs an entry in the store, because at()
    // below throws std::out_of_range for a missing key.
    root->DataController()->GetProgressForMonth(DateTime(2024, 3, 1));
    // A copy, so the edit below stays away from the root's own data until SetModuleData merges it.
    // Days counts from 0, which makes index 4 the 5th of March.
    auto other = root->Data();
    other.Months.at(DateTimeExtensions::GetMonthUnixDate(DateTime(2024, 3, 1))).Days[4] = 1.0F;
    ASSERT_TRUE(root->Sync()->SetModuleData(other));
    EXPECT_FLOAT_EQ(root->GetProgressForDay(DateTime(2024, 3, 5)), 1.0F);
    EXPECT_EQ(root->GetCompletedDaysForMonth(DateTime(2024, 3, 1)), 1);
}

TEST_F(DailyChallengeControllerTest, WithARequestQueueTheRootDownloadsContentAndRelaysItsUpdates) {
    Harrowdeck::DevServer::Server server;
    Harrowdeck::DevServer::DailyChallengeService service(server);
    ASSERT_TRUE(server.Start());
    const uint32_t march = DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 3, 1));
    Harrowdeck::DevServer::DailyChallengeServiceContent content;
    content.Months = {{march, 41, 9, 100}};
    content.Packs = {{41, "packs/41", "march", std::nullopt, 100}};
    service.SetContent(content);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    Network::Testing::FakeAppController queueApp;
    Network::Testing::FakeConfig config;
    Engine::HttpClient client;
    auto queue = std::make_shared<Network::QNetwork>(client, 7);
    queue->Initialize(&queueApp, &config, nullptr);
    // Set before Initialize, so the address is in place when the root starts asking for content.
    Settings->_apiReleaseUrl = service.Host();

    const auto root = Make();
    int updates = 0;
    // Subscribed before Initialize so that an update raised during the start would be counted too.
    auto subscription = root->OnContentUpdated.Subscribe([&updates] { ++updates; });
    root->Initialize(Init(nullptr, nullptr, queue));
    EXPECT_EQ(Ctx::GetInstance<DailyChallengeResourceManager>(), root->ResourceManager());
    // Each round steps the engine, waits on the client's transfers and then ticks the queue by
    // hand, until the pack listed for March is on disk. The whole download may raise
    // OnContentUpdated only once.
    EXPECT_TRUE(Network::Testing::PumpFramesUntil(
        [&] {
            Pump.Step();
            Network::Testing::WaitForUnheldTransfers(client, [&server] { return server.HeldRequests(); });
            queue->Helper().Tick(0.02F);
        },
        [&] { return root->GetPackLoadingState() == LoadingState::ready; }));
    EXPECT_EQ(updates, 1);
    // The override is static and would otherwise carry over into later tests.
    Engine::NetworkReachability::SetOverride(std::nullopt);
}

// Starts the root offline over the content shipped with the app, on a day of
// its repeating months; the request queue never reaches a server.
TEST_F(DailyChallengeControllerTest, TheTabBarTemplateOutlivesTheSceneTheHostMadeItIn) {
    // The host makes its bar in its first scene; the calendar opens in a later one.
    auto& world = Engine::World::Require();
    // Empty until the HostStart scene is built, so the bar's objects are created inside that scene
    // and go away with it.
    std::optional<UI::Templates::TabBarTemplate> hostBar;
    world.RegisterScene("HostStart", [&] { hostBar.emplace(); });
    world.RegisterScene("HostMenu", [] {});
    world.LoadScene("HostStart");
    Pump.Step();
    const auto root = Make();
    // Keeps the root alive through the load of HostMenu; otherwise it would be destroyed along
    // with the host's bar.
    Engine::DontDestroyOnLoad(root->GetGameObject());
    auto data = Init();
    data.TabBarTemplate = hostBar->root->GetComponent<UI::TabBarController>();
    root->Initialize(std::move(data));
    world.LoadScene("HostMenu");
    Pump.Step();
    // Without this check the test could pass merely because the host's bar had survived the scene
    // change.
    ASSERT_TRUE(hostBar->root->IsDestroyed()) << "the host's template went with its scene";
    ASSERT_TRUE(hostBar->buttons.front()->IsDestroyed());

    // The root's stored data no longer points at the host's bar but at one that outlived the
    // scene.
    const auto kept = root->InitializationData()->TabBarTemplate;
    ASSERT_NE(kept, nullptr);
    ASSERT_FALSE(kept->IsDestroyed());
    EXPECT_FALSE(kept->GetGameObject().ActiveInHierarchy()) << "a template runs nothing";
    auto parent = Engine::UI::RectTransform::Create("Calendar");
    // With the parent centred on the origin, its edges lie at 360 / 2 = 180 and 640 / 2 = 320 on
    // either side, which gives the corner values expected below.
    static_cast<Engine::UI::RectTransform&>(parent->GetTransform()).SetSizeDelta({360, 640});
    auto copy = Engine::Instantiate(kept->GetGameObject(), &parent->GetTransform());
    // The kept template is inactive and so is a copy of it, so the copy has to be switched on
    // before it can run.
    copy->SetActive(true);
    Pump.Step();
    // Along the bottom edge of its new parent, as the host's template stood in its own.
    const auto corners = static_cast<Engine::UI::RectTransform&>(copy->GetTransform()).GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].y, -320);
    EXPECT_FLOAT_EQ(corners[0].x, -180);
    EXPECT_FLOAT_EQ(corners[2].x, 180);
    auto bar = copy->GetComponent<UI::TabBarController>();
    using T = UI::TabBarButtonType;
    bar->SetButtons({T::Main, T::DailyChallenge, T::Me}, T::DailyChallenge);
    bar->Show();
    Pump.Step();
    ASSERT_EQ(bar->Buttons().size(), 3U);
    EXPECT_EQ(bar->ActualButton()->Type, T::DailyChallenge);
}

class DailyChallengeShippedContentTest : public DailyChallengeControllerTest {
protected:
    // Runs the base setup first because Folder comes from it. Paths, reachability, clock, queue
    // and service address must all be in place before Initialize, which is why the root is made
    // last. Resetting the cached directories makes the newly configured paths take effect.
    void SetUp() override {
        DailyChallengeControllerTest::SetUp();
        Engine::AppPaths::Configure((Folder / "data").string(), std::string(HD_SOURCE_DIR) + "/data");
        Core::ApplicationUtils::ResetCachedDirectories();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
        Now = DateTime(2025, 3, 7, 9, 0);
        Queue->Initialize(&QueueApp, &Config, nullptr);
        Settings->_apiReleaseUrl = "http://127.0.0.1:9/dc";
        Root = Make();
        Root->Initialize(Init(nullptr, nullptr, Queue));
    }
    // Lets go of this fixture's root before the base class empties the registry, and clears the
    // static reachability override for the tests that follow.
    void TearDown() override {
        Root.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        DailyChallengeControllerTest::TearDown();
    }
    // Pumps frames until the day's deal can be read; returns it.
    std::optional<std::vector<uint8_t>> ReadDeal(const DateTime& day) {
        std::optional<std::vector<uint8_t>> deal;
        // The read is the stop condition itself: it is repeated after every round of frames until
        // bytes arrive. If the pumping gives up first, deal is still empty and the caller receives
        // nullopt.
        Network::Testing::PumpFramesUntil(
            [&] {
                Pump.Step();
                Queue->Helper().Tick(0.02F);
            },
            [&] {
                deal = Root->ResourcesProvider()->GetResourceBytes(
                    day, DailyChallengeResourcesProvider::LevelAssetName(day));
                return deal.has_value();
            });
        return deal;
    }

    Network::Testing::FakeAppController QueueApp;
    Network::Testing::FakeConfig Config;
    // Must stay above Queue, whose initializer uses it. Members are destroyed in reverse order, so
    // the client and both fakes also outlive this fixture's hold on the queue.
    Engine::HttpClient Client;
    std::shared_ptr<Network::QNetwork> Queue = std::make_shared<Network::QNetwork>(Client, 7);
    std::shared_ptr<DailyChallengeController> Root;
};

// The shipped months repeat: every day of any year has its month's deal offline.
TEST_F(DailyChallengeShippedContentTest, AFirstRunWithoutANetworkReadsTheShippedMonths) {
    // Three different years, among them 29 February of a leap year, which needs a deal for a day
    // most years lack.
    for (const DateTime& day : {DateTime(2024, 3, 7), DateTime(2026, 12, 30), DateTime(2028, 2, 29)}) {
        SCOPED_TRACE(day.Year() * 10000 + day.Month() * 100 + day.Day());
        EXPECT_TRUE(Testing::IsDealRecord(ReadDeal(day)));
    }
    EXPECT_NE(ReadDeal(DateTime(2026, 12, 30)), ReadDeal(DateTime(2026, 12, 29))) << "each day its own deal";
}

TEST_F(DailyChallengeShippedContentTest, ADamagedCachedPackIsCopiedAgainFromTheShippedOne) {
    const DateTime day(2024, 3, 7);
    // Besides giving the bytes to compare with, this first read brings the pack into the cache;
    // the record lookup and the file size below depend on it.
    const auto shipped = ReadDeal(day);
    ASSERT_TRUE(Testing::IsDealRecord(shipped));
    const auto& record = Ctx::GetInstance<DailyChallengeDataController>()->CacheManagerData();
    const uint32_t fileId = record.CachedContent.at(DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 3, 1))).FileId;
    const auto pack = PacksFolder() / std::to_string(fileId);
    const auto size = std::filesystem::file_size(pack);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Two bytes can be caught by length alone. The second case keeps the exact size, so only a
    // check of the contents can reject it.
    const Case cases[] = {
        {"truncated", "QP"},
        {"garbage of the same size", std::string(size, '\x5a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(pack, std::ios::binary | std::ios::trunc) << c.bytes;
        // The damaged pack fails its check, is deleted, and the shipped one is copied again.
        EXPECT_FALSE(
            Root->ResourcesProvider()->GetResourceBytes(day, DailyChallengeResourcesProvider::LevelAssetName(day)));
        // Pumping on must bring back the original deal, which also leaves an intact pack for the
        // next case to damage.
        EXPECT_EQ(ReadDeal(day), shipped);
        EXPECT_EQ(std::filesystem::file_size(pack), size);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
