/*
 * Drives whole events through the public calls of LiveOpsEvent and checks levels, stages, rewards,
 * final states, segments, pack updates and merging. SetUp fills a real resource manager's cache
 * with three packages and builds one Data object whose callbacks only record what they hear. Start
 * then makes an event from Config, initializes it, begins checking and marks the packages as
 * downloaded, in that order, so a test receives an event that has already reacted to its packages.
 * Time comes from the Now member, which tests move by hand. Records in Collection and entries in
 * States, Granted and Log outlive a single event within a test.
 */
#include "sdk/liveops/core/event/live_ops_event.h"

#include <gtest/gtest.h>

#include "sdk/core/q_time.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/core/event_parts/testing/live_ops_event_parts_testing.h"
#include "sdk/liveops/core/host/testing/live_ops_test_host.h"
#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace LiveOps {
namespace {

using State = LiveOpsEventState;
using Type = LiveOpsResourceType;

// The same stamp goes into the event config and, by default, into the cached levels pack. A test
// that wants a newer pack passes SaveLevels another one.
constexpr const char* Stamp = "2026-12-01T07:00:00Z";
// A, B in stage 0, C in stage 1; a hint after one level, an unknown type
// after two, the medal of value 5 after three.
constexpr const char* Sequence = R"({"Levels":[{"S":0,"D":1,"Id":"A"},{"S":0,"D":2,"Id":"B"},{"S":1,"D":3,"Id":"C"}],
    "Rewards":[{"type":"hint","level":1,"value":2},{"type":"bogus","level":2,"value":1},
               {"type":"award","level":3,"value":5}]})";
constexpr const char* Texts =
    R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";

