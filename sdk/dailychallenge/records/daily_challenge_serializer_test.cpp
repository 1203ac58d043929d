/*
 * Pins the byte layout and the failure behaviour of the daily challenge containers, along with the
 * ordering and lookup helpers of the records. Small builders supply filled records, Write and Read
 * pass them through the facade and check its result on the way, and the tests compare the bytes,
 * sizes, records or messages that come out. One answer is also put together byte by byte, to give
 * the reader descriptions that the current record does not produce. Expected bytes and texts are
 * spelled out, so a changed field id or class name shows up even when writing and reading still
 * agree.
 */
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

#include "sdk/dailychallenge/records/daily_challenge_content.h"
#include "sdk/persistence/serializer/testing/hex_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Quillfern::DailyChallenge {
namespace {

using Bytes = std::vector<uint8_t>;
using S = DailyChallengeSerializer;

// Low byte first, so the bytes 100, 0 read as 100. The caller must make sure that at + 1 is inside
// the buffer.
uint16_t U16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(const Bytes& b, size_t at) {
    uint32_t v = 0;
    // memcpy because the offsets used here (5, 11, 15) are not multiples of 4. The value comes out
    // in the host's byte order, so the expected numbers hold on a little-endian host.
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The month entry and the file share FileId 7, as in a usable answer. The lookups stay unfilled,
// which does not matter to comparisons because equality looks at the stored fields only.
DailyChallengeBackendResponseModel OneMonth() {
    DailyChallengeBackendResponseModel r;
    r.Content.push_back({1709251200, 7, 42, 1700000000});
    r.Files.push_back({7, "packs/7.qfr", 0xCAFEBABE, 1700000001});
    r.Cdn.push_back("https://cdn.example/dc/");
    r.IsRepeatable = true;
    return r;
}

DailyChallengeModuleDataModel TwoMonths() {
    DailyChallengeModuleDataModel m;
    m.InstallDate = 1710000000;
    m.FirstMonthDate = 1701388800;
    m.IsTutorialShown = true;
    // February 2024 has 29 days, all complete, while March has 31 with only day 3 (index 2) half
    // done. The two lengths and the fraction show whether each month keeps its own array.
    m.Months[1706745600] = {1706745600, true, true, Serializer::Array<float>(29, 1.0F)};
    Serializer::Array<float> march(31, 0.0F);
    march[2] = 0.5F;
    m.Months[1709251200] = {1709251200, false, false, march};
    return m;
}

DailyChallengeCacheManagerDataModel FilledCache() {
    DailyChallengeCacheManagerDataModel c;
    c.CachedFiles[7] = {7, "packs/7.qfr", 1, 2};
    c.CachedContent[1709251200] = {1709251200, 7, 42, 3};
    // The same month key sits in both content maps on purpose: file 7 serves the month while the
    // newer entry with file 8 waits. A mix-up of the two maps would therefore change the record.
    c.CachedContentToUpdate[1709251200] = {1709251200, 8, 42, 4};
    return c;
}

DailyChallengeBackendDataModel StoredAnswer() {
    return {OneMonth(), 1710001234, "etag-1"};
}

template <typename R>
Bytes Write(const R& record) {
    Bytes bytes;
    Serializer::SerializerError error;
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which a function returning
    // bytes cannot do. After a failure the test goes on with whatever bytes holds.
    EXPECT_TRUE(S::TrySerialize(record, bytes, error)) << error.Message;
    return bytes;
}

template <typename R>
std::optional<R> Read(const Bytes& bytes, std::string* message = nullptr) {
    std::optional<R> out;
    Serializer::SerializerError error;
    const bool ok = S::TryDeserialize(bytes, out, error);
    if (message) *message = error.Message;
    // Success itself is not required here, only that the flag and the record agree, so tests of
    // failing reads can use this helper too.
    EXPECT_EQ(ok, out.has_value());
    return out;
}

// The header of every container: version, payload type and version, the
// description and content offsets, the classes in order, the marker and the
// total size as content + fixed part.
TEST(DailyChallengeSerializer, ContainersCarryTheirHeaderValuesAndDescriptions) {
    struct Case {
        const char* name;
        Bytes bytes;
        uint16_t payloadType;
        uint16_t descriptionLength;
        Bytes description;
        uint8_t marker;
    };
    // Each description follows from the record declarations, and the marker equals both the
    // description's first byte and the container's root class id. Changing a field's id, type or
    // order in a record means changing its row here.
    const Case cases[] = {
        {"stored answer",
         Write(StoredAnswer()),
         4,
         41,
         {5,   3, 1, 101, 2, 205, 3, 208, 101, 4,   1,   209, 102, 2,   209, 103, 3, 209, 208, 4,  200,
          102, 4, 1, 205, 2, 205, 3, 205, 4,   205, 103, 4,   1,   205, 2,   208, 3, 205, 4,   205},
         5},
        {"content answer",
         Write(OneMonth()),
         100,
         33,
         {101, 4,   1, 209, 102, 2,   209, 103, 3, 209, 208, 4,   200, 102, 4, 1,  205,
          2,   205, 3, 205, 4,   205, 103, 4,   1, 205, 2,   208, 3,   205, 4, 205},
         101},
        {"cache record",
         Write(FilledCache()),
         6,
         34,
         {7,   3, 1,   211, 205, 103, 3,   211, 205, 102, 4,   211, 205, 102, 103, 4, 1,
          205, 2, 208, 3,   205, 4,   205, 102, 4,   1,   205, 2,   205, 3,   205, 4, 205},
         7},
        {"module data",
         Write(TwoMonths()),
         1,
         23,
         {2, 4, 1, 205, 2, 205, 3, 200, 4, 211, 205, 3, 3, 4, 1, 205, 2, 200, 3, 200, 4, 209, 213},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes& b = c.bytes;
        // An ASSERT, because the lines below index up to the marker at 19 + descriptionLength and
        // would run past a shorter buffer.
        ASSERT_GT(b.size(), 20U + c.descriptionLength);
        EXPECT_EQ(b[0], 1);
        EXPECT_EQ(U16(b, 1), c.payloadType);
        EXPECT_EQ(U16(b, 3), 1);  // payload version
        // The description starts right after the 19 header bytes, whatever the container.
        EXPECT_EQ(U32(b, 5), 19U);
        EXPECT_EQ(U16(b, 9), c.descriptionLength);
        EXPECT_EQ(U32(b, 11), 19U + c.descriptionLength);
        // The 20 is the 19-byte header plus the marker byte. For the stored answer, with its 41
        // description bytes, the content length is the total size minus 61.
        EXPECT_EQ(U32(b, 15), b.size() - 20 - c.descriptionLength);  // content length
        EXPECT_EQ(Bytes(b.begin() + 19, b.begin() + 19 + c.descriptionLength), c.description);
        EXPECT_EQ(b[19 + c.descriptionLength], c.marker);
    }
}

TEST(DailyChallengeSerializer, ContentAnswerStartsWithVersionTypeAndPayloadVersion) {
    const Bytes b = Write(OneMonth());
    // The two-byte values are stored low byte first: type 100 as 100, 0 and payload version 1 as
    // 1, 0.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 5), (Bytes{1, 100, 0, 1, 0}));
}

// Fixed parts: content entry 16 bytes, file 12 + text, stored answer 4 +
// response + text, module data 9 + map, month 6 + array.
TEST(DailyChallengeSerializer, EmptyRecordsHaveTheirFixedContentSizes) {
    DailyChallengeCacheManagerDataModel emptyCache;
    const Bytes cache = Write(emptyCache);
    // The description keeps its full 34 bytes although the maps are empty, since it describes the
    // types and not the entries. The content offset is then 19 + 34 = 53, and with the marker 54
    // bytes precede the content.
    EXPECT_EQ(U16(cache, 9), 34);
    EXPECT_EQ(U32(cache, 11), 53U);
    EXPECT_EQ(cache.size(), U32(cache, 15) + 54);
    const Bytes module = Write(DailyChallengeModuleDataModel{});
    // 43 is the 20 bytes of header and marker plus the module's 23-byte description. The 61 and 53
    // below come from descriptions of 41 and 33 bytes in the same way.
    EXPECT_EQ(module.size(), U32(module, 15) + 43);
    // The response is given, though empty, because a stored answer without one is refused.
    const Bytes answer = Write(DailyChallengeBackendDataModel{DailyChallengeBackendResponseModel{}, 0, ""});
    EXPECT_EQ(answer.size(), U32(answer, 15) + 61);
    const Bytes response = Write(DailyChallengeBackendResponseModel{});
    EXPECT_EQ(response.size(), U32(response, 15) + 53);

    // One more content entry adds 16 bytes; one more file 12 plus its text.
    auto more = OneMonth();
    const auto base = Write(more).size();
    more.Content.push_back({1, 2, 3, 4});
    EXPECT_EQ(Write(more).size(), base + 16);
    auto moreFiles = OneMonth();
    moreFiles.Files.push_back({1, "", 2, 3});
    // The empty text is the baseline, so that adding "abcd" has to grow the container by exactly
    // its 4 characters.
    const auto withEmptyUrl = Write(moreFiles).size();
    moreFiles.Files.back().Url = "abcd";
    EXPECT_EQ(Write(moreFiles).size(), withEmptyUrl + 4);
    // A lower bound only: the file entry may spend more than its 12 fixed bytes even when its text
    // is empty.
    EXPECT_GE(withEmptyUrl, base + 12);
}

TEST(DailyChallengeSerializer, EveryContainerRoundTrips) {
    // Read returns an optional, and an empty one never equals a record, so a failed read fails
    // these comparisons as well.
    EXPECT_EQ(Read<DailyChallengeBackendResponseModel>(Write(OneMonth())), OneMonth());
    EXPECT_EQ(Read<DailyChallengeBackendDataModel>(Write(StoredAnswer())), StoredAnswer());
    EXPECT_EQ(Read<DailyChallengeCacheManagerDataModel>(Write(FilledCache())), FilledCache());
    EXPECT_EQ(Read<DailyChallengeCacheManagerDataModel>(Write(DailyChallengeCacheManagerDataModel{})),
              DailyChallengeCacheManagerDataModel{});
    const auto module = Read<DailyChallengeModuleDataModel>(Write(TwoMonths()));
    // Stops the test before the dereferences below when the read gave nothing.
    ASSERT_TRUE(module);
    EXPECT_EQ(*module, TwoMonths());
    EXPECT_FLOAT_EQ(module->Months.at(1709251200).Days[2], 0.5F);
}

// A content answer recorded from the stand-in service before it wrote the
// client's record: two months, two packs, two CDN bases, repeatable.
TEST(DailyChallengeSerializer, RecordedContentAnswerReadsAndIsWrittenBackByteForByte) {
    // Fixed bytes catch what a round trip cannot: a change made to the writer and the reader alike
    // still round-trips, but no longer matches this recording.
    const Bytes recorded = Serializer::Testing::ReadHexBytes("testdata/recorded_content_answer.hex");
    const auto answer = Read<DailyChallengeBackendResponseModel>(recorded);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->Content.size(), 2u);
    EXPECT_EQ(answer->Content[1], (DailyChallengeBackendContentModel{1711929600, 42, 202404, 1711900000}));
    ASSERT_EQ(answer->Files.size(), 2u);
    EXPECT_EQ(answer->Files[1], (DailyChallengeBackendFileModel{42, "dc/2024_04.qfr", 0xDEADBEEF, 1711900000}));
    EXPECT_EQ(answer->Cdn.size(), 2u);
    EXPECT_TRUE(answer->IsRepeatable);
    // Needs the writer to keep the order of both lists and the exact encoding of each value, not
    // merely an equal record.
    EXPECT_EQ(Write(*answer), recorded);
}

// Builds a content answer by hand whose class 101 has an extra field 5 of
// type 205 (after IsRepeatable), or lacks field 4.
Bytes HandMadeAnswer(bool extraField, bool withRepeatable) {
    // The second byte is the number of fields, so it has to follow the two flags: 3 with neither,
    // 4 with one, 5 with both. A wrong count would make the reader take field bytes for the next
    // class.
    Bytes description = {101, static_cast<uint8_t>(3 + (withRepeatable ? 1 : 0) + (extraField ? 1 : 0)),
                         1,   209,
                         102, 2,
                         209, 103,
                         3,   209,
                         208};
    if (withRepeatable) description.insert(description.end(), {4, 200});
    if (extraField) description.insert(description.end(), {5, 205});
    const Bytes classes = {102, 4, 1, 205, 2, 205, 3, 205, 4, 205, 103, 4, 1, 205, 2, 208, 3, 205, 4, 205};
    description.insert(description.end(), classes.begin(), classes.end());
    // Content: one entry, no files, no CDN bases.
    Bytes content = {1, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0};
    // Values carry no ids of their own, so they must be appended in the order in which the
    // description lists their fields.
    if (withRepeatable) content.push_back(1);
    // The value 0xDEADBEEF, low byte first: four bytes that the reader must step over for a field
    // it does not know.
    if (extraField) content.insert(content.end(), {0xEF, 0xBE, 0xAD, 0xDE});
    // Version 1, type 100, payload version 1 and the description offset 19, in the layout that the
    // header test checks.
    Bytes b = {1, 100, 0, 1, 0, 19, 0, 0, 0};
    // One byte holds the size and the next is a fixed 0, so the description must stay below 256
    // bytes. With both flags it has 11 + 2 + 2 + 20 = 35.
    b.push_back(static_cast<uint8_t>(description.size()));
    b.push_back(0);
    const uint32_t contentPointer = 19 + static_cast<uint32_t>(description.size());
    // Writes the number low byte first whatever the host. With both flags the offset is 19 + 35 =
    // 54, and the content length that follows is 22 + 1 + 4 = 27.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(contentPointer >> (8 * i)));
    const uint32_t contentLength = static_cast<uint32_t>(content.size());
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(contentLength >> (8 * i)));
    b.insert(b.end(), description.begin(), description.end());
    b.push_back(101);
    b.insert(b.end(), content.begin(), content.end());
    return b;
}

TEST(DailyChallengeSerializer, UnknownFieldsAreSkippedAndMissingFieldsKeepDefaults) {
    std::string message;
    const auto extra = Read<DailyChallengeBackendResponseModel>(HandMadeAnswer(true, true), &message);
    ASSERT_TRUE(extra) << message;
    ASSERT_EQ(extra->Content.size(), 1U);
    // The four values are all different, so a swapped or shifted field would be noticed.
    EXPECT_EQ(extra->Content[0], (DailyChallengeBackendContentModel{10, 20, 30, 40}));
    EXPECT_TRUE(extra->IsRepeatable);

    const auto without = Read<DailyChallengeBackendResponseModel>(HandMadeAnswer(false, false), &message);
    ASSERT_TRUE(without) << message;
    // Neither the description nor the content mentions the field, so the false comes from the
    // member's initializer.
    EXPECT_FALSE(without->IsRepeatable);
    EXPECT_EQ(without->Content.size(), 1U);
}

TEST(DailyChallengeSerializer, ReadFailuresNameTheContainerOrTheMissingClass) {
    struct Case {
        const char* name;
        std::function<std::string()> read;
        std::string message;
    };
    // The record argument only lends its type to Read; its value is never used. The bytes are
    // taken by value.
    auto readWith = [](Bytes b, auto record) {
        std::string message;
        EXPECT_FALSE(Read<decltype(record)>(b, &message));
        return message;
    };
    // Each read is wrapped in a function and runs inside the loop below, so a failure in Write or
    // Read is reported under its case's name. In the mixed-up cases "has" is the marker found in
    // the bytes and "wait" the one the requested type expects: module data carries 2, a content
    // answer needs 101.
    const Case cases[] = {
        {"version 2",
         [&] {
             Bytes b = Write(OneMonth());
             // Byte 0 is the format version, and the expected message repeats the 2 put there.
             b[0] = 2;
             return readWith(b, DailyChallengeBackendResponseModel{});
         },
         "[Serializer] Required version not equal to supported. required 2"},
        {"module data read as content answer",
         [&] { return readWith(Write(TwoMonths()), DailyChallengeBackendResponseModel{}); },
         "DailyChallengeBackendResponseModelGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 101"},
        {"cache read as stored answer",
         [&] { return readWith(Write(FilledCache()), DailyChallengeBackendDataModel{}); },
         "DailyChallengeBackendDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 7, wait: 5"},
        {"content answer read as cache",
         [&] { return readWith(Write(OneMonth()), DailyChallengeCacheManagerDataModel{}); },
         "DailyChallengeCacheManagerDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 101, wait: 7"},
        {"stored answer read as module data",
         [&] { return readWith(Write(StoredAnswer()), DailyChallengeModuleDataModel{}); },
         "DailyChallengeModuleDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 5, wait: 2"},
        {"description without class 102",
         [&] {
             Bytes b = Write(OneMonth());
             // The value 102 also stands at index 4 of the description, where field 1 refers to
             // the class. Index 13 starts the class's own entry, so the reference stays and its
             // target disappears.
             b[19 + 13] = 99;  // class 102's id in the description
             return readWith(b, DailyChallengeBackendResponseModel{});
         },
         "[Serializer] Can't find deserialization description for type 'DailyChallengeBackendContentModel'"},
        {"description without class 3",
         [&] {
             Bytes b = Write(TwoMonths());
             // Index 12 starts the class's own entry; the 3 just before it, at index 11, is the
             // reference from the Months field and stays.
             b[19 + 12] = 99;  // class 3's id in the description
             return readWith(b, DailyChallengeModuleDataModel{});
         },
         "[Serializer] Can't find deserialization description for type 'DailyChallengeMonthDataModel'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(), c.message);
    }
}

// Every prefix of each container fails cleanly, with no record.
TEST(DailyChallengeSerializer, EveryCutShortPrefixFails) {
    auto check = [](const Bytes& whole, auto record) {
        using R = decltype(record);
        // Runs from the empty prefix up to one byte short of the whole, so a cut in the header,
        // the description, the marker and the content is tried.
        for (size_t n = 0; n < whole.size(); ++n) {
            std::optional<R> out;
            Serializer::SerializerError error;
            const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
            // A failure leaves this lambda only, so the remaining containers are still checked.
            ASSERT_FALSE(S::TryDeserialize(part, out, error)) << "prefix of " << n << " bytes";
            EXPECT_FALSE(out);
            EXPECT_FALSE(error.Message.empty());
        }
    };
    check(Write(StoredAnswer()), DailyChallengeBackendDataModel{});
    check(Write(OneMonth()), DailyChallengeBackendResponseModel{});
    check(Write(FilledCache()), DailyChallengeCacheManagerDataModel{});
    check(Write(TwoMonths()), DailyChallengeModuleDataModel{});
}

TEST(DailyChallengeSerializer, StoredAnswerWithoutResponseIsNotWritten) {
    // Filled beforehand so that the check below proves a failed write empties the buffer and
    // leaves no old bytes behind.
    Bytes bytes = {9, 9};
    Serializer::SerializerError error;
    EXPECT_FALSE(S::TrySerialize(DailyChallengeBackendDataModel{}, bytes, error));
    EXPECT_TRUE(bytes.empty());
    // The message names the type of the missing member, not the record that was passed in.
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'DailyChallengeBackendResponseModel'");
}

TEST(DailyChallengeSerializer, FacadeSupportsItsFourTypesInOrderAndRefusesOthers) {
    const S facade;
    const std::vector<std::type_index> expected = {
        typeid(DailyChallengeModuleDataModel), typeid(DailyChallengeBackendResponseModel),
        typeid(DailyChallengeBackendDataModel), typeid(DailyChallengeCacheManagerDataModel)};
    // The order is that of the template arguments in the facade's declaration, so reordering them
    // there breaks this comparison.
    EXPECT_EQ(facade.SupportedTypes(), expected);
    EXPECT_TRUE(facade.IsTypeSupported(typeid(DailyChallengeCacheManagerDataModel)));
    // The month record is serialized only as part of the module data; it has a class id but no
    // container of its own.
    EXPECT_FALSE(facade.IsTypeSupported(typeid(DailyChallengeMonthDataModel)));

    Bytes bytes = {1};
    Serializer::SerializerError error;
    EXPECT_FALSE(facade.TrySerializeGeneric(DailyChallengeMonthDataModel{}, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error.Message,
              "Type 'DailyChallengeMonthDataModel' is not supported by 'DailyChallengeSerializer' facade");
    std::optional<DailyChallengeBackendFileModel> file;
    // The bytes are a valid content answer, so the refusal comes from the requested type alone.
    EXPECT_FALSE(facade.TryDeserializeGeneric(Write(OneMonth()), file, error));
    EXPECT_FALSE(file);
    EXPECT_EQ(error.Message,
              "Type 'DailyChallengeBackendFileModel' is not supported by 'DailyChallengeSerializer' facade");

    // The generic form of a supported type is the typed one.
    EXPECT_TRUE(facade.TrySerializeGeneric(OneMonth(), bytes, error));
    // Write uses the typed call, so equal bytes show that both routes produce the same container.
    EXPECT_EQ(bytes, Write(OneMonth()));
    std::optional<DailyChallengeBackendResponseModel> back;
    EXPECT_TRUE(facade.TryDeserializeGeneric(bytes, back, error));
    EXPECT_EQ(back, OneMonth());
}

TEST(DailyChallengeBackendResponseModel, PrepareDictionaryKeepsTheFirstOfEachKeyAndNeedsBothLists) {
    DailyChallengeBackendResponseModel r;
    // Date 100 occurs twice, with FileIds 1 and 3. The first one must stay, which the FileId 1
    // expected below confirms.
    r.Content = {{100, 1, 0, 0}, {200, 2, 0, 0}, {100, 3, 0, 0}};
    r.PrepareDictionary();
    EXPECT_TRUE(r.ContentDictionary.empty());  // no files: both stay empty
    r.Files = {{1, "a", 0, 0}, {1, "b", 0, 0}};
    r.PrepareDictionary();
    // Date 200 keeps its place although no file has its FileId 2: the lookups are built separately
    // and not matched against each other.
    ASSERT_EQ(r.ContentDictionary.size(), 2U);
    EXPECT_EQ(r.ContentDictionary.at(100).FileId, 1U);
    ASSERT_EQ(r.FilesDictionary.size(), 1U);
    EXPECT_EQ(r.FilesDictionary.at(1).Url, "a");
    // The lookups are filled at this point, so the next call has to drop them and not just skip
    // the filling.
    r.Content.clear();
    r.PrepareDictionary();
    EXPECT_TRUE(r.FilesDictionary.empty());
}

TEST(DailyChallengeBackendContentModel, CompareToOrdersByYearThenMonthDescending) {
    const DailyChallengeBackendContentModel march24{1709251200, 0, 0, 0};      // 2024-03-01
    const DailyChallengeBackendContentModel march24late{1710000000, 0, 0, 0};  // 2024-03-09
    const DailyChallengeBackendContentModel april23{1680307200, 0, 0, 0};      // 2023-04-01
    // April is the later month, but the year is compared first, so March 2024 goes before April
    // 2023.
    EXPECT_EQ(march24.CompareTo(&april23), -1);
    EXPECT_EQ(april23.CompareTo(&march24), 1);
    // Eight days apart within one month counts as equal, although operator== would tell the two
    // entries apart.
    EXPECT_EQ(march24.CompareTo(&march24late), 0);
    EXPECT_EQ(march24.CompareTo(nullptr), 0);
}

// Old entries compare their date texts ordinally, year first, larger first:
// "10" sorts before "9" as a text.
TEST(DailyChallengeContent, CompareToIsOrdinalYearThenMonthDescending) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"3_2024", "3_2023", -1}, {"3_2023", "3_2024", 1}, {"4_2024", "3_2024", -1},
        {"10_2024", "9_2024", 1}, {"3_2024", "3_2024", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const DailyChallengeContent a{c.a, "", "", 0, 0};
        const DailyChallengeContent b{c.b, "", "", 0, 0};
        // For "4_2024" against "3_2024" the years tie, the months compare as 1 and the negation
        // gives -1. For "3_2024" against "3_2023" the year alone decides.
        EXPECT_EQ(a.CompareTo(&b), c.expected);
    }
    // Every field has a value other than its default, so a Clone that lost one would not compare
    // equal.
    const DailyChallengeContent full{"3_2024", "dc/3_2024.qfr", "2024-02-20", 7, 0xBEEF};
    EXPECT_EQ(full.Clone(), full);
    EXPECT_EQ(full.CompareTo(nullptr), 0);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
