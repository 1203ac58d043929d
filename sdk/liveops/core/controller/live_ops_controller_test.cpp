/*
 * Runs the real controller against a loopback live-ops service, from the first event list to the
 * finished event. The fixture serves one event, id 7, with a resource, a localization and a levels
 * package, and fixes the clock. Tests set up the collection and controller, call Initialize
 * through Data(), then pump frames with RunUntil until the awaited state appears. After that they
 * raise host signals, open windows or call the controller, and check the stored progress, the
 * analytics events and the windows. Store, Host and the initialization data outlive a single
 * controller, so a test can replace the controller as an app restart would.
 */
#include "sdk/liveops/core/controller/live_ops_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/q_time.h"
#include "sdk/liveops/core/host/testing/live_ops_test_host.h"
#include "sdk/liveops/core/settings/live_ops_exception.h"
#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/persistence/crypto/mock_crypto_provider.h"
#include "sdk/persistence/stores/file_data_providers.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {
namespace {

namespace Q = Quillfern;
using State = LiveOpsEventState;
using Quillfern::Bundles::EventAssetBundle;

constexpr int Day = 86400;
constexpr const char* Stamp = "2026-12-01T07:00:00Z";
// Two levels, A and B, so completing A alone leaves the event running and completing both wins it.
constexpr const char* Sequence =
    R"({"Levels":[{"S":0,"D":1,"Id":"A"},{"S":0,"D":2,"Id":"B"}],"Rewards":[{"type":"hint","level":1,"value":2}]})";
constexpr const char* Texts =
    R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";

// Encodes a picture of one flat colour. Tests tell pictures apart by width alone, so each size
// used should stay distinct.
std::vector<std::uint8_t> Picture(int width, int height) {
    auto texture = ::Engine::Texture::Create(width, height);
    texture->Fill({40, 160, 90, 255});
    return texture->EncodePng();
}

// The level list of a levels package, read as a record of its own.
struct SequenceLevels {
    // Names the resource to read from the levels package; it must match the name Serve() gives the
    // writer. Count stays 0 when there is no package to read, which the query test relies on.
    static constexpr const char* LevelPackResourceName = "LiveOpsSequence";
    std::size_t Count = 0;
};
void from_json(const nlohmann::json& j, SequenceLevels& v) {
    // at() throws when "Levels" is missing, so a malformed resource cannot pass for an empty one.
    v.Count = j.at("Levels").size();
}

// A screen the host installed into the module's windows; it counts its unloads.
class EventScreen : public Q::UI::AbstractWindowViewController {
public:
    // The counter is a function-local static shared by every EventScreen in the process, clones
    // included. A test that reads it must set it to 0 first.
    static int& Unloads() {
        static int unloads = 0;
        return unloads;
    }
    [[nodiscard]] std::string ScreenId() const override { return "event_screen"; }

protected:
    void OnUnload() override { ++Unloads(); }
};

// The package builders give bytes while SetPackageFile is handed text; the copy keeps every byte,
// zeros included.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The live-ops controller over the stand-in live-ops service, as a fresh
// install meets it: no stored list, the host's services, the real cache.
class LiveOpsControllerTest : public Testing::LiveOpsDownloadsFixture {
protected:
    void SetUp() override {
        LiveOpsDownloadsFixture::SetUp();
        // The clock reads Now through this fixture, so a test can move time by changing Now.
        // TearDown has to remove it before the fixture is gone.
        Q::Core::QTime::SetClock([this] { return Now; });
        Host->Installed = Now.AddSeconds(-3 * Day);
        Host->Won = 5;
        Host->Tutorial = true;
        Root = ::Engine::GameObject::Create("Windows");
        Windows = Root->AddComponent<Q::UI::WindowsManager>();
        Settings.ConfigUrl = LiveOps.ConfigUrl();
        Settings.SetAppVersion("1.0");
        // Served last among the settings but before any controller exists, so the first list
        // request already finds event 7 and its packages.
        Serve();
    }
    void TearDown() override {
        // The controller goes first, then the data that shares the windows with it, and only then
        // the windows and their root object.
        Controller.reset();
        InitData.reset();
        Windows.reset();
        Root.reset();
        Q::Core::QTime::SetClock({});
        LiveOpsDownloadsFixture::TearDown();
    }
    void Serve() {
        LiveOpsEventConfig config;
        config.id = 7;
        config.analytics_id = "spring";
        config.local_prefix = "lo";
        config.duration = 10 * Day;
        config.conditions = std::map<std::string, std::string>{};
        config.resource_pack = Resource(1, Stamp, "r");
        config.localization = Resource(2, Stamp, "t");
        config.level_pack = Resource(3, Stamp, "l");
        config.custom_awards.emplace();
        LiveOps.SetEvents(nlohmann::json::array({nlohmann::json(config)}), "etag-1");
        // The plain pack; a test that needs more assets calls ServeResourcePack again before
        // StartEvent and so replaces the file at the same address.
        ServeResourcePack("", {});
        LiveOps.SetPackageFile(Url("t"),
                               Text(EventAssetBundle::Build({{{"texts", "LocalizationFiles"}, Bytes(Texts)}})));
        Q::QFR::QfrPackageWriter writer;
        writer.AddResource("LiveOpsSequence", Bytes(Sequence));
        // Only level A has a preview picture. Its width of 8 differs from the award's 4, so the
        // two cannot be mistaken for each other.
        writer.AddResource("preview/A", Picture(8, 8));
        LiveOps.SetPackageFile(Url("l"), Text(writer.Build(Q::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()));
    }
    // The resource pack: its bundle data with `bundleFields` added, the quality art, the banner and `extra`.
    void ServeResourcePack(const std::string& bundleFields,
                           std::vector<std::pair<EventAssetBundle::Asset, std::vector<std::uint8_t>>> extra) {
        // The bundle data names two awards, but only "gold" is packed, so quality 2 leads to a
        // missing asset. The added fields are pasted in before the closing brace and must
        // therefore begin with a comma.
        std::vector<std::pair<EventAssetBundle::Asset, std::vector<std::uint8_t>>> assets = {
            {{"bundle", "LiveOpsBundleData"},
             Bytes(R"({"_qualityAwards":[{"Quality":1,"Sprite":"gold"},{"Quality":2,"Sprite":"silver"}])" +
                   bundleFields + "}")},
            {{"gold", "Bytes"}, Picture(4, 2)},
            {{"banner", "LiveOpsBannerData"}, Bytes(R"({"_bannerPhone":"Banner","_bannerTablet":"Banner"})")},
            {{"Banner", "Template"}, Bytes("template")}};
        for (auto& asset : extra) assets.push_back(std::move(asset));
        LiveOps.SetPackageFile(Url("r"), Text(EventAssetBundle::Build(assets)));
    }
    // Built once and then reused, so a second controller gets the same services. Collection is
    // passed at the first call and must be set by then; replacing it later does not change the
    // data already built. The callback looks up Controller when it runs, so the controller must
    // exist before Initialize.
    std::shared_ptr<LiveOpsInitializationData> Data() {
        if (InitData) return InitData;
        return InitData = std::make_shared<LiveOpsInitializationData>(
                   Q::Native::QuillAbController::Create(), Host, Store, Json,
                   std::make_shared<Q::Localization::LocalizationListener>(nullptr), Collection, Host, Windows,
                   std::make_shared<Q::Backend::HttpRequestProvider>(NetHost),
                   std::static_pointer_cast<Q::Native::QuillUtils>(Utils), Q::Native::QuillAppController::Create(),
                   [this] { Initialized.push_back(Controller->Initialization()); }, false);
    }
    // Frames and loopback answers until `done` holds (six seconds at most).
    template <typename Done>
    void RunUntil(Done done) {
        // The limit is measured with the steady clock, not with the fixture's Now, which stands
        // still while frames run. A failed ASSERT leaves only this function, so the caller goes on
        // and must check its result itself.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // Each round lets the loopback answers arrive, ticks the network host by one frame and
            // then steps the pump, so a chain of requests and callbacks moves on a little every
            // time.
            Client.Wait(5);
            NetHost->Tick(0.016f);
            Pump.Step();
        }
    }

