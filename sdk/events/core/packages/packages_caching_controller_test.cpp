/*
 * Runs the package registry against files in a downloadable root and checks its answers, its
 * reports and what it leaves on disk. A test plays the downloader's part: it writes a version's
 * file into the update folder and then calls AddToRegistry or AddToUpdate itself. Calling Start
 * again replaces the controller while the files stay, so what a test sees after a second Start was
 * read back from disk. Reports are compared as strings joined with bars and are taken in between
 * where a later check should cover only the later steps.
 */
#include "sdk/events/core/packages/packages_caching_controller.h"

#include <gtest/gtest.h>

#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Container = Serializer::GeneratedContainer<PackagesCachingControllerData>;

// The defaults name one package, type 2 and id 5, so tests that pass only a version speak of the
// same package: Package(1) and Package(2) share "packages-save/2_5" but have their own
// "packages-update/2_5_1" and "packages-update/2_5_2".
MasterConfigEventPackage Package(std::uint32_t version, std::uint32_t type = 2, std::uint32_t id = 5) {
    MasterConfigEventPackage package;
    package.PackageType = type;
    package.PackageId = id;
    package.UpdatedAtUnix = version;
    return package;
}

// Event id 7 comes back in the expected reports, as in "success|7|resources|false" and
// "package_7_4_9", so a change here has to be made in those strings too.
AnalyticsEventMeta Meta() {
    AnalyticsEventMeta meta;
    meta.AnalyticsId = "quest_1";
    meta.EventId = 7;
    return meta;
}

class PackagesCachingControllerTest : public Testing::PackagesFixture {
protected:
    // A fresh controller over what is on disk, as at an app start.
    PackagesCachingController& Start() {
        // The assignment destroys the previous controller before the new one reads the registry,
        // so two never work on the same files. With a null downloader, Download can answer only
        // from what is already in place.
        Controller = std::make_unique<PackagesCachingController>(Reports, nullptr);
        Controller->InitializeAndApplyUpdates(nullptr);
        return *Controller;
    }
    // The downloader's part: the version's file in the update folder.
    void Downloaded(const MasterConfigEventPackage& package, const std::string& content) {
        // Only the file is written. The controller learns of the version when the test calls
        // AddToRegistry or AddToUpdate, which must come afterwards because the move needs its
        // source.
        Write(Downloadable() /
                  PackagesUtils::GetPackagePathUpdate(package.PackageType, package.PackageId, package.UpdatedAtUnix),
              content);
    }
    // The path has no version in it, so the tests compare the file's content to tell which version
    // is in use.
    std::filesystem::path SaveFile(const MasterConfigEventPackage& package) {
        return Downloadable() / PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId);
    }
    std::filesystem::path UpdateFile(const MasterConfigEventPackage& package) {
        return Downloadable() /
               PackagesUtils::GetPackagePathUpdate(package.PackageType, package.PackageId, package.UpdatedAtUnix);
    }
    // Decodes the registry file apart from the controller, so a change made only in memory shows
    // up. Bytes that do not decode come back as an empty registry, so an empty answer does not
    // prove that the file is well formed.
    PackagesCachingControllerData OnDisk() {
        const auto text = Read(Downloadable() / "packages");
        auto data = Container::DeserializeContainer(std::vector<std::uint8_t>(text.begin(), text.end()));
        return data ? *data : PackagesCachingControllerData{};
    }

    std::unique_ptr<PackagesCachingController> Controller;
};

TEST_F(PackagesCachingControllerTest, ARegisteredDownloadSurvivesARestart) {
    Start();
    Downloaded(Package(100), "v100");
    ASSERT_TRUE(Controller->AddToRegistry(Package(100), Meta()));
    EXPECT_EQ(Reports->Take(), (std::vector<std::string>{"success|7|resources|false"}));
    EXPECT_EQ(Read(SaveFile(Package(100))), "v100");
    EXPECT_FALSE(std::filesystem::exists(UpdateFile(Package(100))));

    Start();
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(100), true));
    // Without the version check only type and id count, so the entry for version 100 also answers
    // for 999.
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(999), false));
    EXPECT_FALSE(Controller->IsPackageDownloaded(Package(999), true));
    // Id 6 has no entry; leaving out the version check must not widen the match to another
    // package.
    EXPECT_FALSE(Controller->IsPackageDownloaded(Package(100, 2, 6), false));
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(PackagesCachingControllerTest, AnEntryWhoseFileVanishedIsDroppedAndTheRegistryRewritten) {
    Start();
    Downloaded(Package(100), "v100");
    ASSERT_TRUE(Controller->AddToRegistry(Package(100), Meta()));
    // The file goes without the controller being told, so its entry is stale until the next
    // question about the package.
    std::filesystem::remove(SaveFile(Package(100)));
    EXPECT_FALSE(Controller->IsPackageDownloaded(Package(100), true));
    EXPECT_TRUE(Controller->Data().Registry.empty());
    // The drop must have been saved as well, or the entry would come back at the next start.
    EXPECT_TRUE(OnDisk().Registry.empty());
}

