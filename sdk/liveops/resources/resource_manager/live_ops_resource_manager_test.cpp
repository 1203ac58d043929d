/*
 * Runs the resource manager through whole download sessions against the fixture's server and then
 * checks what it reported, stored and can load. A test calls Make for a manager, publishes
 * packages with Event, queues them with DownloadDependencies and lets Settle or Wait carry the
 * work forward. Results gather in Packages, Completed and Errors, which a test clears before a
 * second phase if it counts from zero. A further Make gives a new manager that still finds the
 * earlier cache, which is how a restart is played. Shorter tests without the fixture cover package
 * addresses, pack names and the step chain.
 */
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace LiveOps {
namespace {

using Harrowdeck::DevServer::Fault;
using Quillfern::Bundles::EventAssetBundle;
using Quillfern::Bundles::TextBundleAsset;
using Quillfern::Core::IFallbackData;
using Quillfern::Core::StorageFallbackData;
using Type = LiveOpsResourceType;
using ResourceManager::QfrTextureType;

// The two stamps must stay in this order: the update test needs Old to be earlier than New.
constexpr const char* Old = "2026-11-01T07:00:00Z";
constexpr const char* New = "2026-12-01T07:00:00Z";

// Copies by range, so zero bytes inside a package do not cut the string short.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}
// One text asset named "texts", which a test can load either by that name or without a name.
std::string Bundle(const std::string& text) {
    return Text(EventAssetBundle::Build({{{"texts", "Text"}, std::vector<std::uint8_t>(text.begin(), text.end())}}));
}
// A compressed levels package with a single resource; any other name looked up in it is missing.
std::string Levels(const std::string& sequence) {
    Quillfern::QFR::QfrPackageWriter writer;
    writer.AddResource("LiveOpsSequence", std::vector<std::uint8_t>(sequence.begin(), sequence.end()));
    return Text(writer.Build(Quillfern::QFR::QFRDataType::TYPE_COMPRESSED).Value());
}

// A record read from a levels package under its type's name.
struct LevelsConfig {
    static constexpr const char* LevelPackResourceName = "LevelsConfig";
    // Stays -1 when no record could be read, which the loading test uses to tell a default from a
    // parsed value.
    int Count = -1;
};
// Found by nlohmann::json through argument-dependent lookup, so it has to stay in the namespace of
// LevelsConfig. A record without "Count" throws from at().
void from_json(const nlohmann::json& j, LevelsConfig& v) {
    v.Count = j.at("Count").get<int>();
}

class LiveOpsResourceManagerTest : public Testing::LiveOpsDownloadsFixture {
protected:
    // An event with all four packages on every CDN, stamped `stamp`.
    LiveOpsEventConfig Event(int id, const std::string& stamp, const std::string& suffix = "") {
        // Pack ids come from the event id: event 1 gets 10 for resources, 11 for levels, 12 for
        // texts and 13 for the banner. The suffix changes the addresses but not the ids, so the
        // same pack can be offered from a new place.
        LiveOpsEventConfig event;
        event.id = id;
        event.analytics_id = "spring";
        event.banner_pack = Resource(id * 10 + 3, stamp, "banner" + std::to_string(id) + suffix);
        event.resource_pack = Resource(id * 10, stamp, "resources" + std::to_string(id) + suffix);
        event.localization = Resource(id * 10 + 2, stamp, "texts" + std::to_string(id) + suffix);
        event.level_pack = Resource(id * 10 + 1, stamp, "levels" + std::to_string(id) + suffix);
        // The contents carry the stamp, so a loaded text shows which version it came from.
        LiveOps.SetPackageFile(Url("banner" + std::to_string(id) + suffix), Bundle("banner " + stamp));
        LiveOps.SetPackageFile(Url("resources" + std::to_string(id) + suffix), Bundle("resources " + stamp));
        LiveOps.SetPackageFile(Url("texts" + std::to_string(id) + suffix), Bundle("texts " + stamp));
        LiveOps.SetPackageFile(Url("levels" + std::to_string(id) + suffix), Levels("sequence " + stamp));
        return event;
    }
    std::vector<std::string> PackageSuccesses() const {
        std::vector<std::string> out;
        for (const auto& [name, json] : Events()) {
            if (name == "liveops_package_download_success") out.push_back(json);
        }
        return out;
    }
};

TEST_F(LiveOpsResourceManagerTest, AnEventsFourPackagesDownloadInOrderIntoTheCacheAndLoadBack) {
    Make();
    const auto event = Event(1, New);
    Manager->DownloadDependencies(&event, true);
    Settle();
    EXPECT_TRUE(Errors.empty());
    // The expected order is banner, resources, texts, levels, which is not the order of the pack
    // ids.
    EXPECT_EQ(Packages,
              (std::vector<Downloaded>{
                  {1, Type::Banner}, {1, Type::ResourcePack}, {1, Type::Localization}, {1, Type::LevelsPack}}));
    EXPECT_EQ(Completed, std::vector<int>{1});
    EXPECT_TRUE(Manager->Queue().empty());
    EXPECT_FALSE(Manager->CurrentEvent());
    EXPECT_EQ(PackageRequests(), 4);
    // The SDK has to be idle before the analytics events are counted.
    Sdk->WaitIdle();
    EXPECT_EQ(PackageSuccesses().size(), 4u);

    // The CDN list and the versions are stored; the files read back.
    EXPECT_EQ(Manager->Data().Cdn, LiveOps.CdnBases());
    EXPECT_EQ(Manager->GetResourceVersion({Type::LevelsPack, 11}), New);
    EXPECT_TRUE(std::filesystem::exists(Manager->CacheRoot() + "/LevelsPack/11.qfr"));
    EXPECT_EQ(Manager->GetResourceFile(13, Type::Banner), Manager->CacheRoot() + "/Banner/13");
    // Each load gives back the stamp written by Event, which proves that the right file was read
    // and not just that some file exists.
    EXPECT_EQ(Manager->LoadResource<TextBundleAsset>(10, Type::ResourcePack)->Text, std::string("resources ") + New);
    EXPECT_EQ(Manager->LoadResource<TextBundleAsset>("texts", 12, Type::Localization)->Text,
              std::string("texts ") + New);
    EXPECT_EQ(Manager->LoadQfrString("LiveOpsSequence", 11, Type::LevelsPack), std::string("sequence ") + New);
    // A name missing from the package and a pack that is not cached both give an empty string
    // instead of an exception.
    EXPECT_EQ(Manager->LoadQfrString("LiveOpsSequence_1", 11, Type::LevelsPack), "");
    EXPECT_EQ(Manager->LoadQfrString("LiveOpsSequence", 99, Type::LevelsPack), "");
    const auto parser = Manager->GetLevelPackParser(11);
    ASSERT_TRUE(parser);
    parser->Dispose();

    // A start with the same stamps fetches nothing and reports all at once.
    Make();
    Packages.clear();
    Completed.clear();
    // No Settle follows: with matching stamps, the packages and the event are reported before the
    // call returns.
    Manager->DownloadDependencies(&event, true);
    EXPECT_EQ(Packages.size(), 4u);
    EXPECT_EQ(Completed, std::vector<int>{1});
    EXPECT_TRUE(Manager->Queue().empty());
    EXPECT_EQ(Api->RequestsInFlight(), 0u);
}

TEST_F(LiveOpsResourceManagerTest, AnOlderCachedLevelsPackIsStagedAsAnUpdateInTheBackground) {
    Make();
    auto event = Event(1, Old);
    Manager->DownloadDependencies(&event, true);
    Settle();
    // The new manager starts with the levels pack cached under the Old stamp.
    Make();
    Packages.clear();
    Completed.clear();
    // Same pack id 11, but a later stamp and another address, so only the levels pack is out of
    // date.
    event.level_pack = Resource(11, New, "levels1_new");
    LiveOps.SetPackageFile(Url("levels1_new"), Levels("sequence new"));
    Manager->DownloadDependencies(&event, true);
    // Usable at once with the cached version: all four kinds, then the event.
    EXPECT_EQ(Packages.size(), 4u);
    EXPECT_EQ(Completed, std::vector<int>{1});
    ASSERT_EQ(Manager->Queue().size(), 1u);
    // The event was already reported as completed, yet its job stays queued to fetch the newer
    // levels pack.
    EXPECT_EQ(Manager->Queue()[0]->State(), EventToDownload::DownloadState::Update);
    Settle();
    EXPECT_EQ(Packages.size(), 4u);  // an update reports no further package
    // Event 1 completes twice: first with the cached version, then when the update has been
    // staged.
    EXPECT_EQ(Completed, (std::vector<int>{1, 1}));
    // The file in use stays until the staged update is applied.
    EXPECT_EQ(Manager->GetResourceVersion({Type::LevelsPack, 11}), Old);
    // The staged file has the name of the one in use plus "_" and the stamp, with the colons of
    // 07:00:00 turned into underscores.
    EXPECT_TRUE(std::filesystem::exists(Manager->CacheRoot() + "/LevelsPack/11.qfr_2026-12-01T07_00_00Z"));
    const std::vector<PackId> packs{{Type::LevelsPack, 11}};
    // The list holds pack ids, which ApplyUpdates turns into cache names; the version and the
    // loaded text change only after this call.
    Manager->ApplyUpdates(&packs);
    EXPECT_EQ(Manager->GetResourceVersion({Type::LevelsPack, 11}), New);
    EXPECT_EQ(Manager->LoadQfrString("LiveOpsSequence", 11, Type::LevelsPack), "sequence new");

    // A required stamp earlier than the cached one is not fetched.
    event.level_pack->updated_at = Old;
    Completed.clear();
    Manager->DownloadDependencies(&event, false);
    // The cache now holds New and the event asks for Old, so it completes at once and no job is
    // queued.
    EXPECT_EQ(Completed, std::vector<int>{1});
    EXPECT_TRUE(Manager->Queue().empty());
}

TEST_F(LiveOpsResourceManagerTest, AStampThatDoesNotReadIsReportedWithoutStoppingTheQueue) {
    // Both cases leave a stamp that cannot be compared; which side it is on decides whether the
    // pack is fetched.
    const struct {
        const char* name;
        bool damagedCache;  // else the offered stamp is damaged
        int fetches;        // of the levels pack
    } cases[] = {
        {"offered stamp: the cached copy stays in use", false, 0},
        {"cached stamp: the pack is fetched again", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        auto event = Event(1, Old);
        Manager->DownloadDependencies(&event, true);
        Settle();
        if (c.damagedCache) {
            const std::vector<std::uint8_t> bytes{1, 2, 3};
            // Three bytes are not a levels package, so the sequence can be read back below only if
            // the pack was really fetched again.
            ASSERT_TRUE(Manager->Cache().SaveToCache(LiveOpsResourceManager::GetResourceName(Type::LevelsPack, 11),
                                                     bytes, "yesterday"));
        } else {
            event.level_pack->updated_at = "tomorrow";
        }
        Make();
        Packages.clear();
        Completed.clear();
        (void)TakeEvents();
        // The server's count runs on from the first download, so the case is measured by the
        // difference.
        const int before = PackageRequests();
        EXPECT_NO_THROW(Manager->DownloadDependencies(&event, true));
        Settle();
        EXPECT_EQ(PackageRequests() - before, c.fetches);
        EXPECT_EQ(Packages.size(), 4u);
        EXPECT_EQ(Completed, std::vector<int>{1});
        // Old is right for both cases, for different reasons: the cached copy was kept under its
        // stamp, or the pack was fetched again and stored under the offered one.
        EXPECT_EQ(Manager->GetResourceVersion({Type::LevelsPack, 11}), Old);
        EXPECT_EQ(Manager->LoadQfrString("LiveOpsSequence", 11, Type::LevelsPack), std::string("sequence ") + Old);
        // Counts the matching events instead of looking for one, so a stamp reported twice fails
        // the test too.
        int reported = 0;
        for (const auto& [name, json] : TakeEvents())
            reported += name == "game_handled_exception" && json.find("updated_at") != std::string::npos;
        EXPECT_EQ(reported, 1);
    }
}

TEST_F(LiveOpsResourceManagerTest, QueueingKeepsOneJobPerEventAndTheCurrentOneFirst) {
    LiveOps.SetCdns({}, "empty");  // nothing downloads: the jobs stay queued
    // Retries are turned off so that the queue is not changed by later attempts while it is
    // checked.
    RetryOnError = false;
    Make();
    const auto a = Event(1, New), b = Event(2, New);
    Manager->DownloadDependencies(std::vector<LiveOpsEventConfig>{a, b});
    Settle();
    ASSERT_EQ(Manager->Queue().size(), 2u);
    EXPECT_EQ(Manager->Queue()[0]->Id, 1);
    // Event 2 is already queued behind event 1. Asking for it as the current event moves its job
    // to the front, and asking again changes nothing, so the order goes from 1, 2 to 2, 1.
    Manager->DownloadDependencies(&b, true);
    Manager->DownloadDependencies(&b, true);
    ASSERT_EQ(Manager->Queue().size(), 2u);
    EXPECT_EQ(Manager->Queue()[0]->Id, 2);
    EXPECT_EQ(Manager->Queue()[1]->Id, 1);
    EXPECT_THROW(Manager->DownloadDependencies(nullptr, true), Quillfern::Core::ArgumentNullException);
    // An empty CDN list fails at the CDN check.
    ASSERT_FALSE(Errors.empty());
    // The missing address is reported under the general exception reason, so the text is what
    // tells the cause.
    EXPECT_EQ(Errors[0]->Code(), static_cast<int>(Quillfern::Core::FallbackReason::Exception));
    EXPECT_NE(Errors[0]->ToString().find("[liveops] no cdn url"), std::string::npos);
}

TEST_F(LiveOpsResourceManagerTest, ServerFailuresRetryAfter30To300SecondsAndRotateTheCdn) {
    Make();
    const auto event = Event(1, New);
    // The banner is the first package of the job, so a 503 for it on all three bases stops each
    // attempt after one request.
    for (int cdn = 1; cdn <= 3; ++cdn)
        Server.SetFault(LiveOps.PackagePath(cdn, Url("banner1")), Fault::WithStatus(503));
    Manager->DownloadDependencies(&event, true);
    Settle();
    ASSERT_EQ(Errors.size(), 1u);
    // The failure comes in two layers: the outer one names the package, the inner one holds the
    // server's status and the address tried.
    const auto* first = dynamic_cast<const PackageFallbackData*>(Errors[0].get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Code(), 10101);
    EXPECT_EQ(first->Id, "Banner/13");
    const auto* server = dynamic_cast<const Quillfern::Core::ServerFallbackData*>(first->InternalFallBackData.get());
    ASSERT_TRUE(server);
    EXPECT_EQ(server->ServerCode, 503);
    EXPECT_EQ(server->Url, LiveOps.CdnBases()[0] + "/" + Url("banner1"));
    EXPECT_EQ(Manager->Data().CdnIndex, 1);  // the next try goes to the next base
    // The new index is also written to the store, so a restart goes on from the next base.
    EXPECT_EQ(Store->GetValue(LiveOpsResourceManager::SaveKey, ResourceManagerData{}).CdnIndex, 1);

    // Checks both sides of each delay. For 30 the test waits 29.5 seconds and expects no new
    // error, then 0.75 more and expects exactly one.
    for (const int delay : {30, 60, 120, 300}) {
        SCOPED_TRACE(delay);
        const auto before = Errors.size();
        Wait(delay - 0.5);
        EXPECT_EQ(Errors.size(), before);
        Wait(0.75);
        EXPECT_EQ(Errors.size(), before + 1);
    }
    // One first attempt and four retries make five requests. The index moved on after each
    // failure, so over three bases it ends at 5 % 3 = 2.
    EXPECT_EQ(PackageRequests(), 5);
    EXPECT_EQ(Manager->Data().CdnIndex, 5 % 3);
    ASSERT_EQ(Manager->Queue().size(), 1u);
    EXPECT_TRUE(Manager->Queue()[0]->IsFailed);
    // Three times the longest delay passes without a request: a failed job is no longer retried by
    // the timer.
    Wait(900);
    EXPECT_EQ(PackageRequests(), 5);

    // A new session starts the failed job from scratch.
    Server.ClearFaults();
    Manager->StartDownloadOnNewSession();
    Settle();
    EXPECT_EQ(Completed, std::vector<int>{1});
}

TEST_F(LiveOpsResourceManagerTest, OfflineBeforeTheCdnListLeavesNothingToRetryUntilTheNextStart) {
    Make();
    const auto event = Event(1, New);
    Manager->DownloadDependencies(&event, true);
    Settle();  // the CDN list came; now the network goes away
    // Would turn any fetch of this package from the first base into an error, so an empty Errors
    // below confirms that the cache was used.
    Server.SetFault(LiveOps.PackagePath(1, Url("resources1")), Fault::WithStatus(503));
    Manager->ClearDownloadQueue();
    // The override is static and outlives the manager, so it has to be reset before the test ends.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    Manager->DownloadDependencies(&event, true);  // already cached: nothing to fetch
    EXPECT_TRUE(Errors.empty());

    // Offline at the internet check before the CDN list: nothing to retry.
    const auto other = Event(2, New);
    Manager->DownloadDependencies(&other, true);
    // No Settle is needed, because the failed internet check is reported within the call.
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0]->Code(), static_cast<int>(Quillfern::Core::FallbackReason::Network));
    Wait(600);
    EXPECT_EQ(Errors.size(), 1u);
    // Being offline says nothing about the base, so the index does not move on.
    EXPECT_EQ(Manager->Data().CdnIndex, 0);
    Engine::NetworkReachability::SetOverride(std::nullopt);
    Manager->StartDownload(false);
    Settle();
    // Event 1 is there twice, once for the download and once for the cached answer while offline;
    // event 2 follows after the restart of the queue.
    EXPECT_EQ(Completed, (std::vector<int>{1, 1, 2}));
}

TEST_F(LiveOpsResourceManagerTest, TooLittleFreeSpaceFailsEvery30SecondsUntilThereIsRoom) {
    Sdk->UpdateSettings([](auto& s) { s.FreeDiskBytes = 16; });  // exactly the package size
    Make();
    const auto event = Event(1, New);
    Manager->DownloadDependencies(&event, true);
    Settle();
    ASSERT_EQ(Errors.size(), 1u);
    const auto* storage = dynamic_cast<const StorageFallbackData*>(Errors[0].get());
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->AvailableSpace, 16);
    // Free and required space are equal here, so the check wants more room than the package itself
    // takes.
    EXPECT_EQ(storage->RequiredStorageSpace, 16);
    // The flag is static, so it is shared between managers; it is cleared again once the download
    // gets through.
    EXPECT_TRUE(LiveOpsResourceManager::IsNoDiskSpace);
    // Each wait passes one 30 second delay and adds one error: the first plus six makes seven.
    for (int i = 0; i < 6; ++i) Wait(30.25);
    EXPECT_EQ(Errors.size(), 7u);
    // Six retries have gone by and the job is still alive, whereas a job with server errors is
    // given up after four.
    EXPECT_FALSE(Manager->Queue()[0]->IsFailed);
    Sdk->UpdateSettings([](auto& s) { s.FreeDiskBytes = 1 << 20; });
    Wait(30.25);
    EXPECT_EQ(Completed, std::vector<int>{1});
    EXPECT_FALSE(LiveOpsResourceManager::IsNoDiskSpace);
}

