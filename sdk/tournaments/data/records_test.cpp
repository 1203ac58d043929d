#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/data/testing/container_bytes.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {
namespace {

using Serializer::GeneratedContainer;
using Serializer::SerializerError;
using Testing::Bytes;
using Testing::Read;
using Testing::Write;
// Returns the class ids in the order the description lists them. A default record is enough,
// because the classes of empty lists are described too. The position starts at 1, past the version
// byte, and the same variable goes from the header to the description, so the two reads must stay
// in this order.
template <typename T>
std::vector<std::uint8_t> ClassIdsOf() {
    const auto bytes = Write(T{});
    int32_t p = 1;
    const auto header = Serializer::QuillSerializer::DeserializeHeader(bytes, p);
    const auto description = Serializer::QuillSerializer::DeserializeDescription(bytes, p, header.DescriptionLength);
    std::vector<std::uint8_t> ids;
    for (const auto& c : description.Classes) ids.push_back(c.Id);
    return ids;
}

TournamentsRequestData FullRequest() {
    return Testing::SampleRequest();
}
TournamentsResponseData FullResponse() {
    return Testing::SampleResponse();
}

TEST(TournamentsWireRecordsTest, TheRequestIsWrittenByteForByte) {
    TournamentsRequestData r;
    r.TimeZone = 3;
    r.ScoreGroup = -100;
    r.Games = {{600, 250}};
    // Payload type 22 (0x16), description at 19 and 15 long, content at 34 (0x22) and 22 long.
    // Class 23 (0x17) has three fields, the third a list of class 10, whose two fields follow.
    // After the marker 0x17 come 3, then -100 as 9C FF FF FF, the two-byte count 1, 600 in eight
    // bytes (0x0258) and 250 in four. All numbers are little-endian.
    const Bytes expected{0x01, 0x16, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x22, 0x00, 0x00, 0x00,
                         0x16, 0x00, 0x00, 0x00, 0x17, 0x03, 0x01, 0xCC, 0x02, 0xCC, 0x03, 0xD1, 0x0A, 0x0A, 0x02,
                         0x01, 0xCE, 0x02, 0xCC, 0x17, 0x03, 0x00, 0x00, 0x00, 0x9C, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                         0x58, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x00, 0x00, 0x00};
    EXPECT_EQ(Write(r), expected);
}

TEST(TournamentsWireRecordsTest, ContainersHaveTheirIdsAndDescriptions) {
    struct Case {
        const char* Name;
        Bytes Written;
        std::uint16_t PayloadType;
        std::uint16_t DescriptionLength;
        std::uint8_t Marker;
    };
    // Columns are name, bytes, payload type, description length and marker. Payload type and
    // marker are equal except for the request, which has 22 and 23. A description costs 2 bytes
    // per class and 2 per field, plus 1 for a list's element type and 2 for the map: the saved
    // results give 5 + 8 + 6 + 6 = 25.
    const std::vector<Case> cases{
        {"persistent", Write(CommonPersistentData{}), 1, 6, 1},
        {"cached", Write(CachedResourcesData{}), 2, 7, 2},
        {"last request", Write(Data::Models::LastRequestData{}), 3, 8, 3},
        {"token", Write(Data::Models::UserTokenData{}), 4, 4, 4},
        {"tournament", Write(TournamentsResponseTournamentData{}), 5, 108, 5},
        {"saved info", Write(SavedGameInfoData{}), 6, 12, 6},
        {"saved results", Write(TournamentsSavedGameResultsData{}), 7, 25, 7},
        {"ui", Write(TournamentsUiData{}), 8, 6, 8},
        {"response", Write(TournamentsResponseData{}), 9, 116, 9},
        {"tournament info", Write(ApiMigration::TournamentInfoData{}), 16, 4, 16},
        {"migration", Write(ApiMigration::TournamentsMigrationData{}), 17, 6, 17},
        {"progress", Write(Data::Models::TournamentsEventProgressData{}), 18, 28, 18},
        {"request", Write(TournamentsRequestData{}), 22, 15, 23},
        {"edm", Write(TournamentsEdmData{}), 26, 20, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int32_t p = 1;
        ASSERT_EQ(c.Written[0], 1);
        const auto header = Serializer::QuillSerializer::DeserializeHeader(c.Written, p);
        EXPECT_EQ(header.PayloadType, c.PayloadType);
        EXPECT_EQ(header.PayloadVersion, 1);
        EXPECT_EQ(header.DescriptionPointer, 19u);
        EXPECT_EQ(header.DescriptionLength, c.DescriptionLength);
        // The content pointer names the marker byte, but the content length leaves the marker out,
        // hence the 20 below. For the ui record the pointer is 19 + 6 = 25 and the length 28 - 20
        // - 6 = 2.
        EXPECT_EQ(header.ContentPointer, 19u + c.DescriptionLength);
        EXPECT_EQ(header.ContentLength, c.Written.size() - 20 - c.DescriptionLength);
        EXPECT_EQ(c.Written[19 + c.DescriptionLength], c.Marker);
    }
    // The request of no games: 35 + 4 + 4 + 2.
    EXPECT_EQ(Write(TournamentsRequestData{}).size(), 45u);
}

// A class is listed once, at the place where it is first reached, even if several fields use it:
// the answer has two fields of class 5, yet 5 appears a single time. Ids need not rise, as 7, 13,
// 6, 10 shows.
TEST(TournamentsWireRecordsTest, ClassRecordsComeRootFirstThenDepthFirstInFieldOrder) {
    EXPECT_EQ(ClassIdsOf<TournamentsResponseData>(), (std::vector<std::uint8_t>{9, 5, 14, 11, 24, 15, 12, 25}));
    EXPECT_EQ(ClassIdsOf<TournamentsResponseTournamentData>(), (std::vector<std::uint8_t>{5, 14, 11, 24, 15, 12, 25}));
    EXPECT_EQ(ClassIdsOf<TournamentsSavedGameResultsData>(), (std::vector<std::uint8_t>{7, 13, 6, 10}));
    EXPECT_EQ(ClassIdsOf<TournamentsRequestData>(), (std::vector<std::uint8_t>{23, 10}));
}

// Read returns an optional, so a root that went missing compares unequal here just as a wrong
// field does.
TEST(TournamentsWireRecordsTest, RequestAndAnswerRoundTrip) {
    // The samples set every field of every record to a value other than its
    // default, so a field written or read at the wrong place shows here.
    EXPECT_EQ(Read<TournamentsRequestData>(Write(FullRequest())), FullRequest());
    EXPECT_EQ(Read<TournamentsResponseData>(Write(FullResponse())), FullResponse());
    EXPECT_EQ(Read<TournamentsResponseTournamentData>(Write(Testing::SampleTournament("t-5"))),
              Testing::SampleTournament("t-5"));
}

// The 136 is 19 + 116 + 1 for header, description and marker. The 4 is two counts of 0, two bytes
// for each of the two tournament fields, which are stored as lists that may be empty.
TEST(TournamentsWireRecordsTest, AnAbsentTournamentCostsTwoBytesAndEmptyTextsReadBackEmpty) {
    TournamentsResponseData empty;
    empty.IsUpdatedFromServer = true;  // not written
    const auto bytes = Write(empty);
    EXPECT_EQ(bytes.size(), 136u + 4u);
    const auto back = Read<TournamentsResponseData>(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->TournamentOptionalField.empty());
    EXPECT_FALSE(back->IsUpdatedFromServer);
}

// A later writer's tournament with a field this reader does not know (index
// 10, a 64-bit value) between known ones.
struct FutureTournament {
    std::string Uuid;
    std::int64_t Extra = 0;
    std::int32_t GamesLeft = 0;
};
// Class id 5 and the indexes 1 and 3 are those of the real tournament, which is what lets the real
// reader match them. Index 10 is put between them so that the reader must step over exactly eight
// bytes to find GamesLeft.
QUILL_CLASS(FutureTournament, 5, QUILL_FIELD(1, Uuid), QUILL_FIELD(10, Extra), QUILL_FIELD(3, GamesLeft));
struct FutureResponse {
    Serializer::Array<FutureTournament> Current;
};
// Payload type and root class are the real answer's, and the field uses index 1, so the current
// tournament is filled and the result is not.
QUILL_CONTAINER(FutureResponse, 9, 9, Generation::LenientV1, QUILL_FIELD(1, Current));

// An older writer's "last_request" without the score group.
struct OldLastRequest {
    std::int32_t TimeZone = 0;
    std::string ServerState;
};
// The missing field leaves a gap in the indexes. ServerState keeps index 3, because fields are
// matched by index and not by position.
QUILL_CONTAINER(OldLastRequest, 3, 3, Generation::LenientV1, QUILL_FIELD(1, TimeZone), QUILL_FIELD(3, ServerState));

// A message whose description does not hold the root class.
struct ForeignRoot {
    std::int32_t Value = 0;
};
QUILL_CONTAINER(ForeignRoot, 9, 40, Generation::LenientV1, QUILL_FIELD(1, Value));

// The reader follows the description stored with the bytes: it skips indexes it does not know and
// leaves members that were not stored at their defaults.
TEST(TournamentsWireRecordsTest, StoredDescriptionsDriveTheRead) {
    FutureResponse future;
    // The extra value has eight different non-zero bytes, so a skip of the wrong width would show
    // up as a wrong GamesLeft.
    future.Current = {{"t-9", 0x0102030405060708, 4}};
    const auto answer = Read<TournamentsResponseData>(Write(future));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->TournamentOptionalField.size(), 1u);
    EXPECT_EQ(answer->TournamentOptionalField[0].Uuid, "t-9");
    EXPECT_EQ(answer->TournamentOptionalField[0].GamesLeft, 4);
    EXPECT_TRUE(answer->TournamentResultOptionalField.empty());

    OldLastRequest old;
    old.TimeZone = 60;
    old.ServerState = "s";
    const auto last = Read<Data::Models::LastRequestData>(Write(old));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->TimeZone, 60);
    EXPECT_EQ(last->ScoreGroup, -1);
    EXPECT_EQ(last->ServerState, "s");
    Data::Models::LastRequestData stored;
    // A stored 0 must stay 0. Otherwise it could not be told from a record that lacks the field,
    // which reads as -1.
    stored.ScoreGroup = 0;
    EXPECT_EQ(Read<Data::Models::LastRequestData>(Write(stored))->ScoreGroup, 0);

