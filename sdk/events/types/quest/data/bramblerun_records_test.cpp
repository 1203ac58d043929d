// The quest's five containers: their class records and description lengths,
// round trips, empty collections, files of older and newer module versions,
// and the failures of writing and reading.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/events/types/quest/data/bramblerun_serializers.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Serializer::Array;
using Serializer::GeneratedClass;
using Serializer::SerializerError;

// The id also feeds the third value and the path, so packages with different ids differ in more
// than the id: Package(4, 2) carries 1700000002 and "events/106/2.qfr".
MasterConfigEventPackage Package(std::uint32_t type, std::uint32_t id) {
    return {type, id, 1700000000 + id, 4096, "events/106/" + std::to_string(id) + ".qfr", 0xC0FFEE};
}

// Fills all ten stored fields of the meta record, so a field dropped or mixed up on the way
// through a file is likely to break the equality checks of the round trips.
BramblerunEventMetaData Meta(std::uint32_t id) {
    BramblerunEventMetaData meta;
    meta.EventId = id;
    meta.StartDate = 1700000000;
    meta.Duration = 86400;
    meta.GeneralState = static_cast<std::uint8_t>(BramblerunGeneralState::Active);
    meta.Flags = static_cast<std::uint64_t>(BramblerunEventFlags::ConditionsPassed) |
                 static_cast<std::uint64_t>(BramblerunEventFlags::WidgetCompletedStateShown);
    meta.FinishReason = static_cast<std::uint8_t>(BramblerunFinishReason::Complete);
    meta.MarkedFinishedDate = 1700090000;
    meta.AnalyticsId = "quest_" + std::to_string(id);
    meta.Segment = 3;
    // The nested record has to exist before its lists can be assigned. It is also required for
    // writing: a meta record without it is refused, so a test that builds its own meta must
    // emplace it too.
    meta.PackagesData.emplace();
    // Current is an Array and Update a vector; the class record of the packages data stores the
    // two under different codes, 209 and 210, so both kinds are exercised here.
    meta.PackagesData->Current = Array<MasterConfigEventPackage>{Package(1, 1), Package(4, 2)};
    meta.PackagesData->Update = std::vector<MasterConfigEventPackage>{Package(4, 3)};
    return meta;
}

BramblerunCommonData Common() {
    BramblerunCommonData data;
    data.Version = "1.8.0";
    // Both lists hold the same record type, which lets the layout test check that a class used
    // twice is described once.
    data.CachedEvents = std::vector<BramblerunEventMetaData>{Meta(7), Meta(8)};
    data.PreRemovedEvents = std::vector<BramblerunEventMetaData>{Meta(5)};
    data.Flags = static_cast<std::uint64_t>(BramblerunCommonFlags::WelcomePopupShown);
    return data;
}

BramblerunEventData EventData() {
    BramblerunEventData data;
    // Two numbers packed into one 32-bit value, 2 in the upper half and 3 in the lower: 2 * 65536
    // + 3 = 131075.
    data.Onboarding = (2U << 16) | 3U;
    data.ProgressPrevious = BramblerunEventTotalProgressData{40, std::map<std::uint32_t, std::string>{{1, "A"}}, 2};
    // The three progress records agree with each other: 40 before and 31 now leave the difference
    // of 9 given to ProgressDiff below.
    data.ProgressActual =
        BramblerunEventTotalProgressData{31, std::map<std::uint32_t, std::string>{{1, "A"}, {4, "D"}}, 3};
    data.ProgressDiff =
        BramblerunEventCurrentProgressData{9, std::vector<std::uint32_t>{2, 3}, 1, false, true, false, true, true};
    data.Rewards = std::vector<BramblerunEventBalanceReward>{{1, 3}, {2, 250}};
    data.GameplayData = BramblerunEventGameplayData{
        10, 30, 600, 41, 5, true, 1700000600, 2, true, Array<BramblerunEventSequenceLevel>{{"lvl_1", 2}}};
    return data;
}

BramblerunEventBalanceData Balance() {
    BramblerunEventBalanceData balance;
    balance.Meta = BramblerunEventBalanceMeta{7, 40, 10, 30, 600, false};
    balance.Rewards = Array<BramblerunEventBalanceReward>{{1, 30}, {2, 1000}};
    return balance;
}

BramblerunEventSequenceData Sequence() {
    BramblerunEventSequenceData sequence;
    sequence.Levels = Array<BramblerunEventSequenceLevel>{{"a_1", 1}, {"b_2", 2}, {"c_3", 5}};
    return sequence;
}