    // Initialized, with event 7 current, Started and every package valid.
    std::shared_ptr<LiveOpsEvent> StartEvent() {
        // Replaces the collection and the controller, so it has to run before anything else in the
        // test calls Data().
        Collection = std::make_shared<Testing::StoreProgressCollection>(Store);
        Controller = std::make_unique<LiveOpsController>(Settings);
        Controller->Initialize(Data(), std::nullopt);
        // Waits for the full UI rather than only for a current event, because the event becomes
        // current before its packages are all usable. On a timeout the returned event may be null,
        // hence the ASSERT_TRUE in the tests.
        RunUntil([&] { return Controller->CurrentEvent() && Controller->CurrentEvent()->CanShowFullUi(); });
        return Controller->CurrentEvent();
    }

    // The fixed time for the whole run; the install date is set three days before it.
    Engine::DateTime Now{2026, 12, 27, 18, 0, 0};
    std::shared_ptr<Testing::LiveOpsTestHost> Host = std::make_shared<Testing::LiveOpsTestHost>();
    std::shared_ptr<Testing::StoreProgressCollection> Collection = nullptr;
    std::shared_ptr<::Engine::GameObject> Root;
    std::shared_ptr<Q::UI::WindowsManager> Windows;
    std::unique_ptr<LiveOpsController> Controller;
    std::vector<ProcessState> Initialized;
    std::shared_ptr<LiveOpsInitializationData> InitData;
};

// Follows one event through its whole life, and counts notifications to prove that each change is
// announced once.
TEST_F(LiveOpsControllerTest, AFreshInstallGetsTheListDownloadsStartsTheEventAndWinsItsLevels) {
    Collection = std::make_shared<Testing::StoreProgressCollection>(Store);
    Controller = std::make_unique<LiveOpsController>(Settings);
    std::vector<State> states;
    int changes = 0;
    // Subscribed before Initialize, so changes made inside that call would be counted too. The
    // tokens are kept in variables to hold the subscriptions for the rest of the test.
    auto stateToken =
        Controller->EventStateChanged.Subscribe([&](LiveOpsEvent&, State state) { states.push_back(state); });
    auto changeToken = Controller->EventChanged.Subscribe([&] { ++changes; });
    Controller->Initialize(Data(), std::nullopt);
    EXPECT_EQ(Initialized, std::vector<ProcessState>{ProcessState::Complete})
        << "the stored (empty) list completes initialization inside Initialize";
    EXPECT_FALSE(Controller->CurrentEvent());
    Controller->Initialize(Data());
    EXPECT_EQ(Initialized.size(), 1u) << "a second Initialize changes nothing";

    // Two waits in a row: the event first reaches Started, and its full UI is ready only once the
    // packages are in.
    RunUntil([&] { return Controller->CurrentEvent() && Controller->CurrentEvent()->State() == State::Started; });
    const auto event = Controller->CurrentEvent();
    EXPECT_EQ(Controller->CurrentEventId(), 7);
    EXPECT_EQ(Controller->CurrentEventAnalyticsId(), "spring");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Controller->CommonProgress->CurrentEventId(), 7);
    RunUntil([&] { return event->CanShowFullUi(); });
    EXPECT_NE(std::find(Host->Calls.begin(), Host->Calls.end(), "ReadyToShowEvent"), Host->Calls.end());

