// The game's live-ops adapters over the game's real data store and remote
// config: the progress store's keys and index, the sender's segment flag,
// rewards, level starts and completion map, and the UI adapter's loading
// screen and status bar rules.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/adapters/liveops/harrowdeck_live_ops_progress_collection.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/adapters/liveops/live_ops_event_screens.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/testing/memory_save_files.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/testing/memory_stores.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::LiveOps {
namespace {

using ::LiveOps::LiveOpsEventState;
using ::LiveOps::LiveOpsRewardType;
using Quillfern::Core::StatusBarStyle;

// A record kind of the module's shape, to see the store's keys.
struct Note {
    // The store key is this text followed directly by the id, so a Note with id 12 lives under
    // "Note12" and an Other with id 7 under "Other7".
    static constexpr std::string_view ProgressKind = "Note";
    std::string Text;
};
void to_json(nlohmann::json& j, const Note& n) {
    j = {{"Text", n.Text}};
}
void from_json(const nlohmann::json& j, Note& n) {
    // at() throws when the value is not an object or has no "Text", and get throws when the member
    // is not a string. The damaged-record test relies on the collection turning these exceptions
    // into "no record".
    n.Text = j.at("Text").get<std::string>();
}
// A second kind with its own key prefix, needed to show that different kinds keep separate records
// but share one index of ids.
struct Other {
    static constexpr std::string_view ProgressKind = "Other";
    int Value = 0;
};
void to_json(nlohmann::json& j, const Other& o) {
    j = {{"Value", o.Value}};
}
void from_json(const nlohmann::json& j, Other& o) {
    o.Value = j.at("Value").get<int>();
}

struct Store {
    // Must stay declared before data, whose initializer uses it; members are initialized in
    // declaration order.
    Core::Data::Testing::MemorySaveFiles files;
    std::shared_ptr<Core::Data::DataProviderWrapper> data =
        std::make_shared<Core::Data::DataProviderWrapper>(files, "/save");
};

TEST(LiveOpsProgressCollection, RecordsLiveUnderKindAndIdWithOneSharedIndexOfIds) {
    Store store;
    {
        // This collection lives only in the inner block, so whatever the later one knows about ids
        // must have come from the store and not from memory.
        HarrowdeckLiveOpsProgressCollection collection(store.data);
        EXPECT_FALSE(collection.GetProgress<Note>(12)) << "nothing stored reads as none";
        EXPECT_FALSE(collection.DeleteAll<Note>()) << "an empty index deletes nothing";
        EXPECT_FALSE(store.data->HasKey(HarrowdeckLiveOpsProgressCollection::Key)) << "and writes nothing";
        collection.SetProgress(12, Note{"first"});
        // The text id "12" and the number 12 name the same record: this call replaces "first" and
        // adds no second index entry.
        collection.SetProgress<Note>("12", Note{"second"});
        collection.SetProgress(7, Other{3});
        EXPECT_TRUE(store.data->HasKey("Note12"));
        EXPECT_TRUE(store.data->HasKey("Other7"));
    }
    // A new collection over the same store reads the index back.
    HarrowdeckLiveOpsProgressCollection collection(store.data);
    EXPECT_EQ(collection.Ids(), (std::vector<std::string>{"12", "7"})) << "an id is indexed once, in first-set order";
    ASSERT_TRUE(collection.GetProgress<Note>(12));
    EXPECT_EQ(collection.GetProgress<Note>(12)->Text, "second");
    // Every indexed id has its entry, also where the kind has no record.
    const auto notes = collection.GetAll<Note>();
    // The entries follow the index order "12", "7". Id 7 was stored only as an Other, so its place
    // in the Note list is kept but empty, which lets a caller match entries to ids by position.
    ASSERT_EQ(notes.size(), 2U);
    ASSERT_TRUE(notes[0]);
    EXPECT_EQ(notes[0]->Text, "second");
    EXPECT_FALSE(notes[1]);

    // Deleting an id that has no record answers false. Deleting Note 12 removes both the record
    // and its id, leaving "7" in the index.
    EXPECT_FALSE(collection.DeleteProgress<Note>(99));
    EXPECT_TRUE(collection.DeleteProgress<Note>(12));
    EXPECT_FALSE(store.data->HasKey("Note12"));
    EXPECT_EQ(collection.Ids(), (std::vector<std::string>{"7"}));
    EXPECT_TRUE(collection.DeleteAll<Other>());
    EXPECT_TRUE(collection.Ids().empty());
    EXPECT_FALSE(store.data->HasKey("Other7"));
    // A fresh collection also sees an empty index, so the deletions reached the store and did not
    // just change the first collection's memory.
    EXPECT_TRUE(HarrowdeckLiveOpsProgressCollection(store.data).Ids().empty());
}

TEST(LiveOpsProgressCollection, ADamagedRecordReadsAsNoneInsteadOfFailing) {
    Store store;
    HarrowdeckLiveOpsProgressCollection collection(store.data);
    // Three kinds of damage: text that is not JSON fails in parsing, while a number under "Text"
    // and an array in place of the object parse well and fail only in from_json.
    for (const std::string text : {"{not json", R"({"Text": 5})", "[]"}) {
        SCOPED_TRACE(text);
        // Written straight to the store under the key the collection would build for id 3, since
        // SetProgress could only write a well-formed record.
        store.data->SetValue<std::string>("Note3", text);
        EXPECT_FALSE(collection.GetProgress<Note>(3));
    }
}

// The sender over the real store and remote config, with the app's side recorded.
struct SenderRig {
    explicit SenderRig(std::map<std::string, std::string> remote = {}) {
        // Filled before Init runs, so anything the sender reads from the remote config during Init
        // already sees the test's values.
        config.Values = std::move(remote);
        LiveOpsHost host;
        // The host's callbacks capture this, so a rig has to stay where it was built; copying or
        // moving it would leave them pointing at the old object.
        host.SetLiveOpsData = [this](const Session::PlayRequestData& r) { data = r; };
        host.LiveOpsData = [this] { return data; };
        host.SetMenuFirstScreen = [this](int screen) { firstScreen = screen; };
        host.SetCurrentPlacement = [this](const std::string& p) { placement = p; };
        host.StartFromMenu = [this](Core::GameMode mode, const std::string& p) {
            starts.push_back(std::to_string(static_cast<int>(mode)) + " " + p);
            return true;
        };
        host.OpenActionSheet = [this](const ::LiveOps::PlayRequestData&, std::function<void(bool)> choose) {
            // A refused sheet returns before the count and the callback are touched, so
            // sheetOpened counts only sheets that were really shown.
            if (!sheetOpens) return false;
            sheetOpened += 1;
            // The choice is kept and not called, which leaves the test to press the sheet's
            // buttons, more than once if it likes.
            sheet = std::move(choose);
            return true;
        };
        host.RewardedAdsEnabled = [this] { return rewarded; };
        hides = ui->HideLiveOpsUi().Subscribe([this] { ++hidden; });
        LiveOpsSession session;
        session.Data = store.data.get();
        session.Config = &wrapper;
        sender->Init(ui, nullptr, host, session, controller);
    }