template <typename R>
R RoundTrip(const R& item) {
    // Writes the item, reads the bytes back and returns the result for comparison. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value; after a failed
    // read the caller gets a default record, so its own comparison normally fails as well.
    const Bytes bytes = Serializer::GeneratedContainer<R>::SerializeContainer(item);
    std::optional<R> back;
    SerializerError error;
    EXPECT_TRUE(Serializer::GeneratedContainer<R>::DeserializeContainerSafe(bytes, back, error)) << error.Message;
    return back.value_or(R{});
}

TEST(BramblerunRecordsTest, ClassRecordsAreTheStoredLayout) {
    // A class record is the class id, the number of fields, then a field number and a type code
    // for each. Here class 1 has 4 fields: field 1 with code 208, fields 2 and 3 with code 210
    // followed by the element class 3, and field 4 with code 207. Changing an id, a number or a
    // type in the macros changes these bytes and with them the format of files already written.
    EXPECT_EQ(GeneratedClass<BramblerunCommonData>::ClassRecordBytes(),
              (Bytes{1, 4, 1, 208, 2, 210, 3, 3, 210, 3, 4, 207}));
    EXPECT_EQ(GeneratedClass<BramblerunFinishData>::ClassRecordBytes(), (Bytes{2, 1, 1, 210, 3}));
    // The last pair, 10 and 11, shows a nested record: its type code is simply the class id, here
    // 11 for the packages data.
    EXPECT_EQ(GeneratedClass<BramblerunEventMetaData>::ClassRecordBytes(),
              (Bytes{3, 10, 1, 205, 2, 205, 3, 205, 4, 201, 5, 207, 6, 201, 7, 205, 8, 208, 9, 201, 10, 11}));
    EXPECT_EQ(GeneratedClass<BramblerunEventBalanceData>::ClassRecordBytes(), (Bytes{5, 2, 1, 7, 2, 209, 8}));
    EXPECT_EQ(GeneratedClass<BramblerunEventData>::ClassRecordBytes(),
              (Bytes{6, 6, 1, 205, 2, 9, 3, 10, 4, 210, 8, 5, 12, 6, 9}));
    EXPECT_EQ(GeneratedClass<BramblerunEventBalanceMeta>::ClassRecordBytes(),
              (Bytes{7, 6, 1, 205, 2, 205, 3, 205, 4, 205, 5, 205, 6, 200}));
    EXPECT_EQ(GeneratedClass<BramblerunEventBalanceReward>::ClassRecordBytes(), (Bytes{8, 2, 1, 201, 2, 205}));
    // Code 211 marks a map and is followed by two codes, one for the key and one for the value, so
    // field 2 takes four bytes: 2, 211, 205, 208.
    EXPECT_EQ(GeneratedClass<BramblerunEventTotalProgressData>::ClassRecordBytes(),
              (Bytes{9, 3, 1, 205, 2, 211, 205, 208, 3, 205}));
    EXPECT_EQ(GeneratedClass<BramblerunEventCurrentProgressData>::ClassRecordBytes(),
              (Bytes{10, 8, 1, 205, 2, 210, 205, 3, 205, 4, 200, 5, 200, 6, 200, 7, 200, 8, 200}));
    EXPECT_EQ(GeneratedClass<BramblerunEventPackagesData>::ClassRecordBytes(), (Bytes{11, 2, 1, 209, 4, 2, 210, 4}));
    EXPECT_EQ(GeneratedClass<BramblerunEventGameplayData>::ClassRecordBytes(),
              (Bytes{12, 10, 1, 205, 2, 205, 3, 205, 4, 205, 5, 205, 6, 200, 7, 205, 8, 205, 9, 200, 10, 209, 14}));
    EXPECT_EQ(GeneratedClass<BramblerunEventSequenceData>::ClassRecordBytes(), (Bytes{13, 1, 1, 209, 14}));
    EXPECT_EQ(GeneratedClass<BramblerunEventSequenceLevel>::ClassRecordBytes(), (Bytes{14, 2, 1, 208, 2, 205}));
}

