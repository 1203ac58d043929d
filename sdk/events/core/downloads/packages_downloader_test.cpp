/*
 * Drives the downloader through the packages service against a test event service with two CDN
 * folders. A typical test arranges faults or free storage, starts the service, asks for a package,
 * pumps until the callbacks have filled a vector, and then compares that vector with the request
 * counts, the analytics reports and the files on disk. The callbacks write into locals of the
 * test, so those must outlive the delivery. Cases that share one test clear faults, counters and
 * files themselves, since SetUp runs once per test.
 */
#include "sdk/events/core/downloads/packages_downloader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/core/q_time.h"
#include "sdk/events/core/config/testing/event_service_fixture.h"
#include "sdk/events/core/packages/packages_caching_controller.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Events::Core {
namespace {

namespace fs = std::filesystem;
using Harrowdeck::DevServer::EventService;
using Harrowdeck::DevServer::EventServiceEvent;
using Harrowdeck::DevServer::EventServicePackage;
using Harrowdeck::DevServer::Fault;
using Reason = PackageCallbackReason;
using Reasons = std::vector<Reason>;

// 26 bytes long; the size and storage cases below work one byte under and exactly at this number.
const std::string Banner = "banner bytes of event five";

// Type and id are 1 for each version, so versions differ only in UpdatedAtUnix and address: 100 is
// served as "106/5/banner_100.pkg". The downloader must treat them as separate requests.
EventServicePackage ServedPackage(std::uint32_t version, std::string bytes = Banner) {
    return {1,           1, version, "106/5/banner_" + std::to_string(version) + ".pkg", std::move(bytes), std::nullopt,
            std::nullopt};
}

// Size and CRC are computed from the bytes given here, so a test makes a bad file by serving other
// bytes and leaving this configuration alone.
MasterConfigEventPackage Config(const EventServicePackage& p) {
    return {p.PackageType,   p.PackageId,
            p.UpdatedAtUnix, static_cast<std::uint32_t>(p.Bytes.size()),
            p.Url,           EventService::Crc32(p.Bytes)};
}

// The packages service with the real downloader, the native utilities and
// session notices of the stand-in SDK, and the events' package files on both
// CDN folders.
class PackagesDownloaderTest : public Testing::EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        Utils = Native::QuillUtils::Create();
        Utils->Initialize();
        EventServiceEvent event;
        event.EventType = 106;
        event.EventId = 5;
        event.Packages = {ServedPackage(100), ServedPackage(200)};
        Events.SetEvents({event});
    }
    void TearDown() override {
        // The service goes before the utilities, because it was initialized with a reference to
        // them.
        Packages.reset();
        Utils.reset();
        // A test may have installed a clock that reads one of its own locals; left in place, it
        // would read a dead variable in the next test.
        Quillfern::Core::QTime::SetClock(nullptr);
        EventServiceFixture::TearDown();
    }

    // Makes the packages service; its downloader asks for the CDN list at once.
    void Start() {
        auto downloader = std::make_unique<PackagesDownloader>(Network);
        // The raw pointer is taken before the move. The packages service owns the downloader from
        // then on, so this pointer and Caching are valid until the next Start or TearDown.
        Downloader = downloader.get();
        // Destroys the old service before the new one is constructed; assignment alone would have
        // both alive for a moment.
        Packages.reset();
        Packages = std::make_unique<SubControllers::SubControllerPackages>(
            std::make_shared<EventsCorePackagesReporter>(), std::move(downloader));
        Packages->Initialize(*App, *Utils);
        Caching = &Packages->Caching();
    }
    void StartWithCdnList() {
        Start();
        // With the list held, a later Download starts its request inside the call. A failed
        // assertion here leaves just this helper, not the calling test.
        ASSERT_TRUE(PumpUntil([&] { return Downloader->Cdn().IsCdnReceived(); }));
    }
    void Download(const MasterConfigEventPackage& package, Reasons& heard, bool cold = false,
                  Reasons* attempts = nullptr) {
        // Without an attempts vector an empty delegate is passed, and the downloader then keeps no
        // attempt callback for this caller.
        Caching->Download(
            package, [&heard](Reason r) { heard.push_back(r); }, Meta, cold, false,
            attempts ? EventPackageDownloadCallbackDelegate([attempts](Reason r) { attempts->push_back(r); })
                     : nullptr);
    }
    void SetFreeBytes(std::int64_t bytes) {
        Sdk->UpdateSettings([bytes](auto& s) { s.FreeDiskBytes = bytes; });
    }
    int PackageRequests(int cdn, const EventServicePackage& p) const {
        // cdn counts from 1, as in the names of the cases; PackageUrl below subtracts 1 to index
        // the list of bases.
        return Server.CountRequests(Events.PackagePath(cdn, p.Url));
    }
    std::string PackageUrl(int cdn, const EventServicePackage& p) const {
        return Events.CdnBases()[static_cast<std::size_t>(cdn - 1)] + "/" + p.Url;
    }
    // The analytics events of one name since the last call, parsed.
    std::vector<nlohmann::json> Reports(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& [event, json] : TakeAnalytics()) {
            // Events of other names taken by the same call are thrown away, so a test that needs
            // two names cannot call this once for each.
            if (event == name) out.push_back(nlohmann::json::parse(json));
        }
        return out;
    }
    static fs::path UpdateFile(const EventServicePackage& p) {
        // The update path carries the version, while the save path below has just type and id, so
        // versions 100 and 200 have separate update files but share one save file.
        return PackagesUtils::GetPackagePathUpdateFull(p.PackageType, p.PackageId, p.UpdatedAtUnix);
    }
    static fs::path SaveFile(const EventServicePackage& p) {
        return PackagesUtils::GetPackagePathSaveFull(p.PackageType, p.PackageId);
    }

    const AnalyticsEventMeta Meta{"quest_5", 5, "quest", "1.0.0"};
    std::shared_ptr<Native::QuillUtils> Utils;
    std::unique_ptr<SubControllers::SubControllerPackages> Packages;
    PackagesCachingController* Caching = nullptr;
    PackagesDownloader* Downloader = nullptr;
};

