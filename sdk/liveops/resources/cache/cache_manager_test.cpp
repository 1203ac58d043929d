#include "sdk/liveops/resources/cache/cache_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/platform/preference_store.h"
#include "engine/platform/testing/full_disk.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::ResourceManagers {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* Pack = "LevelsPack/512.qfr";
constexpr const char* Stamp1 = "2024-03-01T10:00:00Z";
constexpr const char* Stamp2 = "2024-04-01T10:00:00Z";

// A cache over a real folder and the real preference file, made again as at
// a new start whenever a test needs to see what was stored.
class CacheManagerTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Install();
        Root = Folder / "cache";
        Make();
    }
    void TearDown() override {
        Cache.reset();
        Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // A new cache over the same file, as at a new start: the store is written
    // to disk, read again, and the record read from it.
    void Make() {
        if (Cache) Store->ForceSave();
        Cache.reset();
        Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        Store = std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
        Cache = std::make_unique<CacheManager>(Root.string(), Store);
    }
    // The record as a cache made now reads it from the store.
    CacheManagerData Stored() { return CacheManager(Root.string(), Store).Data(); }
    void Write(const fs::path& relative, std::string_view text) {
        fs::create_directories((Root / relative).parent_path());
        std::ofstream(Root / relative, std::ios::binary) << text;
    }

    fs::path Root;
    std::shared_ptr<DataManagement::PrefsDataProvider> Store;
    std::unique_ptr<CacheManager> Cache;
};

TEST_F(CacheManagerTest, HeldFilesAreReplacedAndRememberedAcrossStarts) {
    EXPECT_EQ(Cache->GetFilePath(Pack), (Root / Pack).string());
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("one"), Stamp1));
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("two"), Stamp2));
    EXPECT_EQ(ReadText(Root / Pack), "two");
    Make();
    EXPECT_TRUE(Cache->IsResourceExists(Pack));
    EXPECT_EQ(Cache->GetVersion(Pack), Stamp2);

    // Deleted by hand: still named, but no longer held.
    fs::remove(Root / Pack);
    EXPECT_FALSE(Cache->IsResourceExists(Pack));
    EXPECT_EQ(Cache->GetVersion(Pack), std::nullopt);
    // A file the record does not name exists, but is not a resource.
    Write("loose.bin", "x");
    EXPECT_TRUE(Cache->IsFileExists("loose.bin"));
    EXPECT_FALSE(Cache->IsResourceExists("loose.bin"));
}

TEST_F(CacheManagerTest, AStagedUpdateWaitsBesideTheFileUntilApplied) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("old"), Stamp1));
    ASSERT_TRUE(Cache->AddToUpdate(Pack, Bytes("new"), Stamp2));
    const std::string staged = std::string(Pack) + "_2024-04-01T10_00_00Z";
    EXPECT_EQ(ReadText(Root / staged), "new");
    EXPECT_EQ(ReadText(Root / Pack), "old");
    EXPECT_EQ(Cache->GetVersion(Pack), Stamp1);
    EXPECT_EQ(Stored().PackToUpdates, (std::vector<PackToUpdate>{{Pack, staged, Stamp2}}));

    // Asked for other files only: nothing moves.
    Cache->ApplyUpdates(std::vector<std::string>{"LevelsPack/7.qfr"});
    EXPECT_EQ(ReadText(Root / Pack), "old");
    EXPECT_EQ(Cache->Data().PackToUpdates.size(), 1u);

    Cache->ApplyUpdates(std::vector<std::string>{Pack});
    EXPECT_EQ(ReadText(Root / Pack), "new");
    EXPECT_FALSE(fs::exists(Root / staged));
    EXPECT_EQ(Cache->GetVersion(Pack), Stamp2);
    const auto stored = Stored();
    EXPECT_TRUE(stored.PackToUpdates.empty());
    EXPECT_EQ(stored.Versions.at(Pack), Stamp2);
}

TEST_F(CacheManagerTest, ApplyingAllSkipsEntriesWhoseCopyIsGone) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("old"), Stamp1));
    // The same version staged twice: one staged file, two entries.
    ASSERT_TRUE(Cache->AddToUpdate(Pack, Bytes("new"), Stamp2));
    ASSERT_TRUE(Cache->AddToUpdate(Pack, Bytes("new"), Stamp2));
    Cache->ApplyUpdates();
    EXPECT_EQ(ReadText(Root / Pack), "new");
    ASSERT_EQ(Cache->Data().PackToUpdates.size(), 1u);

    // The one left has no file: it stays, and nothing is applied or saved.
    Cache->ApplyUpdates();
    EXPECT_EQ(Cache->Data().PackToUpdates.size(), 1u);
    EXPECT_EQ(Stored().PackToUpdates.size(), 1u);
    EXPECT_EQ(Cache->GetVersion(Pack), Stamp2);
}

