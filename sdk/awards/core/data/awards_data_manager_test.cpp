/*
 * Exercises AwardsDataManager against real files and a file-backed preference store, both inside
 * the fixture's folder. The fixture sets the paths, the store file and a fixed clock before a test
 * body runs. A test then plants files or stored values, calls the manager, and checks the files,
 * the store keys, the models in memory and the failure reports. Managers built in the same test
 * share the folder and the store, so a second manager stands for the next start of the
 * application. Reports pile up over a test, so loops compare just those that a case adds.
 */
#include "sdk/awards/core/data/awards_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/app_paths.h"
#include "engine/platform/preference_store.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/q_time.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::Awards {
namespace {

namespace fs = std::filesystem;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using DataModels::AwardsDataModel;
using DataModels::AwardsDataModelsSerializer;
using DataTypes::AwardState;
using DataTypes::AwardType;

// Also the time expected for a migrated award whose legacy stamp is not a date.
const Engine::DateTime Now(2025, 6, 1, 12, 0, 0);

// A report's source and reason (and its message, where a test names one).
struct Report {
    // The default lets a test write {"ModuleData", "parse_error"} and leave the message open.
    Report(std::string s, std::string r, std::optional<std::string> m = std::nullopt)
        : source(std::move(s)), reason(std::move(r)), message(std::move(m)) {}
    std::string source, reason;
    std::optional<std::string> message;
    friend bool operator==(const Report& a, const Report& b) {
        // A missing message on either side matches any message. Reports() fills the message in,
        // with "" when the event has none, so an expectation that names a message is compared
        // strictly.
        return a.source == b.source && a.reason == b.reason && (!a.message || !b.message || a.message == b.message);
    }
};

// Members are constructed before SetUp runs, so `data` exists before the paths, the store file and
// the clock are set. Tests therefore cover a manager that reads its files and values on demand,
// not in its constructor.
class AwardsDataManagerTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Comes after Configure, so that directories remembered from a previous test are looked up
        // again under the new paths.
        Core::ApplicationUtils::ResetCachedDirectories();
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        // Comes after UseFile, so that it empties this test's file and not the one in use before.
        Engine::PreferenceStore().DeleteAll();
        Core::QTime::SetClock([] { return Now; });
    }
    void TearDown() override {
        // The clock is set through a static call and would otherwise outlast this test.
        Core::QTime::SetClock({});
        NativeSdkFixture::TearDown();
    }

    // The module's failure reports sent so far.
    std::vector<Report> Reports() {
        // Events are read once the SDK is idle; without the wait a report still under way could be
        // missed.
        Sdk->WaitIdle();
        std::vector<Report> out;
        for (const auto& [name, text] : Events()) {
            if (name != "game_handled_exception") continue;
            const auto j = nlohmann::json::parse(text);
            // Other modules send the same event, so their reports are skipped here. A field
            // missing from the JSON reads as "", and text that is not JSON throws and fails the
            // test.
            if (j.value("module", "") != "awards") continue;
            out.push_back({j.value("source", ""), j.value("reason", ""), j.value("message", "")});
        }
        return out;
    }
    // The paths are asked for on each call and not kept, since they depend on what SetUp
    // configures.
    fs::path ModuleFolder() const { return fs::path(AwardsDataManager::ModuleDirectory()); }
    fs::path SaveFolder() const { return fs::path(AwardsDataManager::ModuleSaveDirectory()); }
    fs::path ModuleFile() const { return SaveFolder() / "ModuleData"; }
    // Where versions before the save folder kept the module data.
    fs::path EarlierModuleFile() const { return ModuleFolder() / "ModuleData"; }
    fs::path CatalogFile() const { return ModuleFolder() / "Catalog"; }
    // Opening the stream truncates, so an existing file is replaced, and empty `bytes` leave a
    // zero-length file, which some cases need.
    static void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Goes through the serializer and not through a manager, so a test sees what is really on
    // disk. None means that the bytes did not deserialize.
    std::optional<AwardsDataModel> ReadModuleFile() const {
        std::ifstream in(ModuleFile(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::optional<AwardsDataModel> data;
        if (!AwardsDataModelsSerializer::TryDeserialize(bytes, data)) return std::nullopt;
        return data;
    }
    // Tests call this before Initialize, which takes the header over from the legacy record.
    void StoreLegacy(const AwardsManagerData& legacy) { store.SetValue(Constants::DataKey, legacy); }

    Json::StandardJsonProvider json;
    DataManagement::PrefsDataProvider store{std::make_shared<Json::StandardJsonProvider>()};
    // Initialised from `store` and `json`, so it must stay declared after them.
    AwardsDataManager data{store, json};
};

// With neither a module file nor a legacy record, Initialize still writes a file and flags the
// takeover as done. The stored 55 goes, so the request time stamp falls back to 0.
TEST_F(AwardsDataManagerTest, AFreshInstallationWritesAnEmptyRecordAndDropsThePullTimestamp) {
    store.SetValue<std::int64_t>(Constants::SavedUserAwardsTimestampKey, 55);
    data.Initialize();
    const auto saved = ReadModuleFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->VersionStr, "");
    EXPECT_EQ(saved->OptionsField, 0);
    EXPECT_TRUE(saved->IsDataMigratedFromLegacy);
    // The lists must be present and empty, not absent: other tests push into them straight after
    // Initialize.
    ASSERT_TRUE(data.Data().ChallengeModels && data.Data().EventModels);
    EXPECT_TRUE(data.Data().ChallengeModels->empty());
    EXPECT_FALSE(store.HasKey(Constants::SavedUserAwardsTimestampKey));
    EXPECT_EQ(data.GetUserAwardsRequestTimestamp(), 0);
    // The legacy record is marked in memory only, until SaveLegacy.
    EXPECT_TRUE(data.LegacyData().IsMigratedTo200);
    EXPECT_FALSE(store.HasKey(Constants::DataKey));
    data.SaveLegacy();
    EXPECT_TRUE(store.GetValue(Constants::DataKey, AwardsManagerData()).IsMigratedTo200);
    // A missing file is the normal first start, not a failure, so nothing is reported.
    EXPECT_EQ(Reports(), std::vector<Report>{});
}