    // Stage -1 means the level has no stages, so the plain level id is used.
    Host->Started_.Raise("A", -1);
    Host->Complete_.Raise("A", 1.0f, 30, {}, -1);
    EXPECT_EQ(event->GetLevel("A")->State, LiveOpsLevelState::Complete);
    EXPECT_EQ(event->State(), State::Started);
    // B is the last open level, so this completion turns the event to Won; after A alone it was
    // still Started.
    Host->Complete_.Raise("B", 1.0f, 40, {{"hint", "1"}}, -1);
    EXPECT_EQ(event->State(), State::Won);
    EXPECT_EQ(states.back(), State::Won);
    EXPECT_EQ(event->Progress().CompletedOnBoardingSteps, (std::vector<std::string>{"4", "5"}));
    // Lets the SDK finish its pending work before the recorded events are read; otherwise late
    // ones could be missed.
    Sdk->WaitIdle();
    std::vector<std::string> steps;
    for (const auto& [name, json] : Events()) {
        if (name == "liveops_onboarding") steps.push_back(nlohmann::json::parse(json).value("step", ""));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"4", "5"})) << "each step once, by its own name";
    // Read back from the collection, not from the event, to show that the win was stored without a
    // separate save call.
    const auto stored = Collection->GetProgress<LiveOpsEventProgress>(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->State, State::Won);

    std::vector<std::pair<int, State>> finished;
    auto finishedToken = Controller->EventFinished.Subscribe([&](int id, State s) { finished.emplace_back(id, s); });
    Controller->SetEventFinished(8);
    EXPECT_TRUE(Controller->CurrentEvent()) << "another id finishes nothing";
    Controller->SetEventFinished(7);
    EXPECT_FALSE(Controller->CurrentEvent());
    // The notification carries the state the event had at its end, here Won.
    EXPECT_EQ(finished, (std::vector<std::pair<int, State>>{{7, State::Won}}));
    EXPECT_TRUE(Controller->CommonProgress->IsEventFinished(7));
    EXPECT_EQ(Controller->CommonProgress->CurrentEventId(), -1);
    // One change when the event became current and one when it ended; the refused call with id 8
    // added none.
    EXPECT_EQ(changes, 2);
}