// Nothing is pumped before the three downloads, so all of them are made while the list is still
// awaited. Two callers of version 100 become one request with two callbacks, and version 200 gets
// its own.
TEST_F(PackagesDownloaderTest, CallersOfOneVersionShareOneDownloadAndAnotherVersionIsItsOwn) {
    Start();
    const auto v100 = ServedPackage(100), v200 = ServedPackage(200);
    Reasons first, second, newer;
    Download(Config(v100), first);
    Download(Config(v100), second);
    Download(Config(v200), newer);
    EXPECT_TRUE(Downloader->Cdn().IsCdnRequested()) << "the CDN list is still on its way";
    std::shared_ptr<PackageRequest> request;
    ASSERT_TRUE(Downloader->IsPackageInProcess(Config(v100), &request));
    EXPECT_EQ(request->Callbacks.size(), 2u);
    EXPECT_TRUE(Downloader->IsPackageInProcess(Config(v200)));

    // The second vector needs no wait of its own: both callers of version 100 are answered in the
    // same delivery.
    ASSERT_TRUE(PumpUntil([&] { return !first.empty() && !newer.empty(); }));
    EXPECT_EQ(first, Reasons{Reason::Success});
    EXPECT_EQ(second, Reasons{Reason::Success});
    EXPECT_EQ(newer, Reasons{Reason::Success});
    EXPECT_EQ(PackageRequests(1, v100), 1);
    EXPECT_EQ(PackageRequests(1, v200), 1);
    // The first base succeeded, so the second must not have been asked.
    EXPECT_EQ(PackageRequests(2, v100) + PackageRequests(2, v200), 0);
    EXPECT_FALSE(Downloader->IsPackageInProcess(Config(v100)));
    EXPECT_FALSE(Downloader->IsPackageInProcess(Config(v200)));
    // Both versions end in this one save file and have equal bytes, so the check holds whichever
    // was registered last.
    EXPECT_EQ(Read(SaveFile(v200)), Banner);
    EXPECT_TRUE(Reports("lo_download_error").empty());
}