TEST_F(CacheManagerTest, OfTwoVersionsStagedForOneFileTheEarlierIsAppliedLast) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("v1"), "1"));
    ASSERT_TRUE(Cache->AddToUpdate(Pack, Bytes("v2"), "2"));
    ASSERT_TRUE(Cache->AddToUpdate(Pack, Bytes("v3"), "3"));
    Cache->ApplyUpdates();
    EXPECT_EQ(ReadText(Root / Pack), "v2");
    EXPECT_EQ(Cache->GetVersion(Pack), "2");
    EXPECT_TRUE(Cache->Data().PackToUpdates.empty());
}

TEST_F(CacheManagerTest, RemovingUnusedFilesKeepsTheUsedAndUnnamedOnes) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("a"), Stamp1));
    ASSERT_TRUE(Cache->SaveToCache("LevelsPack/7.qfr", Bytes("b"), Stamp1));
    ASSERT_TRUE(Cache->AddToUpdate("LevelsPack/7.qfr", Bytes("c"), Stamp2));
    Write("loose.bin", "x");

    Cache->RemoveUnusedCache({Pack});
    EXPECT_TRUE(Cache->IsResourceExists(Pack));
    EXPECT_FALSE(fs::exists(Root / "LevelsPack/7.qfr"));
    EXPECT_FALSE(fs::exists(Root / "LevelsPack/7.qfr_2024-04-01T10_00_00Z"));
    EXPECT_TRUE(fs::exists(Root / "loose.bin"));
    EXPECT_EQ(Stored().Versions, (std::map<std::string, std::string>{{Pack, Stamp1}}));

    Cache->RemoveUnusedCache({});
    EXPECT_FALSE(fs::exists(Root / Pack));
    EXPECT_EQ(Stored(), CacheManagerData{});
}

TEST_F(CacheManagerTest, RemovingOneFileForgetsIt) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("a"), Stamp1));
    Cache->RemoveFromCache(Pack);
    EXPECT_FALSE(fs::exists(Root / Pack));
    EXPECT_TRUE(Stored().Versions.empty());
    Cache->RemoveFromCache(Pack);  // no longer held: nothing to do
}

TEST_F(CacheManagerTest, AFailedWriteLeavesTheRecordAsItWas) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("a"), Stamp1));
    // A plain file where the folder should be.
    Write("Blocked", "file");
    // Where a folder stands in the way of the file: the staged copy
    // "<name>_x" of a held file, and a file in place under a plain file.
    fs::create_directories(Root / (std::string(Pack) + "_x"));
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"in place under a file", [&] { return Cache->SaveToCache("Blocked/1.qfr", Bytes("b"), Stamp2); }},
        {"in place over a folder", [&] { return Cache->SaveToCache(std::string(Pack) + "_x", Bytes("b"), Stamp2); }},
        {"staged under a file", [&] { return Cache->AddToUpdate("Blocked/1.qfr", Bytes("b"), Stamp2); }},
        {"staged over a folder", [&] { return Cache->AddToUpdate(Pack, Bytes("b"), "x"); }},
    };
    const CacheManagerData expected{{{Pack, Stamp1}}, {}};
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(write());
        EXPECT_EQ(Cache->Data(), expected);
        EXPECT_EQ(Stored(), expected);
    }
    EXPECT_EQ(ReadText(Root / Pack), "a");
}

// A new version of a held file that does not fit on the disk leaves the held file whole (it used
// to be cut where the disk filled) and its version as it was.
TEST_F(CacheManagerTest, ANewVersionThatDoesNotFitKeepsTheHeldFile) {
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("a"), Stamp1));
    {
        const Engine::Testing::FullDisk full(64);
        EXPECT_FALSE(Cache->SaveToCache(Pack, std::vector<std::uint8_t>(4096, 'b'), Stamp2));
    }
    EXPECT_EQ(ReadText(Root / Pack), "a");
    EXPECT_EQ(Cache->GetVersion(Pack), Stamp1);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator((Root / Pack).parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"512.qfr"});
}