TEST_F(PackagesCachingControllerTest, AColdUpdateWaitsUntilTheNextStart) {
    Start();
    // A version has to be in use first; otherwise the cold update below would go straight into
    // place.
    Downloaded(Package(1), "v1");
    ASSERT_TRUE(Controller->AddToRegistry(Package(1), Meta()));
    Reports->Take();
    Downloaded(Package(2), "v2");
    ASSERT_TRUE(Controller->AddToUpdate(Package(2), Meta()));
    // The last field is true for a version that was kept waiting and false for one moved into
    // place.
    EXPECT_EQ(Reports->Take(), (std::vector<std::string>{"success|7|resources|true"}));
    EXPECT_EQ(Read(SaveFile(Package(1))), "v1");
    EXPECT_TRUE(std::filesystem::exists(UpdateFile(Package(2))));
    // The braces hold type, id and version in that order: type 2, id 5, version 2.
    EXPECT_EQ(OnDisk().ToUpdate, (std::vector<CachedPackageMeta>{{2, 5, 2}}));
    bool isUpdate = false;
    EXPECT_TRUE(Controller->IsPackageDownloadedUpdatable(Package(2), nullptr, &isUpdate));
    EXPECT_TRUE(isUpdate);
    // A waiting version does not count as downloaded, as the save file still holds "v1".
    EXPECT_FALSE(Controller->IsPackageDownloaded(Package(2), true));

    Start();
    EXPECT_EQ(Read(SaveFile(Package(2))), "v2");
    EXPECT_FALSE(std::filesystem::exists(UpdateFile(Package(2))));
    EXPECT_TRUE(Controller->Data().ToUpdate.empty());
    EXPECT_EQ(OnDisk().Registry, (std::vector<CachedPackageMeta>{{2, 5, 2}}));
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(2), true));
    // isUpdate is still true from the check before the restart, so the false below shows that the
    // call writes it for a version in use too.
    EXPECT_TRUE(Controller->IsPackageDownloadedUpdatable(Package(2), nullptr, &isUpdate));
    EXPECT_FALSE(isUpdate);
}

TEST_F(PackagesCachingControllerTest, AColdUpdateWhoseFileVanishedIsDroppedWithoutTouchingTheRegistry) {
    Start();
    Downloaded(Package(1), "v1");
    ASSERT_TRUE(Controller->AddToRegistry(Package(1), Meta()));
    Downloaded(Package(2), "v2");
    ASSERT_TRUE(Controller->AddToUpdate(Package(2), Meta()));
    std::filesystem::remove(UpdateFile(Package(2)));
    // The query is const and can only answer false here; the waiting entry itself is dropped by
    // the next start.
    EXPECT_FALSE(Controller->IsPackageDownloadedUpdatable(Package(2)));

    Start();
    EXPECT_TRUE(OnDisk().ToUpdate.empty());
    EXPECT_EQ(OnDisk().Registry, (std::vector<CachedPackageMeta>{{2, 5, 1}}));
    EXPECT_EQ(Read(SaveFile(Package(1))), "v1");
}

TEST_F(PackagesCachingControllerTest, AColdUpdateWithNothingInUseGoesStraightIntoPlace) {
    Start();
    Downloaded(Package(3), "v3");
    ASSERT_TRUE(Controller->AddToUpdate(Package(3), Meta()));
    EXPECT_EQ(Reports->Take(), (std::vector<std::string>{"success|7|resources|false"}));
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(3), true));
    EXPECT_TRUE(Controller->Data().ToUpdate.empty());
}

