/*
 * Checks that a failed download reports one reason, raises the matching error flag and leaves it
 * set after the package finally arrives. Each case spoils the device, starts a fresh controller,
 * pumps frames until the failure notice, then mends the device, announces a session and pumps
 * until the download completes. The fixture's service and device state are shared by the cases, so
 * a case has to undo its own spoiling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/common/packages/common_event_packages_controller.h"
#include "sdk/events/core/downloads/testing/packages_download_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Reason = PackageCallbackReason;

// Its length sets the storage case: 23 bytes here, so that case leaves 22 free, one too few.
const std::string ResourceBytes = "resources of event five";

// An event's packages controller over the packages service with the real
// downloader, once the CDN list is in.
class PackagesControllerDownloadsTest : public Testing::PackagesDownloadFixture {
protected:
    void SetUp() override {
        PackagesDownloadFixture::SetUp();
        Serve({Served});
        StartWithCdnList();
    }
    void TearDown() override {
        // The controller was given the fixture's packages service and a raw utilities pointer, so
        // it goes before the base class tears down.
        Controller.reset();
        PackagesDownloadFixture::TearDown();
    }

    ServicePackage Served{static_cast<std::uint32_t>(EventPackageType::Resources),
                          3,
                          100,
                          "106/5/res_100.pkg",
                          ResourceBytes,
                          std::nullopt,
                          std::nullopt};
    // Built from Served, so it must stay declared after it: members initialise in declaration
    // order.
    std::vector<MasterConfigEventPackage> Config{PackagesDownloadFixture::Config(Served)};
    AnalyticsEventMeta Meta{"quest_5", 5, "quest", "1.0.0"};
    std::unique_ptr<CommonEventPackagesController> Controller;
};

// A download that fails for want of the network or of storage sets its flag
// (and only its flag), and the flag stays set after the next session's
// download succeeds.
TEST_F(PackagesControllerDownloadsTest, NoInternetAndNoSpaceSetTheirFlagsWhichOutliveALaterSuccess) {
    struct Case {
        const char* what;
        std::function<void(PackagesControllerDownloadsTest&)> spoil, mend;
        Reason reason;
        bool offline, space;
    } cases[] = {
        {"offline", [](auto&) { ::Engine::NetworkReachability::SetOverride(::Engine::Reachability::NotReachable); },
         [](auto&) {
             ::Engine::NetworkReachability::SetOverride(::Engine::Reachability::ReachableViaLocalAreaNetwork);
         },
         Reason::NoInternet, true, false},
        {"storage full", [](auto& t) { t.SetFreeBytes(static_cast<std::int64_t>(ResourceBytes.size()) - 1); },
         [](auto& t) { t.SetFreeBytes(1 << 30); }, Reason::NoSpace, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ends with the package on the device; left there, it would complete at
        // once and no failure would come.
        std::filesystem::remove_all(Downloadable());
        c.spoil(*this);
        // Flags are never cleared, so a reused controller would carry the offline flag into the
        // storage case.
        Controller = std::make_unique<CommonEventPackagesController>();
        Controller->Initialize(*Packages, Meta, &Config, nullptr, {}, nullptr, Utils.get());
        std::vector<Reason> fails;
        auto heard = Controller->DownloadFailReceived().Subscribe([&fails](Reason r) { fails.push_back(r); });
        Controller->StartDownload();
        // Retry delays run out on one-second frames.
        ASSERT_TRUE(PumpUntil([&] { return !fails.empty(); }, 1.0f));
        EXPECT_EQ(fails, std::vector<Reason>{c.reason});
        EXPECT_EQ(Controller->DownloadHasOfflineError(), c.offline);
        EXPECT_EQ(Controller->DownloadHasSpaceError(), c.space);
        EXPECT_FALSE(Controller->DownloadHasOtherError());
        EXPECT_FALSE(Controller->IsAllDownloaded());

        c.mend(*this);
        // RestartDownload is not called: the started session alone has to bring the failed package
        // back.
        SendSession("started");
        ASSERT_TRUE(PumpUntil([&] { return Controller->IsAllDownloaded(); }));
        EXPECT_EQ(Controller->DownloadHasOfflineError(), c.offline) << "the flag is never cleared";
        EXPECT_EQ(Controller->DownloadHasSpaceError(), c.space);
        Controller->StopDownload();
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