// An event over a real resource manager whose cache holds its packages,
// the test host's sender and a progress collection over the store.
class LiveOpsEventTest : public Testing::LiveOpsDownloadsFixture {
protected:
    // The base fixture comes first, and Make must run before Shared is built, because Shared takes
    // the raw pointer out of Manager. The packages are saved last, through that same manager.
    void SetUp() override {
        LiveOpsDownloadsFixture::SetUp();
        // The clock reads the member at each call, so assigning Now moves time for the event under
        // test at once.
        Quillfern::Core::QTime::SetClock([this] { return Now; });
        Make();
        // The deleter does nothing: Manager stays the owner, and this pointer only satisfies the
        // shared_ptr field in the initialization data. It must not be used after the base fixture
        // lets the manager go.
        Shared = std::shared_ptr<LiveOpsResourceManager>(Manager.get(), [](LiveOpsResourceManager*) {});
        Collection = std::make_shared<Testing::StoreProgressCollection>(Store);
        auto data = std::make_shared<LiveOpsEventInitializationData>();
        data->ProgressCollection = Collection;
        data->ResourceManager = Shared;
        // Each callback records into a member of the fixture, so tests can compare exact sequences
        // of states, grants and log entries. The controller's other steps stay empty.
        data->StateChanged = [this](LiveOpsEvent&, State s) { States.push_back(s); };
        data->ProgressChanged = [this](LiveOpsEvent&, const LiveOpsEventProgress&) { ++ProgressReports; };
        data->ApplyReward = [this](int, const std::vector<LiveOpsRewardItem_v3>& r) { Granted.push_back(r); };
        data->CanShowBanner = [this](LiveOpsEvent&) { Log.push_back("banner"); };
        data->CanShowFullUi = [this](LiveOpsEvent&) { Log.push_back("full ui"); };
        data->JsonProvider = Json;
        data->AppStateSender = Host;
        data->Awards = AwardsModule;
        data->SequenceUpdated = [this](const LiveOpsStageBasedProgress&, const LiveOpsSequence&) {
            Log.push_back("sequence updated");
        };
        Data = data;
        SaveBundle(Type::ResourcePack, 1,
                   {{{"bundle", "LiveOpsBundleData"}, "{}"},
                    {{"banner", "LiveOpsBannerData"}, R"({"_bannerPhone":"Banner","_bannerTablet":"Banner"})"},
                    {{"Banner", "Template"}, "template"}});
        // Package ids 1, 2 and 3 must match the ones in Config, or the event would look for
        // packages the cache does not hold.
        SaveBundle(Type::Localization, 2, {{{"texts", "LocalizationFiles"}, Texts}});
        SaveLevels({{"LiveOpsSequence", Sequence}});
    }
    // The event goes first, while the services it uses still exist. The clock is reset because its
    // lambda captures this fixture and must not be called after it is gone.
    void TearDown() override {
        EventObject.reset();
        Quillfern::Core::QTime::SetClock({});
        Shared.reset();
        LiveOpsDownloadsFixture::TearDown();
    }
    void SaveBundle(Type type, int id, const Testing::BundleAssets& assets) {
        Testing::SaveBundle(*Manager, type, id, assets);
    }
    // Writes the levels pack under the fixed id 3, so a second call within a test replaces the
    // first pack. A failed assertion here leaves only this helper; the calling test goes on.
    void SaveLevels(const std::vector<std::pair<std::string, std::string>>& resources, const char* version = Stamp) {
        Quillfern::QFR::QfrPackageWriter writer;
        for (const auto& [name, text] : resources)
            writer.AddResource(name, std::vector<std::uint8_t>(text.begin(), text.end()));
        ASSERT_TRUE(Manager->Cache().SaveToCache(
            "LevelsPack/3.qfr", writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value(), version));
    }
    // The type is stored as a plain int, which lets a test put in a number that no implementation
    // has. The duration of 3600 seconds is what the finish checks count from.
    LiveOpsEventConfig Config(LiveOpsEventType type) {
        LiveOpsEventConfig config;
        config.id = 7;
        config.analytics_id = "spring";
        config.duration = 3600;
        config.seasonal_type = static_cast<int>(type);
        config.resource_pack = Resource(1, Stamp, "r");
        config.localization = Resource(2, Stamp, "t");
        config.level_pack = Resource(3, Stamp, "l");
        config.custom_awards.emplace();
        // Ties award 501 to the value 5. The sequence's "award" reward after three levels also has
        // value 5, so completing all the levels yields medal 501.
        config.custom_awards->awards = std::vector<LiveOpsCustomAwardItemMeta>{{501, 5}};
        return config;
    }
    // A current event with every package downloaded and valid.
    LiveOpsEvent& Start(LiveOpsEventType type, std::optional<LiveOpsEventProgress> progress = std::nullopt) {
        const auto config = Config(type);
        // Replaces the event of an earlier call, so a reference returned before is dangling from
        // here on; tests copy what they still need first. With no condition checkers in the list,
        // nothing but the packages holds back the start.
        EventObject =
            std::make_unique<LiveOpsEvent>(config, progress.value_or(LiveOpsEventProgress::GetStartProgress(config)),
                                           std::vector<std::shared_ptr<ILiveOpsConditionChecker>>{}, Data);
        EventObject->InitializeEvent();
        EventObject->StartChecking();
        // Marks the packages one at a time, as finished downloads would arrive. The banner and
        // full UI callbacks and the start of the event can therefore happen inside this loop.
        for (const auto t : {Type::ResourcePack, Type::Localization, Type::LevelsPack}) {
            EventObject->PackagesValidation->SetPackageDownloaded(t);
        }
        return *EventObject;
    }
    // Waits for the SDK to go idle before reading, so that events still on their way are counted.
    // The result holds the JSON bodies in the order of Events().
    std::vector<std::string> Sent(const std::string& event) {
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [name, json] : Events()) {
            if (name == event) out.push_back(json);
        }
        return out;
    }
    // Needs an event whose levels are loaded, since the list is dereferenced without a check.
    std::vector<LiveOpsLevelState> LevelStates(LiveOpsEvent& event) {
        std::vector<LiveOpsLevelState> out;
        for (const auto& level : *event.GetAllLevels()) out.push_back(level.State);
        return out;
    }

    Engine::DateTime Now{2026, 12, 27, 18, 0, 0};
    std::shared_ptr<LiveOpsResourceManager> Shared;
    std::shared_ptr<Testing::LiveOpsTestHost> Host = std::make_shared<Testing::LiveOpsTestHost>();
    std::shared_ptr<Testing::RecordingAwards> AwardsModule = std::make_shared<Testing::RecordingAwards>();
    std::shared_ptr<Testing::StoreProgressCollection> Collection;
    std::shared_ptr<const LiveOpsEventInitializationData> Data;
    std::unique_ptr<LiveOpsEvent> EventObject;
    std::vector<State> States;
    int ProgressReports = 0;
    std::vector<std::vector<LiveOpsRewardItem_v3>> Granted;
    std::vector<std::string> Log;
};

