/*
 * Checks the stored form of the preparation event's save records, both as raw bytes and through
 * the serializer facades. The Full... builders make records with distinctive values, Write turns
 * them into container bytes, and Read turns bytes back into a record. DescriptionClasses decodes
 * the container's self-description by fixed offsets, independently of the serializer, so the tests
 * can compare class ids, field ids and type ids with literal numbers. The remaining tests cover
 * defaults, unknown fields, absent nested records, mismatched containers and truncated input. No
 * state is shared between tests, since each one builds its own records.
 */
#include <gtest/gtest.h>

#include "sdk/events/types/preparation/records/preparation_serializers.h"

namespace Quillfern::Event::Preparation {

// A progress record of a later version, with a field 15 the reader does not know.
struct LaterEventPersistantData {
    PreparationEventState state = PreparationEventState::Active;
    // The value is non-zero so that it would show up if the reader put it into one of its own
    // fields.
    std::uint32_t unknown = 77;
    std::string currentLevelId = "lvl_3";
    std::int32_t currentLevelIndex = 3;
};
// The two 3s equal the container id and class id of EventPersistantData, which lets that type read
// these bytes. Id 15 is the gap between 14 and 16 in the real record's field list. It is listed
// here ahead of 6 and 12, whose values the test checks after the skip.
QUILL_CONTAINER(LaterEventPersistantData, 3, 3, Generation::V2, QUILL_FIELD(1, state), QUILL_FIELD(15, unknown),
                QUILL_FIELD(6, currentLevelId), QUILL_FIELD(12, currentLevelIndex));

namespace {

using Events::Core::MasterConfigEvent;
using Events::Core::MasterConfigEventPackage;

using Fields = std::vector<std::pair<int, int>>;

// The class records of a container's description block in written order:
// class id and its fields as (field id, type id), element codes left out.
std::vector<std::pair<int, Fields>> DescriptionClasses(const std::vector<uint8_t>& bytes) {
    // The description's length is held low byte first: bytes 0x2C, 0x01 would give 44 + 256 = 300.
    const size_t length = bytes[9] | (bytes[10] << 8);
    std::vector<std::pair<int, Fields>> classes;
    // The class records start at byte 19 and run for length bytes. For the common container, class
    // 2 takes 2 + 5 * 2 + 1 = 13 bytes and class 4 takes 2 + 2 * 2 = 6, so length is 19 and the
    // marker is at byte 38.
    size_t p = 19;
    while (p < 19 + length) {
        // The binding refers into the new vector element, so fields filled below land in the
        // result. It stays valid because the vector grows again only on the next pass.
        auto& [id, fields] = classes.emplace_back(bytes[p], Fields{});
        const int count = bytes[p + 1];
        p += 2;
        for (int f = 0; f < count; ++f) {
            const int type = bytes[p + 1];
            fields.emplace_back(bytes[p], type);
            // A field takes two bytes plus its element codes: one for types 209 and 210, two for
            // 211. So {2, 210} advances p by 3 and {18, 211} by 4. A new type with element codes
            // must be added here, or every later field would be read from the wrong offset.
            p += 2 + (type == 209 || type == 210 ? 1 : type == 211 ? 2 : 0);
        }
    }
    return classes;
}

// Keeps the written order, which is not numeric: the packages container lists class 4 last.
std::vector<int> DescriptionClassIds(const std::vector<uint8_t>& bytes) {
    std::vector<int> ids;
    for (const auto& [id, fields] : DescriptionClasses(bytes)) {
        ids.push_back(id);
    }
    return ids;
}

// An id that is not in the description gives an empty list, so the caller's comparison fails with
// a readable difference.
Fields ClassFields(const std::vector<uint8_t>& bytes, int classId) {
    for (const auto& [id, fields] : DescriptionClasses(bytes)) {
        if (id == classId) {
            return fields;
        }
    }
    return {};
}

// Goes to the generated container directly, without a facade, so it also serves types that have no
// facade here, such as LaterEventPersistantData.
template <typename T>
std::vector<uint8_t> Write(const T& record) {
    return Serializer::GeneratedContainer<T>::SerializeContainer(record);
}

// A failed read is reported with the serializer's message and then yields a default T, so the
// calling test goes on to its own checks. EXPECT is used because ASSERT cannot return from a
// function that has a result.
template <typename T>
T Read(const std::vector<uint8_t>& bytes) {
    std::optional<T> out;
    Serializer::SerializerError error;
    EXPECT_TRUE(Serializer::GeneratedContainer<T>::DeserializeContainerSafe(bytes, out, error)) << error.Message;
    return out.value_or(T{});
}

// Starts from MakeNew because balance and segmentBalance are dereferenced below without being
// created, while the three package lists are emplaced here.
EventPackagesPersistantData FullPackages() {
    EventPackagesPersistantData data = EventPackagesPersistantData::MakeNew();
    data.packages.emplace();
    data.packages->push_back({4, 9, 1700000000});
    data.balance->levelsMode = 1;
    data.balance->finishEventMode = 1;
    data.packagesCurrent.emplace();
    data.packagesCurrent->push_back({1, 2, 3, 4, "banner.qfr", 5});
    data.packagesUpdate.emplace();
    data.packagesUpdate->push_back({4, 6, 7, 8, "levels.qfr", 9});
    // Sets IsBalanceSet and NeedUpdateBalance plus bit 40, which has no name in
    // PreparationEventPackagesFlags. The round trip therefore also shows that unnamed bits survive
    // and that the value is stored in more than 32 bits.
    data.flags = 4 | 8 | (1ULL << 40);
    LevelBalance level;
    level.levelId = "a";
    level.difficulty = 2;
    level.showItemIds.push_back("tree");
    data.segmentBalance->balance.emplace();
    data.segmentBalance->balance->push_back(level);
    return data;
}

// Fills each optional part it touches with one element, so the comparison after reading covers
// nested content and not just presence.
EventConfigData FullConfig() {
    EventConfigData data;
    MasterConfigEvent& event = data.config.emplace();
    event.Meta.emplace();
    event.Meta->EventType = 101;
    event.Meta->EventId = 12;
    event.Meta->AnalyticsId = "xmas";
    event.Meta->StartConditions = std::map<std::uint32_t, std::uint32_t>{{1, 5}};
    event.Packages.emplace();
    event.Packages->push_back({2, 1, 10, 100, "res.qfr", 7});
    event.Awards.emplace();
    event.Awards->push_back({3, 1});
    event.SpecificConfigData.emplace();
    event.SpecificConfigData->push_back(42);
    event.Avatars.emplace();
    event.Avatars->push_back({8, 2});
    return data;
}

EventPersistantData FullProgress() {
    EventPersistantData data;
    data.state = PreparationEventState::Completed;
    data.startTime = 1700000000;
    data.finishTime = 1700086400;
    data.isBannerShown = true;
    // 0.5 and 0.25 have exact binary forms, so plain equality after reading is a fair check.
    data.currentLevelProgress = 0.5F;
    data.currentLevelId = "l2";
    data.lastAwardedLevelId = "l1";
    data.contentSegment = 3;
    // Puts different numbers in the two 16-bit halves: 2 * 65536 + 3 = 131075. Losing or swapping
    // a half would change the value.
    data.onboardingValue = (2U << 16) | 3U;
    data.needSkipFinishPopup = true;
    data.isEventScreenShown = true;
    data.currentLevelIndex = 2;
    data.lastAwardedLevelIndex = 1;
    // IsWin and IsSegmentSet plus the unnamed bit 50, which must come back as written.
    data.additionalFlags = 8 | 2048 | (1ULL << 50);
    data.variantIndex = 4;
    data.balanceIndex = 2;
    data.progress = std::map<std::uint32_t, EventVariantProgressPersistantData>{{2, {"v", 5, 4, 0.25F}}};
    return data;
}

EventsPersistantData FullCommon() {
    EventsPersistantData data;
    data.isTutorialPopUpShown = true;
    data.cachedEvents = std::vector<CachedEventPersistantData>{{12, PreparationEventState::Finished},
                                                               {13, PreparationEventState::Disappeared}};
    data.isPlayButtonPressed = true;
    data.version = "2.6.3";
    // The lowest and highest bits together catch both a cut to 32 bits and a wrong treatment of
    // the top bit as a sign.
    data.additionalFlags = 0x8000000000000001ULL;
    return data;
}

// Every container: version byte, header ids, the description's class order,
// the marker, and a full record read back unchanged.
TEST(PreparationRecords, ContainersHaveTheirIdsAndClassOrderAndRoundTrip) {
    // The record types differ from row to row, so each row carries its bytes and a callback that
    // knows the type to read them as.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int id;
        std::vector<int> classes;
        std::function<void(const std::vector<uint8_t>&)> readBack;
    };
    // The last two rows write default records and only check that reading succeeds, through the
    // expectation inside Read. Their class lists still name the nested classes, as the description
    // follows the type and not the content.
    const Case cases[] = {
        {"config",
         Write(FullConfig()),
         1,
         {1, 2, 3, 4, 5, 6},
         [](const auto& b) { EXPECT_EQ(Read<EventConfigData>(b), FullConfig()); }},
        {"common",
         Write(FullCommon()),
         2,
         {2, 4},
         [](const auto& b) { EXPECT_EQ(Read<EventsPersistantData>(b), FullCommon()); }},
        {"progress",
         Write(FullProgress()),
         3,
         {3, 5},
         [](const auto& b) { EXPECT_EQ(Read<EventPersistantData>(b), FullProgress()); }},
        {"packages",
         Write(FullPackages()),
         5,
         {5, 6, 10, 11, 12, 4},
         [](const auto& b) { EXPECT_EQ(Read<EventPackagesPersistantData>(b), FullPackages()); }},
        {"balance", Write(EventBalance{}), 10, {10, 11, 12}, [](const auto& b) { Read<EventBalance>(b); }},
        {"segment", Write(SegmentBalance{}), 11, {11, 12}, [](const auto& b) { Read<SegmentBalance>(b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT, not EXPECT: the fixed offsets indexed below would run past the end of a shorter
        // vector.
        ASSERT_GT(c.bytes.size(), 20u);
        EXPECT_EQ(c.bytes[0], 1);
        EXPECT_EQ(c.bytes[1] | (c.bytes[2] << 8), c.id);  // payload type = container id
        EXPECT_EQ(c.bytes[3] | (c.bytes[4] << 8), 1);     // payload version
        EXPECT_EQ(DescriptionClassIds(c.bytes), c.classes);
        const size_t length = c.bytes[9] | (c.bytes[10] << 8);
        EXPECT_EQ(c.bytes[19 + length], c.id);  // marker
        c.readBack(c.bytes);
    }
}

// The numbers are spelled out because stored containers carry them. Renumbering a field or
// changing its type in a record makes this fail, which signals that existing saves would no longer
// match. A new field needs a new id and an entry here.
TEST(PreparationRecords, FieldsKeepTheirIdsAndTypes) {
    using F = Fields;
    const auto progress = Write(FullProgress());
    EXPECT_EQ(ClassFields(progress, 3), (F{{1, 201},
                                           {2, 205},
                                           {3, 205},
                                           {4, 200},
                                           {5, 213},
                                           {6, 208},
                                           {7, 208},
                                           {8, 205},
                                           {9, 205},
                                           {10, 200},
                                           {11, 200},
                                           {12, 204},
                                           {13, 204},
                                           {14, 207},
                                           {16, 205},
                                           {17, 205},
                                           {18, 211}}));
    EXPECT_EQ(ClassFields(progress, 5), (F{{1, 208}, {3, 204}, {4, 204}, {5, 213}}));
    const auto common = Write(FullCommon());
    EXPECT_EQ(ClassFields(common, 2), (F{{1, 200}, {2, 210}, {3, 200}, {4, 208}, {5, 207}}));
    EXPECT_EQ(ClassFields(common, 4), (F{{1, 205}, {2, 201}}));
    const auto packages = Write(FullPackages());
    // A type below 200 is the id of another class in the same description: {2, 10} points to class
    // 10 and {6, 11} to class 11, both checked below.
    EXPECT_EQ(ClassFields(packages, 5), (F{{1, 210}, {2, 10}, {3, 209}, {4, 210}, {5, 207}, {6, 11}}));
    EXPECT_EQ(ClassFields(packages, 6), (F{{1, 205}, {2, 205}, {3, 205}}));
    EXPECT_EQ(ClassFields(packages, 10), (F{{1, 209}, {2, 201}, {3, 201}}));
    EXPECT_EQ(ClassFields(packages, 11), (F{{1, 209}, {2, 209}}));
    EXPECT_EQ(ClassFields(packages, 12), (F{{1, 208}, {2, 205}, {3, 209}, {4, 209}, {5, 209}, {6, 208}}));
    EXPECT_EQ(ClassFields(Write(FullConfig()), 1), (F{{1, 2}}));
}

// Covers values that a reader could easily confuse: -1 against 0, and absent against empty.
TEST(PreparationRecords, NewProgressKeepsUnresolvedIndicesAndAbsentPartsReadBackAbsent) {
    const EventPersistantData progress = Read<EventPersistantData>(Write(EventPersistantData{}));
    // The signed -1 has to survive storage, since 0 is a different index. The per-variant record
    // checked below starts at 0 instead.
    EXPECT_EQ(progress.currentLevelIndex, -1);
    EXPECT_EQ(progress.lastAwardedLevelIndex, -1);
    EXPECT_EQ(progress.currentLevelId, "");
    EXPECT_FALSE(progress.progress.has_value());
    EXPECT_EQ(EventVariantProgressPersistantData{}.currentLevelIndex, 0);

    EventsPersistantData common;
    // An empty list is not told apart from an absent one: it is written without error but reads
    // back as no value. Code that loads cachedEvents must treat both the same.
    common.cachedEvents.emplace();
    EXPECT_FALSE(Read<EventsPersistantData>(Write(common)).cachedEvents.has_value());
}

TEST(PreparationRecords, UnknownStoredFieldIsSkipped) {
    // Written as one type and read as another, which works because both use container id 3. Fields
    // are matched by id, so those the writer lacked keep the reader's defaults.
    const EventPersistantData read = Read<EventPersistantData>(Write(LaterEventPersistantData{}));
    EXPECT_EQ(read.state, PreparationEventState::Active);
    EXPECT_EQ(read.currentLevelId, "lvl_3");
    EXPECT_EQ(read.currentLevelIndex, 3);
    EXPECT_EQ(read.lastAwardedLevelIndex, -1);  // not stored: its default
}

TEST(PreparationRecords, AbsentNestedRecordsCannotBeWritten) {
    Serializer::SerializerError error;
    // Filled beforehand so that the empty check below proves a failed write clears the output and
    // does not merely leave it alone.
    std::vector<uint8_t> bytes{1, 2, 3};

    EventPackagesPersistantData noBalance = EventPackagesPersistantData::MakeNew();
    noBalance.balance.reset();
    EXPECT_FALSE(EventPackagesPersistantDataSerializer::TrySerialize(noBalance, bytes, error));
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'EventBalance'");
    EXPECT_TRUE(bytes.empty());

    // A fresh record, so that segmentBalance is the only missing part and the error must name
    // SegmentBalance.
    EventPackagesPersistantData noSegment = EventPackagesPersistantData::MakeNew();
    noSegment.segmentBalance.reset();
    EXPECT_FALSE(EventPackagesPersistantDataSerializer::TrySerialize(noSegment, bytes, error));
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'SegmentBalance'");

    // A missing list, unlike a missing nested record, is allowed and the write succeeds.
    EventPackagesPersistantData noUpdates = EventPackagesPersistantData::MakeNew();
    noUpdates.packagesUpdate.reset();
    EXPECT_TRUE(EventPackagesPersistantDataSerializer::TrySerialize(noUpdates, bytes, error)) << error.Message;
}

TEST(PreparationRecords, WrongContainerVersionOrTypeFails) {
    Serializer::SerializerError error;
    std::optional<EventsPersistantData> common;
    // Progress bytes given to the common reader. The mismatch is reported at the marker after the
    // description, with the found id 3 and the expected id 2.
    EXPECT_FALSE(EventsPersistantDataSerializer::TryDeserialize(Write(FullProgress()), common, error));
    EXPECT_EQ(error.Message,
              "EventsPersistantDataGeneratedContainer. DeserializeContent. wrong marker. has: 3, wait: 2");
    EXPECT_FALSE(common.has_value());

    auto bytes = Write(FullCommon());
    // Byte 0 is the container version, which is 1 in everything written here. The rest of the
    // bytes stay valid, so the version alone causes the failure.
    bytes[0] = 2;
    EXPECT_FALSE(EventsPersistantDataSerializer::TryDeserialize(bytes, common, error));
    EXPECT_EQ(error.Message, "[Serializer] Required version not equal to supported. required 2");

    std::optional<EventPersistantData> progress;
    // The bytes are a valid progress container, but the balance facade refuses the requested type.
    // The last check passes the same content to the progress facade, which accepts it, so the
    // refusal comes from the facade and not from the data.
    EXPECT_FALSE(EventBalanceSerializer{}.TryDeserializeGeneric(Write(FullProgress()), progress, error));
    EXPECT_EQ(error.Message, "Type 'EventPersistantData' is not supported by 'EventBalanceSerializer' facade");
    EXPECT_FALSE(progress.has_value());
    EXPECT_TRUE(EventPersistantDataSerializer{}.TryDeserializeGeneric(Write(FullProgress()), progress, error));
}

// Tries each length from 0 to one byte short of the full size. Even the last byte must therefore
// be required by the reader.
TEST(PreparationRecords, EveryCutShortContainerFailsWithoutAResult) {
    // The order must match the switch below, which picks the record type by index. A container
    // added at the end would fall into the default branch and be read as packages.
    const std::vector<std::vector<uint8_t>> containers{Write(FullConfig()), Write(FullCommon()), Write(FullProgress()),
                                                       Write(FullPackages())};
    for (size_t c = 0; c < containers.size(); ++c) {
        for (size_t n = 0; n < containers[c].size(); ++n) {
            SCOPED_TRACE(testing::Message() << "container " << c << " cut at " << n);
            // Copied into its own vector so that the reader sees the cut as the real end of the
            // input.
            const std::vector<uint8_t> cut(containers[c].begin(), containers[c].begin() + static_cast<long>(n));
            Serializer::SerializerError error;
            bool ok = true;
            switch (c) {
                case 0: {
                    std::optional<EventConfigData> out;
                    // ok turns false only when the call fails and also leaves out empty, so a
                    // partly filled record returned along with an error is caught too.
                    ok = EventConfigDataSerializer::TryDeserialize(cut, out, error) || out.has_value();
                    break;
                }
                case 1: {
                    std::optional<EventsPersistantData> out;
                    ok = EventsPersistantDataSerializer::TryDeserialize(cut, out, error) || out.has_value();
                    break;
                }
                case 2: {
                    std::optional<EventPersistantData> out;
                    ok = EventPersistantDataSerializer::TryDeserialize(cut, out, error) || out.has_value();
                    break;
                }
                default: {
                    std::optional<EventPackagesPersistantData> out;
                    ok = EventPackagesPersistantDataSerializer::TryDeserialize(cut, out, error) || out.has_value();
                    break;
                }
            }
            EXPECT_FALSE(ok);
        }
    }
}

// The older record has three values. The conversion fills the other three of the framework record
// with 0, an empty string and 0.
TEST(PreparationRecords, OlderPackageConvertsToFrameworkRecord) {
    const MasterConfigEventPackage package = PackagePersistantData{4, 9, 1700000000}.ToMasterConfigEventPackage();
    EXPECT_EQ(package, (MasterConfigEventPackage{4, 9, 1700000000, 0, "", 0}));
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