// Header (after the version byte): payload type, version, description
// pointer and length; then the class records in traversal order.
template <typename R>
void ExpectContainerLayout(const R& item, std::uint16_t containerId, const std::vector<std::uint8_t>& classOrder,
                           std::uint16_t descriptionLength) {
    // Checks one container in two ways: the fixed header offsets in the written bytes, and the
    // class order in the description. Two-byte numbers are stored low byte first, hence the shifts
    // by 8.
    const Bytes bytes = Serializer::GeneratedContainer<R>::SerializeContainer(item);
    // A fatal check, since the header bytes below are read by index without a bounds check.
    ASSERT_GT(bytes.size(), 20U);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1] | (bytes[2] << 8), containerId);
    EXPECT_EQ(bytes[3] | (bytes[4] << 8), 1);
    EXPECT_EQ(bytes[9] | (bytes[10] << 8), descriptionLength);
    const auto& description = Serializer::GeneratedContainer<R>::DescriptionBytes();
    ASSERT_EQ(description.size(), descriptionLength);
    // The root marker directly follows the description, so its place moves with the length: for a
    // description of 56 bytes it is byte 75, and it must equal the id of the first class.
    EXPECT_EQ(bytes[19 + descriptionLength], classOrder.front());  // the root marker
    std::vector<std::uint8_t> order;
    // Walks the description from class record to class record. There is no separator between them,
    // so one wrongly sized field would shift the walk and make later field bytes look like class
    // ids.
    for (std::size_t at = 0; at < description.size();) {
        order.push_back(description[at]);
        std::size_t fields = description[at + 1];
        at += 2;
        while (fields-- > 0) {
            const std::uint8_t code = description[at + 1];
            // A field takes two bytes, its number and its code, plus the element code after 209
            // and 210 or the key and value codes after 211. A nested class needs no extra byte
            // because its id is the code.
            at += 2 + (code == 209 || code == 210 ? 1 : code == 211 ? 2 : 0);
        }
    }
    EXPECT_EQ(order, classOrder);
}

TEST(BramblerunRecordsTest, ContainersCarryTheirIdsAndClassOrder) {
    // The length is the sum of the class records: 12 for class 1, 22 for class 3, 8 for class 11
    // and 14 for class 4 make 56. Class 3 counts once although two lists use it.
    ExpectContainerLayout(Common(), 1, {1, 3, 11, 4}, 56);
    ExpectContainerLayout(BramblerunFinishData{}, 2, {2, 3, 11, 4}, 49);
    ExpectContainerLayout(Balance(), 3, {5, 7, 8}, 27);
    // Class 9 is used by fields 2 and 6 of the root but appears once, at its first use. Class 14
    // comes last because it is reached through the gameplay data, class 12.
    ExpectContainerLayout(EventData(), 4, {6, 9, 10, 8, 12, 14}, 79);
    ExpectContainerLayout(Sequence(), 5, {13, 14}, 11);
}

TEST(BramblerunRecordsTest, FixedContentSizes) {
    // Five 32-bit numbers and one bool: 5 * 4 + 1 = 21. The sizes in this test cover the content
    // alone, without markers or description.
    EXPECT_EQ(GeneratedClass<BramblerunEventBalanceMeta>::template GetSize<Serializer::Generation::V2>(
                  BramblerunEventBalanceMeta{}),
              21);
    EXPECT_EQ(GeneratedClass<BramblerunEventBalanceReward>::template GetSize<Serializer::Generation::V2>(
                  BramblerunEventBalanceReward{}),
              5);
    // Two 32-bit numbers give 8, and the absent map still takes 2 bytes. The other absent
    // collections below add the same 2.
    EXPECT_EQ(GeneratedClass<BramblerunEventTotalProgressData>::template GetSize<Serializer::Generation::V2>(
                  BramblerunEventTotalProgressData{}),
              8 + 2);
    EXPECT_EQ(GeneratedClass<BramblerunEventCurrentProgressData>::template GetSize<Serializer::Generation::V2>(
                  BramblerunEventCurrentProgressData{}),
              13 + 2);
    // Seven 32-bit numbers and two bools give 30, then 2 for the absent sequence.
    EXPECT_EQ(GeneratedClass<BramblerunEventGameplayData>::template GetSize<Serializer::Generation::V2>(
                  BramblerunEventGameplayData{}),
              30 + 2);
    // The text takes 2 bytes for its length and 2 for "ab", and the number takes 4.
    EXPECT_EQ(GeneratedClass<BramblerunEventSequenceLevel>::template GetSize<Serializer::Generation::V2>(
                  BramblerunEventSequenceLevel{"ab", 1}),
              4 + 4);
    BramblerunEventMetaData meta;
    // The packages record must be present for the sum to work out: 27 bytes of plain numbers, 2
    // for the empty AnalyticsId and 2 for each of the two absent package lists.
    meta.PackagesData.emplace();
    EXPECT_EQ(GeneratedClass<BramblerunEventMetaData>::template GetSize<Serializer::Generation::V2>(meta), 27 + 2 + 4);
}