// The list is fetched before the clock is replaced, so the download starts inside the call and
// takes its start time before the clock moves on. The 7.6 s that follow are reported as 7, because
// the division drops the fraction.
TEST_F(PackagesDownloaderTest, ASuccessCarriesTheDurationAndTheFinalAddress) {
    StartWithCdnList();
    Engine::DateTime now = Engine::DateTime::Now();
    Quillfern::Core::QTime::SetClock([&now] { return now; });
    const auto v100 = ServedPackage(100);
    Reasons heard;
    Download(Config(v100), heard);
    now = now.AddSeconds(7.6);
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, Reasons{Reason::Success});
    const auto success = Reports("lo_package_download_success");
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0]["time_1s"], 7);
    EXPECT_EQ(success[0]["url"], PackageUrl(1, v100));
    EXPECT_EQ(success[0]["uid"], 5);
}

// Each base is tried in the list's order; each failed base is reported, and
// the callbacks hear only the outcome of the last base tried.
TEST_F(PackagesDownloaderTest, BasesAreTriedInOrderAndEveryFailureIsReported) {
    // The two damaged variants aim at different checks. One drops a byte, giving 25 instead of 26,
    // and fails on size; the other changes the first letter only, keeps the length and so reaches
    // the CRC comparison.
    const auto v100 = ServedPackage(100);
    const std::string shortBytes = Banner.substr(1);
    std::string otherBytes = Banner;
    otherBytes[0] = 'B';
    const std::string size = std::to_string(Banner.size());
    const std::string crcOf = std::to_string(EventService::Crc32(otherBytes));
    const std::string crc = std::to_string(EventService::Crc32(Banner));
    struct Base {
        // Both fields empty means the base serves the right file.
        std::optional<Fault> fault;
        std::optional<std::string> bytes;
    };
    // One expected analytics event. The reports are compared by position, so their order in a case
    // is the order in which the bases fail.
    struct Report {
        int cdn;
        std::string reason, message;  // empty message: the queue's own
        std::size_t attempts = 0;     // the network's failed attempts on that base
    };
    struct Case {
        const char* name;
        Base a, b;
        bool noCrc;
        std::vector<Report> reports;
        Reason outcome;
    };
    const std::string wrongSize =
        "File has wrong size after download. has: " + std::to_string(shortBytes.size()) + ". need " + size + ". remove";
    const std::string wrongCrc = "File has wrong crc after download. has: " + crcOf + ". need " + crc + ". remove";
    // The outcome is the reason of the last base tried: after a wrong CRC and then a 404 it is
    // Error, not BadFile. A case that succeeds on the second base still expects the first base's
    // report.
    const Case cases[] = {
        {"first base not found",
         {Fault::WithStatus(404), {}},
         {},
         false,
         {{1, "ResponseCode", "", 1}},
         Reason::Success},
        {"one byte short on every base",
         {{}, shortBytes},
         {{}, shortBytes},
         false,
         {{1, "Bad File", wrongSize}, {2, "Bad File", wrongSize}},
         Reason::BadFile},
        {"wrong CRC, then not found",
         {{}, otherBytes},
         {Fault::WithStatus(404), {}},
         false,
         {{1, "Bad File", wrongCrc}, {2, "ResponseCode", "", 1}},
         Reason::Error},
        {"a CRC of 0 takes any file of the right size", {{}, otherBytes}, {}, true, {}, Reason::Success},
        // Last: the server goes on holding the timed-out request. A time-out
        // is retried: five attempts in all.
        {"first base slower than the time-out",
         {Fault::Delay(600000), {}},
         {},
         false,
         {{1, "TimeOut", "", 5}},
         Reason::Success},
    };
    StartWithCdnList();
    (void)TakeAnalytics();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server.ClearFaults();
        Server.ClearRequests();
        // Without removing the saved file and the registry, a version fetched in an earlier case
        // would still count as downloaded.
        fs::remove_all(Downloadable() / PackagesUtils::SaveFolder);
        fs::remove(Downloadable() / PackagesCachingController::RegistryFile);
        Start();  // a fresh cache: nothing downloaded yet
        ASSERT_TRUE(PumpUntil([&] { return Downloader->Cdn().IsCdnCorrect(); }));
        for (int cdn : {1, 2}) {
            const Base& base = cdn == 1 ? c.a : c.b;
            // Written for both bases in each case, so bytes damaged by the previous case are
            // replaced with the right ones when this case names none.
            Events.SetCdnFile(cdn, v100.Url, base.bytes.value_or(Banner));
            if (base.fault) Server.SetFault(Events.PackagePath(cdn, v100.Url), *base.fault);
        }
        auto config = Config(v100);
        // The file on the base still has other bytes; with the CRC set to 0 the size alone
        // decides, and the first base succeeds without a report.
        if (c.noCrc) config.Crc = 0;
        Reasons heard, attempts;
        Download(config, heard, false, &attempts);
        // The larger step moves time on quickly enough to pass the queue's time-outs and retry
        // delays.
        ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }, 1.0f));
        EXPECT_EQ(heard, Reasons{c.outcome});
        const auto reports = Reports("lo_download_error");
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same counter.
        ASSERT_EQ(reports.size(), c.reports.size());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(reports[i]["id"], "quest_5");
            EXPECT_EQ(reports[i]["uid"], 5);
            EXPECT_EQ(reports[i]["lo_type"], "quest");
            EXPECT_EQ(reports[i]["object"], "package_1_1");
            EXPECT_EQ(reports[i]["reason"], c.reports[i].reason);
            if (!c.reports[i].message.empty()) {
                EXPECT_EQ(reports[i]["message"], c.reports[i].message);
            }
            EXPECT_EQ(reports[i]["url"], PackageUrl(c.reports[i].cdn, v100));
        }
        // A bad file is no failed attempt of the network.
        std::size_t networkFailures = 0;
        for (const auto& r : c.reports) networkFailures += r.attempts;
        // The wrong CRC case shows the difference: two reports, but one failed attempt, since the
        // first base delivered its file and the check refused it later.
        EXPECT_EQ(attempts.size(), networkFailures);
        EXPECT_EQ(fs::exists(SaveFile(v100)), c.outcome == Reason::Success);
        EXPECT_FALSE(fs::exists(UpdateFile(v100))) << "a bad file is deleted, a good one moved into place";
        // Requests are matched by type, id and version, so the configuration with its CRC still
        // set finds the one made with a CRC of 0.
        EXPECT_EQ(Downloader->IsPackageInProcess(Config(v100)), c.outcome != Reason::Success);
        // Ends a request that a failed case left waiting; after a success there is none and the
        // call does nothing.
        Downloader->AbortDownload(config);
    }
}