TEST_F(LiveOpsEventTest, AMapEventStartsOnceReadyGrantsStageRewardsAndIsWon) {
    // The sequence has A and B in stage 0 and C in stage 1, and a map opens them one after
    // another, so the test follows the list from A to C.
    auto& event = Start(LiveOpsEventType::map);
    EXPECT_EQ(Log, (std::vector<std::string>{"banner", "full ui"}));
    EXPECT_EQ(States, std::vector<State>{State::Started});
    EXPECT_EQ(event.StartDate(), Now);
    EXPECT_EQ(event.FinishDate(), Now.AddSeconds(3600));
    EXPECT_TRUE(event.IsCustomValue(LiveOpsEventProgress::WasInitialized));
    EXPECT_TRUE(event.IsCustomValue(LiveOpsEventProgress::SegmentChosen));
    EXPECT_EQ(AwardsModule->Cached, std::vector<std::uint32_t>{501});
    // A new map record starts with only its first level open, unlike a postcard, where all three
    // are unlocked.
    EXPECT_EQ(LevelStates(event),
              (std::vector<LiveOpsLevelState>{LiveOpsLevelState::Unlocked, LiveOpsLevelState::Locked,
                                              LiveOpsLevelState::Locked}));
    EXPECT_EQ(Host->Calls, std::vector<std::string>{"ValidateLevelPack"});

    // One level is complete, so the reward set for level 1 applies: a hint with value 2.
    // Completing A also opens B, while C stays locked.
    event.SetLevelComplete("A");
    EXPECT_EQ(LevelStates(event),
              (std::vector<LiveOpsLevelState>{LiveOpsLevelState::Complete, LiveOpsLevelState::Unlocked,
                                              LiveOpsLevelState::Locked}));
    ASSERT_EQ(Granted.size(), 1u);
    EXPECT_EQ(Granted[0][0].Type, LiveOpsRewardType::Hint);
    EXPECT_EQ(Granted[0][0].Data, 2);
    EXPECT_TRUE(event.Progress().NotVisitedRewards);
    // The first visit clears the mark of an unseen reward and reports that it did; the second
    // finds nothing to clear.
    EXPECT_TRUE(event.VisitReward());
    EXPECT_FALSE(event.VisitReward());
    EXPECT_TRUE(event.IsCustomValue(LiveOpsEventProgress::HasDoneLevels));

    // B ends stage 0; the reward of an unknown type is left out.
    event.SetLevelComplete("B");
    // Both levels of stage 0 are complete now, so the event moves to stage 0 + 1 = 1. The reward
    // at two levels has the type "bogus" and adds nothing to Granted.
    EXPECT_EQ(event.Progress().EventStage, 1);
    EXPECT_EQ(Granted.size(), 1u);
    const auto stages = Sent("liveops_stage_finish");
    ASSERT_EQ(stages.size(), 1u);
    // Two of three levels give 66.67, and the fraction is cut off rather than rounded.
    EXPECT_EQ(event.CompletePercent(), 66);

    // The third completion grants the medal and leaves no incomplete level, which is the win
    // condition. The award module must also have been told that 501 is claimed.
    event.SetLevelComplete("C");
    ASSERT_EQ(Granted.size(), 2u);
    EXPECT_EQ(Granted[1][0].Type, LiveOpsRewardType::Medal);
    EXPECT_EQ(Granted[1][0].Id, 501u);
    EXPECT_EQ(AwardsModule->Claimed, std::vector<std::uint32_t>{501});
    EXPECT_EQ(event.State(), State::Won);
    EXPECT_EQ(States, (std::vector<State>{State::Started, State::Won}));
    EXPECT_FALSE(event.UpdateState(true));  // final
    // Checks the stored records as well as the live object, since a later session would start from
    // what was saved.
    const auto stored = Collection->GetProgress<LiveOpsEventProgress>(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->State, State::Won);
    EXPECT_EQ(Collection->GetProgress<MapProgress>(7)->GetIncompleteCount(), 0);
    EXPECT_EQ(Sent("liveops_finish").size(), 1u);
    event.SetLevelComplete("X");  // no such level: nothing
    EXPECT_EQ(States.size(), 2u);
}