// A module data file that cannot be used is rebuilt from the legacy record's
// header, reported once, and the pull time stamp goes.
TEST_F(AwardsDataManagerTest, AnUnusableModuleFileIsRebuiltFromTheLegacyHeader) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        // The reports this case alone should add, in the order sent.
        std::vector<Report> reports;
    };
    // The folder case runs through both failures: reading a folder gives read_exception, then
    // saving the rebuilt record gives write_exception, the folder is removed and the second
    // attempt succeeds. The inner "x" makes the folder non-empty, so it has to be removed together
    // with its contents.
    const Case cases[] = {
        {"zero-length file", [](const fs::path& p) { Write(p, ""); }, {{"ModuleData", "read_exception"}}},
        {"not a container", [](const fs::path& p) { Write(p, "\x02garbage"); }, {{"ModuleData", "parse_error"}}},
        // The rebuilt record's first save then clears the way.
        {"a folder in its place",
         [](const fs::path& p) { fs::create_directories(p / "x"); },
         {{"ModuleData", "read_exception"}, {"ModuleData", "write_exception"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case left. The folder case could not create its directory
        // while a rebuilt ModuleData file stood at that path.
        AwardsDataManager::DeleteAll();
        AwardsManagerData legacy;
        // The header values differ from the defaults, so a rebuilt record cannot be mistaken for
        // an empty one.
        legacy.VersionStr = "1.5.0";
        legacy.Options = ActiveOptions::Challenges | ActiveOptions::Events;
        legacy.IsEventsMigrated = true;
        legacy.TotalUnwatched = 4;
        StoreLegacy(legacy);
        store.SetValue<std::int64_t>(Constants::SavedUserAwardsTimestampKey, 55);
        c.damage(ModuleFile());
        // Reports() returns everything since the start of the test; this count marks where the
        // case's own reports begin.
        const auto before = Reports().size();

        // A new manager for each case, so that no record loaded earlier hides the damaged file.
        AwardsDataManager manager(store, json);
        manager.Initialize();
        EXPECT_EQ(manager.Data().VersionStr, "1.5.0");
        // Challenges is bit 1 and Events bit 2, so both together give 1 | 2 = 3.
        EXPECT_EQ(manager.Data().OptionsField, 3);
        EXPECT_TRUE(manager.Data().IsEventsMigrated);
        EXPECT_EQ(manager.Data().TotalUnwatched, 4);
        EXPECT_FALSE(store.HasKey(Constants::SavedUserAwardsTimestampKey));
        // Initialize has already written the rebuilt record back; no Save is needed.
        EXPECT_TRUE(ReadModuleFile());
        const auto reports = Reports();
        EXPECT_EQ(std::vector<Report>(reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end()), c.reports);
    }
}

// IsMigratedTo200 says that the header was taken over before, so it is not copied again, although
// no module file exists. A copied header would show version "1.5.0" and options 2.
// IsDataMigratedFromLegacy stays false, unlike on a fresh installation, where there is no such
// mark.
TEST_F(AwardsDataManagerTest, ALegacyRecordAlreadyTakenOverLeavesTheRecordEmpty) {
    AwardsManagerData legacy;
    legacy.VersionStr = "1.5.0";
    legacy.Options = ActiveOptions::Events;
    legacy.IsMigratedTo200 = true;
    StoreLegacy(legacy);
    data.Initialize();
    EXPECT_EQ(data.Data().VersionStr, "");
    EXPECT_EQ(data.Data().OptionsField, 0);
    EXPECT_FALSE(data.Data().IsDataMigratedFromLegacy);
    ASSERT_TRUE(ReadModuleFile());
    EXPECT_FALSE(ReadModuleFile()->IsDataMigratedFromLegacy);
}

// Here the module file is readable, so Initialize leaves the request time stamp alone: 99
// survives, whereas the tests without a usable file lose their 55.
TEST_F(AwardsDataManagerTest, SavedAwardsComeBackOnTheNextStart) {
    data.Initialize();
    AwardEventModel medal;
    medal.SetAwardId(7);
    medal.SetType(AwardType::Event);
    medal.AdditionalParams = {{1, 200}, {2, 3}};
    // Relies on Initialize having created the list; dereferencing an absent one would be
    // undefined.
    data.Data().EventModels->push_back(medal);
    data.Save();
    store.SetValue<std::int64_t>(Constants::SavedUserAwardsTimestampKey, 99);

    AwardsDataManager next(store, json);
    next.Initialize();
    ASSERT_EQ(next.Data().EventModels->size(), 1u);
    EXPECT_EQ(next.Data().EventModels->front().AdditionalParams, medal.AdditionalParams);
    // An empty list comes back as present and empty, not as absent.
    EXPECT_TRUE(next.Data().ChallengeModels && next.Data().ChallengeModels->empty());
    EXPECT_EQ(next.GetUserAwardsRequestTimestamp(), 99);
}

TEST_F(AwardsDataManagerTest, LegacyAwardsWithAnIdAreCopiedOnce) {
    // Builds an Accepted, watched cup. `stamp` holds the date as decimal digits, year first:
    // 20240131235959 is 2024-01-31 23:59:59.
    auto challenge = [](std::uint32_t id, int current, int required, std::int64_t stamp, bool migrated = false) {
        DataTypes::AwardChallenge c;
        c.award_id = id;
        c.award_type = AwardType::Challenge;
        c.state = AwardState::Accepted;
        c.received_timestamp = stamp;
        c.is_watched = true;
        c.CurrentValue = current;
        c.RequiredValue = required;
        c.is_migrated = migrated;
        return c;
    };
    AwardsManagerData legacy;
    // Two of the five entries are copied. Cup 31 has 31 of 31 and needs a sync; cup 32 has 12 of
    // 31 and does not, and month 13 in its stamp makes its time the current one. Id 0, the entry
    // already marked as migrated and the second 31 are passed over.
    legacy.MedalsChallenges = {
        challenge(31, 31, 31, 20240131235959),                                            // complete: sync required
        challenge(32, 12, 31, 20241341000000),                                            // not a date: now
        challenge(0, 31, 31, 20240131235959),                                             // no award id yet
        challenge(33, 5, 5, 20240131235959, true), challenge(31, 1, 31, 20240131235959),  // id already copied
    };
    DataTypes::AwardEvent medal;
    medal.award_id = 40;
    medal.award_type = AwardType::Event;
    medal.state = AwardState::Accepted;
    medal.received_timestamp = 20240101000000;
    legacy.MedalsEvents = {medal};
    StoreLegacy(legacy);
    data.Initialize();

    EXPECT_TRUE(data.MigrateAwardsToNewModelsFor200());
    using Extensions::DateTimeExtensions;
    // Refers into the manager's record, so it is read before migration is called again.
    const auto& cups = *data.Data().ChallengeModels;
    ASSERT_EQ(cups.size(), 2u);
    EXPECT_EQ(cups[0].AwardId(), 31u);
    EXPECT_TRUE(cups[0].IsSyncRequired());
    EXPECT_TRUE(cups[0].IsWatched());
    EXPECT_EQ(cups[0].State(), AwardState::Accepted);
    EXPECT_EQ(cups[0].ReceivedTimestamp(), DateTimeExtensions::ToUnixTime(Engine::DateTime(2024, 1, 31, 23, 59, 59)));
    EXPECT_EQ(cups[1].AwardId(), 32u);
    EXPECT_FALSE(cups[1].IsSyncRequired());
    EXPECT_EQ(cups[1].CurrentValue, 12);
    EXPECT_EQ(cups[1].ReceivedTimestamp(), DateTimeExtensions::ToUnixTime(Now));
    const auto& medals = *data.Data().EventModels;
    ASSERT_EQ(medals.size(), 1u);
    EXPECT_TRUE(medals[0].IsSyncRequired());
    // The legacy medal sets no extra parameters, and the copy has none rather than an empty map.
    EXPECT_EQ(medals[0].AdditionalParams, std::nullopt);
    EXPECT_EQ(medals[0].Type(), AwardType::Event);

    const auto& marked = data.LegacyData().MedalsChallenges;
    // Copied entries are marked in the legacy record. The entry without an id and the duplicate
    // stay unmarked; the fourth was marked from the start and is not checked.
    EXPECT_TRUE(marked[0].is_migrated && marked[1].is_migrated && !marked[2].is_migrated && !marked[4].is_migrated);
    // Unmarked entries remain, yet none can be copied, so the second run reports no change.
    EXPECT_FALSE(data.MigrateAwardsToNewModelsFor200());
}

// The cup and the medal share id 5, and `none` never gets an id, so the three awards end as one
// map entry.
TEST_F(AwardsDataManagerTest, TheAwardsMapPrefersTheEventAwardOfAnId) {
    data.Initialize();
    AwardChallengeModel cup;
    cup.SetAwardId(5);
    AwardChallengeModel none;
    AwardEventModel medal;
    medal.SetAwardId(5);
    medal.SetIsWatched(true);
    data.Data().ChallengeModels = {cup, none};
    data.Data().EventModels = {medal};
    const auto awards = data.GetLocalAwardsAsDictionary();
    ASSERT_EQ(awards.size(), 1u);
    // Compares addresses: the map points at the stored award and holds no copy, so it must not be
    // used after the list changes.
    EXPECT_EQ(awards.at(5), &data.Data().EventModels->front());
}

// The catalog file: when it cannot be used its ETag goes too, so that the
// next request asks for the whole catalog.
TEST_F(AwardsDataManagerTest, AnUnusableCatalogFileDropsItsETag) {
    // Built and serialized here, so the first case has valid bytes to compare the result with.
    AwardsSystem::RequestsModels::AwardsCatalogResponseModel catalog;
    catalog.Cdn() = {"https://cdn/"};
    const auto body = AwardsSystem::Requests::AwardsSystemSerializer::Serialize(catalog);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        bool read;
        std::vector<Report> reports;
    };
    // The last case passes its length of 20 because the bytes contain zeros: built from the bare
    // literal, the string would end before the third byte.
    const Case cases[] = {
        {"a saved catalog", std::string(body.begin(), body.end()), true, {}},
        {"no file", std::nullopt, false, {}},
        {"zero-length file", "", false, {{"Catalog", "read_exception"}}},
        // The serializer reports this one itself.
        {"not a container", "\x02garbage", false, {}},
        // A container whose description lacks the catalog class reads as no catalog.
        {"no catalog record",
         std::string("\x01\x02\x00\x01\x00\x13\x00\x00\x00\x00\x00\x13\x00\x00\x00\x00\x00\x00\x00\x03", 20),
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file; the "no file" case depends on it.
        fs::remove_all(ModuleFolder());
        if (c.bytes) Write(CatalogFile(), *c.bytes);
        // Set again for each case, so a missing key afterwards can only come from this read.
        store.SetValue<std::string>(Constants::SavedCatalogEtagKey, "etag-1");
        const auto before = Reports().size();
        const auto read = data.GetSavedCatalogFile();
        EXPECT_EQ(read.has_value(), c.read);
        if (read) {
            EXPECT_EQ(read->cdn, catalog.cdn);
        }
        // The ETag stays exactly when a catalog was read. With no file it goes too, though nothing
        // is reported.
        EXPECT_EQ(store.HasKey(Constants::SavedCatalogEtagKey), c.read);
        const auto reports = Reports();
        EXPECT_EQ(std::vector<Report>(reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end()), c.reports);
    }
}

// A failed write deletes what is in the way and tries once more: reported
// once when that works, twice when it does not.
TEST_F(AwardsDataManagerTest, AFailedWriteIsRetriedOnceAndReported) {
    data.Initialize();
    struct Case {
        const char* name;
        std::function<void()> block;
        bool written;
        std::size_t reports;
    };
    // An empty folder fails the first attempt, is deleted, and the second attempt writes: one
    // report. Under /proc both attempts fail: two reports.
    const Case cases[] = {
        {"an empty folder in the way", [&] { fs::create_directories(CatalogFile()); }, true, 1},
        {"a module folder where no file can be made",
         [&] {
             // Even the superuser makes no files in /proc.
             fs::remove_all(ModuleFolder());
             // The folder does exist through the link, so the failure comes from making the file,
             // not the folder. The link needs a free name, hence the removal before it.
             fs::create_directory_symlink("/proc", ModuleFolder());
         },
         false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Reports().size();
        c.block();
        data.SetSavedCatalogFile({1, 2, 3});
        EXPECT_EQ(fs::is_regular_file(CatalogFile()), c.written);
        const auto reports = Reports();
        // Stops the test on a wrong count, so that back() is not called on an empty list.
        ASSERT_EQ(reports.size(), before + c.reports);
        EXPECT_EQ(reports.back().source, "Catalog");
        EXPECT_EQ(reports.back().reason, "write_exception");
        fs::remove_all(ModuleFolder());  // a link goes, not what it leads to
    }
}

// Here the folders themselves are blocked by files. Each of the two writes gives up with a single
// report, without the retry, and the blocking files are left in place.
TEST_F(AwardsDataManagerTest, AModuleFolderThatCannotBeMadeStopsEveryWrite) {
    Write(ModuleFolder(), "a file where the folder goes");
    Write(SaveFolder(), "a file where the folder goes");
    data.SetSavedCatalogFile({1, 2, 3});
    data.Save();
    EXPECT_TRUE(fs::is_regular_file(ModuleFolder()));
    EXPECT_TRUE(fs::is_regular_file(SaveFolder()));
    // The source is the module's name and not a file's, so both writes give the same report. The
    // message is named, so it is compared as well.
    const Report expected{"com.quillfern.awards", "write_exception", "Can't create module directory"};
    EXPECT_EQ(Reports(), (std::vector<Report>{expected, expected}));
}

TEST_F(AwardsDataManagerTest, ClearDeletesTheStoreAndTheFilesButNotTheAwardsInMemory) {
    data.Initialize();
    data.Data().ChallengeModels->push_back(AwardChallengeModel());
    data.Data().ChallengeModels->back().SetAwardId(9);
    data.SetSavedCatalogFile({1, 2, 3});
    store.SetValue<std::string>(Constants::SavedCatalogEtagKey, "etag-1");
    data.SetUserAwardsRequestTimestamp(77);
    data.LegacyData().VersionStr = "1.0";
    // Puts the legacy record into the store, so that its key is there for Clear to delete.
    data.SaveLegacy();

    data.Clear();
    EXPECT_FALSE(fs::exists(ModuleFile()));
    EXPECT_FALSE(fs::exists(CatalogFile()));
    for (const char* key :
         {Constants::DataKey, Constants::SavedCatalogEtagKey, Constants::SavedUserAwardsTimestampKey}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    // The legacy record is reset in memory too, unlike the awards.
    EXPECT_EQ(data.LegacyData().VersionStr, "");
    // The awards kept in memory go back to disk: calling Save after Clear restores them.
    data.Save();
    const auto saved = ReadModuleFile();
    ASSERT_TRUE(saved && saved->ChallengeModels);
    EXPECT_EQ(saved->ChallengeModels->front().AwardId(), 9u);
}

// The player's awards lie in the save folder, not with the downloaded
// content: removing the content folder loses only the catalog.
TEST_F(AwardsDataManagerTest, TheAwardsOutliveTheContentFolder) {
    AwardsDataModel kept;
    // Both lists are made present, as Initialize would leave them.
    kept.ChallengeModels.emplace();
    kept.EventModels.emplace();
    kept.EventModels->push_back(AwardEventModel());
    kept.EventModels->back().SetAwardId(31);
    const auto bytes = AwardsDataModelsSerializer::Serialize(kept);
    // Written by this version, or left in the content folder by an earlier one (moved on the first read).
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "earlier version's file" : "this version's file");
        // The second pass needs this: with the first pass's file still in the save folder, the
        // test could not tell whether the older location was read.
        AwardsDataManager::DeleteAll();
        Write(earlier ? EarlierModuleFile() : ModuleFile(), std::string(bytes.begin(), bytes.end()));
        // Just its presence matters: the folder is removed before a catalog is asked for.
        Write(CatalogFile(), "catalog");
        AwardsDataManager first{store, json};
        first.Initialize();
        ASSERT_EQ(first.Data().EventModels->size(), 1u);
        // Wherever the file started, it must now be in the save folder and no longer in the
        // content folder.
        EXPECT_TRUE(fs::is_regular_file(ModuleFile()));
        EXPECT_FALSE(fs::exists(EarlierModuleFile()));

        fs::remove_all(ModuleFolder());
        AwardsDataManager next{store, json};
        next.Initialize();
        ASSERT_TRUE(next.Data().EventModels);
        ASSERT_EQ(next.Data().EventModels->size(), 1u);
        EXPECT_EQ(next.Data().EventModels->front().AwardId(), 31u);
        // The catalog went with the folder, while award 31 was read from the save folder.
        EXPECT_FALSE(next.GetSavedCatalogFile());
    }
    // Neither moving the file nor finding no catalog counts as a failure.
    EXPECT_EQ(Reports(), std::vector<Report>{});
}

TEST_F(AwardsDataManagerTest, StoredValuesThatDoNotReadGiveTheDefaults) {
    // Writes raw text past the data provider, which is how unreadable values get into the store.
    Engine::PreferenceStore prefs;
    prefs.SetString(Constants::DataKey, "{not json");
    prefs.SetString(Constants::SavedUserAwardsTimestampKey, "soon");
    // "soon" is not a number and gives 0 without a report; the single report expected below comes
    // from the broken legacy record.
    EXPECT_EQ(data.GetUserAwardsRequestTimestamp(), 0);
    EXPECT_TRUE(data.LegacyData().MedalsChallenges.empty());
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].source, "AwardsManager.Data");
    EXPECT_EQ(Reports()[0].reason, "parse_error");
}

}  // namespace
}  // namespace Quillfern::Awards