    Store store;
    Session::Testing::MemoryRemoteConfig config;
    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    // The order of these members matters: the hub is built from sink and clock, and the wrapper
    // below from config and the hub's address.
    Events::EventManagerHarrowdeck hub{sink, clock};
    Session::ConfigWrapper wrapper{config, &hub};
    std::shared_ptr<::LiveOps::LiveOpsController> controller = std::make_shared<::LiveOps::LiveOpsController>();
    std::shared_ptr<HarrowdeckLiveOpsUiAdapter> ui = std::make_shared<HarrowdeckLiveOpsUiAdapter>();
    std::shared_ptr<HarrowdeckLiveOpsAppStateSender> sender = std::make_shared<HarrowdeckLiveOpsAppStateSender>();
    // Stands in for the app's stored play request. The sender writes it through SetLiveOpsData and
    // reads it through LiveOpsData, so a test may also assign it directly to choose the request
    // the sender sees.
    std::optional<Session::PlayRequestData> data;
    int firstScreen = -1;
    std::string placement;
    std::vector<std::string> starts;
    bool sheetOpens = true;
    int sheetOpened = 0;
    std::function<void(bool)> sheet;
    bool rewarded = false;
    int hidden = 0;
    Quillfern::Core::Subscription hides;
};

// A map event the controller can report states of.
std::unique_ptr<::LiveOps::LiveOpsEvent> MapEvent() {
    ::LiveOps::LiveOpsEventConfig config;
    config.id = 5;
    config.conditions = std::map<std::string, std::string>{};
    // The event has default progress and no condition checkers, so the tests raise its states by
    // hand through the controller. The caller owns it and must keep it alive while a state is
    // raised.
    return std::make_unique<::LiveOps::LiveOpsEvent>(
        config, ::LiveOps::LiveOpsEventProgress{}, std::vector<std::shared_ptr<::LiveOps::ILiveOpsConditionChecker>>{},
        std::make_shared<::LiveOps::LiveOpsEventInitializationData>());
}

TEST(LiveOpsAppStateSender, TheFirstWonEventPassesTheFirstSegmentOnlyWithSegmentationOn) {
    const struct {
        const char* remote;
        bool enabled;
        bool reported;
    } cases[] = {{nullptr, false, false}, {"0", false, false}, {"1", true, false}, {"2", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote ? c.remote : "absent");
        std::map<std::string, std::string> remote;
        // For the null case the key is left out altogether, which checks an absent value
        // separately from the text "0".
        if (c.remote) remote[HarrowdeckLiveOpsAppStateSender::SegmentationKey] = c.remote;
        SenderRig rig(remote);
        EXPECT_EQ(rig.sender->SegmentationEnabled(), c.enabled);
        bool reported = false;
        for (const auto& e : rig.sink.Events) {
            for (const auto& [key, value] : e.Params) {
                // Parameters are variants, so get_if skips those that are not text. The message is
                // searched for in every parameter, which keeps the check independent of the
                // parameter's name.
                const auto* text = std::get_if<std::string>(&value);
                if (text && text->find("segmentation_enabled != 0 && != 1") != std::string::npos) reported = true;
            }
        }
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(rig.sender->GetContentSegment(), 0) << "no current pack: the default sequence";

        auto event = MapEvent();
        // Lost is raised first because it must not pass the segment even with segmentation on. Won
        // then sets the flag for the value "1" and leaves it unset in the other three cases.
        rig.controller->EventStateChanged.Raise(*event, LiveOpsEventState::Lost);
        EXPECT_FALSE(rig.sender->FirstSegmentPassed());
        rig.controller->EventStateChanged.Raise(*event, LiveOpsEventState::Won);
        EXPECT_EQ(rig.sender->FirstSegmentPassed(), c.enabled);
        // The stored flag has to agree with the one in memory. Where nothing was written, the read
        // falls back to the default false.
        EXPECT_EQ(rig.store.data->GetValue<bool>(HarrowdeckLiveOpsAppStateSender::FirstSegmentPassedKey, false),
                  c.enabled);
    }
}

TEST(LiveOpsAppStateSender, TheStoredFirstSegmentFlagIsReadAtInit) {
    SenderRig first(std::map<std::string, std::string>{{HarrowdeckLiveOpsAppStateSender::SegmentationKey, "1"}});
    // The flag is written to the store after the first sender's Init has run, so it is the second
    // sender's own Init that has to pick it up.
    first.store.data->SetValue<bool>(HarrowdeckLiveOpsAppStateSender::FirstSegmentPassedKey, true);
    HarrowdeckLiveOpsAppStateSender again;
    LiveOpsSession session;
    session.Data = first.store.data.get();
    // Init has to cope with no UI adapter, an empty host and no controller; the store is the only
    // thing the session is given here.
    again.Init(nullptr, nullptr, {}, session, {});
    EXPECT_TRUE(again.FirstSegmentPassed());
}

TEST(LiveOpsAppStateSender, OnlyHintsWaitForRewardedAdverts) {
    SenderRig rig;
    for (const bool ads : {false, true}) {
        // Changed after Init on purpose: the answer for hints must follow the host's current state
        // and not a value taken at start-up. The other reward types are allowed in both rounds.
        rig.rewarded = ads;
        EXPECT_EQ(rig.sender->CanShowReward(LiveOpsRewardType::Hint), ads);
        for (const auto type : {LiveOpsRewardType::Postcard, LiveOpsRewardType::Medal, LiveOpsRewardType::Custom,
                                LiveOpsRewardType::Custom1, LiveOpsRewardType::Custom4})
            EXPECT_TRUE(rig.sender->CanShowReward(type));
    }
    // Starts with an old text to show that a successful validation clears the error and does not
    // merely leave it alone.
    std::optional<std::string> error = "old";
    EXPECT_TRUE(rig.sender->ValidateLevelPack(error));
    EXPECT_FALSE(error);
    EXPECT_FALSE(rig.sender->GetBannerType());
}

TEST(LiveOpsAppStateSender, AnUnplayedLevelStartsAtOnceAPlayedOneOncePerSheetPress) {
    SenderRig rig;
    // The fifth argument is the level's progress: 0 starts the game at once, while the 0.4 used
    // further down asks through the sheet first.
    rig.sender->RequestLevelStart(::LiveOps::PlayRequestData(3, "101", 1, 2, 0.0f, {}));
    EXPECT_EQ(rig.sheetOpened, 0);
    // An entry is the number of the game mode followed by the placement, so "4 event" is a start
    // in mode 4 from the placement "event".
    EXPECT_EQ(rig.starts, (std::vector<std::string>{"4 event"}));
    ASSERT_TRUE(rig.data);
    EXPECT_EQ(rig.data->LevelId, "101");
    EXPECT_EQ(rig.data->LevelPackId, 3);
    EXPECT_EQ(rig.firstScreen, HarrowdeckLiveOpsAppStateSender::LiveOpsGameScreen);
    EXPECT_EQ(rig.placement, "event");
    EXPECT_EQ(rig.hidden, 1) << "the module's screen is taken away for the game";

    rig.starts.clear();
    rig.sender->RequestLevelStart(::LiveOps::PlayRequestData(3, "102", 2, 2, 0.4f, {}));
    EXPECT_EQ(rig.sheetOpened, 1);
    EXPECT_TRUE(rig.starts.empty()) << "nothing starts before a choice";
    ASSERT_TRUE(rig.sheet);
    // The sheet can report more than one press, and each one starts a game. False means continue,
    // and both starts carry the sheet's own placement instead of "event".
    rig.sheet(false);
    rig.sheet(false);
    EXPECT_EQ(rig.starts, (std::vector<std::string>{"4 liveops_progressbar", "4 liveops_progressbar"}));
    EXPECT_EQ(rig.data->LevelId, "102");
    EXPECT_TRUE(rig.sender->StartedThroughActionSheet());

    // A sheet that cannot be shown leaves no dead play button: the save is continued.
    rig.starts.clear();
    rig.sheetOpens = false;
    rig.sender->RequestLevelStart(::LiveOps::PlayRequestData(3, "103", 3, 2, 0.4f, {}));
    EXPECT_EQ(rig.starts, (std::vector<std::string>{"4 event"}));
    // The previous request left this flag true, so the check also proves that a direct start
    // resets it.
    EXPECT_FALSE(rig.sender->StartedThroughActionSheet());
}

TEST(LiveOpsAppStateSender, LevelEventsNameTheGamesLevelExceptTheCompletionWhichNamesTheRequest) {
    SenderRig rig;
    // All four events write to one list, so the final comparison checks their order as well as
    // their contents. std::to_string prints a float with six decimals, hence "0.250000".
    std::vector<std::string> seen;
    auto a = rig.sender->LiveOpsLevelStarted().Subscribe(
        [&](const std::string& id, int stage) { seen.push_back("start " + id + " " + std::to_string(stage)); });
    auto b = rig.sender->LiveOpsLevelProgressChanged().Subscribe(
        [&](const std::string& id, float p) { seen.push_back("progress " + id + " " + std::to_string(p)); });
    auto c = rig.sender->LiveOpsLevelFailed().Subscribe([&](const std::string& id, float p, int time, int stage) {
        seen.push_back("failed " + id + " " + std::to_string(p) + " " + std::to_string(time) + " " +
                       std::to_string(stage));
    });
    std::map<std::string, std::string> boosters;
    auto d = rig.sender->LiveOpsLevelComplete().Subscribe(
        [&](const std::string& id, float, int time, const std::map<std::string, std::string>& used, int stage) {
            seen.push_back("complete " + id + " " + std::to_string(time) + " " + std::to_string(stage));
            boosters = used;
        });
    Session::HarrowdeckGame game;
    // The game's level is 101 while the request set later names "A7". The two differ so that each
    // reported id shows which source it came from.
    game.SetLevelNumber(101);
    game.Stats.TimeInSeconds = 75;
    game.Stats.UsedUndoCount = 1;
    Session::GameSave save;
    save.LevelNumber = 101;
    rig.sender->HandleGameStarted(game);
    rig.sender->HandleGameSaved(save, 0.25f);
    // Deleting a save is reported as a progress change down to 0, not as an event of its own.
    rig.sender->HandleGameDeleted(save);
    rig.sender->InvokeLevelFailed(game);

    // Two lost tries used a joker and two hints (the controller has no current event: id -1).
    Core::LiveOpsStatsSave tries;
    tries.JokersCount = 1;
    tries.UsedHintsCount = 2;
    // The key is built from the event id and the requested level id, here -1 and "A7". The record
    // must be in place before the completion, which reads it.
    rig.store.data->SetValue<Core::LiveOpsStatsSave>("liveops_booster_save_-1_A7", tries);
    rig.data = Session::PlayRequestData{3, "A7", 7};
    rig.sender->InvokeLevelComplete(game);
    // The start passes 101 as both id and stage, while the failure and the completion pass stage
    // -1. The 75 is the game's TimeInSeconds.
    EXPECT_EQ(seen, (std::vector<std::string>{"start 101 101", "progress 101 0.250000", "progress 101 0.000000",
                                              "failed 101 0.000000 75 -1", "complete A7 75 -1"}));
    // The counts combine the stored tries with the finishing game: one joker and two hints come
    // from the record, the undo from game.Stats. Boosters that were not used are still listed, as
    // "0".
    EXPECT_EQ(boosters, (std::map<std::string, std::string>{
                            {"joker", "1"}, {"undo", "1"}, {"hint", "2"}, {"aces", "0"}, {"faceup", "0"}}));
    EXPECT_EQ(rig.store.data->GetValue<Core::LiveOpsStatsSave>("liveops_booster_save_-1_A7", {}).JokersCount, 1)
        << "the record is left as it is";
    EXPECT_TRUE(rig.sender->GetNotifications().empty()) << "a module that is off has no reminders";
}

TEST(LiveOpsUiAdapter, TheLoadingScreenStepAndTheStatusBarFollowTheEvent) {
    EXPECT_EQ(HarrowdeckLiveOpsUiAdapter::GetStatusBarStyle(::LiveOps::LiveOpsEventType::postcard),
              StatusBarStyle::Light);
    EXPECT_EQ(HarrowdeckLiveOpsUiAdapter::GetStatusBarStyle(::LiveOps::LiveOpsEventType::map), StatusBarStyle::Dark);

    HarrowdeckLiveOpsUiAdapter ui;
    std::vector<StatusBarStyle> bars;
    std::string placement;
    LiveOpsHost host;
    host.SetStatusBar = [&](StatusBarStyle style) { bars.push_back(style); };
    host.SetCurrentPlacement = [&](const std::string& p) { placement = p; };
    ui.Init(nullptr, host, nullptr, nullptr, nullptr, {});
    // Called before a loading screen exists to show that the step is ignored then; the same call
    // closes the screen once it has been opened.
    ui.ReadyToShowEvent();
    EXPECT_FALSE(ui.IsLoadingScreenOpened()) << "without a loading screen nothing happens";
    ui.OpenLoadingScreen();
    EXPECT_TRUE(ui.IsLoadingScreenOpened());
    ui.ReadyToShowEvent();
    EXPECT_FALSE(ui.IsLoadingScreenOpened());
    ui.OpenStartScreen();
    EXPECT_EQ(placement, "event");
    ui.CloseStartScreen();
    // The list holds every status bar change since Init, so the whole run of loading and start
    // screens makes exactly two, both Dark.
    EXPECT_EQ(bars, (std::vector<StatusBarStyle>{StatusBarStyle::Dark, StatusBarStyle::Dark}))
        << "no current event reads as a map event";
    // The host has no SceneWindows operation, so the call has to return quietly without a window
    // manager to open the popup in.
    ui.OpenAlertPopup(::LiveOps::LiveOpsAlertPopupType::SomethingWrong);  // no scene windows: nothing opens
}

// Two event kinds' screens, as the live-ops windows manager holds them.
class MapKindScreen : public ::LiveOps::LiveOpsEventScreenBase {
public:
    // The two screens behave alike and differ only in type, which is what the dynamic_cast checks
    // below tell apart.
    [[nodiscard]] ::LiveOps::LiveOpsLevel* CurrentLevel() const override { return nullptr; }
};
class PostcardKindScreen : public ::LiveOps::LiveOpsEventScreenBase {
public:
    [[nodiscard]] ::LiveOps::LiveOpsLevel* CurrentLevel() const override { return nullptr; }
};

TEST(LiveOpsEventScreenTemplates, TheScreensBaseIsTheCurrentKindsScreenAndAChangeOfKindDropsTheOldCopy) {
    Engine::FramePump pump;
    std::optional<int> kind = static_cast<int>(::LiveOps::LiveOpsEventType::map);
    // The lambda reads kind by reference, so assigning the variable changes the current event at
    // once. The windows manager learns nothing of it until Follow is called.
    auto templates = std::make_shared<LiveOpsEventScreenTemplates>([&kind] { return kind; });
    std::vector<std::shared_ptr<Engine::GameObject>> keep;
    // The screen argument serves only to carry its type: AddComponent makes a new component of
    // that type on the template object.
    const auto add = [&](::LiveOps::LiveOpsEventType type, auto screen) {
        auto object = Quillfern::UI::Templates::TemplateRoot("Screen");
        object->SetActive(false);
        auto settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
        settings->phone.ViewControllers.push_back(object->AddComponent<decltype(screen)>());
        templates->Add(type, settings);
        // The template entries are components of this object, so it is held until the end of the
        // test.
        keep.push_back(object);
    };
    // The postcard's screen comes first: the base must still find the map's for a map event.
    add(::LiveOps::LiveOpsEventType::postcard, PostcardKindScreen{});
    add(::LiveOps::LiveOpsEventType::map, MapKindScreen{});
    auto windowsObject = Engine::UI::RectTransform::Create("LiveOpsWindows");
    auto windows = windowsObject->AddComponent<Quillfern::UI::WindowsManager>();
    windows->Initialize({templates}, nullptr, nullptr);
    using Base = ::LiveOps::LiveOpsEventScreenBase;

    // This first lookup copies the map template into the windows manager and makes the templates
    // remember map as the served kind, which Follow compares against.
    auto* map = windows->GetController<Base>();
    EXPECT_NE(dynamic_cast<MapKindScreen*>(map), nullptr);
    // The same event: the copy stays.
    LiveOpsEventScreenTemplates::Follow(templates, *windows);
    EXPECT_EQ(windows->GetController<Base>(), map);

    kind = static_cast<int>(::LiveOps::LiveOpsEventType::postcard);
    // The kind is now postcard but the served kind is map, so Follow takes the templates out and
    // puts them back. The map copy is dropped, the pointer in map must not be used after this, and
    // the next lookup copies the postcard screen.
    LiveOpsEventScreenTemplates::Follow(templates, *windows);
    EXPECT_NE(dynamic_cast<PostcardKindScreen*>(windows->GetController<Base>()), nullptr);

    // No event, or a kind without a screen: nothing to copy.
    for (const std::optional<int> none : {std::optional<int>(), std::optional<int>(5)}) {
        kind = none;
        LiveOpsEventScreenTemplates::Follow(templates, *windows);
        EXPECT_EQ(windows->GetController<Base>(), nullptr);
    }
}

}  // namespace
}  // namespace Harrowdeck::Adapters::LiveOps