TEST_F(CacheManagerTest, ADamagedRecordIsReportedAndTheCacheStartsEmpty) {
    Cache.reset();
    Write(Pack, "a");
    std::ofstream(Folder / "preferences.json")
        << R"({"Quillfern.ResourceManagers.CacheManager":"{\"Versions\":[1,2]}"})";
    Make();
    EXPECT_EQ(Cache->Data(), CacheManagerData{});
    EXPECT_FALSE(Cache->IsResourceExists(Pack));
    Sdk->WaitIdle();
    std::string report;
    for (const auto& [name, json] : Events()) {
        if (name == "game_handled_exception" && json.find(R"("module":"liveops")") != std::string::npos) report = json;
    }
    EXPECT_NE(report.find("Quillfern.ResourceManagers.CacheManager"), std::string::npos) << report;
    EXPECT_NE(report.find("3.0.9"), std::string::npos) << report;
    // The cache works on from the empty record.
    ASSERT_TRUE(Cache->SaveToCache(Pack, Bytes("b"), Stamp1));
    EXPECT_EQ(Stored().Versions.at(Pack), Stamp1);
}

// A damaged record naming files outside the cache folder (rooted, or climbing out of it): those
// entries are dropped and reported, so no removal or swap reaches the files they name.
TEST_F(CacheManagerTest, RecordNamesOutsideTheFolderAreDroppedAndTheirFilesLeftAlone) {
    Cache.reset();
    Write(Pack, "a");
    const fs::path outside = Folder / "outside.bin";
    std::ofstream(outside) << "keep";
    const nlohmann::json record = {
        {"Versions",
         {{Pack, Stamp1}, {outside.string(), Stamp1}, {"../outside.bin", Stamp1}, {"a/../../outside.bin", Stamp1}}},
        {"PackToUpdates",
         {{{"OriginalPackPath", Pack}, {"UpdatedPackPath", "../outside.bin"}, {"PackVersion", Stamp2}}}}};
    std::ofstream(Folder / "preferences.json")
        << nlohmann::json{{"Quillfern.ResourceManagers.CacheManager", record.dump()}}.dump();
    Make();
    EXPECT_EQ(Cache->Data(), (CacheManagerData{{{Pack, Stamp1}}, {}}));
    Cache->ApplyUpdates();
    Cache->RemoveUnusedCache({});
    EXPECT_EQ(ReadText(outside), "keep");
    EXPECT_FALSE(fs::exists(Root / Pack));
    Sdk->WaitIdle();
    bool reported = false;
    for (const auto& [name, json] : Events())
        reported = reported || (name == "game_handled_exception" && json.find("names outside") != std::string::npos);
    EXPECT_TRUE(reported);
}

// Files and a record as an earlier release left them on a player's device: a held pack and a staged
// copy beside it, named "<name>_<version with ':' as '_'>". The cache finds, applies and removes them.
TEST_F(CacheManagerTest, FilesAndRecordLeftByAnEarlierReleaseAreFoundAppliedAndRemoved) {
    Cache.reset();
    constexpr const char* Other = "Events/7.qfr";
    const std::string staged = std::string(Pack) + "_2024-04-01T10_00_00Z";
    Write(Pack, "held");
    Write(staged, "staged");
    Write(Other, "other");
    const nlohmann::json record = {
        {"Versions", {{Pack, Stamp1}, {Other, Stamp1}}},
        {"PackToUpdates", {{{"OriginalPackPath", Pack}, {"UpdatedPackPath", staged}, {"PackVersion", Stamp2}}}}};
    std::ofstream(Folder / "preferences.json")
        << nlohmann::json{{"Quillfern.ResourceManagers.CacheManager", record.dump()}}.dump();
    Make();

    EXPECT_EQ(Cache->GetVersion(Pack), Stamp1);
    EXPECT_EQ(Cache->GetVersion(Other), Stamp1);
    Cache->ApplyUpdates();
    EXPECT_EQ(ReadText(Root / Pack), "staged");
    EXPECT_FALSE(fs::exists(Root / staged));
    EXPECT_EQ(Cache->GetVersion(Pack), Stamp2);
    Cache->RemoveUnusedCache({Pack});
    EXPECT_FALSE(fs::exists(Root / Other));
    EXPECT_EQ(Stored(), (CacheManagerData{{{Pack, Stamp2}}, {}}));
}

}  // namespace
}  // namespace Quillfern::ResourceManagers