TEST_F(LiveOpsEventTest, PostcardLevelsCompleteOnlyWithinEpsilonOfOne) {
    auto& event = Start(LiveOpsEventType::postcard);
    auto& implementation = static_cast<LiveOpsStageBasedEvent&>(event.Implementation());
    int changes = 0;
    // The subscription has to stay in scope: it counts reports to listeners of the implementation,
    // which is separate from the ProgressChanged callback in Data.
    const auto subscription = implementation.ProgressChanged.Subscribe([&](const LiveOpsLevel&) { ++changes; });
    EXPECT_EQ(LevelStates(event), (std::vector<LiveOpsLevelState>(3, LiveOpsLevelState::Unlocked)));
    // The distance to one is 0.001, more than Epsilon, so the level only counts as played.
    event.SetLevelProgress("C", 0.999f);
    EXPECT_EQ(event.GetLevel("C")->State, LiveOpsLevelState::Played);
    EXPECT_EQ(changes, 1);
    event.SetLevelProgress("C", 0.999f + 0.0000001f);  // no change worth reporting
    EXPECT_EQ(changes, 1);
    // About 0.0000005 short of one is within Epsilon, so the level completes even though its value
    // is not exactly 1.
    event.SetLevelProgress("C", 1.0f - 0.0000005f);
    EXPECT_EQ(event.GetLevel("C")->State, LiveOpsLevelState::Complete);
    // The stage of C is done and the first reward is granted (one level done).
    EXPECT_EQ(event.Progress().EventStage, 2);
    // Rewards depend on how many levels are done, not on which: C is the last in the list, yet it
    // brings the reward set for level 1.
    ASSERT_EQ(Granted.size(), 1u);
    ASSERT_TRUE(event.GetStageLevels("A"));
    EXPECT_EQ(event.GetStageLevels("A")->size(), 2u);
    // The argument is the last stage to include. Stage 0 alone has two levels; 5 is past the end,
    // so the sum stops after both stages with 2 + 1 = 3.
    EXPECT_EQ(implementation.GetLevelsSum(0), 2);
    EXPECT_EQ(implementation.GetLevelsSum(5), 3);
    // Stages 0 and 1 exist, so 2 is out of range and gives no list at all, not an empty one.
    EXPECT_FALSE(implementation.GetLevels(2));
}

TEST_F(LiveOpsEventTest, AnEventPastItsFinishWaitsForTheLastChanceThenEndsLostOrMissed) {
    struct Case {
        const char* Name;
        bool DoneLevel;
        bool LastLevel;
        double After;  // seconds past the finish
        bool AllowFinish;
        std::optional<State> End;
    };
    // An empty End means the event must stay Started. The first two rows differ only in
    // AllowFinish, and the third and fourth show two other ways to end without it: the last level
    // was seen, or the UI time ran out. The last row ends as Lost instead of Missed because a
    // level was done.
    const Case cases[] = {
        {"last chance open", false, false, 60, false, std::nullopt},
        {"finish allowed", false, false, 60, true, State::Missed},
        {"last level seen", false, true, 60, false, State::Missed},
        {"ui time over", false, false, LiveOpsEvent::UiTimeSeconds + 60, false, State::Missed},
        {"some progress", true, false, 60, true, State::Lost},
    };
    const auto start = Now;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case begins at the same moment with no stored levels. Level progress is saved
        // under event id 7, so without the delete a case could pick up levels from the one before.
        Now = start;
        Collection->DeleteAll<MapProgress>();
        auto& event = Start(LiveOpsEventType::map);
        if (c.DoneLevel) event.SetLevelComplete("A");
        if (c.LastLevel) event.SetCustomValue(LiveOpsEventProgress::LastLevel, std::nullopt);
        EXPECT_FALSE(event.UpdateState(false));  // before the finish
        // For a row with After = 60 this is 3660 seconds after the start, one minute past the
        // finish.
        Now = start.AddSeconds(3600 + c.After);
        EXPECT_EQ(event.UpdateState(c.AllowFinish), c.End.has_value());
        EXPECT_EQ(event.State(), c.End.value_or(State::Started));
        if (c.End) {
            // The recorded end is the planned finish, not the later moment at which UpdateState
            // noticed it.
            EXPECT_EQ(event.Progress().ActualFinishTimeLong, event.Progress().FinishTimeLong);
        }
    }
}