TEST_F(LiveOpsControllerTest, AStartDeepLinkNamesTheStoredCurrentEventUnlessThatEventIsFinished) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "not finished");
        Controller.reset();  // the host's services stay, as across app starts
        Initialized.clear();
        // Host, Store and the initialization data are shared by both passes, so the store is
        // emptied to keep the first pass from deciding the second.
        Store->DeleteAll();
        if (finished) {
            LiveOpsCommonProgress stored;
            // Written before the controller is created, as if an earlier app run had finished
            // event 5.
            stored.FinishedEvents = {{5, 0, State::Won}};
            Store->SetValue(LiveOpsSubControllerCommonProgress::SaveKey, stored);
        }
        // Created only once, because Data() keeps the collection it was given in the first pass.
        if (!Collection) Collection = std::make_shared<Testing::StoreProgressCollection>(Store);
        Controller = std::make_unique<LiveOpsController>(Settings);
        Controller->Initialize(Data(), std::string("game://liveops?eventid=5"));
        // Checked straight after Initialize, without pumping frames: the id from the link is
        // stored at once, although the service offers only event 7.
        EXPECT_EQ(Controller->CommonProgress->CurrentEventId(), finished ? -1 : 5);
    }
}

TEST_F(LiveOpsControllerTest, DeepLinksOpenTheScreenOnlyForTheStartedCurrentEventTheyName) {
    Controller = std::make_unique<LiveOpsController>(Settings);
    // Before Initialize there is no progress to read, and these getters throw instead of returning
    // a default. This controller is then dropped and StartEvent makes its own.
    EXPECT_THROW((void)Controller->GetFinishedEvents(), LiveOpsException);
    EXPECT_THROW((void)Controller->GetStartEventState(), LiveOpsException);
    Controller.reset();
    const auto event = StartEvent();
    ASSERT_TRUE(event);
    // The event itself has started while this value is still Idle, so the start-event state is
    // kept apart from the event's own state.
    EXPECT_EQ(Controller->GetStartEventState(), State::Idle);
    EXPECT_FALSE(Controller->OpenLiveOpsScreenFromGame()) << "no screen opener yet";
    std::vector<LiveOpsScreenPlacement> opened;
    // The opener records each placement, so the loop can tell a refused link from one that opened
    // a screen the wrong way.
    Controller->EventScreenOpener = [&](LiveOpsScreenPlacement placement) {
        opened.push_back(placement);
        return true;
    };
    // An event id must match the current event, unless the link also has the type "any": that one
    // opens even with id 99. A liveops link with neither id nor type opens as well, while another
    // host name is refused despite the right id.
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"game://liveops?eventid=7", true},
        {"game://liveops?eventid=8", false},
        {"game://universal?eventtype=universal", false},
        {"game://liveops?eventtype=themed", true},
        {"game://liveops?eventtype=any&eventid=99", true},
        {"game://liveops", true},
        {"game://shop?eventid=7", false},
        {"not a link", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        EXPECT_EQ(Controller->OpenLiveOpsScreenFromDeeplink(std::string(c.link)), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(opened[0], LiveOpsScreenPlacement::Deeplink);
        }
    }
    Sdk->WaitIdle();
    int reported = 0;
    for (const auto& [name, json] : Events()) reported += name == "liveops_deeplink";
    // All eight links are reported, also those that open nothing, and the earlier call from the
    // game adds no report of this kind.
    EXPECT_EQ(reported, 8);

    EXPECT_EQ(Controller->GetTotalLevelsCount(), 2);
    EXPECT_EQ(Controller->GetCountOfLevelsToPlay(), 2);
    EXPECT_EQ(Controller->GetLevelNumber("B"), Controller->GetLevel("B")->LevelNum);
    EXPECT_EQ(Controller->GetLevelNumber("Z"), -1);
    EXPECT_TRUE(Controller->GetPackFileByEventId(7, LiveOpsResourceType::LevelsPack));
    // An unknown event gives an empty result, but a resource type the query does not support
    // throws, even for the current event.
    EXPECT_FALSE(Controller->GetPackFileByEventId(9, LiveOpsResourceType::LevelsPack));
    EXPECT_THROW((void)Controller->GetPackFileByEventId(7, LiveOpsResourceType::Banner),
                 Q::Core::ArgumentOutOfRangeException);

    std::optional<std::string> value;
    EXPECT_FALSE(Controller->GetCustomValue(12, "k", value));
    EXPECT_FALSE(value);
    // Event 12 is not current, so its value goes to the stored progress, and a record is created
    // for it. Setting the same value again returns false because nothing changes.
    EXPECT_TRUE(Controller->SetCustomValue(12, "k", "v"));
    EXPECT_FALSE(Controller->SetCustomValue(12, "k", "v"));
    const auto stored = Collection->GetProgress<LiveOpsEventProgress>(12);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->EventId, "12");
    EXPECT_TRUE(Controller->GetCustomValue(12, "k", value));
    EXPECT_EQ(value, "v");
    // For the current event the value goes to the running event. A key set without a value still
    // counts as present.
    EXPECT_TRUE(Controller->SetCustomValue(7, "k", std::nullopt));
    EXPECT_TRUE(event->IsCustomValue("k"));
}