TEST_F(PackagesCachingControllerTest, ARegistrationWhoseMoveFailsIsReported) {
    Start();
    // Downloaded was not called for this version, so the move has no source. In the report,
    // "4_9_4" is type 4, id 9 and version 4, "package_7_4_9" is event 7 with type and id, and the
    // message is the one PathFilesUtils::TryMoveDownloadable builds for a missing source.
    EXPECT_FALSE(Controller->AddToRegistry(Package(4, 4, 9), Meta()));
    EXPECT_EQ(Reports->Take(),
              (std::vector<std::string>{"packages-update/4_9_4|write_exception|package_7_4_9|from file not exists. "
                                        "path: '" +
                                        UpdateFile(Package(4, 4, 9)).string() + "'"}));
    EXPECT_TRUE(Controller->Data().Registry.empty());

    // A cold update keeps a version it could not move waiting, and still succeeds.
    EXPECT_TRUE(Controller->AddToUpdate(Package(4, 4, 9), Meta()));
    const auto reports = Reports->Take();
    ASSERT_EQ(reports.size(), 2u);
    // Only the second report is compared: success, with true because the version waits. Type 4 is
    // reported as "levels", where type 2 gave "resources".
    EXPECT_EQ(reports[1], "success|7|levels|true");
    EXPECT_EQ(OnDisk().ToUpdate, (std::vector<CachedPackageMeta>{{4, 9, 4}}));
}

// The save folder holds one file per package, so the registry holds one
// entry per package: the older version must not answer for the newer file.
TEST_F(PackagesCachingControllerTest, ANewerVersionReplacesTheOlderEntry) {
    Start();
    Downloaded(Package(1), "v1");
    ASSERT_TRUE(Controller->AddToRegistry(Package(1), Meta()));
    Downloaded(Package(2), "v2");
    ASSERT_TRUE(Controller->AddToRegistry(Package(2), Meta()));
    EXPECT_EQ(OnDisk().Registry, (std::vector<CachedPackageMeta>{{2, 5, 2}}));
    EXPECT_FALSE(Controller->IsPackageDownloaded(Package(1), true));
    // Version 1 has the same save path as version 2, so both calls must compare versions before
    // they delete, or "v2" would be lost.
    Controller->Remove(Package(1));
    Controller->RemoveUpdate(Package(1));
    EXPECT_EQ(Read(SaveFile(Package(2))), "v2");
}

TEST_F(PackagesCachingControllerTest, RemoveAndRemoveUpdateDeleteTheExactVersionsFile) {
    Start();
    Downloaded(Package(1), "v1");
    ASSERT_TRUE(Controller->AddToRegistry(Package(1), Meta()));
    Downloaded(Package(2), "v2");
    ASSERT_TRUE(Controller->AddToUpdate(Package(2), Meta()));

    // The waiting version 2 loses "2_5_2", while "2_5", which belongs to version 1, has to stay.
    Controller->RemoveUpdate(Package(2));
    EXPECT_FALSE(std::filesystem::exists(UpdateFile(Package(2))));
    EXPECT_TRUE(std::filesystem::exists(SaveFile(Package(1))));
    Controller->Remove(Package(1));
    EXPECT_FALSE(std::filesystem::exists(SaveFile(Package(1))));
    EXPECT_EQ(Controller->Data().Registry.size(), 1u);  // goes at the next test
    EXPECT_FALSE(Controller->IsPackageDownloaded(Package(1), true));
    EXPECT_TRUE(Controller->Data().Registry.empty());
}

TEST_F(PackagesCachingControllerTest, DownloadAnswersSuccessOnlyForTheVersionInUse) {
    Start();
    Downloaded(Package(1), "v1");
    ASSERT_TRUE(Controller->AddToRegistry(Package(1), Meta()));
    Downloaded(Package(2), "v2");
    ASSERT_TRUE(Controller->AddToUpdate(Package(2), Meta()));
    // The answers are compared right after the two calls, so each callback must run inside
    // Download, in call order.
    std::vector<PackageCallbackReason> heard;
    const auto onDone = [&](PackageCallbackReason reason) { heard.push_back(reason); };
    Controller->Download(Package(1), onDone, Meta(), false, false, nullptr);
    // A version that only waits as an update is fetched again; without a
    // downloader that cannot happen.
    Controller->Download(Package(2), onDone, Meta(), true, false, nullptr);
    EXPECT_EQ(heard,
              (std::vector<PackageCallbackReason>{PackageCallbackReason::Success, PackageCallbackReason::Error}));
}