TEST_F(LiveOpsResourceManagerTest, APackageThatCannotBeStoredIsAStorageFailureAndIsFetchedAgain) {
    Make();
    const auto event = Event(1, New);
    // A folder where the banner's file goes: the write fails.
    const auto blocked = std::filesystem::path(Manager->CacheRoot()) / "Banner" / "13";
    // The inner folder keeps the blocking one from being empty, so a plain remove or a rename over
    // it cannot clear the way.
    std::filesystem::create_directories(blocked / "inside");
    Manager->DownloadDependencies(&event, true);
    Settle();
    ASSERT_EQ(Errors.size(), 1u);
    const auto* storage = dynamic_cast<const StorageFallbackData*>(Errors[0].get());
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->RequiredStorageSpace, 16);
    EXPECT_TRUE(Packages.empty()) << "nothing is reported downloaded";
    // A version without its file would make the next start take the package for cached, so none
    // may be recorded here.
    EXPECT_FALSE(Manager->GetResourceVersion({Type::Banner, 13}));
    EXPECT_TRUE(Completed.empty());

    std::filesystem::remove_all(blocked);
    // With the folder gone, the retry after 30 seconds fetches the banner again and then the rest
    // of the event.
    Wait(30.25);
    EXPECT_EQ(Completed, std::vector<int>{1});
    EXPECT_EQ(Packages.front(), (Downloaded{1, Type::Banner}));
    EXPECT_EQ(Manager->GetResourceVersion({Type::Banner, 13}), New);
}