TEST(BramblerunRecordsTest, EveryContainerRoundTrips) {
    // Whole records are compared, so a new field is covered here only if the record's equality
    // includes it and the helper above sets it.
    EXPECT_EQ(RoundTrip(Common()), Common());
    BramblerunFinishData finish;
    finish.FinishedEvents = std::vector<BramblerunEventMetaData>{Meta(1), Meta(2)};
    EXPECT_EQ(RoundTrip(finish), finish);
    EXPECT_EQ(RoundTrip(EventData()), EventData());
    EXPECT_EQ(RoundTrip(Balance()), Balance());
    EXPECT_EQ(RoundTrip(Sequence()), Sequence());
}

TEST(BramblerunRecordsTest, EmptyCollectionsAndTextsReadBackAbsent) {
    BramblerunEventData data = EventData();
    // Present but empty collections of each kind: a vector, a map, a list of numbers and an Array.
    // The difference between empty and absent is lost in the file, so code that reads these
    // records has to check has_value before using a collection.
    data.Rewards.emplace();
    data.ProgressActual->EnemiesAlive.emplace();
    data.ProgressDiff->EnemiesFailed.emplace();
    data.GameplayData->Sequence.emplace();
    const auto back = RoundTrip(data);
    EXPECT_FALSE(back.Rewards.has_value());
    EXPECT_FALSE(back.ProgressActual->EnemiesAlive.has_value());
    EXPECT_FALSE(back.ProgressDiff->EnemiesFailed.has_value());
    EXPECT_FALSE(back.GameplayData->Sequence.has_value());

    BramblerunCommonData common;
    common.CachedEvents.emplace();
    // One real entry keeps this list present, so that the empty text inside a nested record can be
    // checked. A text has no absent state and comes back as an empty string.
    common.PreRemovedEvents = std::vector<BramblerunEventMetaData>{Meta(1)};
    common.PreRemovedEvents->front().AnalyticsId.clear();
    const auto commonBack = RoundTrip(common);
    EXPECT_FALSE(commonBack.CachedEvents.has_value());
    EXPECT_TRUE(commonBack.Version.empty());
    EXPECT_TRUE(commonBack.PreRemovedEvents->front().AnalyticsId.empty());
}

// The meta record as an older module wrote it (no Segment) and as a newer
// one might (an extra field 11); same class and container ids.
struct OldMeta {
    std::uint32_t EventId = 0;
    std::string AnalyticsId;
    std::optional<BramblerunEventPackagesData> PackagesData;
};
// Class id 3 and the field numbers match the current meta record; the reader pairs fields by these
// numbers, not by the C++ type or its name.
QUILL_CLASS(OldMeta, 3, QUILL_FIELD(1, EventId), QUILL_FIELD(8, AnalyticsId), QUILL_FIELD(10, PackagesData));
struct OldCommon {
    std::string Version;
    std::optional<std::vector<OldMeta>> CachedEvents;
};
// The first number is the container id and the second the id of the root class. Both must equal
// those of BramblerunCommonData, or the file would be rejected before any field is compared.
QUILL_CONTAINER(OldCommon, 1, 1, Generation::V2, QUILL_FIELD(1, Version), QUILL_FIELD(2, CachedEvents));

struct NewMeta {
    std::uint32_t EventId = 0;
    std::string Extra;
    std::uint8_t Segment = 0;
    std::optional<BramblerunEventPackagesData> PackagesData;
};
// Field 11 is listed ahead of 9 and 10. The reader does not know it and has to step over its text
// by the stored type code to get Segment and PackagesData right.
QUILL_CLASS(NewMeta, 3, QUILL_FIELD(1, EventId), QUILL_FIELD(11, Extra), QUILL_FIELD(9, Segment),
            QUILL_FIELD(10, PackagesData));
struct NewCommon {
    std::optional<std::vector<NewMeta>> CachedEvents;
    std::uint64_t Flags = 0;
};
// Leaves out fields 1 and 3 as well, so this file differs from the current layout in both
// directions: an unknown field in the meta record and missing ones in the root.
QUILL_CONTAINER(NewCommon, 1, 1, Generation::V2, QUILL_FIELD(2, CachedEvents), QUILL_FIELD(4, Flags));