TEST_F(PackagesCachingControllerTest, ADamagedRegistryStartsEmptyAfterOneReport) {
    PackagesCachingControllerData data;
    // With a real entry in the bytes, a damaged copy that was accepted after all could show up as
    // {2, 5, 1} instead of an empty registry.
    data.Registry.push_back({2, 5, 1});
    const auto valid = Container::SerializeContainer(data);
    auto wrongMarker = valid;
    // The marker sits right after the header and the description block.
    wrongMarker[Container::DescriptionPointer + Container::DescriptionBytes().size()] = 9;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty file", {}},
        {"garbage", {0xde, 0xad, 0xbe, 0xef}},
        {"cut short", std::vector<std::uint8_t>(valid.begin(), valid.end() - 3)},
        {"wrong version",
         [&] {
             // Changes a copy, so the valid bytes stay intact for the other cases.
             auto b = valid;
             b[0] = 2;
             return b;
         }()},
        {"wrong marker", wrongMarker},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the registry file, so no case depends on what the start before it
        // left there.
        Write(Downloadable() / "packages", c.bytes);
        Start();
        EXPECT_TRUE(Controller->Data().Registry.empty());
        EXPECT_TRUE(Controller->Data().ToUpdate.empty());
        const auto reports = Reports->Take();
        ASSERT_EQ(reports.size(), 1u);
        // Searching from position 0 backwards can match only at the very beginning, so this tests
        // the prefix. The error text after it is not compared, only printed on a mismatch.
        EXPECT_EQ(reports[0].rfind("packages|parse_error|packages_registry|", 0), 0u) << reports[0];
    }
    // A missing file starts empty without a report.
    std::filesystem::remove(Downloadable() / "packages");
    Start();
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(PackagesCachingControllerTest, AWriteCutShortLeavesTheLastRegistry) {
    Start();
    Downloaded(Package(1), "v1");
    ASSERT_TRUE(Controller->AddToRegistry(Package(1), Meta()));
    Reports->Take();
    // What a process killed in the middle of the next save leaves behind.
    Write(Downloadable() / "packages.tmp-1234", std::vector<std::uint8_t>{1, 0});
    // The registry file itself was not touched, so version 1 must still be found, and this start
    // also has to clear the leftover temporary file.
    Start();
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(1), true));
    EXPECT_FALSE(std::filesystem::exists(Downloadable() / "packages.tmp-1234"));
    EXPECT_TRUE(Reports->Take().empty());
}

// The registry and package files as an earlier release left them on a player's device: one package
// in use in "packages-save", a newer version of it and of another waiting in "packages-update". The
// next start moves both into place and keeps the first in use.
TEST_F(PackagesCachingControllerTest, PackagesLeftByAnEarlierReleaseAreFoundAndTheirUpdatesApplied) {
    // The paths are written out here instead of being taken from PackagesUtils, so a change to the
    // naming scheme fails this test rather than moving along with it.
    Write(Downloadable() / "packages-save/2_5", "v1");
    Write(Downloadable() / "packages-update/2_5_2", "v2");
    Write(Downloadable() / "packages-update/3_9_4", "other");
    Write(Downloadable() / "packages-save/3_9", "other old");
    PackagesCachingControllerData old;
    // Versions 1 and 3 are in use while 2 and 4 wait, one for each package.
    old.Registry = {{2, 5, 1}, {3, 9, 3}};
    old.ToUpdate = {{2, 5, 2}, {3, 9, 4}};
    Write(Downloadable() / "packages", Container::SerializeContainer(old));

    Start();
    // The entries keep their order and only their versions change, from 1 to 2 and from 3 to 4.
    EXPECT_EQ(Controller->Data().Registry, (std::vector<CachedPackageMeta>{{2, 5, 2}, {3, 9, 4}}));
    EXPECT_EQ(Read(Downloadable() / "packages-save/2_5"), "v2");
    EXPECT_EQ(Read(Downloadable() / "packages-save/3_9"), "other");
    EXPECT_FALSE(std::filesystem::exists(Downloadable() / "packages-update/2_5_2"));
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(2), true));
    EXPECT_TRUE(Controller->IsPackageDownloaded(Package(4, 3, 9), true));
    // The result must be on disk too, or the next start would look for update files that have
    // already moved.
    EXPECT_EQ(OnDisk(), Controller->Data());
    EXPECT_TRUE(Reports->Take().empty());
}

}  // namespace
}  // namespace Quillfern::Events::Core