    // Marker 40 matches the foreign root; the description has no class 9.
    auto foreign = Write(ForeignRoot{7});
    std::optional<TournamentsResponseData> none;
    SerializerError error;
    foreign[19 + 4] = 9;  // the marker now says 9, the description still only 40
    // The foreign description is 4 bytes (id, count, index, type), so the marker sits at 23. A
    // root that the description does not hold is no error: the call returns true and leaves the
    // value absent, so a caller has to test both.
    EXPECT_TRUE(GeneratedContainer<TournamentsResponseData>::DeserializeContainerSafe(foreign, none, error));
    EXPECT_FALSE(none.has_value());
}

// Runs the failure tests on the native SDK fixture, because a failed read also reports an event,
// and the tests count those reports as well as checking the returned error.
class TournamentsRecordFailuresTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // The serializer's reports so far, as their "source" texts.
    std::vector<std::string> Sources() {
        // Waiting comes first, so that reports still on their way are in the list before it is
        // read.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (id != "game_handled_exception") continue;
            const auto event = nlohmann::json::parse(json);
            // The lookups have defaults, so an event without these keys is passed over or gives an
            // empty text instead of throwing.
            if (event.value("module", "") == "serializer") out.push_back(event.value("source", ""));
        }
        return out;
    }
};

TEST_F(TournamentsRecordFailuresTest, DamagedMessagesFailWithTheirErrors) {
    auto request = Write(FullRequest());
    struct Case {
        const char* Name;
        Bytes Input;
        std::string Message;
    };
    auto version = request;
    version[0] = 2;
    auto marker = request;
    // The marker is the byte after the 15-byte description. The value 22 is the request's payload
    // type, so this also shows that the payload type is not accepted in place of class id 23.
    marker[19 + 15] = 22;
    const std::vector<Case> cases{
        {"version", version, "[Serializer] Required version not equal to supported. required 2"},
        {"marker", marker,
         "TournamentsRequestDataGeneratedContainer. DeserializeContent. wrong marker. has: 22, wait: 23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The output starts with a value on purpose: a failed read must empty it and not leave the
        // old record for the caller to use.
        std::optional<TournamentsRequestData> out = TournamentsRequestData{};
        SerializerError error;
        EXPECT_FALSE(GeneratedContainer<TournamentsRequestData>::DeserializeContainerSafe(c.Input, out, error));
        EXPECT_FALSE(out.has_value());
        EXPECT_EQ(error.Message, c.Message);
    }
    // One report for each of the two failed reads above.
    EXPECT_EQ(Sources().size(), 2u);

    // The payload type is not checked: only the marker names the root.
    auto payload = request;
    payload[1] = 9;
    EXPECT_TRUE(Read<TournamentsRequestData>(payload).has_value());
}

TEST_F(TournamentsRecordFailuresTest, EveryCutShortMessageFailsCleanly) {
    const auto progress = Testing::SampleProgress();
    const std::vector<std::pair<const char*, Bytes>> messages{
        {"answer", Write(FullResponse())},
        {"request", Write(FullRequest())},
        {"progress", Write(progress)},
    };
    for (const auto& [name, full] : messages) {
        SCOPED_TRACE(name);
        // Runs from the empty input to one byte short of the whole message, so cuts fall in the
        // header, the description, the marker and the content.
        for (size_t n = 0; n < full.size(); ++n) {
            const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
            std::optional<TournamentsResponseData> a;
            std::optional<TournamentsRequestData> r;
            std::optional<Data::Models::TournamentsEventProgressData> e;
            SerializerError error;
            // The message's name picks the reader. It is made a std::string because comparing two
            // const char* would compare addresses. The two outputs not used in a round stay empty,
            // so the check of all three below tests the one that was read.
            const bool ok =
                std::string(name) == "answer"
                    ? GeneratedContainer<TournamentsResponseData>::DeserializeContainerSafe(cut, a, error)
                : std::string(name) == "request"
                    ? GeneratedContainer<TournamentsRequestData>::DeserializeContainerSafe(cut, r, error)
                    : GeneratedContainer<Data::Models::TournamentsEventProgressData>::DeserializeContainerSafe(cut, e,
                                                                                                               error);
            EXPECT_FALSE(ok) << "prefix of " << n << " bytes";
            EXPECT_FALSE(a || r || e);
        }
    }
}

// Whatever a damaged answer reads as writes again and reads back the same.
TEST_F(TournamentsRecordFailuresTest, ADamagedAnswerReadsAsSomethingThatRoundTripsOrFails) {
    const auto full = Write(FullResponse());
    int read = 0;
    for (size_t at = 0; at < full.size(); ++at) {
        // Three values are tried at every position: 0, 0xFF and the byte plus one, which wraps
        // from 0xFF to 0. Where the byte already holds the value, the answer is simply read
        // intact.
        for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0xFF}, std::uint8_t(full[at] + 1)}) {
            auto damaged = full;
            damaged[at] = value;
            std::optional<TournamentsResponseData> answer;
            SerializerError error;
            // A read can succeed without a value when the root class is no longer described. There
            // is nothing to write again then, so it is skipped like a failure.
            if (!GeneratedContainer<TournamentsResponseData>::DeserializeContainerSafe(damaged, answer, error) ||
                !answer) {
                continue;
            }
            ++read;
            std::vector<std::uint8_t> again;
            ASSERT_TRUE(GeneratedContainer<TournamentsResponseData>::SerializeContainerSafe(*answer, again, error))
                << "byte " << at;
            EXPECT_EQ(Read<TournamentsResponseData>(again), answer) << "byte " << at;
        }
    }
    // If every read failed, the loop would have compared nothing and still passed. This makes sure
    // that it did compare something.
    EXPECT_GT(read, 0);
}