// With 25 bytes free for a file of 26, the answer comes inside Download, so it is expected before
// anything is pumped. The request stays in the list and the next started session tries it again.
TEST_F(PackagesDownloaderTest, TooLittleStorageAnswersNoSpaceWithoutARequest) {
    const auto v100 = ServedPackage(100);
    const auto size = static_cast<std::int64_t>(Banner.size());
    SetFreeBytes(size - 1);
    StartWithCdnList();
    (void)TakeAnalytics();
    Reasons heard;
    Download(Config(v100), heard);
    EXPECT_EQ(heard, Reasons{Reason::NoSpace}) << "at once";
    EXPECT_EQ(PackageRequests(1, v100), 0);
    const auto reports = Reports("lo_download_error");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["object"], "package_1_1");
    EXPECT_EQ(reports[0]["reason"], "NoSpace");
    EXPECT_EQ(reports[0]["message"],
              "Available space: '" + std::to_string(size - 1) + "'. Required: '" + std::to_string(size) + "'");
    // No base has been used yet, so the report carries the package's relative address instead of a
    // full one.
    EXPECT_EQ(reports[0]["url"], v100.Url);
    EXPECT_TRUE(Downloader->IsPackageInProcess(Config(v100)));

    // Exactly the size is enough; the request starts at the next session.
    SetFreeBytes(size);
    SendSession("started");
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (Reasons{Reason::NoSpace, Reason::Success}));
}