// A leading slash or backslash must not make the address absolute, as joining file system paths
// would. Leading separators are dropped and one slash is put between the parts, while a backslash
// further in is kept. With an empty address the base comes back without a slash at its end, and
// with an empty base only the trimmed address is left.
TEST(LiveOpsPackageUrlTest, ThePackagesAddressStaysBelowTheCdnBase) {
    const struct {
        const char* base;
        const char* url;
        const char* expected;
    } cases[] = {
        {"http://cdn/a", "p/1.bin", "http://cdn/a/p/1.bin"},
        {"http://cdn/a/", "p/1.bin", "http://cdn/a/p/1.bin"},
        {"http://cdn/a", "/etc/passwd", "http://cdn/a/etc/passwd"},
        {"http://cdn/a", "\\\\host\\share", "http://cdn/a/host\\share"},
        {"http://cdn/a", "", "http://cdn/a"},
        {"", "/p", "p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LiveOpsResourceManager::PackageUrl(c.base, c.url), c.expected);
    }
}

TEST_F(LiveOpsResourceManagerTest, ANewCdnListKeepsTheBaseInUseAtItsNewPlace) {
    const auto bases = LiveOps.CdnBases();
    struct Case {
        const char* Name;
        std::vector<std::string> List;
        bool Changed;
        int Index;
    };
    // The stored index is 2, so bases[2] is in use. When the new list lacks it, the index falls
    // back to 0; when the server answers 304, the stored list, hash and index all stay.
    const Case cases[] = {
        {"base in use moved", {bases[1], bases[0], bases[2]}, true, 2},
        {"base in use gone", {bases[0], bases[1]}, true, 0},
        {"not modified", {}, false, 2},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to be stored before Make, so that the manager starts with this list and index.
        Store->SetValue(LiveOpsResourceManager::SaveKey, ResourceManagerData{"cdn-1", bases, 2});
        if (c.Changed) {
            LiveOps.SetCdns(c.List, "cdn-2");
        } else {
            Server.SetFault(LiveOps.CdnPath(), Fault::WithStatus(304));
        }
        Make();
        // A new suffix for each run gives the levels pack an address of its own, such as
        // "levels1_1" and then "levels1_2".
        auto event = Event(1, New, "_" + std::to_string(++run));
        // One package is enough to make the manager ask for the CDN list.
        event.banner_pack.reset();
        event.resource_pack.reset();
        event.localization.reset();
        Manager->DownloadDependencies(&event, true);
        Settle();
        EXPECT_EQ(Manager->Data().CdnIndex, c.Index);
        EXPECT_EQ(Manager->Data().Cdn, c.Changed ? c.List : bases);
        EXPECT_EQ(Manager->Data().CdnHash, c.Changed ? "cdn-2" : "cdn-1");
        Server.ClearFaults();
        // Empties the cache. Otherwise the next run would find pack 11 with the same stamp and
        // have nothing to fetch.
        Manager->RemoveUnusedPackages(nullptr, nullptr, {});
    }
}

TEST_F(LiveOpsResourceManagerTest, UnusedPackagesAreRemovedExceptTheCurrentEvents) {
    Make();
    const auto a = Event(1, New), b = Event(2, New), c = Event(3, New);
    Manager->DownloadDependencies(std::vector<LiveOpsEventConfig>{a, b, c});
    Settle();
    ASSERT_EQ(Completed.size(), 3u);
    LiveOpsConfig config;
    config.content = std::vector<LiveOpsEventConfig>{a, b};
    // a is finished, c left the config but is current.
    Manager->RemoveUnusedPackages(&c, &config, {1});
    // Pack 11 belongs to event 1, which is still in the config but finished. Pack 21 stays through
    // the config, and 33 stays only because event 3 is passed as the current one.
    EXPECT_FALSE(Manager->GetResourceVersion({Type::LevelsPack, 11}));
    EXPECT_TRUE(Manager->GetResourceVersion({Type::LevelsPack, 21}));
    EXPECT_TRUE(Manager->GetResourceVersion({Type::Banner, 33}));
    // The file has to go as well, not just the recorded version.
    EXPECT_FALSE(std::filesystem::exists(Manager->GetResourceFile(10, Type::ResourcePack)));
}

TEST_F(LiveOpsResourceManagerTest, LoadingChecksItsArgumentsAndCachesImages) {
    Make();
    // A levels pack is not an asset bundle, so the type is refused before anything is read.
    EXPECT_THROW((void)Manager->LoadResource<TextBundleAsset>(1, Type::LevelsPack),
                 Quillfern::Core::ArgumentOutOfRangeException);
    // The overload that takes an asset name refuses a value outside the enum in the same way.
    EXPECT_THROW((void)Manager->LoadResource<TextBundleAsset>("x", 1, static_cast<Type>(7)),
                 Quillfern::Core::ArgumentOutOfRangeException);

    Quillfern::QFR::QfrPackageWriter writer;
    const std::string record = R"({"Count":7})";
    writer.AddResource("LevelsConfig", std::vector<std::uint8_t>(record.begin(), record.end()));
    // A lone brace is not valid JSON, so reading this record fails in the parser and not in the
    // lookup.
    writer.AddResource("Broken", std::vector<std::uint8_t>{'{'});
    // Four bytes are enough here for the conversion to return a sprite.
    static const std::uint8_t Png[] = {0x89, 'P', 'N', 'G'};
    writer.AddResource("Preview/lvl_3", std::vector<std::uint8_t>(std::begin(Png), std::end(Png)));
    writer.AddResource("Preview/lvl_5", std::vector<std::uint8_t>(std::begin(Png), std::end(Png)));
    // Put straight into the cache under the name a lookup of levels pack 5 uses, so no download is
    // needed.
    ASSERT_TRUE(Manager->Cache().SaveToCache(
        "LevelsPack/5.qfr", writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value(), New));
    // Without a name the record is looked up under LevelPackResourceName. A broken record, a
    // missing one and a missing pack all give a default object instead of an exception.
    EXPECT_EQ(Manager->LoadFromLevelPack<LevelsConfig>(5).Count, 7);
    EXPECT_EQ(Manager->LoadFromLevelPack<LevelsConfig>(5, "Broken").Count, -1);
    EXPECT_EQ(Manager->LoadFromLevelPack<LevelsConfig>(5, "Missing").Count, -1);
    EXPECT_EQ(Manager->LoadFromLevelPack<LevelsConfig>(6).Count, -1);

    const auto image = Manager->LoadLevelPreviewQfrSprite("lvl_3", 5);
    ASSERT_TRUE(image);
    // The preview loader and the full resource name lead to the same cache key, so the very same
    // sprite comes back.
    EXPECT_EQ(Manager->LoadQfrSprite("Preview/lvl_3", 5, Type::LevelsPack, QfrTextureType::Standard), image);
    EXPECT_FALSE(Manager->LoadLevelPreviewQfrSprite("lvl_4", 5));
    // Uses lvl_5 because it exists but is not cached yet; lvl_3 would be answered from the cache
    // before the texture type is checked.
    EXPECT_THROW((void)Manager->LoadQfrSprite("Preview/lvl_5", 5, Type::LevelsPack, static_cast<QfrTextureType>(4)),
                 Quillfern::Core::ArgumentOutOfRangeException);
    Manager->UnloadResources(1);
    const auto again = Manager->LoadLevelPreviewQfrSprite("lvl_3", 5);
    // The first sprite is still held by this test, so its address cannot be reused and different
    // pointers mean that it was loaded again.
    EXPECT_NE(again, image);
    EXPECT_TRUE(Manager->UnloadResource(again));
    EXPECT_FALSE(Manager->UnloadResource(again));
    EXPECT_FALSE(Manager->UnloadResource(nullptr));
}

TEST_F(LiveOpsResourceManagerTest, TheOldCacheFolderMovesOnceAndAFailedMoveIsReported) {
    Make();
    const std::filesystem::path old = Folder / "data" / "LiveOps";
    std::filesystem::create_directories(old / "Banner");
    std::ofstream(old / "Banner" / "1") << "bytes";
    // Works because nothing has been downloaded yet: the move is refused once the cache root
    // exists.
    Manager->MoveCacheFolder();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Manager->CacheRoot()) / "Banner" / "1"));

    // The old folder is back while the cache root exists from the first move, so this second move
    // has to fail and leave the folder alone.
    std::filesystem::create_directories(old);
    Manager->MoveCacheFolder();
    EXPECT_TRUE(std::filesystem::exists(old));
    Sdk->WaitIdle();
    bool reported = false;
    for (const auto& [name, json] : Events()) {
        // Looks for the stage text as well as the category, so that a report from an earlier stage
        // of the move does not count.
        if (name == "game_handled_exception" && json.find("on move. from: '") != std::string::npos &&
            json.find("cache_directory") != std::string::npos) {
            reported = true;
        }
    }
    EXPECT_TRUE(reported);
}