TEST(BramblerunRecordsTest, FilesOfOtherModuleVersionsRead) {
    // PackagesData is given even though the test does not look at it, since the record cannot be
    // written without it.
    OldCommon old{"1.5.1", std::vector<OldMeta>{{7, "q7", BramblerunEventPackagesData{}}}};
    std::optional<BramblerunCommonData> read;
    SerializerError error;
    ASSERT_TRUE(BramblerunCommonDataSerializer::TryDeserialize(
        Serializer::GeneratedContainer<OldCommon>::SerializeContainer(old), read, error))
        << error.Message;
    EXPECT_EQ(read->Version, "1.5.1");
    ASSERT_EQ(read->CachedEvents->size(), 1U);
    EXPECT_EQ(read->CachedEvents->front().EventId, 7U);
    // The file holds no field 9, so the member keeps its default of 0.
    EXPECT_EQ(read->CachedEvents->front().Segment, 0);
    EXPECT_EQ(read->CachedEvents->front().AnalyticsId, "q7");

    // The values follow the member order of the struct, not the field numbers: EventId 9, Extra,
    // Segment 4, PackagesData.
    NewCommon newer{std::vector<NewMeta>{{9, "unknown to this version", 4, BramblerunEventPackagesData{}}}, 3};
    // The same optional is passed again while it still holds the first file's record; the checks
    // below see the values of the second.
    ASSERT_TRUE(BramblerunCommonDataSerializer::TryDeserialize(
        Serializer::GeneratedContainer<NewCommon>::SerializeContainer(newer), read, error))
        << error.Message;
    EXPECT_EQ(read->CachedEvents->front().EventId, 9U);
    EXPECT_EQ(read->CachedEvents->front().Segment, 4);
    EXPECT_EQ(read->Flags, 3U);
}

struct BalanceWithoutMeta {
    std::optional<Array<BramblerunEventBalanceReward>> Rewards;
};
// Stands under container 3 and class 5 like the real balance, but describes field 2 alone.
QUILL_CONTAINER(BalanceWithoutMeta, 3, 5, Generation::V2, QUILL_FIELD(2, Rewards));

TEST(BramblerunRecordsTest, ReadFailuresGiveNoRecordAndTheReason) {
    // A valid file of the wrong kind: its root marker is 2, while the common data reader waits for
    // 1.
    std::vector<std::uint8_t> finish =
        BramblerunFinishDataGeneratedContainer::SerializeContainer(BramblerunFinishData{});
    std::optional<BramblerunCommonData> common;
    SerializerError error;
    EXPECT_FALSE(BramblerunCommonDataSerializer::TryDeserialize(finish, common, error));
    EXPECT_FALSE(common.has_value());
    EXPECT_EQ(error.Message,
              "BramblerunCommonDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1");

    Bytes versionTwo = BramblerunEventDataGeneratedContainer::SerializeContainer(EventData());
    // Byte 0 is the version of the format itself, so changing it alone makes an otherwise intact
    // file unreadable.
    versionTwo[0] = 2;
    std::optional<BramblerunEventData> data;
    EXPECT_FALSE(BramblerunEventDataSerializer::TryDeserialize(versionTwo, data, error));
    EXPECT_EQ(error.Message, "[Serializer] Required version not equal to supported. required 2");

    // A balance whose stored class 5 has no field 1 reads with Meta absent.
    BalanceWithoutMeta noMeta;
    // Reading is more lenient than writing here: a balance without Meta can be read, but writing
    // one fails, so code that loads a balance must check Meta before using it.
    noMeta.Rewards = Array<BramblerunEventBalanceReward>{{1, 5}};
    std::optional<BramblerunEventBalanceData> balance;
    ASSERT_TRUE(BramblerunBalanceSerializer::TryDeserialize(
        Serializer::GeneratedContainer<BalanceWithoutMeta>::SerializeContainer(noMeta), balance, error))
        << error.Message;
    EXPECT_FALSE(balance->Meta.has_value());
    EXPECT_EQ(balance->Rewards, noMeta.Rewards);
}

TEST(BramblerunRecordsTest, EveryCutShortPrefixFailsWithoutARecord) {
    const Bytes bytes = BramblerunCommonDataGeneratedContainer::SerializeContainer(Common());
    // Starts at the empty input and stops one byte short of the full file, the only length that
    // should read. Wherever the cut falls, in the header, the description or the content, the
    // outcome must be false, no record and a message.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        std::optional<BramblerunCommonData> read;
        SerializerError error;
        EXPECT_FALSE(BramblerunCommonDataSerializer::TryDeserialize(prefix, read, error));
        EXPECT_FALSE(read.has_value());
        EXPECT_FALSE(error.Message.empty());
    }
}