TEST_F(LiveOpsControllerTest, SyncCopiesTheCurrentEventsProgressAndMigrationRunsOnlyOnAFreshStore) {
    const auto event = StartEvent();
    ASSERT_TRUE(event);
    // Gives the event some level progress, so there is something to lose if the later merge goes
    // wrong.
    Host->Complete_.Raise("A", 1.0f, 30, {}, -1);
    // Each store gets its own folder, so data copied to one cannot appear in another by accident.
    const auto fileStore = [&](const char* name) {
        std::filesystem::create_directories(Folder / name);
        return std::make_shared<Q::DataManagement::EncryptedFileDataProvider>(
            Json, std::make_shared<Q::Crypto::MockCryptoProvider>(), (Folder / name).string(), ".json");
    };
    const auto syncStore = fileStore("sync");
    Testing::StoreProgressCollection syncCollection(syncStore);
    Controller->GetSyncData(*syncStore, syncCollection);
    EXPECT_TRUE(syncStore->HasKey(LiveOpsSubControllerCommonProgress::SaveKey));
    const auto synced = syncCollection.GetProgress<LiveOpsEventProgress>(7);
    ASSERT_TRUE(synced);
    EXPECT_EQ(synced->EventId, "7");
    const auto map = syncCollection.GetProgress<MapProgress>(7);
    // The event keeps map progress, so only that kind is copied and the postcard lookup stays
    // empty.
    ASSERT_TRUE(map);
    EXPECT_FALSE(syncCollection.GetProgress<LiveOpsPostcardLevelsProgress>(7));

    // Merging the copy back changes nothing of the running event.
    Controller->MergeSyncData(*syncStore, syncCollection);
    EXPECT_EQ(Controller->CurrentEventId(), 7);
    EXPECT_EQ(event->GetLevel("A")->State, LiveOpsLevelState::Complete);

    LiveOpsCommonProgress older;
    // The id under which the migration stores every record comes from here, not from the records
    // themselves.
    older.CurrentEventId = 30;
    LiveOpsEventProgress olderEvent;
    olderEvent.EventId = "30";
    // The main store already holds common progress from the running event, so the migration stops
    // before it writes anything.
    LiveOpsController::MigrateToQuillLiveOps(*Store, *Collection, older, &olderEvent, nullptr, nullptr);
    EXPECT_FALSE(Collection->GetProgress<LiveOpsEventProgress>(30)) << "the module has its own progress already";
    const auto oldStore = fileStore("old");
    Testing::StoreProgressCollection oldCollection(oldStore);
    // A store without progress accepts the migration. The map progress was read for event 7 but is
    // stored under 30, and the null postcard is skipped.
    LiveOpsController::MigrateToQuillLiveOps(*oldStore, oldCollection, older, &olderEvent, nullptr, map.get());
    EXPECT_TRUE(oldCollection.GetProgress<LiveOpsEventProgress>(30));
    EXPECT_TRUE(oldCollection.GetProgress<MapProgress>(30));
}

