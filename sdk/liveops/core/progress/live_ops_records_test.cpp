/*
 * GoogleTest checks of the stored progress records: their JSON round trip, custom values, merging
 * and level queries. The Full... builders fill records with values that differ from the defaults,
 * so a field dropped on the way shows up. AllRecords turns them into text cases for the round-trip
 * test, and the merge test reuses the full event record as its other copy. The remaining tests
 * build small records of their own, and no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/progress/live_ops_common_progress.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

namespace LiveOps {
namespace {

LiveOpsLevel Level(const std::string& id, int stage, LiveOpsLevelState state, float progress = 0.0f) {
    LiveOpsLevel level(LiveOpsSequenceLevel{stage, 2, id, 7});
    // The constructor leaves a level Unlocked with its own progress, so both are overwritten
    // afterwards.
    level.State = state;
    level.Progress = progress;
    return level;
}

LiveOpsEventProgress FullEventProgress() {
    LiveOpsEventProgress p;
    p.EventId = "12";
    p.State = LiveOpsEventState::Started;
    p.Current.levels_need = 4;
    p.Current.after_completing_tutorial = true;
    p.EventStage = 2;
    p.StartTimeLong = 20240301103000;
    p.FinishTimeLong = 20240308103000;
    p.ActualFinishTimeLong = 20240307120000;
    p.SetCustomValue(LiveOpsEventProgress::BannerShown, "1");
    // A key without a value, so the round trip also covers a bare flag.
    p.SetCustomValue(LiveOpsEventProgress::GeScreen, std::nullopt);
    p.SetNonSyncableCustomValue(LiveOpsEventProgress::LevelPackValidation, "bad pack");
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so an id passed through a
    // signed int would come back wrong.
    p.NotVisitedRewards = std::vector<LiveOpsRewardItem_v3>{{4000000000u, LiveOpsRewardType::Medal, 3}};
    p.CompletedOnBoardingSteps = {"first_open", "first_level"};
    p.Segment = 2;
    return p;
}

MapProgress FullMapProgress() {
    MapProgress p;
    p.Version = "2024-03-01T10:00:00Z";
    p.Levels = std::vector<LiveOpsLevel>{Level("a", 0, LiveOpsLevelState::Complete, 1.0f),
                                         Level("b", 1, LiveOpsLevelState::Played, 0.25f)};
    // The embedded quotes make the writer escape the text and the reader undo it.
    p.Levels->back().ProgressData = "saved game \"text\"";
    p.Rewards = std::vector<LiveOpsSequenceReward>{{"award", 1, 3}, {"Hint", 2, 5}};
    return p;
}

LiveOpsCommonProgress FullCommonProgress() {
    // The constructor puts "3.0.9" in both module version fields and the date in both date fields.
    LiveOpsCommonProgress p("2.0.0", "3.0.9", 20240101070000);
    p.CurrentEventId = 12;
    p.FinishedEvents = {{10, 20240201000000, LiveOpsEventState::Won}, {11, 20240202000000, LiveOpsEventState::Missed}};
    p.FinishedTutorials = {LiveOpsEventType::postcard};
    p.IsOldUser = true;
    p.StartEventState = LiveOpsEventState::Lost;
    return p;
}

// Each record kind as its JSON text, and a check that a text reads back to
// the same record.
struct RecordCase {
    std::string Name;
    std::string Text;
    std::function<std::string(const std::string&)> ReadAndWrite;
};

// Hides the record type behind a text-to-text function, so different kinds fit in one vector.
// Comparing texts needs no equality operator on the records, and it is stable because
// nlohmann::json sorts object keys by default.
template <typename T>
RecordCase Case(std::string name, const T& record) {
    return {std::move(name), nlohmann::json(record).dump(),
            [](const std::string& text) { return nlohmann::json(nlohmann::json::parse(text).get<T>()).dump(); }};
}

std::vector<RecordCase> AllRecords() {
    LiveOpsSequence sequence;
    sequence.Levels = std::vector<LiveOpsSequenceLevel>{{0, 1, "L1", 3}, {1, 2, "L2", 4}};
    sequence.Rewards = std::vector<LiveOpsSequenceReward>{{"award", 2, 1}};
    return {Case("common", FullCommonProgress()), Case("event", FullEventProgress()), Case("map", FullMapProgress()),
            Case("sequence", sequence)};
}

// Each case runs three checks: the whole text comes back identical, each shorter prefix fails to
// parse, and an array in place of the object is a type error.
TEST(LiveOpsRecordsTest, EveryRecordReadsBackAsWrittenAndEveryCutShortTextFails) {
    for (const auto& c : AllRecords()) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.ReadAndWrite(c.Text), c.Text);
        // Runs from the empty text to one character short of the whole. The text is an object
        // whose closing brace is its last character, so no prefix is complete JSON.
        for (std::size_t n = 0; n < c.Text.size(); ++n) {
            EXPECT_THROW(c.ReadAndWrite(c.Text.substr(0, n)), nlohmann::json::parse_error) << n;
        }
        // Not an object, and a field of the wrong type.
        EXPECT_THROW(c.ReadAndWrite("[1,2]"), nlohmann::json::type_error);
    }
    // States are stored as numbers, so a state's name is refused rather than looked up.
    EXPECT_THROW(nlohmann::json::parse(R"({"State":"Won"})").get<LiveOpsEventProgress>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"Levels":[7]})").get<MapProgress>(), nlohmann::json::type_error);
    // Numbers no field can hold are refused, not cast.
    for (const char* text :
         {R"({"CurrentEventId":1e20})", R"({"InstallDateLong":2.02e24})", R"({"FinishedTutorials":[1,1e202]})"}) {
        SCOPED_TRACE(text);
        // 1e20 and 2.02e24 exceed even a 64-bit integer, whose maximum is about 9.2e18. The last
        // text puts the bad number second in a list, so elements are range-checked too, not just
        // plain fields.
        EXPECT_THROW(nlohmann::json::parse(text).get<LiveOpsCommonProgress>(), nlohmann::json::out_of_range);
    }
}

TEST(LiveOpsRecordsTest, AbsentKeysKeepTheNewRecordsValues) {
    const auto common = nlohmann::json::parse("{}").get<LiveOpsCommonProgress>();
    // The default is -1, not 0, so this tells a kept default from a zeroed field.
    EXPECT_EQ(common.CurrentEventId, -1);
    EXPECT_TRUE(common.FinishedEvents.empty());
    // One optional is left out and the other is null. Both must end up empty, but the second
    // starts as an empty list, so null has to clear it actively.
    const auto event =
        nlohmann::json::parse(R"({"EventId":"5","NotSyncableCustomValues":null})").get<LiveOpsEventProgress>();
    EXPECT_EQ(event.EventId, "5");
    EXPECT_FALSE(event.NotVisitedRewards.has_value());
    EXPECT_FALSE(event.NotSyncableCustomValues.has_value());
    std::optional<std::string> value;
    // With the list absent, the getter must report a miss instead of dereferencing it.
    EXPECT_FALSE(event.GetNonSyncableCustomValue("LP", value));
    const auto level = nlohmann::json::parse("{}").get<LiveOpsLevel>();
    EXPECT_EQ(level.State, LiveOpsLevelState::Unlocked);
}

TEST(LiveOpsRecordsTest, CustomValuesChangeOnlyWhenTheValueDiffers) {
    LiveOpsEventProgress p;
    EXPECT_TRUE(p.SetCustomValue("LastLevel", std::nullopt));
    // Absent against absent is no change, though the call before it returned true for adding the
    // key.
    EXPECT_FALSE(p.SetCustomValue("LastLevel", std::nullopt));
    EXPECT_TRUE(p.SetCustomValue("LastLevel", "3"));
    EXPECT_TRUE(p.SetCustomValue("Tutorial", std::nullopt));
    // Three calls returned true but two entries exist, because giving "LastLevel" the value "3"
    // replaced the entry in place and kept it first.
    ASSERT_EQ(p.CustomValues.size(), 2u);
    EXPECT_EQ(p.CustomValues[0].Key, "LastLevel");
    std::optional<std::string> value;
    EXPECT_TRUE(p.GetCustomValue("LastLevel", value));
    EXPECT_EQ(value, "3");
    EXPECT_TRUE(p.GetCustomValue("Tutorial", value));
    // The variable still held "3" from the previous lookup, so this shows the getter clears it.
    EXPECT_FALSE(value.has_value());
    EXPECT_TRUE(p.IsCustomValue("Tutorial"));
    EXPECT_FALSE(p.GetCustomValue("Finished", value));

    // Drops the list so that the next set has to create it again.
    p.NotSyncableCustomValues.reset();
    EXPECT_TRUE(p.SetNonSyncableCustomValue("LP", "ok"));
    EXPECT_TRUE(p.GetNonSyncableCustomValue("LP", value));
    EXPECT_EQ(value, "ok");
    // The two lists are separate: a key kept on the device is not visible among the custom values.
    EXPECT_FALSE(p.IsCustomValue("LP"));

    EXPECT_THROW(p.SetCustomValue("", "x"), Quillfern::Core::ArgumentException);
    EXPECT_THROW(p.GetCustomValue("", value), Quillfern::Core::ArgumentException);
    EXPECT_THROW(p.SetNonSyncableCustomValue("", "x"), Quillfern::Core::ArgumentException);
}

TEST(LiveOpsRecordsTest, EventProgressMergeTakesTheLargerStateAndKeepsLocalValues) {
    struct Case {
        LiveOpsEventState Local, Other, Expected;
    };
    // Won beats Lost, Won is not lowered by Started, and Missed replaces Idle; together they pin
    // the enum order that Merge compares.
    for (const auto& c : {Case{LiveOpsEventState::Lost, LiveOpsEventState::Won, LiveOpsEventState::Won},
                          Case{LiveOpsEventState::Won, LiveOpsEventState::Started, LiveOpsEventState::Won},
                          Case{LiveOpsEventState::Idle, LiveOpsEventState::Missed, LiveOpsEventState::Missed}}) {
        SCOPED_TRACE(static_cast<int>(c.Local));
        LiveOpsEventProgress local, other;
        local.State = c.Local;
        other.State = c.Other;
        local.Merge(&other);
        EXPECT_EQ(local.State, c.Expected);
    }

    LiveOpsEventProgress local;
    local.State = LiveOpsEventState::Started;
    local.EventStage = 1;
    // Spelled out rather than taken from the BannerShown constant, which fixes the stored key's
    // spelling as well.
    local.SetCustomValue("BannerShowed", "0");
    local.Current.levels_need = 9;
    const auto other = FullEventProgress();
    EXPECT_TRUE(local.Merge(&other));
    // Stage 1 against 2 takes the other's stage, and its rewards must come along with it.
    EXPECT_EQ(local.EventStage, 2);
    ASSERT_TRUE(local.NotVisitedRewards.has_value());
    EXPECT_EQ(local.NotVisitedRewards->at(0).Id, 4000000000u);
    std::optional<std::string> value;
    local.GetCustomValue("BannerShowed", value);
    // The other copy holds "1" under this key, and the local value survives.
    EXPECT_EQ(value, "0");
    EXPECT_TRUE(local.IsCustomValue("GeScreen"));
    // The other copy has 4 here; condition progress stays local, as do the actual finish time and
    // the device-only values checked next.
    EXPECT_EQ(local.Current.levels_need, 9);
    EXPECT_EQ(local.ActualFinishTimeLong, 0);
    EXPECT_FALSE(local.GetNonSyncableCustomValue("LP", value));
    EXPECT_EQ(local.CompletedOnBoardingSteps.size(), 2u);
    EXPECT_EQ(local.Segment, 2);
    EXPECT_EQ(local.FinishTimeLong, other.FinishTimeLong);
    // The first merge already took what the other copy had to give, so repeating it reports no
    // change.
    EXPECT_FALSE(local.Merge(&other));
    EXPECT_FALSE(local.Merge(nullptr));
}

TEST(LiveOpsRecordsTest, MergeIsNeededWhileIdleOrOnTheSameSegment) {
    LiveOpsEventProgress local, other;
    other.Segment = 1;
    // The local copy is Idle on segment 0 and the other is on 1, so the state alone allows the
    // merge. After Started the segments decide.
    EXPECT_TRUE(local.IsNeedToMerge(&other));
    local.State = LiveOpsEventState::Started;
    EXPECT_FALSE(local.IsNeedToMerge(&other));
    local.Segment = 1;
    EXPECT_TRUE(local.IsNeedToMerge(&other));
    EXPECT_FALSE(local.IsNeedToMerge(nullptr));

    LiveOpsEventConfig config;
    config.id = 77;
    const auto start = LiveOpsEventProgress::GetStartProgress(config);
    EXPECT_EQ(start.EventId, "77");
    EXPECT_EQ(start.State, LiveOpsEventState::Idle);
}

// Without a level list the stage count is 0 and the incomplete count is -1, which keeps "no list"
// apart from "none left". An existing but empty list already counts as one stage.
TEST(LiveOpsRecordsTest, StageQueriesCountAndFindLevels) {
    MapProgress p;
    EXPECT_EQ(p.GetStagesCount(), 0);
    EXPECT_EQ(p.GetIncompleteCount(), -1);
    EXPECT_FALSE(p.GetLevels(0).has_value());
    p.Levels.emplace();
    EXPECT_EQ(p.GetStagesCount(), 1);
    p.Levels = std::vector<LiveOpsLevel>{
        Level("a", 0, LiveOpsLevelState::Complete, 1), Level("b", 0, LiveOpsLevelState::Complete, 1),
        Level("c", 1, LiveOpsLevelState::Played, 0.5f), Level("d", 3, LiveOpsLevelState::Locked)};
    // The highest stage is 3 and counting starts at 0, giving 4 even though no level sits on stage
    // 2.
    EXPECT_EQ(p.GetStagesCount(), 4);
    // "c" is Played and "d" is Locked, so both count as incomplete; passing a stage limits the
    // count to it, giving 0 for stage 0 and 1 for stage 3.
    EXPECT_EQ(p.GetIncompleteCount(), 2);
    EXPECT_EQ(p.GetIncompleteCount(0), 0);
    EXPECT_EQ(p.GetIncompleteCount(3), 1);
    EXPECT_EQ(p.GetLevel("c")->Stage, 1);
    EXPECT_EQ(p.GetLevel("zz"), nullptr);
    EXPECT_EQ(p.GetFirstIncompleteLevel()->LevelId, "c");
    EXPECT_EQ(p.GetLastCompleteLevel()->LevelId, "b");
    EXPECT_EQ(p.GetLevels(0)->size(), 2u);
    p.Rewards = std::vector<LiveOpsSequenceReward>{{"award", 4, 1}, {"Hint", 5, 1}, {"award", 2, 2}};
    // The "Hint" reward is skipped, and the levels come in list order, 4 before 2, not sorted.
    EXPECT_EQ(p.GetLevelsWithAward(), (std::vector<int>{4, 2}));
    p.ResetProgressForIncompleteLevels();
    // Only unfinished levels lose progress: "c" falls from 0.5 to 0 while the complete "a" keeps
    // 1.
    EXPECT_EQ(p.GetLevel("c")->Progress, 0.0f);
    EXPECT_EQ(p.GetLevel("a")->Progress, 1.0f);
}

TEST(LiveOpsRecordsTest, LevelMergeTakesHigherStatesAndUnlocksTheFirstIncomplete) {
    MapProgress local;
    local.Levels =
        std::vector<LiveOpsLevel>{Level("a", 0, LiveOpsLevelState::Played, 0.3f),
                                  Level("b", 0, LiveOpsLevelState::Locked), Level("c", 1, LiveOpsLevelState::Locked)};
    MapProgress other;
    other.Levels = std::vector<LiveOpsLevel>{Level("a", 0, LiveOpsLevelState::Complete, 0.9f),
                                             Level("c", 1, LiveOpsLevelState::Locked, 0.4f),
                                             Level("only-there", 1, LiveOpsLevelState::Complete, 1)};
    EXPECT_TRUE(local.Merge(&other));
    EXPECT_EQ(local.GetLevel("a")->State, LiveOpsLevelState::Complete);
    // A level that becomes Complete ends at full progress, not at the 0.9 the other copy carried.
    EXPECT_EQ(local.GetLevel("a")->Progress, 1.0f);
    // With "a" complete, "b" is the first incomplete level and is unlocked although the other copy
    // lacks it. "c" comes later, so it stays Locked but still takes the higher progress of 0.4.
    EXPECT_EQ(local.GetLevel("b")->State, LiveOpsLevelState::Unlocked);
    EXPECT_EQ(local.GetLevel("c")->State, LiveOpsLevelState::Locked);
    EXPECT_EQ(local.GetLevel("c")->Progress, 0.4f);
    // Levels known only to the other copy are not added, so "only-there" is left out.
    EXPECT_EQ(local.Levels->size(), 3u);
    EXPECT_FALSE(local.Merge(&other));
    EXPECT_FALSE(local.Merge(nullptr));
}

// Follows a level from the short JSON keys through the sequence type to a playable level: "S"
// becomes Stage, "D" Difficulty and "B" BgId.
TEST(LiveOpsRecordsTest, SequenceLevelsMakeUnlockedLevels) {
    const auto sequence =
        nlohmann::json::parse(
            R"({"Levels":[{"S":1,"D":3,"Id":"lvl_9","B":4}],"Rewards":[{"type":"award","level":1,"value":2}]})")
            .get<LiveOpsSequence>();
    ASSERT_TRUE(sequence.Levels.has_value());
    const LiveOpsLevel level(sequence.Levels->at(0));
    EXPECT_EQ(level.Stage, 1);
    EXPECT_EQ(level.Difficulty, 3);
    EXPECT_EQ(level.LevelId, "lvl_9");
    EXPECT_EQ(level.BgId, 4);
    EXPECT_EQ(level.State, LiveOpsLevelState::Unlocked);
    // The sequence carries no level number, so it stays 0 after construction.
    EXPECT_EQ(level.LevelNum, 0);
    EXPECT_EQ(sequence.Rewards->at(0).value, 2);
}

}  // namespace
}  // namespace LiveOps