TEST_F(LiveOpsEventTest, TheSegmentFallsBackToTheCommonSequenceOrFailsTheLevelsPackage) {
    // The host asks for segment 1, but the pack from SetUp holds only the common sequence. The
    // event therefore settles on segment 0 and its levels stay valid.
    Host->Segment = 1;
    auto& event = Start(LiveOpsEventType::map);
    EXPECT_EQ(event.SegmentId(), 0);
    EXPECT_TRUE(event.PackagesValidation->IsPackageValidLevels);
    const auto changed = Sent("liveops_segment_changed");
    ASSERT_EQ(changed.size(), 1u);
    // The report names the segment that was asked for, 1, although the event itself ended up with
    // 0.
    EXPECT_NE(changed[0].find("\"segment_id\":1"), std::string::npos) << changed[0];

    // The segment's own sequence is read when the pack has it.
    Collection->DeleteAll<LiveOpsEventProgress>();
    // Both kinds of record are removed so that nothing saved by the first event can carry over
    // into the next.
    Collection->DeleteAll<MapProgress>();
    SaveLevels({{"LiveOpsSequence_1", Sequence}});
    EXPECT_EQ(Start(LiveOpsEventType::map).SegmentId(), 1);

    // Neither: the levels package fails with the missing names.
    SaveLevels({{"Other", Sequence}});
    // Passes a blank progress instead of the start progress made from the config. The pack now has
    // neither a segment sequence nor a common one.
    Start(LiveOpsEventType::map, LiveOpsEventProgress{});
    EXPECT_FALSE(EventObject->PackagesValidation->IsPackageValidLevels);
    EXPECT_FALSE(EventObject->CanShowFullUi());
    bool reported = false;
    // Several validation errors may be sent, so one match is enough. Only the beginning of the
    // text is compared, which leaves the segment number open.
    for (const auto& json : Sent("liveops_validation_error")) reported |= json.find("no_segment_") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(LiveOpsEventTest, ANewPackVersionKeepsTheLevelsThatStillExist) {
    auto& first = Start(LiveOpsEventType::map);
    first.SetLevelComplete("A");
    first.SetLevelProgress("B", 0.5f);
    // A copy, because the next Start destroys the first event.
    const auto progress = first.Progress();
    // B moves to the front, N is new, A moves to the end and C is gone. The reward at level 9
    // can't be reached with three levels; it is there because a sequence without rewards is
    // refused.
    SaveLevels({{"LiveOpsSequence", R"({"Levels":[{"S":0,"Id":"B"},{"S":0,"Id":"N"},{"S":0,"Id":"A"}],
                                        "Rewards":[{"type":"hint","level":9,"value":1}]})"}},
               "2026-12-02T07:00:00Z");
    auto& second = Start(LiveOpsEventType::map, progress);
    // The first event had no stored levels and created them, so only the second one goes through
    // the rebuild and reports it.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "sequence updated"), 1);
    // State and progress follow the level id, not the position: B keeps Played and 0.5, A keeps
    // Complete. N is unlocked at once, even in a map, and takes number 2 from its place in the new
    // list.
    EXPECT_EQ(LevelStates(second),
              (std::vector<LiveOpsLevelState>{LiveOpsLevelState::Played, LiveOpsLevelState::Unlocked,
                                              LiveOpsLevelState::Complete}));
    EXPECT_FLOAT_EQ(second.GetLevel("B")->Progress, 0.5f);
    EXPECT_EQ(second.GetLevel("N")->LevelNum, 2);
    // The host's check is asked once per pack id and stamp.
    EXPECT_EQ(std::count(Host->Calls.begin(), Host->Calls.end(), "ValidateLevelPack"), 1);
}

TEST_F(LiveOpsEventTest, TheHostsPackCheckFailsTheLevelsAndUnknownTypesThrow) {
    Host->PackError = "too new";
    auto& event = Start(LiveOpsEventType::postcard);
    EXPECT_FALSE(event.PackagesValidation->IsPackageValidLevels);
    EXPECT_EQ(event.IsClientValidate(), (std::pair<bool, std::string>{false, "too new"}));
    // Still one call after IsClientValidate, so the host's earlier answer was reused.
    EXPECT_EQ(std::count(Host->Calls.begin(), Host->Calls.end(), "ValidateLevelPack"), 1);
    // Banner packages valid: started and shown, but no full screens.
    EXPECT_EQ(Log, std::vector<std::string>{"banner"});
    EXPECT_EQ(event.State(), State::Started);

    auto config = Config(LiveOpsEventType::map);
    config.seasonal_type = 2;
    // The constructor itself must throw, so an event of an unknown type never comes into being.
    EXPECT_THROW(LiveOpsEvent(config, LiveOpsEventProgress{}, {}, Data), Quillfern::Core::ArgumentOutOfRangeException);
    EXPECT_TRUE(LiveOpsImplementationFactory::ValidateConfig(1));
    EXPECT_FALSE(LiveOpsImplementationFactory::ValidateConfig(2));
}

// The host's sync copy: records held in memory, apart from the store.
class MemoryCollection final : public ILiveOpsProgressCollection {
protected:
    // Builds a new object from JSON on each call. Whoever receives it may change it, as a merge
    // does when it resets unfinished levels, without touching the stored record.
    std::shared_ptr<void> GetRecord(const ProgressRecordKind& kind, const std::string& id) override {
        const auto found = _records.find(std::string(kind.Name) + id);
        return found == _records.end() ? nullptr : kind.FromJson(found->second);
    }
    void SetRecord(const ProgressRecordKind& kind, const std::string& id, const void* record) override {
        // The kind's name in front of the id keeps different records of one event apart, since
        // they share the same id.
        _records[std::string(kind.Name) + id] = kind.ToJson(record);
    }
    std::vector<std::shared_ptr<void>> GetAllRecords(const ProgressRecordKind&) override { return {}; }
    bool DeleteRecord(const ProgressRecordKind& kind, const std::string& id) override {
        return _records.erase(std::string(kind.Name) + id) > 0;
    }
    bool DeleteAllRecords(const ProgressRecordKind&) override { return false; }

private:
    std::map<std::string, nlohmann::json> _records;
};

TEST_F(LiveOpsEventTest, ASyncedCopyRaisesLevelsAndTheStageButNotLevelsInProgress) {
    auto& event = Start(LiveOpsEventType::postcard);
    event.SetLevelComplete("A");
    MemoryCollection sync;
    // A copy of the local levels, changed to look like another device's: B is complete and C is
    // half done, while A stays complete as it is here.
    auto levels = *Collection->GetProgress<LiveOpsPostcardLevelsProgress>(7);
    (*levels.Levels)[1].State = LiveOpsLevelState::Complete;
    (*levels.Levels)[1].Progress = 1.0f;
    (*levels.Levels)[2].State = LiveOpsLevelState::Played;
    (*levels.Levels)[2].Progress = 0.5f;
    sync.SetProgress(7, levels);
    const auto syncProgress = event.Progress();
    // Without a synced event progress the merge is refused, even though the collection holds newer
    // levels.
    EXPECT_FALSE(event.Merge(sync, nullptr, false));
    const int reports = ProgressReports;
    EXPECT_TRUE(event.Merge(sync, &syncProgress, false));
    EXPECT_GT(ProgressReports, reports);
    EXPECT_EQ(event.GetLevel("B")->State, LiveOpsLevelState::Complete);
    EXPECT_FLOAT_EQ(event.GetLevel("C")->Progress, 0.0f);  // levels in progress are not synced
    // With A and B done, C is the first incomplete level. It belongs to stage 1, so the event
    // moves there from stage 0.
    EXPECT_EQ(event.Progress().EventStage, 1);
    EXPECT_EQ(Collection->GetProgress<LiveOpsPostcardLevelsProgress>(7)->GetIncompleteCount(), 1);
    EXPECT_FALSE(event.Merge(sync, &syncProgress, false));  // nothing new
}

}  // namespace
}  // namespace LiveOps
