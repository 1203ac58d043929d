// The quest's analytics lines as the stand-in SDK writes them: exact event
// names, keys in order and values; the onboarding steps and what each one
// stores.

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/events/types/quest/analytics/bramblerun_event_onboarding_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using A = BramblerunAnalytics;
using Line = std::pair<std::string, std::string>;

// Records the log through a cursor: Meta is rebuilt before each test with id 7, analytics id
// "quest_7", segment 2 and start 1000, and the expected lines below are spelled out from these
// numbers. Changing one here means changing those strings too.
class BramblerunAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        Meta.EventId = 7;
        Meta.AnalyticsId = "quest_7";
        Meta.Segment = 2;
        Meta.StartDate = 1000;
    }
    // Returns just the lines added since the previous call, by copying the full log and skipping
    // the first _seen entries. Calling it and ignoring the result therefore marks everything so
    // far as read. The log must not shrink within a test, or the start iterator would pass the
    // end.
    std::vector<Line> Take() {
        auto all = Events();
        std::vector<Line> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }
    BramblerunEventMetaData Meta;
    std::size_t _seen = 0;
};

// Compares whole JSON strings rather than parsed values, so a reordered key or a number turned
// into a string fails the test as well.
TEST_F(BramblerunAnalyticsTest, EveryEventGoesOutWithItsKeysInOrder) {
    // Type 4 and id 12 are what the expectations turn into "package_levels_12" and
    // "ev_7_levels_12".
    Core::MasterConfigEventPackage levels{4, 12, 0, 0, "", 0};
    // This failure carries a StorageError, so a report is expected: its object joins the prefix
    // "P.SaveData" with the reason name "OutOfDiskSpace", and its message is the error's "disk
    // full".
    LocalData::WriteResult full = LocalData::WriteResult::FromFailure(LocalData::WriteFailureReason::OutOfDiskSpace,
                                                                      "/x", LocalData::StorageError{"disk full", ""});
    struct Case {
        const char* name;
        // The lambdas capture by reference and run in the loop below, so Meta, levels and full
        // have to outlive the table.
        std::function<void()> send;
        Line expected;
    };
    // The identity keys shared by the event's own lines, kept without braces because lo_state puts
    // its "state" key in front of them while the others open with them.
    const std::string head = R"("id":"quest_7","uid":7,"lo_type":"bramble-run")";
    const Case cases[] = {
        {"new state",
         [&] { A::StateNew(Meta); },
         {"lo_state", R"({"state":"new",)" + head + R"(,"segment_id":2,"message":"","module_ver":"1.8.0"})"}},
        {"removed state",
         [&] { A::StateRemoved(Meta); },
         {"lo_state", R"({"state":"disappeared",)" + head + R"(,"segment_id":2,"message":"","module_ver":"1.8.0"})"}},
        {"start",
         [&] { A::EventStart(Meta, LevelsType::any); },
         {"lo_start", "{" + head + R"(,"segment_id":2,"module_ver":"1.8.0","levels_type":"any"})"}},
        {"restart",
         [&] { A::EventRestart(Meta, 3); },
         {"lo_restart", "{" + head + R"(,"segment_id":2,"attempt_num":3,"module_ver":"1.8.0"})"}},
        {"finish by time",
         [&] { A::EventFinish(Meta, BramblerunFinishReason::Timeout); },
         {"lo_finish", "{" + head + R"(,"reason":"time","stage":0,"segment_id":2,"module_ver":"1.8.0"})"}},
        {"progress",
         [&] { A::EventProgress(Meta, 17, LevelResult::lose); },
         {"lo_progress", "{" + head + R"(,"segment_id":2,"module_ver":"1.8.0","users":17,"state":"lose"})"}},
        {"reward claim",
         [&] {
             // Claiming at 1600 with a start date of 1000 gives time_1s 600. Reward type 2 appears
             // as Coins and type 1 as Hints, in the order of the list and after the award id.
             A::RewardsClaim(Meta, 501, {{2, 300}, {1, 4}}, 1600);
         },
         {"lo_reward_claim",
          "{" + head +
              R"(,"time_1s":600,"segment_id":2,"message":"award:501,Coins:300,Hints:4","module_ver":"1.8.0"})"}},
        {"banner click",
         [&] { A::OnBannerClick(Meta, std::nullopt); },
         {"lo_banner_click",
          "{" + head + R"(,"segment_id":0,"state":"ready","type":"standard","module_ver":"1.8.0"})"}},
        {"deep link without an event",
         [&] { A::Deeplink(nullptr, "app://bramble", false); },
         {"lo_deeplink",
          R"({"id":"","uid":0,"lo_type":"bramble-run","url":"app://bramble","result":0,"module_ver":"1.8.0"})"}},
        {"invalid package",
         [&] { A::PackageInvalid(Meta, levels, "balance-is-null"); },
         {"lo_validation_error",
          "{" + head + R"(,"object":"package_levels_12","message":"balance-is-null","module_ver":"1.8.0"})"}},
        {"package exception",
         [&] { A::PackageException(Meta, levels, "gone", Core::ExceptionReason::no_file); },
         {"game_handled_exception",
          R"({"module":"bramble-run","version":"1.8.0","source":"packages","reason":"no_file","object":"ev_7_levels_12","message":"gone"})"}},
        {"failed write",
         [&] { A::SendWriteGameHandledException(full, "common_data", "P.SaveData"); },
         {"game_handled_exception",
          R"({"module":"bramble-run","version":"1.8.0","source":"common_data","reason":"write_exception","object":"P.SaveDataOutOfDiskSpace","message":"disk full"})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops lines left from setup or an earlier case, so the count below belongs to this send
        // alone.
        Take();
        c.send();
        const auto lines = Take();
        // An ASSERT, since lines[0] would be out of bounds on an empty result. It leaves the test
        // body at once, so later cases don't run after a wrong count.
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0], c.expected);
    }
}

// With nullopt in place of the error there is nothing to report, and the log has to stay empty
// even though the write failed.
TEST_F(BramblerunAnalyticsTest, FailedWritesWithoutAnExceptionAreLeftToTheStorage) {
    Take();
    A::SendWriteGameHandledException(
        LocalData::WriteResult::FromFailure(LocalData::WriteFailureReason::DataIsEmpty, "/x", std::nullopt), "f", "p");
    EXPECT_TRUE(Take().empty());
}

// Covers a message over the limit, one under it that must come back unchanged, and an empty one
// that stays empty.
TEST_F(BramblerunAnalyticsTest, LongMessagesAreCutTo128Characters) {
    EXPECT_EQ(A::MessageSubstring(std::string(200, 'x')), std::string(128, 'x'));
    EXPECT_EQ(A::MessageSubstring("short"), "short");
    EXPECT_EQ(A::MessageSubstring(""), "");
}

TEST_F(BramblerunAnalyticsTest, WaitDetailsNameWhatIsReady) {
    BramblerunPackagesState packages;
    EXPECT_EQ(A::WaitDetails(Meta, packages), "");
    // Two of four packages are downloaded and one is valid, so neither group can shrink to its
    // "all_" form and each package is named singly, with the downloads before the valid ones.
    packages.BannerDownloaded = packages.LevelsDownloaded = true;
    packages.LevelsValid = true;
    EXPECT_EQ(A::WaitDetails(Meta, packages), "banner_downloaded,levels_downloaded,levels_valid");
    Meta.SetFlag(BramblerunEventFlags::ConditionsPassed, true);
    // The values fill the struct in declaration order, four downloaded flags and then four valid
    // ones. With each group complete, its single names give way to one "all_" word.
    packages = {true, true, true, true, true, true, true, true};
    EXPECT_EQ(A::WaitDetails(Meta, packages), "conditions_passed,all_downloaded,all_valid");
}

// Drives the onboarding controller and watches both of its outputs: the stored values through the
// callback, and the sent steps through the log.
class OnboardingTest : public BramblerunAnalyticsTest {
protected:
    // The value is the packed position to resume from, 0 for a player who has not begun. The
    // callback holds this, so the controller must not outlive the fixture.
    BramblerunEventOnboardingController Make(std::uint32_t value = 0) {
        return BramblerunEventOnboardingController(A::AnalyticsMeta(Meta), value,
                                                   [this](std::uint32_t v) { Stored.push_back(v); });
    }
    // Consumes the new log lines, so a second call returns later steps only. Every line taken must
    // be an onboarding event, which is why the tests clear the log before their first move.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& [id, json] : Take()) {
            EXPECT_EQ(id, "lo_onboarding");
            const auto event = nlohmann::json::parse(json);
            EXPECT_EQ(event["total_steps"], 4);
            steps.push_back(event["step"]);
        }
        return steps;
    }
    std::vector<std::uint32_t> Stored;
};