TEST_F(LiveOpsControllerTest, TheEventsWindowsGetABackKeyAndAreUnloadedWhenTheEventEnds) {
    const auto shelf = ::Engine::UI::RectTransform::Create("EventScreen");
    // The object is kept inactive because it serves as a template: the windows open clones of it,
    // not the object itself.
    shelf->SetActive(false);
    const auto settings = std::make_shared<Q::UI::UiSceneSettings>();
    settings->phone.ViewControllers.push_back(shelf->AddComponent<EventScreen>());
    Windows->Initialize({settings}, nullptr, nullptr);
    // Reset after the windows are set up, so that only unloads from here on are counted.
    EventScreen::Unloads() = 0;

    const auto event = StartEvent();
    ASSERT_TRUE(event);
    // The test added only the windows manager to this object, so a listener found here was put
    // there by the controller.
    const auto listener = Root->GetComponent<Q::UI::IBackButtonListener>();
    ASSERT_TRUE(listener) << "the windows get the default back-key listener with the event's resources";
    auto* screen = Windows->Open<EventScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Windows->GetTop(), screen);
    ASSERT_TRUE(listener->BackClick);
    // Calls the handler directly in place of a real key press.
    listener->BackClick();
    EXPECT_EQ(Windows->GetTop(), nullptr) << "the back key closes the event's screen";
    // Getting the same pointer back shows that closing only hid the screen and did not unload it.
    EXPECT_EQ(Windows->Open<EventScreen>(), screen) << "while the event lasts its screen is reused";
    EXPECT_EQ(EventScreen::Unloads(), 0);

    Controller->SetEventFinished(7);
    ASSERT_FALSE(Controller->CurrentEvent());
    // The old screen pointer must not be used from here on, since its window has been unloaded.
    EXPECT_EQ(EventScreen::Unloads(), 1) << "finishing the event unloads its windows";
    EXPECT_EQ(Windows->GetTop(), nullptr);
    auto* fresh = Windows->GetController<EventScreen>();
    ASSERT_TRUE(fresh) << "the host's templates stay installed";
    // Asking for a controller again does not unload anything more, so the count stays at one.
    EXPECT_EQ(EventScreen::Unloads(), 1);
}

