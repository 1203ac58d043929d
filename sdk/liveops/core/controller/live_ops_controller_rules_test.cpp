/*
 * Checks the controller's plain rules without a controller, a host or a network. The first test
 * runs a table of failure objects through ClassifyDownloadFailure and compares the retry flag and
 * the report. The second pins the numeric edges of the grid, the UI-finish window and the
 * start-event state with fixed values.
 */
#include "sdk/liveops/core/controller/live_ops_controller_rules.h"

#include <gtest/gtest.h>

#include "sdk/liveops/resources/resource_manager/live_ops_download_records.h"

namespace LiveOps {
namespace {

namespace Core = Quillfern::Core;

TEST(LiveOpsControllerRulesTest, DownloadFailuresAreClassifiedForRetryAndReport) {
    auto storage = std::make_shared<Core::StorageFallbackData>();
    // One byte less than 5 * 1048576, so rounding up or to nearest would give "5" and fail.
    storage->RequiredStorageSpace = 5242879;
    auto server = std::make_shared<Core::ServerFallbackData>();
    server->ServerCode = 503;
    server->Message = "busy";
    server->Time1s = 4;
    // The package's time (9) differs from the server's (4), so the case shows which of the two is
    // reported.
    auto package = std::make_shared<PackageFallbackData>();
    package->Id = "LevelsPack_3";
    package->Time1s = 9;
    package->InternalFallBackData = server;
    // A network failure is fixable by itself, but wrapped in a package it must not be.
    auto packageOther = std::make_shared<PackageFallbackData>();
    packageOther->InternalFallBackData = std::make_shared<Core::NetworkFallbackData>();
    auto exception =
        std::make_shared<Core::ExceptionFallbackData>(std::make_exception_ptr(std::runtime_error("bad list")));
    struct Case {
        const char* name;
        std::shared_ptr<Core::IFallbackData> fallback;
        int eventId;
        bool fixable;
        std::optional<FailReason> reason;
        std::string message;
        float time;
    };
    // The same server object is used with id 7 and id -1, so only the id can explain the different
    // reasons.
    const std::vector<Case> cases = {
        {"none", nullptr, 7, false, std::nullopt, "", 0},
        {"message", std::make_shared<Core::MessageFallbackData>("x"), 7, false, std::nullopt, "", 0},
        {"network: a free retry, no report", std::make_shared<Core::NetworkFallbackData>(), 7, true, std::nullopt, "",
         0},
        {"storage: whole megabytes, toward zero", storage, 7, true, FailReason::disk_space, "4", 0},
        {"server on an event", server, 7, false, FailReason::server, "503 busy", 4},
        {"server on the list", server, -1, false, FailReason::config_error, "503 busy", 4},
        {"exception on the list", exception, -1, false, FailReason::config_error, "bad list", 0},
        {"exception on an event", exception, 7, false, std::nullopt, "", 0},
        {"package over a server failure", package, 7, false, FailReason::server, "LevelsPack_3 503 busy", 9},
        {"package over anything else", packageOther, 7, false, std::nullopt, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ClassifyDownloadFailure(c.fallback.get(), c.eventId);
        EXPECT_EQ(result.IsFixable, c.fixable);
        // Fatal on purpose: the checks below dereference the report, which must exist whenever a
        // reason is expected.
        ASSERT_EQ(result.Report.has_value(), c.reason.has_value());
        if (!c.reason) continue;
        EXPECT_EQ(result.Report->Reason, *c.reason);
        EXPECT_EQ(result.Report->Message, c.message);
        EXPECT_EQ(result.Report->Time1s, c.time);
    }
}

TEST(LiveOpsControllerRulesTest, LevelLocationsIdsWindowsAndTheStartEventState) {
    // Nine levels give a side of 3; index 4 is in row 1, and 4 - 3 + 1 = 2, so the cell is (2, 2).
    EXPECT_EQ(PostcardLevelLocation(4, 9), std::make_pair(2, 2));
    EXPECT_EQ(PostcardLevelLocation(9, 10), std::make_pair(1, 4));
    EXPECT_EQ(PostcardLevelLocation(0, 0), std::make_pair(1, 1));
    EXPECT_EQ(MapLevelLocation(7), std::make_pair(1, 7));
    EXPECT_EQ(LocationText({2, 3}), "2,3");
    EXPECT_EQ(AnalyticsLevelId("A", -1), "A");
    EXPECT_EQ(AnalyticsLevelId("A", 2), "A_2");

    const Engine::DateTime finish(2026, 12, 1, 10, 0, 0);
    // The two lines sit on either side of the limit: still open at the exact second, finished one
    // second later.
    EXPECT_FALSE(IsUiTimeFinished(finish, finish.AddSeconds(UiFinishSeconds)));
    EXPECT_TRUE(IsUiTimeFinished(finish, finish.AddSeconds(UiFinishSeconds + 1)));
    EXPECT_EQ(GetUiFinishTime(20261201100000, 0, 3600).Ticks(), finish.AddSeconds(3600 + UiFinishSeconds).Ticks());
    // A set finish time wins over the duration: the result is a day after the start plus the
    // window, and the 3600 is ignored.
    EXPECT_EQ(GetUiFinishTime(20261201100000, 20261202100000, 3600).Ticks(),
              finish.AddSeconds(86400 + UiFinishSeconds).Ticks());

    using S = LiveOpsEventState;
    EXPECT_TRUE(ShouldRaiseStartEventState(S::Idle, S::Started));
    EXPECT_TRUE(ShouldRaiseStartEventState(S::Started, S::Won));
    // Won to Missed is refused whatever their order, because the stored state is already above
    // Started.
    EXPECT_FALSE(ShouldRaiseStartEventState(S::Won, S::Missed)) << "once past Started it stays";
    EXPECT_FALSE(ShouldRaiseStartEventState(S::Started, S::Idle));
}

}  // namespace
}  // namespace LiveOps