TEST_F(OnboardingTest, EachStepIsReportedOnceInItsOrder) {
    auto onboarding = Make();
    Take();
    onboarding.WidgetClick();
    onboarding.BannerClick();  // general step already 1
    onboarding.OpenEventScreen();
    onboarding.OpenTutorial();
    onboarding.ChangeTutorialSlide(0);
    onboarding.ChangeTutorialSlide(1);
    onboarding.ChangeTutorialSlide(2);
    // Slide index 1 is step 2, which is below the stored tutorial step 3, so nothing is sent or
    // stored.
    onboarding.ChangeTutorialSlide(1);  // shown already
    onboarding.ClickPlay();
    onboarding.ClickPlay();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1b", "2", "3", "3.1", "3.2", "3.3", "4"}));
    // The tutorial step 3 stays in the high half after play sets the low half to 4: 196608 + 4 =
    // 196612. Seven stores match the seven reported steps.
    EXPECT_EQ(Stored.back(), (3U << 16) | 4U);
    EXPECT_EQ(Stored.size(), 7U);
}

TEST_F(OnboardingTest, PlayFromTheEventScreenSkipsTheTutorialAndAStoredValueResumes) {
    // A stored 2 unpacks to general step 2 and tutorial step 0. The banner click needs step 0 and
    // is ignored, play moves from 2 straight to 4, and the tutorial can no longer open because it
    // needs step 2.
    auto onboarding = Make(2);
    Take();
    onboarding.BannerClick();
    onboarding.ClickPlay();
    onboarding.OpenTutorial();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(Stored, (std::vector<std::uint32_t>{4}));
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