TEST_F(LiveOpsControllerTest, ThePackagesTemplateOfAWindowTheAppAlsoHasIsTheOneOpened) {
    auto& registry = ::Engine::Assets::ComponentRegistry::Shared();
    // The registry is shared by the whole process, so the type is registered only if an earlier
    // run of this test has not done it already.
    if (!registry.Find("ControllerTestEventScreen"))
        ::Engine::Assets::RegisterType<EventScreen>(registry, "ControllerTestEventScreen");
    // Must come before StartEvent, which downloads the pack. The component type in the template
    // has to match the registered name, or the screen could not be built from it.
    ServeResourcePack(R"(,"UiScreenSettings":{"Phone":["PackScreen"],"Tablet":["PackScreen"]})",
                      {{{"PackScreen", "Template"},
                        Bytes(R"({"root":{"name":"PackScreen","rect":{},)"
                              R"("components":[{"type":"ControllerTestEventScreen"}]}})")}});
    const auto shelf = ::Engine::UI::RectTransform::Create("AppScreen");
    shelf->SetActive(false);
    const auto app = std::make_shared<Q::UI::UiSceneSettings>();
    // The app's template has the same controller type as the package's, so opening EventScreen has
    // two candidates.
    app->phone.ViewControllers.push_back(shelf->AddComponent<EventScreen>());
    Windows->Initialize({app}, nullptr, nullptr);

    ASSERT_TRUE(StartEvent());
    auto* screen = Windows->Open<EventScreen>();
    ASSERT_TRUE(screen);
    // The clone's name tells which of the two templates was used.
    EXPECT_EQ(screen->GetGameObject().Name(), "PackScreen(Clone)");

    Controller->SetEventFinished(7);
    auto* after = Windows->Open<EventScreen>();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->GetGameObject().Name(), "AppScreen(Clone)") << "with the package gone the app's serves";
}

TEST_F(LiveOpsControllerTest, PackageQueriesReadTheCurrentEventsPackagesAndGiveNoneWithoutOne) {
    // Returns 0 for a missing sprite, so one comparison covers both presence and size.
    const auto width = [](const std::shared_ptr<::Engine::Sprite>& sprite) {
        return sprite ? static_cast<int>(sprite->GetRect().width) : 0;
    };
    const struct {
        int quality;
        int width;  // 0: none
    } awards[] = {{1, 4}, {2, 0} /* names an asset the pack lacks */, {3, 0} /* no such quality */};
    Controller = std::make_unique<LiveOpsController>(Settings);
    // Unlike the progress getters, these queries do not throw before Initialize; they answer with
    // nothing or with a default value.
    EXPECT_FALSE(Controller->GetSpriteFromLevelsPack("preview/A"));
    EXPECT_EQ(Controller->GetFromLevelsPack<SequenceLevels>().Count, 0u);
    EXPECT_FALSE(Controller->GetCustomAward(1));
    Controller.reset();

    ASSERT_TRUE(StartEvent());
    for (const auto& a : awards) {
        SCOPED_TRACE(a.quality);
        EXPECT_EQ(width(Controller->GetCustomAward(a.quality)), a.width);
    }
    const auto preview = Controller->GetSpriteFromLevelsPack("preview/A");
    EXPECT_EQ(width(preview), 8);
    // Compares pointers, not pictures: the sprite is decoded once and the same object is returned
    // the second time.
    EXPECT_EQ(Controller->GetSpriteFromLevelsPack("preview/A"), preview) << "kept while the event lasts";
    EXPECT_FALSE(Controller->GetSpriteFromLevelsPack("preview/Z"));
    // Both levels of the served sequence are read through the package, against 0 without an event.
    EXPECT_EQ(Controller->GetFromLevelsPack<SequenceLevels>().Count, 2u);

    Controller->SetEventFinished(7);
    // The sprite was already kept, yet it is no longer returned once the event is over, even
    // though the test still holds it.
    EXPECT_FALSE(Controller->GetSpriteFromLevelsPack("preview/A"));
    EXPECT_FALSE(Controller->GetCustomAward(1));
    EXPECT_EQ(Controller->GetFromLevelsPack<SequenceLevels>().Count, 0u);
}

}  // namespace
}  // namespace LiveOps