// One request lives through two passes. The first tries both bases and fails, the second caller
// joins while it waits, and the started session runs the second pass, whose outcome both callers
// hear.
TEST_F(PackagesDownloaderTest, AFailedRequestWaitsForTheNextSessionAndLaterCallersJoinIt) {
    const auto v100 = ServedPackage(100);
    Server.SetFault(Events.PackagePath(1, v100.Url), Fault::WithStatus(404));
    Server.SetFault(Events.PackagePath(2, v100.Url), Fault::WithStatus(404));
    StartWithCdnList();
    Reasons first, later;
    Download(Config(v100), first);
    ASSERT_TRUE(PumpUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, Reasons{Reason::Error});

    Download(Config(v100), later);
    Settle(20);
    EXPECT_TRUE(later.empty());
    // Two requests are the first pass alone, one for each base; joining must not add to them.
    EXPECT_EQ(PackageRequests(1, v100) + PackageRequests(2, v100), 2) << "nothing fetched until the session starts";

    Server.ClearFaults();
    SendSession("merged");
    Settle(5);
    EXPECT_TRUE(later.empty()) << "only a started session starts a pass";
    SendSession("started");
    ASSERT_TRUE(PumpUntil([&] { return !later.empty(); }));
    EXPECT_EQ(first, (Reasons{Reason::Error, Reason::Success}));
    EXPECT_EQ(later, Reasons{Reason::Success});
    // One request failed in the first pass and one succeeded in the second.
    EXPECT_EQ(PackageRequests(1, v100), 2);
}

TEST_F(PackagesDownloaderTest, ADownloadForTheNewSessionWaitsForItsStart) {
    StartWithCdnList();
    const auto v100 = ServedPackage(100);
    Reasons heard;
    // The fifth argument asks for the new session. The list is already held, so that flag alone
    // keeps the request from starting.
    Caching->Download(
        Config(v100), [&heard](Reason r) { heard.push_back(r); }, Meta, false, true, nullptr);
    Settle(5);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(PackageRequests(1, v100), 0);
    SendSession("started");
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, Reasons{Reason::Success});
}

// On a failure the request is still listed when the callbacks run, so the abort finds it and
// silences the second caller. On a success it has already left the list, the abort finds nothing,
// and the second caller still hears Success.
TEST_F(PackagesDownloaderTest, ACallbackThatAbortsItsPackageStopsAFailureButNotASuccess) {
    const auto v100 = ServedPackage(100);
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failure" : "success");
        Server.ClearFaults();
        if (failing) {
            Server.SetFault(Events.PackagePath(1, v100.Url), Fault::WithStatus(404));
            Server.SetFault(Events.PackagePath(2, v100.Url), Fault::WithStatus(404));
        }
        // Removes what the previous round left on disk, so that this round downloads again.
        fs::remove_all(Downloadable());
        StartWithCdnList();
        Reasons aborter, after;
        const auto config = Config(v100);
        // Must be registered before the other caller: callbacks run in the order they were added,
        // and the abort can affect only those after it.
        Caching->Download(
            config,
            [&](Reason r) {
                aborter.push_back(r);
                Downloader->AbortDownload(config);
            },
            Meta, false, false, nullptr);
        Download(config, after);
        ASSERT_TRUE(PumpUntil([&] { return !aborter.empty(); }));
        Settle(5);
        EXPECT_EQ(aborter.size(), 1u);
        EXPECT_EQ(after, failing ? Reasons{} : Reasons{Reason::Success});
        EXPECT_FALSE(Downloader->IsPackageInProcess(config));
    }
}

// A callback may abort another waiting request while a delivery runs: that
// request then hears nothing more from it and is not started.
TEST_F(PackagesDownloaderTest, ARequestAbortedByAnotherOnesCallbackIsLeftOut) {
    // The sizes make the storage case work: with 26 bytes free, the 1000 bytes of the big package
    // do not fit but the small one does, so without the abort it would be fetched.
    const auto small = ServedPackage(200);
    const auto big = ServedPackage(300, std::string(1000, 'x'));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Reason heardByAborter;
    };
    const Case cases[] = {
        {"the CDN list fails", [&] { Server.SetFault(Events.CdnPath(), Fault::WithStatus(404)); }, Reason::Error},
        {"the first request of a start pass has too little storage",
         [&] { SetFreeBytes(static_cast<std::int64_t>(small.Bytes.size())); }, Reason::NoSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server.ClearFaults();
        Server.ClearRequests();
        SetFreeBytes(-1);
        c.arrange();
        Start();
        Reasons aborter, aborted;
        // The big package is asked for first, so it is first in the list and its callback runs
        // before the small one's turn in either delivery.
        Caching->Download(
            Config(big),
            [&](Reason r) {
                aborter.push_back(r);
                Downloader->AbortDownload(Config(small));
            },
            Meta, false, false, nullptr);
        Download(Config(small), aborted);
        ASSERT_TRUE(PumpUntil([&] { return !aborter.empty(); }));
        Settle(5);
        EXPECT_EQ(aborter, Reasons{c.heardByAborter});
        EXPECT_TRUE(aborted.empty());
        EXPECT_FALSE(Downloader->IsPackageInProcess(Config(small)));
        // Tells a request that was left out from one that was started and then stopped.
        EXPECT_EQ(PackageRequests(1, small), 0);
    }
}