TEST(LiveOpsPackIdTest, NamesTextsAndHashCodes) {
    EXPECT_EQ(ToString(PackId{Type::LevelsPack, 512}), "LevelsPack/512");
    EXPECT_EQ(LiveOpsResourceManager::GetResourceName(Type::LevelsPack, 512), "LevelsPack/512.qfr");
    EXPECT_EQ(LiveOpsResourceManager::GetResourceName(Type::ResourcePack, 17), "ResourcePack/17");
    EXPECT_EQ(LiveOpsResourceManager::GetResourceName(Type::Localization, 9), "Localization/9");
    EXPECT_EQ(LiveOpsResourceManager::GetResourceName(Type::Banner, 44), "Banner/44");
    // The type's value is multiplied by 397 and combined with the id by exclusive or: 44 ^ 1191 =
    // 1163. ResourcePack has the value 0, so its hash is the id itself, even when negative.
    EXPECT_EQ(HashCode(PackId{Type::Banner, 44}), 44 ^ (3 * 397));
    EXPECT_EQ(HashCode(PackId{Type::ResourcePack, -1}), -1);
    EXPECT_THROW((void)ToString(PackId{static_cast<Type>(9), 1}), std::out_of_range);
}

TEST(LiveOpsChainTest, StepsRunInOrderAnErrorEndsTheChainAndMisuseThrows) {
    std::vector<std::string> log;
    auto chain = std::make_shared<LiveOpsChain>();
    // Keeps the callback of the second step, which leaves the chain waiting until the test calls
    // it.
    LiveOpsResultDelegate later;
    chain->Add([&](LiveOpsResultDelegate done) {
        log.push_back("a");
        done(nullptr);
        // If this late error counted, it would end the chain although the step had already
        // succeeded.
        done(std::make_shared<Quillfern::Core::NetworkFallbackData>());  // a second result is ignored
    });
    chain->Add([&](LiveOpsResultDelegate done) {
        log.push_back("b");
        later = std::move(done);
    });
    chain->Add([&](LiveOpsResultDelegate done) {
        log.push_back("c");
        done(std::make_shared<Quillfern::Core::NetworkFallbackData>());
    });
    // Must never run, because the step before it ends the chain with an error.
    chain->Add([&](LiveOpsResultDelegate) { log.push_back("d"); });
    std::shared_ptr<IFallbackData> result;
    int ended = 0;
    chain->Start([&](const std::shared_ptr<IFallbackData>& r) {
        result = r;
        ++ended;
    });
    // Start has returned with the first step finished and the second one waiting. Until the chain
    // ends, it accepts neither new steps nor another start.
    EXPECT_TRUE(chain->IsRunning());
    EXPECT_THROW(chain->Add([](LiveOpsResultDelegate) {}), LiveOpsChainException);
    EXPECT_THROW(chain->Start({}), LiveOpsChainException);
    // Runs the rest within this call: the third step fails, the final callback gets its error and
    // the chain stops running.
    later(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Code(), static_cast<int>(Quillfern::Core::FallbackReason::Network));
    EXPECT_FALSE(chain->IsRunning());

    // Interrupted: the final callback never runs; an empty chain succeeds.
    auto second = std::make_shared<LiveOpsChain>();
    LiveOpsResultDelegate pending;
    second->Add([&](LiveOpsResultDelegate done) { pending = std::move(done); });
    second->Add([&](LiveOpsResultDelegate done) { done(nullptr); });
    bool secondEnded = false;
    second->Start([&](const std::shared_ptr<IFallbackData>&) { secondEnded = true; });
    // Set while the first step is still waiting, so that its result arrives at a chain that is
    // already interrupted.
    second->IsInterrupted = true;
    pending(nullptr);
    EXPECT_FALSE(secondEnded);
    auto empty = std::make_shared<LiveOpsChain>();
    bool emptyOk = false;
    // The callback runs inside Start with a null result, which stands for success.
    empty->Start([&](const std::shared_ptr<IFallbackData>& r) { emptyOk = r == nullptr; });
    EXPECT_TRUE(emptyOk);
}

}  // namespace
}  // namespace LiveOps
