/*
 * Pins the tournament records to exact bytes and checks that fixture loading gives either a
 * tournament or an error naming the file. The encoding tests call static methods and need no
 * server, while the fixture test builds a Server without starting it, because loading doesn't need
 * it to listen. Damaged input has to come back as an empty optional from decoding and as -1 from
 * loading.
 */
#include "devserver/lib/tournaments_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devserver/lib/record_encoder.h"

namespace Harrowdeck::DevServer {
namespace {

using RecordEncoder::Hex;

TEST(TournamentsServiceTest, RequestRecordsAreWrittenAsTheClientWritesThemAndReadBack) {
    const TournamentsServiceRequest request{3, -100, {{600, 250}}};
    const std::string bytes = TournamentsService::EncodeRequest(request);
    // The tail holds the values in little-endian order: 3 as 03 00 00 00, -100 as 9c ff ff ff, a
    // two-byte count of one game, 600 (0x258) in eight bytes and 250 (0xfa) in four.
    EXPECT_EQ(Hex(bytes),
              "01 16 00 01 00 13 00 00 00 0f 00 22 00 00 00 16 00 00 00 17 03 01 cc 02 cc 03 d1 0a 0a 02 01 ce 02 "
              "cc 17 03 00 00 00 9c ff ff ff 01 00 58 02 00 00 00 00 00 00 fa 00 00 00");
    const auto back = TournamentsService::DecodeRequest(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TimeZone, 3);
    EXPECT_EQ(back->ScoreGroup, -100);
    ASSERT_EQ(back->Games.size(), 1u);
    EXPECT_EQ(back->Games[0].Time, 600);
    EXPECT_EQ(back->Games[0].Score, 250);

    std::string otherContainer = bytes;
    otherContainer[1] = 9;
    std::string damagedDescription = bytes;
    // Index 22 holds cc, well ahead of the values, so these stay intact and the refusal has to
    // come from the description alone.
    damagedDescription[22] = static_cast<char>(RecordEncoder::Long);
    for (const std::string& broken : {std::string(), bytes.substr(0, bytes.size() - 1), otherContainer,
                                      damagedDescription, std::string("fault 500")}) {
        SCOPED_TRACE(Hex(broken));
        EXPECT_FALSE(TournamentsService::DecodeRequest(broken));
    }
}

TEST(TournamentsServiceTest, AnAnswerWithoutTournamentsIsTheFrameAndTwoEmptyArrays) {
    // 19 header bytes, 116 of class descriptions, the marker, two counts.
    const std::string bytes = TournamentsService::EncodeAnswer(std::nullopt, std::nullopt);
    ASSERT_EQ(bytes.size(), 140u);
    EXPECT_EQ(Hex(bytes.substr(0, 3)), "01 09 00");
    EXPECT_EQ(Hex(bytes.substr(135)), "09 00 00 00 00");
}

TEST(TournamentsServiceTest, FixturesLoadTheTournamentOrNameTheFile) {
    Server server;
    TournamentsService tournaments(server);
    std::string error;
    const std::string source = std::getenv("HD_SOURCE_DIR") ? std::getenv("HD_SOURCE_DIR") : "..";
    ASSERT_EQ(tournaments.LoadFixtures(source + "/devserver/fixtures/tournaments", error), 1) << error;
    const auto loaded = tournaments.Tournament();
    ASSERT_TRUE(loaded && loaded->InfoOptionalField.size() == 1);
    EXPECT_EQ(loaded->Uuid, "tournament-fixture-1");
    EXPECT_EQ(loaded->InfoOptionalField.at(0).Trophies.size(), 3u);
    EXPECT_TRUE(loaded->Scores.at(2).P);

    const auto dir = std::filesystem::temp_directory_path() / "hd_tournaments_fixture_test";
    std::filesystem::create_directories(dir);
    for (const char* text : {"{\"tournament\": 3}", "{\"tournament\": {\"Scores\": [1]}}", "{\"state\": "}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadFixtures opens it.
        std::ofstream(dir / "tournaments.json") << text;
        // Without clearing, a message from the previous round could satisfy the search below.
        error.clear();
        EXPECT_EQ(tournaments.LoadFixtures(dir.string(), error), -1);
        EXPECT_NE(error.find((dir / "tournaments.json").string()), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Harrowdeck::DevServer