TEST(BramblerunRecordsTest, AbsentRequiredRecordsAreNotWritten) {
    // The buffer starts with a byte in it so that the check below can show that a failed write
    // empties the output instead of leaving old bytes behind.
    Bytes bytes{9};
    SerializerError error;
    BramblerunCommonData common;
    // The list itself is present; what is missing is the PackagesData inside its one entry, so the
    // failure comes from a nested level.
    common.CachedEvents = std::vector<BramblerunEventMetaData>{BramblerunEventMetaData{}};
    EXPECT_FALSE(BramblerunCommonDataSerializer::TrySerialize(common, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.Message.find("[Serializer] Try serialize null object of type"), std::string::npos) << error.Message;

    // Here Meta is absent. The absent Rewards would not be a problem, because collections may be
    // missing while nested records may not.
    BramblerunEventBalanceData balance;
    EXPECT_FALSE(BramblerunBalanceSerializer::TrySerialize(balance, bytes, error));
    EXPECT_NE(error.Message.find("[Serializer] Try serialize null object of type"), std::string::npos) << error.Message;
}

TEST(BramblerunRecordsTest, FacadesServeOnlyTheirOwnTypes) {
    // The order matters in this comparison: it is the order of the template arguments in the
    // facade's declaration.
    EXPECT_EQ(BramblerunBalanceSerializer::SupportedTypesStatic(),
              (std::vector<std::type_index>{typeid(BramblerunEventBalanceData), typeid(BramblerunEventSequenceData)}));
    EXPECT_EQ(BramblerunCommonDataSerializer::SupportedTypesStatic(),
              (std::vector<std::type_index>{typeid(BramblerunCommonData), typeid(BramblerunFinishData)}));
    EXPECT_TRUE(BramblerunEventDataSerializer::IsTypeSupportedStatic(typeid(BramblerunEventData)));

    const Bytes bytes = BramblerunEventDataGeneratedContainer::SerializeContainer(EventData());
    // Filled on purpose: a refused type must also clear the caller's item, so that an old record
    // is not mistaken for the result.
    std::optional<BramblerunEventData> item = EventData();
    SerializerError error;
    EXPECT_FALSE(BramblerunBalanceSerializer::TryDeserializeGenericStatic(bytes, item, error));
    EXPECT_FALSE(item.has_value());
    EXPECT_EQ(error.Message, "Type 'BramblerunEventData' is not supported by 'BramblerunBalanceSerializer' facade");
    // The same bytes and the same item now succeed, which shows that the refusal came from the
    // facade's type list and not from the data.
    EXPECT_TRUE(BramblerunEventDataSerializer::TryDeserializeGenericStatic(bytes, item, error));
    EXPECT_EQ(item, EventData());
}

TEST(BramblerunRecordsTest, MetaFlagsAndTransforms) {
    BramblerunEventMetaData meta = Meta(1);
    EXPECT_TRUE(meta.HasFlag(BramblerunEventFlags::ConditionsPassed));
    // Two flags are combined and only the first is set. The answer is false, so HasFlag asks for
    // all the given bits, not for one of them.
    EXPECT_FALSE(meta.HasFlag(
        static_cast<BramblerunEventFlags>(static_cast<std::uint64_t>(BramblerunEventFlags::ConditionsPassed) |
                                          static_cast<std::uint64_t>(BramblerunEventFlags::Terminated))));
    meta.TransformToFinished(true);
    EXPECT_TRUE(meta.HasFlag(BramblerunEventFlags::RemovedFromConfig));
    // Meta already carries 1700090000 as its date, so a greater value proves that the transform
    // wrote a new one.
    EXPECT_GT(meta.MarkedFinishedDate, 1700090000U);
    meta.TransformToActual();
    EXPECT_FALSE(meta.HasFlag(BramblerunEventFlags::RemovedFromConfig));
    EXPECT_EQ(meta.MarkedFinishedDate, 0U);
    // Going back to actual undoes the removal flag and the date alone; the other flags, the state
    // and the finish reason stay as they were.
    EXPECT_TRUE(meta.HasFlag(BramblerunEventFlags::WidgetCompletedStateShown));
    EXPECT_EQ(meta.GeneralStateEnum(), BramblerunGeneralState::Active);
    EXPECT_EQ(meta.FinishReasonEnum(), BramblerunFinishReason::Complete);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