// The pointer form accepts null and still yields a complete container. With the marker at 25, the
// flags are bytes 26 and 27, both false. Two reports are expected, and the text of the first names
// the type.
TEST_F(TournamentsRecordFailuresTest, ANullRootIsReportedTwiceAndWrittenAsDefaults) {
    const auto bytes =
        GeneratedContainer<TournamentsUiData>::SerializeContainer(static_cast<const TournamentsUiData*>(nullptr));
    EXPECT_EQ(bytes.size(), 28u);
    EXPECT_EQ(bytes[26], 0);
    EXPECT_EQ(bytes[27], 0);
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], "[QuillSerializer] NullRef type: TournamentsUiData");
}

TEST_F(TournamentsRecordFailuresTest, AStoredNestedClassThatIsNotDescribedFailsTheSkip) {
    // Class 5's first field re-typed as class 77, which the description lacks.
    auto bytes = Write(FullResponse());
    // Description: class 9 (8 bytes), then class 5: id, count, index 1, type.
    ASSERT_EQ(bytes[19 + 8], 5);
    ASSERT_EQ(bytes[19 + 8 + 3], 208);
    // The two checks above make sure that the offsets still hit class 5's first field. If the
    // description's layout changed, these writes would damage some other byte and the test would
    // no longer show what it means to.
    bytes[19 + 8 + 2] = 20;  // index 20: unknown to the reader, so it is skipped
    bytes[19 + 8 + 3] = 77;
    std::optional<TournamentsResponseData> out;
    SerializerError error;
    // An unknown index can be skipped only when its size can be worked out from the description.
    // Class 77 is not described, so the reader cannot tell where the next field starts and has to
    // give up.
    EXPECT_FALSE(GeneratedContainer<TournamentsResponseData>::DeserializeContainerSafe(bytes, out, error));
    EXPECT_EQ(error.Message, "QuillSerializer.SkipCustomTypeItem Try skip unknown type with id: '77'");
}

}  // namespace
}  // namespace Quillfern::Tournaments
