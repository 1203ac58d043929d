/*
 * Reads recorded service bodies through the wire records, checks chosen fields and writes them
 * back, expecting the same bytes. ThroughRecord wraps the typed read, check and write in one
 * function over bytes, so request and answer can share a table and a loop.
 */
#include "sdk/tournaments/wire/wire_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/testing/hex_bytes.h"

namespace Quillfern::Tournaments {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Serializer::GeneratedContainer;

// Reads a body as T, checks what was read and writes it again.
template <typename T>
std::function<Bytes(const Bytes&)> ThroughRecord(std::function<void(const T&)> check) {
    // The check is captured by copy, since the returned function outlives this call.
    return [check](const Bytes& body) {
        const auto record = GeneratedContainer<T>::DeserializeContainer(body);
        if (!record) {
            ADD_FAILURE() << "the body holds no root record";
            return Bytes{};
        }
        // A fatal assertion inside the check leaves only the check, so the record is still written
        // and compared afterwards.
        check(*record);
        return GeneratedContainer<T>::SerializeContainer(*record);
    };
}

// Bodies recorded from the service's side before both sides shared these
// records: every one reads into the records and is written back to the same
// bytes.
TEST(TournamentsWireRecordsTest, RecordedBodiesReadAndAreWrittenBackByteForByte) {
    struct Case {
        const char* File;
        std::function<Bytes(const Bytes&)> ReadAndWriteAgain;
    };
    const std::vector<Case> cases{
        {"recorded_request.hex", ThroughRecord<TournamentsRequestData>([](const TournamentsRequestData& r) {
             EXPECT_EQ(r.TimeZone, -5);
             EXPECT_EQ(r.ScoreGroup, 2);
             ASSERT_EQ(r.Games.size(), 2u);
             EXPECT_EQ(r.Games[0], (TournamentsRequestGameData{1797000300, 410}));
             // Zero is also the member's default, so the size check above is what proves a second
             // game was read.
             EXPECT_EQ(r.Games[1].Score, 0);
         })},
        {"recorded_answer.hex", ThroughRecord<TournamentsResponseData>([](const TournamentsResponseData& r) {
             // The sizes are asserted first, as the indexing below needs one element in each
             // array.
             ASSERT_EQ(r.TournamentOptionalField.size(), 1u);
             ASSERT_EQ(r.TournamentResultOptionalField.size(), 1u);
             const auto& current = r.TournamentOptionalField[0];
             EXPECT_EQ(current.Uuid, "tournament-fixture-1");
             ASSERT_EQ(current.InfoOptionalField.size(), 1u);
             EXPECT_EQ(current.InfoOptionalField[0].Trophies.size(), 3u);
             EXPECT_EQ(current.InfoOptionalField[0].Avatars.at(0).GiveType, 1);
             ASSERT_EQ(current.Scores.size(), 3u);
             EXPECT_TRUE(current.Scores[2].P);
             const auto& ended = r.TournamentResultOptionalField[0];
             EXPECT_EQ(ended.TimeZone, -5);
             EXPECT_TRUE(ended.InfoOptionalField.at(0).IsSilent);
             EXPECT_EQ(ended.Achievements.at(0), (TournamentsResponseTournamentAchievementData{
                                                     "autumn-gold", 3101, "total_score", "gold", true, 1797000100}));
             EXPECT_EQ(ended.AchievedAvatars.at(0),
                       (TournamentsResponseAchievementAvatarData{72, "max_score", 1797000200, 2}));
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const Bytes recorded = Serializer::Testing::ReadHexBytes(std::string("testdata/") + c.File);
        // ThroughRecord returns empty bytes on a failed read, which would match an empty
        // recording; this stops the test before that comparison.
        ASSERT_FALSE(recorded.empty());
        // Comparing bytes also catches what field checks miss, such as a field written in another
        // form.
        EXPECT_EQ(c.ReadAndWriteAgain(recorded), recorded);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
