// The bytes of every awards container: header constants, class records,
// sizes, round trips, readers meeting newer or older writers, and damaged
// input.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/containers/awards_generated.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"
#include "sdk/awards/formats/containers/testing/awards_round_trip.h"
#include "sdk/awards/formats/containers/testing/awards_samples.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/serializer/testing/hex_bytes.h"

namespace Quillfern::Awards {
namespace {

using AwardsSystem::UserAwardsResponseAwardModel;
using AwardsSystem::Requests::AwardsSystemSerializer;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using DataModels::AwardsDataModel;
using DataModels::AwardsDataModelsSerializer;
using DataModels::AwardsSyncData;
using DataTypes::AwardState;
using DataTypes::AwardType;
using namespace AwardsSystem::RequestsModels;
using Bytes = std::vector<std::uint8_t>;
using namespace Testing;

// Reads four bytes, lowest first: 19, 0, 0, 0 gives 19. The top byte is cast before the shift
// because a value of 0x80 or more shifted by 24 would not fit the int it is promoted to. There is
// no bounds check, so the caller must know that at + 3 lies inside the buffer.
std::uint32_t U32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Same byte order as U32. The shift and the OR are done in int, hence the cast back to 16 bits.
std::uint16_t U16(const Bytes& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Asks for both a successful read and a record, because a read can succeed and leave the optional
// empty when the description lacks the root class.
template <typename T>
bool Reads(Serializer::ReadBuffer bytes) {
    std::optional<T> item;
    return TryRead(bytes, item) && item.has_value();
}

// ---- the container table ---------------------------------------------------------------

struct ContainerRow {
    const char* Name;
    std::uint16_t PayloadType;
    std::uint8_t RootClassId;
    // The exact class records expected between header and root marker. Their length also fixes
    // where the marker and the content start, so the tests compute those offsets from this field.
    Bytes Description;
    // Content bytes of a default record, counted after the root marker. The header's content
    // length has to equal it.
    std::uint32_t DefaultContentLength;
    std::function<Bytes()> WriteDefault;
    std::function<Bytes()> WriteSample;
    std::function<bool(Serializer::ReadBuffer)> Read;
    // Gives an outcome instead of a bool, so the damage test can accept a refused read and still
    // reject a Broken one.
    std::function<ReadOutcome(Serializer::ReadBuffer)> Check;
};

// Turns one container type into a row whose calls no longer mention T, so containers of different
// types can share one vector. T is named at each use, as it cannot be deduced from a plain sample
// function passed as a std::function.
template <typename T>
ContainerRow Row(const char* name, std::uint16_t type, std::uint8_t root, Bytes description, std::uint32_t content,
                 std::function<T()> sample) {
    // The values are matched to ContainerRow's fields by position, so both orders must change
    // together. The sample is captured by copy because the parameter is gone by the time the row
    // is used.
    return {name,
            type,
            root,
            std::move(description),
            content,
            [] { return Write(T{}); },
            [sample] { return Write(sample()); },
            &Reads<T>,
            &CheckRoundTrip<T>};
}

// The table behind the header, truncation and damage tests. A container added here is covered by
// all three; a changed field list needs its description and default size changed here too.
std::vector<ContainerRow> Containers() {
    return {
        Row<AwardsCatalogRequestModel>("catalog request", 1, 1, {1, 2, 1, 209, 208, 2, 209, 208}, 4,
                                       SampleCatalogRequest),
        Row<AwardsCatalogResponseModel>(
            "catalog", 2, 3, {3,   2,   1,  209, 208, 2,   209, 4,                                   // class 3
                              4,   4,   1,  208, 2,   209, 205, 3,   201, 4,   5,                    // class 4
                              5,   6,   1,  205, 2,   205, 3,   202, 4,   208, 5, 211, 208, 208, 6,  // class 5
                              211, 208, 208},
            4, SampleCatalog),
        Row<UserAwardsResponseModel>("user awards", 3, 6,
                                     {6, 2, 1, 209, 9, 2, 206, 9, 4, 1, 205, 2, 208, 3, 207, 4, 211, 203, 205}, 10,
                                     SampleUserAwards),
        Row<UserClaimedAwardsModel>("claimed awards", 4, 7, {7, 1, 1, 209, 11, 11, 3, 1, 205, 2, 207, 3, 211, 203, 205},
                                    2, SampleClaimed),
        Row<AwardsMigrationRequestModel>("migration request", 6, 12, {12, 1, 1, 209, 208}, 2, SampleMigrationRequest),
        Row<AwardsMigrationResponseModel>("migration answer", 7, 14, {14, 1, 1, 209, 13, 13, 2, 1, 205, 2, 208}, 2,
                                          SampleMigration),
        Row<AwardsDataModel>(
            "module data", 10, 1,
            {1,  9, 1, 208, 2, 204, 3, 200, 4, 200, 5, 200, 6, 200, 7, 204, 8,   210, 20, 9, 210, 21,  // class 1
             20, 8, 1, 205, 2, 204, 3, 204, 4, 207, 5, 200, 6, 200, 7, 204, 8,   204,                  // class 20
             21, 7, 1, 205, 2, 204, 3, 204, 4, 207, 5, 200, 6, 200, 7, 211, 203, 205},
            18, SampleData),
        Row<AwardsSyncData>("sync blob", 11, 2, {2, 2, 1, 211, 205, 207, 2, 211, 205, 207}, 4, SampleSync),
    };
}

// Pins the layout for each row: a version byte, 18 header bytes, the class records, one marker
// byte, then the content. A change to any of these positions makes stored or sent bodies
// unreadable to existing readers.
TEST(AwardsContainers, DefaultRecordsWriteTheFixedHeaderDescriptionAndSizes) {
    for (const auto& row : Containers()) {
        SCOPED_TRACE(row.Name);
        const Bytes bytes = row.WriteDefault();
        const size_t length = row.Description.size();
        // Checked first and as an ASSERT, because the lines below index the buffer without bounds
        // checks. For the catalog request it is 1 + 18 + 8 + 1 + 4 = 32.
        ASSERT_EQ(bytes.size(), 1 + 18 + length + 1 + row.DefaultContentLength);
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(U16(bytes, 1), row.PayloadType);
        EXPECT_EQ(U16(bytes, 3), 1);  // PayloadVersion
        // Offsets count from the start of the buffer, version byte included, so the description
        // starts at 1 + 18 = 19.
        EXPECT_EQ(U32(bytes, 5), 19u);
        EXPECT_EQ(U16(bytes, 9), length);
        // The content offset points at the root marker, not at the first field: with an 8-byte
        // description it is 27.
        EXPECT_EQ(U32(bytes, 11), 19 + length);
        // The content length leaves out the marker byte that the content offset points to.
        EXPECT_EQ(U32(bytes, 15), row.DefaultContentLength);
        EXPECT_EQ(Bytes(bytes.begin() + 19, bytes.begin() + 19 + static_cast<long>(length)), row.Description);
        EXPECT_EQ(bytes[19 + length], row.RootClassId);
        // A default record holds only zeros: numbers, flags and empty counts.
        for (size_t at = 20 + length; at < bytes.size(); ++at) {
            EXPECT_EQ(bytes[at], 0) << "content byte " << at;
        }
    }
}

// Spells out one whole body by hand, so a mistake shared by the table and the offset arithmetic of
// the other tests would still show. Description length 8 puts the content at 27, and the last four
// bytes are the two 16-bit counts of ab and content.
TEST(AwardsContainers, ACatalogRequestWithoutGroupsIsTheDocumentedThirtyTwoBytes) {
    const Bytes expected = {1, 1, 0, 1, 0, 19, 0,   0,   0, 8,   0,   27, 0, 0, 0, 4,
                            0, 0, 0, 1, 2, 1,  209, 208, 2, 209, 208, 1,  0, 0, 0, 0};
    EXPECT_EQ(AwardsSystemSerializer::Serialize(AwardsCatalogRequestModel{}), expected);
    AwardsCatalogRequestModel emptyGroups;
    emptyGroups.Ab();  // an empty array writes the same count 0
    EXPECT_EQ(AwardsSystemSerializer::Serialize(emptyGroups), expected);
}

// The size in the header is computed apart from the bytes written, so the two are compared for
// filled records as well as for default ones.
TEST(AwardsContainers, EverySampleSizesItsContentAndEveryCutShortPrefixFails) {
    for (const auto& row : Containers()) {
        SCOPED_TRACE(row.Name);
        const Bytes bytes = row.WriteSample();
        // The 20 bytes outside description and content are the version byte, the 18 header bytes
        // and the root marker.
        EXPECT_EQ(U32(bytes, 15), bytes.size() - 20 - row.Description.size());
        EXPECT_TRUE(row.Read(bytes));
        // Runs from the empty buffer to one byte short of the whole. Each cut must fail, including
        // those that end exactly between two fields, so a reader may not take missing trailing
        // fields as defaults.
        for (size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(length);
            EXPECT_FALSE(row.Read(Serializer::ReadBuffer(bytes.data(), length)));
        }
    }
}

// Tries six values at each position of each sample. A changed byte may still give a valid record,
// for instance inside a number, so the test does not demand failure, only that the outcome is not
// Broken.
TEST(AwardsContainers, SamplesWithAnyOneByteChangedReadCleanlyOrFail) {
    for (const auto& row : Containers()) {
        SCOPED_TRACE(row.Name);
        const Bytes sample = row.WriteSample();
        // Establishes that the untouched sample reads and rewrites properly; without this the
        // results for the damaged copies would say little.
        EXPECT_EQ(row.Check(sample), ReadOutcome::Canonical);
        for (size_t at = 0; at < sample.size(); ++at) {
            for (const std::uint8_t value : {0x00, 0x01, 0x02, 0x7F, 0xD0, 0xFF}) {
                // A fresh copy each time keeps the damage to a single byte. Where the value equals
                // the original byte, the copy is simply the intact sample.
                Bytes damaged = sample;
                damaged[at] = value;
                // ASSERT stops at the first bad position instead of listing hundreds. The
                // int{value} makes the message show a number rather than a raw character.
                ASSERT_NE(row.Check(damaged), ReadOutcome::Broken) << "byte " << at << " set to " << int{value};
            }
        }
    }
}

// ---- round trips -------------------------------------------------------------------------

template <typename T>
T RoundTrip(const T& item) {
    // EXPECT is used because ASSERT cannot return from a function that yields a value. After a
    // failed read the caller gets a default T, so its own checks then fail as well.
    std::optional<T> back;
    EXPECT_TRUE(TryRead(Write(item), back));
    return back.value_or(T{});
}

// Samples use values that a wrong width or sign would spoil. The ASSERTs guard the optionals and
// sizes that the following lines dereference and index.
TEST(AwardsContainers, ServiceBodiesReadBackFieldForField) {
    const auto catalog = RoundTrip(SampleCatalog());
    ASSERT_TRUE(catalog.cdn && catalog.content);
    EXPECT_EQ(*catalog.cdn, *SampleCatalog().cdn);
    ASSERT_EQ(catalog.content->size(), 1u);
    const auto& entry = (*catalog.content)[0];
    EXPECT_EQ(entry.res, "awards/dc_0321");
    EXPECT_EQ(entry.GetCrc(0), 0xDEADBEEFu);
    EXPECT_EQ(entry.GetCrc(1), 0x01020304u);
    EXPECT_EQ(entry.version, 3);
    ASSERT_TRUE(entry.meta);
    EXPECT_EQ(entry.meta->award_id, 4001u);
    EXPECT_EQ(entry.meta->set_id, 7u);
    // A negative weight shows that the 16-bit field keeps its sign; read as unsigned it would come
    // back as 65534.
    EXPECT_EQ(entry.meta->weight, -2);
    EXPECT_EQ(entry.meta->type, "dc");
    EXPECT_EQ(entry.meta->localization, SampleCatalog().content->at(0).meta->localization);
    EXPECT_EQ(entry.meta->uiParams, SampleCatalog().content->at(0).meta->uiParams);

    const auto user = RoundTrip(SampleUserAwards());
    EXPECT_EQ(user.timestamp, -5);
    ASSERT_TRUE(user.awards);
    ASSERT_EQ(user.awards->size(), 2u);
    EXPECT_EQ((*user.awards)[0].id, 11u);
    EXPECT_EQ((*user.awards)[0].type, "dc");
    EXPECT_FALSE((*user.awards)[0].additional_params);
    // Needs all 64 bits: cut to 32 bits this value would read back as 1.
    EXPECT_EQ((*user.awards)[1].obtained_at, 0xFFFF'FFFF'0000'0001ULL);
    EXPECT_EQ((*user.awards)[1].additional_params, SampleUserAwards().awards->at(1).additional_params);

    const auto claimed = RoundTrip(SampleClaimed());
    ASSERT_TRUE(claimed.awards);
    ASSERT_EQ(claimed.awards->size(), 2u);
    EXPECT_EQ((*claimed.awards)[0].id, 5u);
    EXPECT_EQ((*claimed.awards)[0].obtained_at, 6u);
    EXPECT_FALSE((*claimed.awards)[0].additional_params);
    EXPECT_EQ((*claimed.awards)[1].additional_params, SampleClaimed().awards->at(1).additional_params);

    const auto migration = RoundTrip(SampleMigration());
    ASSERT_TRUE(migration.awards);
    ASSERT_EQ(migration.awards->size(), 2u);
    EXPECT_EQ((*migration.awards)[1].award_id, 502u);
    EXPECT_EQ((*migration.awards)[1].legacy_award_id, "spring_event");
}

// Reads a body recorded as hexadecimal pairs as T and writes it again.
template <typename T>
Bytes RecordedReadAndWrittenAgain(const std::string& file) {
    const Bytes recorded = Serializer::Testing::ReadHexBytes("testdata/" + file);
    std::optional<T> record;
    // Three separate ways to fail: no bytes from the file, a refused read, and a read that
    // succeeds without a record.
    if (recorded.empty() || !TryRead<T>(recorded, record) || !record) {
        ADD_FAILURE() << file << " does not read";
        // The empty result tells the caller that the file did not read, since ADD_FAILURE does not
        // leave the function.
        return {};
    }
    // Reading alone would not notice a field that is dropped or reordered; comparing the rewritten
    // bytes does.
    EXPECT_EQ(Write(*record), recorded) << file;
    return recorded;
}

// Answers recorded from the stand-in service before it wrote the client's
// records: each reads and is written back byte for byte.
TEST(AwardsContainers, RecordedServiceAnswersReadAndAreWrittenBackByteForByte) {
    const std::vector<std::function<Bytes()>> answers{
        [] { return RecordedReadAndWrittenAgain<AwardsCatalogResponseModel>("recorded_catalog.hex"); },
        [] { return RecordedReadAndWrittenAgain<UserAwardsResponseModel>("recorded_user_awards.hex"); },
        [] { return RecordedReadAndWrittenAgain<UserClaimedAwardsModel>("recorded_claimed.hex"); },
        [] { return RecordedReadAndWrittenAgain<AwardsMigrationResponseModel>("recorded_migration.hex"); },
    };
    // The lambdas do the comparison themselves; this line makes them run and rejects the empty
    // result of a failed read.
    for (const auto& answer : answers) EXPECT_FALSE(answer().empty());

    // What the catalog carries, down to the entry's description.
    std::optional<AwardsCatalogResponseModel> catalog;
    // The returned bytes are a temporary that lasts until TryRead has finished. The model owns its
    // strings and arrays, so it can be examined afterwards.
    ASSERT_TRUE(TryRead<AwardsCatalogResponseModel>(
        RecordedReadAndWrittenAgain<AwardsCatalogResponseModel>("recorded_catalog.hex"), catalog));
    ASSERT_TRUE(catalog && catalog->content && catalog->content->size() == 2);
    const auto& cup = (*catalog->content)[0];
    EXPECT_EQ(cup.GetCrc(1), 0xCAFEBABEu);
    ASSERT_TRUE(cup.meta);
    EXPECT_EQ(cup.meta->weight, -2);
    EXPECT_EQ(cup.meta->localization->at("title"), "March 2024");
    EXPECT_EQ((*catalog->content)[1].meta->type, "tournaments");
}

// The two awards are opposites, one locked, unwatched and waiting for sync, the other accepted,
// watched and synced, so flags stored in each other's place would show.
TEST(AwardsContainers, ModuleDataAndSyncBlobReadBackFieldForField) {
    const auto data = RoundTrip(SampleData());
    EXPECT_EQ(data.VersionStr, "2.2.0");
    EXPECT_EQ(data.Options(), ActiveOptions::Challenges | ActiveOptions::Events);
    EXPECT_TRUE(data.IsChallengesMigrated);
    EXPECT_FALSE(data.IsEventsMigrated);
    EXPECT_TRUE(data.IsDataMigratedFromLegacy);
    EXPECT_TRUE(data.IsDataMigratedToAwardsApi);
    EXPECT_EQ(data.TotalUnwatched, 3);
    ASSERT_TRUE(data.ChallengeModels && data.EventModels);
    ASSERT_EQ(data.ChallengeModels->size(), 1u);
    const auto& cup = (*data.ChallengeModels)[0];
    EXPECT_EQ(cup.AwardId(), 4001u);
    EXPECT_EQ(cup.Type(), AwardType::Challenge);
    EXPECT_EQ(cup.State(), AwardState::Locked);
    EXPECT_EQ(cup.ReceivedTimestamp(), 0u);
    EXPECT_FALSE(cup.IsWatched());
    EXPECT_TRUE(cup.IsSyncRequired());
    EXPECT_EQ(cup.RequiredValue, 0);
    EXPECT_EQ(cup.CurrentValue, 0);
    ASSERT_EQ(data.EventModels->size(), 1u);
    const auto& medal = (*data.EventModels)[0];
    EXPECT_EQ(medal.AwardId(), 4002u);
    EXPECT_EQ(medal.Type(), AwardType::Event);
    EXPECT_EQ(medal.State(), AwardState::Accepted);
    EXPECT_EQ(medal.ReceivedTimestamp(), 1'700'000'123u);
    EXPECT_TRUE(medal.IsWatched());
    EXPECT_FALSE(medal.IsSyncRequired());
    EXPECT_EQ(medal.AdditionalParams, SampleData().EventModels->at(0).AdditionalParams);

    const auto sync = RoundTrip(SampleSync());
    EXPECT_EQ(sync.ChallengeAwardsDict, SampleSync().ChallengeAwardsDict);
    EXPECT_EQ(sync.EventAwardsDict, SampleSync().EventAwardsDict);
}

// An empty collection and an absent one are both written as count 0, so a reader cannot tell them
// apart. Code that gives a meaning to "present but empty" would lose it on saving.
TEST(AwardsContainers, EmptyCollectionsAndTextsReadBackAbsent) {
    AwardsDataModel data;
    data.ChallengeModels.emplace();
    data.EventModels.emplace();
    AwardEventModel medal;
    medal.AdditionalParams.emplace();
    // This array has one element and so reads back present, although the medal inside it holds
    // only defaults and an empty map.
    data.EventModels->push_back(medal);
    const auto back = RoundTrip(data);
    EXPECT_TRUE(back.VersionStr.empty());
    EXPECT_FALSE(back.ChallengeModels);
    ASSERT_TRUE(back.EventModels);
    EXPECT_FALSE(back.EventModels->at(0).AdditionalParams);

    AwardsSyncData sync;
    // Only one dictionary is set, yet both must read back absent, which shows that set-but-empty
    // and never-set end the same way.
    sync.ChallengeAwardsDict.emplace();
    const auto syncBack = RoundTrip(sync);
    EXPECT_FALSE(syncBack.ChallengeAwardsDict);
    EXPECT_FALSE(syncBack.EventAwardsDict);

    AwardsCatalogResponseAwardModel entry;
    // Makes one element with the value 42. Index 1 is then past the end, and index -1 is refused
    // before GetCrc casts it to size_t, so both give 0.
    entry.crc = Serializer::Array<std::uint32_t>{42};
    AwardsCatalogResponseModel catalog;
    catalog.content = Serializer::Array<AwardsCatalogResponseAwardModel>{entry};
    const auto catalogBack = RoundTrip(catalog);
    EXPECT_FALSE(catalogBack.cdn);
    ASSERT_TRUE(catalogBack.content);
    EXPECT_EQ(catalogBack.content->at(0).GetCrc(0), 42u);
    EXPECT_EQ(catalogBack.content->at(0).GetCrc(1), 0u);  // one element only
    EXPECT_EQ(catalogBack.content->at(0).GetCrc(-1), 0u);
}

// Ties the computed sizes to real numbers. The fields shared with a cup take 4 + 4 + 4 + 8 + 1 + 1
// = 22 bytes, the map count 2, and each parameter 2 + 4 = 6, so two parameters give 22 + 2 + 12 =
// 36.
TEST(AwardsContainers, AnEventAwardWithTwoParametersTakesThirtySixBytes) {
    AwardsDataModel data;
    AwardEventModel medal;
    medal.AdditionalParams = std::map<std::uint16_t, std::uint32_t>{{1, 300}, {2, 1}};
    data.EventModels = std::vector<AwardEventModel>{medal};
    EXPECT_EQ(Autogenerated::AwardEventModelGeneratedClass::GetSize<Serializer::Generation::LenientV1>(medal), 36);
    const Bytes bytes = AwardsDataModelsSerializer::Serialize(data);
    // 18 is the content of default module data, in which the array counts are already included, so
    // one medal adds just its own 36 bytes.
    EXPECT_EQ(U32(bytes, 15), 18u + 36u);
    // A cup has the same 22 bytes plus 8 for RequiredValue and CurrentValue, with no map.
    EXPECT_EQ(Autogenerated::AwardChallengeModelGeneratedClass::GetSize<Serializer::Generation::LenientV1>(
                  AwardChallengeModel{}),
              30);
}

// ---- readers meeting other writers ----------------------------------------------------------

// A newer catalog writer whose award description carries a seventh field.
struct NewerMeta {
    std::uint32_t award_id = 0;
    std::uint32_t set_id = 0;
    std::int16_t weight = 0;
    std::string type;
    std::optional<StringDictionary> localization;
    std::optional<StringDictionary> uiParams;
    std::string badge;
};
struct NewerEntry {
    std::string res;
    std::optional<Serializer::Array<std::uint32_t>> crc;
    std::uint8_t version = 0;
    // Not optional, unlike the reader's meta, so each entry written here carries a description.
    NewerMeta meta;
};
struct NewerCatalog {
    std::optional<StringArray> cdn;
    Serializer::Array<NewerEntry> content;
};
// Class id 5 and field numbers 1 to 6 must stay equal to those of AwardsCatalogAwardMetaModel. The
// bytes carry ids and numbers, not names, so these alone make the reader match this struct to its
// own.
QUILL_CLASS(NewerMeta, 5, QUILL_FIELD(1, award_id), QUILL_FIELD(2, set_id), QUILL_FIELD(3, weight),
            QUILL_FIELD(4, type), QUILL_FIELD(5, localization), QUILL_FIELD(6, uiParams), QUILL_FIELD(7, badge));
QUILL_CLASS(NewerEntry, 4, QUILL_FIELD(1, res), QUILL_FIELD(2, crc), QUILL_FIELD(3, version), QUILL_FIELD(4, meta));
// Container 2 with root class 3 are the catalog's own numbers; with others the catalog reader
// would not be meeting its own format.
QUILL_CONTAINER(NewerCatalog, 2, 3, Generation::LenientV1, QUILL_FIELD(1, cdn), QUILL_FIELD(2, content));

// An older module-data writer whose cups have no progress fields.
struct OlderCup {
    std::uint32_t AwardIdField = 0;
    std::int32_t AwardTypeField = 0;
    std::int32_t AwardStateField = 0;
    std::uint64_t ReceivedTimestampField = 0;
    bool IsWatchedField = false;
    bool IsSyncRequiredField = false;
};
// Leaves out the options, the migration flags, the unwatched total and the events, so the reader
// meets gaps in the root record as well as in the cups.
struct OlderData {
    std::string VersionStr;
    std::vector<OlderCup> ChallengeModels;
};
QUILL_CLASS(OlderCup, 20, QUILL_FIELD(1, AwardIdField), QUILL_FIELD(2, AwardTypeField), QUILL_FIELD(3, AwardStateField),
            QUILL_FIELD(4, ReceivedTimestampField), QUILL_FIELD(5, IsWatchedField),
            QUILL_FIELD(6, IsSyncRequiredField));
// The numbers jump from 1 to 8 because ChallengeModels must keep the number under which
// AwardsDataModel reads it. Numbering the fields 1 and 2 here would point it at a different field.
QUILL_CONTAINER(OlderData, 10, 1, Generation::LenientV1, QUILL_FIELD(1, VersionStr), QUILL_FIELD(8, ChallengeModels));

// The skip has to advance by the exact size of the unknown field. If it were off by a single byte,
// the second entry would be read from the wrong place, which is why two entries are written.
TEST(AwardsContainers, ANewerFieldIsSkippedAndTheFollowingEntryStillReads) {
    NewerCatalog newer;
    NewerEntry first;
    first.meta.award_id = 1;
    first.meta.type = "liveops";
    // This text is 31 characters, so with its 2-byte length the reader has to step over 33 bytes
    // before the second entry.
    first.meta.badge = "a text the reader does not know";
    first.meta.uiParams = StringDictionary{{"k", "v"}};
    NewerEntry second;
    second.res = "second";
    second.meta.award_id = 2;
    newer.content = {first, second};
    // Written through the generated container because the newer structs are local to this test;
    // the read below goes through the facade, as a real caller's would.
    const auto bytes = Serializer::GeneratedContainer<NewerCatalog>::SerializeContainer(newer);

    std::optional<AwardsCatalogResponseModel> catalog;
    ASSERT_TRUE(AwardsSystemSerializer::TryDeserialize(bytes, catalog));
    ASSERT_TRUE(catalog && catalog->content);
    ASSERT_EQ(catalog->content->size(), 2u);
    EXPECT_EQ(catalog->content->at(0).meta->type, "liveops");
    EXPECT_EQ(catalog->content->at(0).meta->UiParams().at("k"), "v");
    EXPECT_EQ(catalog->content->at(1).res, "second");
    EXPECT_EQ(catalog->content->at(1).meta->award_id, 2u);
}

// Fields are matched by number against the writer's description, so one that the writer never
// listed is left at its default and the read still succeeds.
TEST(AwardsContainers, FieldsAnOlderWriterDidNotStoreKeepTheirDefaults) {
    OlderData older;
    older.VersionStr = "2.0.0";
    // Positional values: award 17, type 1, state 4, timestamp 99, watched, no sync required. State
    // 4 is the one checked as Accepted below.
    older.ChallengeModels = {OlderCup{17, 1, 4, 99, true, false}};
    const auto bytes = Serializer::GeneratedContainer<OlderData>::SerializeContainer(older);

    std::optional<AwardsDataModel> data;
    ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(bytes, data));
    ASSERT_TRUE(data && data->ChallengeModels);
    EXPECT_EQ(data->VersionStr, "2.0.0");
    EXPECT_EQ(data->OptionsField, 0);
    EXPECT_FALSE(data->EventModels);
    const auto& cup = data->ChallengeModels->at(0);
    EXPECT_EQ(cup.AwardId(), 17u);
    EXPECT_EQ(cup.State(), AwardState::Accepted);
    EXPECT_EQ(cup.ReceivedTimestamp(), 99u);
    EXPECT_EQ(cup.RequiredValue, 0);
    EXPECT_EQ(cup.CurrentValue, 0);
}

// With no class records the content offset equals the description offset, 19, and the body ends at
// the marker, 20 bytes in all. The reader then has no layout for the root class and yields no
// record instead of an error.
TEST(AwardsContainers, ADescriptionWithoutTheRootClassReadsAsNoRecord) {
    // Version, header with DescriptionLength 0, marker 3; no class records at all.
    const Bytes bytes = {1, 2, 0, 1, 0, 19, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 3};
    // Starts with a value, so the test also proves that the reader clears what the caller passed
    // in.
    std::optional<AwardsCatalogResponseModel> catalog = AwardsCatalogResponseModel{};
    // Success with an empty optional is a normal result, so callers must check the optional as
    // well as the return value.
    EXPECT_TRUE(AwardsSystemSerializer::TryDeserialize(bytes, catalog));
    EXPECT_FALSE(catalog.has_value());
}

// ---- failures and reports -------------------------------------------------------------------

class AwardsContainerReports : public Native::Testing::NativeSdkFixture {
protected:
    // The override replaces the fixture's own SetUp, so that one is called explicitly, and before
    // Install.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // Waits until the SDK is idle so that reports still queued are counted, then keeps just the
    // handled-exception events. The list covers the whole test so far, not what is new since the
    // last call.
    std::vector<nlohmann::json> Reports() {
        Sdk->WaitIdle();
        std::vector<nlohmann::json> out;
        for (const auto& [id, json] : Events()) {
            if (id == "game_handled_exception") {
                out.push_back(nlohmann::json::parse(json));
            }
        }
        return out;
    }
};

// Each damaged body must make the read return false and add exactly one report, so a failure is
// neither silent nor reported twice.
TEST_F(AwardsContainerReports, DamagedBodiesFailOnceReportedWithTheReason) {
    Bytes wrongVersion = AwardsSystemSerializer::Serialize(SampleCatalog());
    wrongVersion[0] = 2;
    Bytes wrongMarker = AwardsSystemSerializer::Serialize(SampleCatalog());
    // The catalog's description is 8 + 11 + 18 = 37 bytes, so the root marker is byte 56. Changing
    // the sample's field lists moves it.
    wrongMarker[19 + 37] = 4;
    // Sync blob whose first dictionary holds key 4001 twice.
    Bytes repeatedKey = AwardsDataModelsSerializer::Serialize(AwardsSyncData{});
    // Removes the four content bytes of the default blob, the two zero counts, so the dictionaries
    // can be rebuilt by hand. The header keeps its content length of 4; the message expected below
    // shows that the read still gets as far as the repeated key.
    repeatedKey.pop_back();
    repeatedKey.pop_back();
    repeatedKey.pop_back();
    repeatedKey.pop_back();
    for (int i = 0; i < 2; ++i) {
        // One entry is a 4-byte key and an 8-byte value: 0xA1, 0x0F is 0x0FA1 = 4001, with value
        // 1. A std::map cannot hold the key twice, so the writer could not produce this body.
        const Bytes entry = {0xA1, 0x0F, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        // The count 2 goes in once, ahead of the first entry.
        if (i == 0) repeatedKey.insert(repeatedKey.end(), {2, 0});
        repeatedKey.insert(repeatedKey.end(), entry.begin(), entry.end());
    }
    // Count 0 for the second dictionary, so the repeated key is the only thing wrong with the
    // content.
    repeatedKey.insert(repeatedKey.end(), {0, 0});

    struct Case {
        const char* Name;
        Bytes Input;
        std::function<bool(const Bytes&)> Read;
        std::string Message;  // the start of the reported exception message
    };
    const std::vector<Case> cases = {
        {"version 2", wrongVersion, [](const Bytes& b) { return Reads<AwardsCatalogResponseModel>(b); },
         "[Serializer] Required version not equal to supported. required 2"},
        {"marker", wrongMarker, [](const Bytes& b) { return Reads<AwardsCatalogResponseModel>(b); },
         "AwardsCatalogResponseModelGeneratedContainer. DeserializeContent. wrong marker. has: 4, wait: 3"},
        {"repeated key", repeatedKey, [](const Bytes& b) { return Reads<AwardsSyncData>(b); },
         "[Serializer] An item with the same key has already been added"},
    };
    size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(c.Read(c.Input));
        const auto reports = Reports();
        // Reports pile up across the cases, so the count is compared with the previous total plus
        // one. The ASSERT also makes back() below valid.
        ASSERT_EQ(reports.size(), seen + 1);
        const auto& report = reports.back();
        EXPECT_EQ(report.value("module", ""), "serializer");
        EXPECT_EQ(report.value("source", ""), "[QuillSerializer] Exception:");
        // rfind with position 0 matches only at the start, so the reported message may go on after
        // the expected text.
        EXPECT_EQ(report.value("object", "").rfind(c.Message, 0), 0u) << report.value("object", "");
        seen = reports.size();
    }
}

// The writer does not refuse a missing description: it reports it and writes 16 zero bytes in its
// place, making the content 25 bytes.
TEST_F(AwardsContainerReports, AnAbsentDescriptionIsReportedAndWrittenAsADefaultRecord) {
    AwardsCatalogResponseModel catalog;
    catalog.content = Serializer::Array<AwardsCatalogResponseAwardModel>{AwardsCatalogResponseAwardModel{}};
    const Bytes bytes = AwardsSystemSerializer::Serialize(catalog);
    // cdn 2, content count 2, entry: res 2 + crc 2 + version 1 + meta (4 + 4 + 2 + 2 + 2 + 2).
    EXPECT_EQ(U32(bytes, 15), 2u + 2u + 5u + 16u);
    // The size pass and the write pass each meet the absent record.
    const auto reports = Reports();
    // Without this the loop below would pass with no reports at all. The exact number is left
    // open.
    ASSERT_FALSE(reports.empty());
    for (const auto& report : reports) {
        EXPECT_EQ(report.value("source", ""), "[QuillSerializer] NullRef type: AwardsCatalogAwardMetaModel");
    }

    std::optional<AwardsCatalogResponseModel> back;
    ASSERT_TRUE(AwardsSystemSerializer::TryDeserialize(bytes, back));
    // The absence is lost on the way: meta comes back present with award_id 0, so a reader has to
    // look at the id, not just at whether meta is there.
    ASSERT_TRUE(back->content->at(0).meta);
    EXPECT_EQ(back->content->at(0).meta->award_id, 0u);
}

// Counts and text lengths are stored in 16 bits, so 65535 is the largest that fits and 65536 is
// the first to be refused, for an array and for a text. Unlike a failed read, which returns false,
// a failed write throws through the facade, and callers of Serialize must expect that.
TEST(AwardsContainers, WriterLimitsReachTheCallerOfTheFacade) {
    AwardsMigrationRequestModel tooMany;
    tooMany.legacy_awards_ids = StringArray(65536, "x");
    EXPECT_THROW((void)AwardsSystemSerializer::Serialize(tooMany), Serializer::SerializerException);
    AwardsDataModel tooLong;
    tooLong.VersionStr = std::string(65536, 'v');
    EXPECT_THROW((void)AwardsDataModelsSerializer::Serialize(tooLong), Serializer::SerializerException);
}

}  // namespace
}  // namespace Quillfern::Awards