// The attempt callback runs while the queue still holds the request between retries. The abort
// must cancel those retries and also keep the downloader from moving on to the second base.
TEST_F(PackagesDownloaderTest, AnAbortFromAFailedAttemptsCallbackEndsTheDownload) {
    const auto v100 = ServedPackage(100);
    Server.SetFault(Events.PackagePath(1, v100.Url), Fault::WithStatus(503));
    StartWithCdnList();
    Reasons heard;
    int attempts = 0;
    const auto config = Config(v100);
    Caching->Download(
        config, [&heard](Reason r) { heard.push_back(r); }, Meta, false, false,
        [&](Reason) {
            ++attempts;
            Downloader->AbortDownload(config);
        });
    ASSERT_TRUE(PumpUntil([&] { return attempts > 0; }));
    Settle();  // past every retry delay of the queue
    // A retry that survived the abort would raise this count or the request count for the first
    // base.
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Downloader->IsPackageInProcess(config));
    EXPECT_EQ(PackageRequests(1, v100), 1);
    EXPECT_EQ(PackageRequests(2, v100), 0);
}

// Version 100 is installed first so that there is a version in use. Version 200 is then asked for
// without and with the cold update; the second call joins the first, and its flag decides for the
// whole request.
TEST_F(PackagesDownloaderTest, ColdUpdateAskedByAnyCallerKeepsTheVersionWaiting) {
    StartWithCdnList();
    const auto v100 = ServedPackage(100), v200 = ServedPackage(200);
    Reasons heard;
    Download(Config(v100), heard);
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 1; }));
    Download(Config(v200), heard, false);
    Download(Config(v200), heard, true);
    // Three entries: one for version 100 and one for each caller of version 200, as they share the
    // vector.
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (Reasons{Reason::Success, Reason::Success, Reason::Success}));
    ASSERT_EQ(Caching->Data().ToUpdate.size(), 1u);
    EXPECT_EQ(Caching->Data().ToUpdate[0].PackageVersion, 200u);
    // The new file is still at its update path, because a cold update does not move it over the
    // saved one yet.
    EXPECT_EQ(Read(UpdateFile(v200)), Banner);
    EXPECT_TRUE(Caching->IsPackageDownloaded(Config(v100), true)) << "the version in use stays";
}

// A directory with content stands where the save file belongs, so the download succeeds but the
// registration fails. Callers hear Error, no download error is reported, and the request does not
// stay for another pass.
TEST_F(PackagesDownloaderTest, AFailedRegistrationAnswersError) {
    const auto v100 = ServedPackage(100);
    fs::create_directories(SaveFile(v100) / "blocked");  // the save file cannot be replaced
    StartWithCdnList();
    Reasons heard;
    Download(Config(v100), heard);
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, Reasons{Reason::Error});
    EXPECT_TRUE(Reports("lo_download_error").empty());
    EXPECT_FALSE(Downloader->IsPackageInProcess(Config(v100)));
}

TEST_F(PackagesDownloaderTest, ALastAttemptForcedFallsBackWithoutWaitingForRetries) {
    const auto v100 = ServedPackage(100);
    Server.SetFault(Events.PackagePath(1, v100.Url), Fault::WithStatus(503));
    StartWithCdnList();
    Reasons heard, attempts;
    Download(Config(v100), heard, false, &attempts);
    ASSERT_TRUE(PumpUntil([&] { return !attempts.empty(); }));
    // Called once a first attempt has failed, while the queue waits to retry. The queue then gives
    // up on the first base after one more attempt at most, and the downloader goes on to the
    // second.
    Caching->ForceRunLastAttempt(Config(v100), Meta);
    // Frames far shorter than the queue's first retry delay of 60 s.
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }, 0.02f));
    EXPECT_EQ(heard, Reasons{Reason::Success});
    // The first attempt and, if it is sent, the forced last one; an ordinary series of retries
    // would be longer.
    EXPECT_LE(PackageRequests(1, v100), 2);
    EXPECT_EQ(PackageRequests(2, v100), 1);
}

// The CDN list: failures reach every waiting request as Error; a usable list
// is kept for the run.
TEST_F(PackagesDownloaderTest, CdnListFailuresAreReportedAndTheListIsAskedAgainWhenNeeded) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* event;
        const char* reason;
        const char* message;  // empty: any
    };
    // The four cases fail at different stages: the request itself, the decoding, the service's own
    // answer, and a decoded answer without bases. The first and third are reported as download
    // errors, the other two as handled exceptions.
    const Case cases[] = {
        {"server error", [&] { Server.SetFault(Events.CdnPath(), Fault::WithStatus(404)); }, "lo_download_error",
         "ResponseCode", ""},
        {"undecodable", [&] { Server.SetFault(Events.CdnPath(), Fault::Damage()); }, "game_handled_exception",
         "parse_error", ""},
        {"service failure", [&] { Events.SetSuccess(false); }, "lo_download_error", "Backend",
         "unknown server errors (empty)"},
        {"no bases", [&] { Events.SetCdns({}); }, "game_handled_exception", "no_data", "Content.Api is null"},
    };
    const auto v100 = ServedPackage(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server.ClearFaults();
        Server.ClearRequests();
        // Success and the list of bases are settings of the event service, not faults of the
        // server, so they are reset separately from ClearFaults.
        Events.SetSuccess(std::nullopt);
        Events.SetCdns(Events.CdnBases());
        c.arrange();
        Start();
        Reasons heard;
        // Asked while the list request is still in flight, so it waits and is answered by the
        // list's failure.
        Download(Config(v100), heard);
        ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
        EXPECT_EQ(heard, Reasons{Reason::Error});
        EXPECT_FALSE(Downloader->Cdn().IsCdnCorrect());
        EXPECT_EQ(Downloader->Cdn().GetApi(), nullptr);
        const auto reports = Reports(c.event);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["object"], "cdn");
        EXPECT_EQ(reports[0]["reason"], c.reason);
        // The two kinds of event name the address differently: one has "source", the other "url".
        EXPECT_EQ(reports[0].contains("source") ? reports[0]["source"] : reports[0]["url"], Events.CdnUrl());
        if (*c.message) {
            EXPECT_EQ(reports[0]["message"], c.message);
        }

        // The next new request asks for the list again; when it comes, the
        // waiting request starts as well.
        Server.ClearFaults();
        Events.SetSuccess(std::nullopt);
        Events.SetCdns(Events.CdnBases());
        Reasons again;
        // It has to be another version. A second Download of version 100 would join the waiting
        // request and return before the list is asked for again.
        Download(Config(ServedPackage(200)), again);
        ASSERT_TRUE(PumpUntil([&] { return !again.empty() && heard.size() == 2; }));
        EXPECT_EQ(again, Reasons{Reason::Success});
        // The same callback hears both passes, since a failed list leaves the request and its
        // callbacks in place.
        EXPECT_EQ(heard, (Reasons{Reason::Error, Reason::Success}));
        // One request from Start and one from the second Download; the counters were cleared at
        // the top of the case.
        EXPECT_EQ(Server.CountRequests(Events.CdnPath()), 2);
        SendSession("started");
        Settle(5);
        EXPECT_EQ(Server.CountRequests(Events.CdnPath()), 2) << "a usable list is not asked again";
        // The next case asks for version 100 again and needs it not to be downloaded already.
        fs::remove_all(Downloadable());
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
