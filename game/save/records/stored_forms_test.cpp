// Pins the stored bytes of the records shared with the rules and the
// session: the binary container each is saved in and the JSON text the
// preference store keeps, for a record with every field set and for a new
// one. A change of a declaration that moves one byte fails here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/records/record_codecs.h"
#include "game/save/records/record_json.h"

namespace Harrowdeck::Core::Data {
namespace {

using Quillfern::Serializer::GeneratedContainer;
using Quillfern::Serializer::SerializerError;
using Bytes = std::vector<std::uint8_t>;

// Gives the container as lowercase hex, two digits per byte, so that a mismatch prints as readable
// text.
template <typename T>
std::string Hex(const T& record) {
    Bytes bytes;
    SerializerError error;
    EXPECT_TRUE(GeneratedContainer<T>::SerializeContainerSafe(record, bytes, error)) << error.Message;
    std::string text;
    // Two digits and the terminating zero. A byte is at most ff, so the text always fits, and %02x
    // keeps the leading zero of small values.
    char digits[3];
    for (auto b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        text += digits;
    }
    return text;
}

template <typename T>
T ReadHex(const std::string& hex) {
    Bytes bytes;
    // Comparing i + 1 with the size avoids subtracting from an unsigned zero when the text is
    // empty. An odd last digit would be dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    std::optional<T> record;
    SerializerError error;
    EXPECT_TRUE(GeneratedContainer<T>::DeserializeContainerSafe(bytes, record, error)) << error.Message;
    return record.value_or(T{});
}

template <typename T>
std::string Json(const T& record) {
    return nlohmann::json(record).dump();
}

// Reading starts from the expected bytes and text, not from what was just written. A writer and a
// reader that change together would still agree with each other, but not with these constants.
template <typename T>
void ExpectForms(const T& record, const std::string& hex, const std::string& json) {
    EXPECT_EQ(Hex(record), hex);
    EXPECT_EQ(Json(record), json);
    EXPECT_EQ(ReadHex<T>(hex), record);
    EXPECT_EQ(nlohmann::json::parse(json).get<T>(), record);
}

LevelsSequenceData Levels() {
    LevelsSequenceData levels;
    levels.Levels = {{1, 55, 31}, {2, 0, -1}, {9999, 100, 7}};
    return levels;
}

StatsModel Stats() {
    StatsModel s;
    s.TotalGames = 12;
    s.Wins = 7;
    s.Loses = 5;
    s.BestTime = 93;
    s.FewestMoves = 88;
    s.WinsWithoutUndo = 3;
    // Needs more than 32 bits: it is stored as 15 bf 61 31 01 00 00 00, and a cut to 32 bits would
    // lose the 01. The negative score below checks sign extension to eight bytes, cc followed by
    // seven ff.
    s.BestStandardScore = 5123456789LL;
    s.BestVegasScore = -52;
    s.CurrentStreak = 2;
    s.LongestStreak = 4;
    s.LeftHandMode = 1;
    return s;
}

HighScoresSessionData HighScoreRun() {
    HighScoresSessionData run;
    run.CurrentStage = 3;
    run.Finished = true;
    run.JokerUsed = true;
    run.TotalScore = 4200;
    run.VegasCumulativeTotalScore = -52;
    run.CurrentDrawMode = 1;
    run.HideVariables2Multipliers = true;
    run.HighScoreTotalScore = 9000;
    run.CurrentDifficult = 2;
    return run;
}

HighScoresData Best() {
    HighScoresData best;
    // Two equal scores under different keys must both survive, each with its own time.
    best.HighScores = {{1, 4200}, {2, 4200}, {4, 9000}};
    // The times exceed 2^53, so passing them through a double on the way to or from JSON could
    // change their last digits.
    best.HighScoresTimeSet = {{1, 639000000000000000LL}, {2, 638990000000000000LL}, {4, 0}};
    return best;
}

// Texts written by older versions name only some fields; the others keep
// the record's defaults.
template <typename T>
void ExpectDefaultsFromEmptyObject() {
    EXPECT_EQ(nlohmann::json::parse("{}").get<T>(), T{});
}

TEST(StoredForms, TheWinRateTableKeepsItsBytesAndText) {
    // The content size 0x26 = 38 is a 2-byte count and three items of 12 bytes. In the items 55
    // appears as 37000000, -1 as ffffffff and 9999 as 0f270000.
    ExpectForms(Levels(),
                "0165000100130000000d002000000026000000650100d2caca0300cc01cc02cc65030001000000370000001f00000002000000"
                "00000000ffffffff0f2700006400000007000000",
                "{\"Levels\":[{\"LevelId\":1,\"WinrateDraw1\":55,\"WinrateDraw3\":31},{\"LevelId\":2,\"WinrateDraw1\":"
                "0,\"WinrateDraw3\":-1},{\"LevelId\":9999,\"WinrateDraw1\":100,\"WinrateDraw3\":7}]}");
    // The empty list leaves a content of two bytes, its zero count. The description is the same as
    // above, because the item class is described even without items.
    ExpectForms(LevelsSequenceData{}, "0165000100130000000d002000000002000000650100d2caca0300cc01cc02cc650000",
                "{\"Levels\":[]}");
    // The members missing from a list item take that item type's defaults, 0 and -1.
    EXPECT_EQ(nlohmann::json::parse(R"({"Levels":[{"LevelId":5}]})").get<LevelsSequenceData>().Levels,
              (std::vector<LevelData>{{5, 0, -1}}));
    ExpectDefaultsFromEmptyObject<LevelsSequenceData>();
}

TEST(StoredForms, StatisticsKeepTheirBytesAndText) {
    // The bytes follow the field indexes while the text is sorted by name, so reordering indexes
    // breaks the first and renaming breaks the second.
    ExpectForms(
        Stats(),
        "018c0001001300000018002b000000340000008c0b00cc01cc02cc03cc04cc05cc06ce07ce08cc09cc0acc8c0c00000007000000050000"
        "005d000000580000000300000015bf613101000000ccffffffffffffff020000000400000001000000",
        "{\"BestStandardScore\":5123456789,\"BestTime\":93,\"BestVegasScore\":-52,\"CurrentStreak\":2,\"FewestMoves\":"
        "88,\"LeftHandMode\":1,\"LongestStreak\":4,\"Loses\":5,\"TotalGames\":12,\"Wins\":7,\"WinsWithoutUndo\":3}");
    // Zeros are written out in full: the content stays 52 bytes whatever the values are.
    ExpectForms(
        StatsModel{},
        "018c0001001300000018002b000000340000008c0b00cc01cc02cc03cc04cc05cc06ce07ce08cc09cc0acc8c0000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "{\"BestStandardScore\":0,\"BestTime\":0,\"BestVegasScore\":0,\"CurrentStreak\":0,\"FewestMoves\":0,"
        "\"LeftHandMode\":0,\"LongestStreak\":0,\"Loses\":0,\"TotalGames\":0,\"Wins\":0,\"WinsWithoutUndo\":0}");
    ExpectDefaultsFromEmptyObject<StatsModel>();
}

TEST(StoredForms, HighScoreRecordsKeepTheirBytesAndText) {
    // Flags take one byte and nothing is padded: six 32-bit values and three flags make 24 + 3 =
    // 27, or 0x1b. The two flags 01 01 are followed at once by 4200 as 68100000.
    ExpectForms(HighScoreRun(),
                "011e000100130000001400270000001b0000001e0900cc01c802c803cc04cc05cc06c807cc08cc1e03000000010168100000cc"
                "ffffff01000000012823000002000000",
                "{\"CurrentDifficult\":2,\"CurrentDrawMode\":1,\"CurrentStage\":3,\"Finished\":true,"
                "\"HideVariables2Multipliers\":true,\"HighScoreTotalScore\":9000,\"JokerUsed\":true,\"TotalScore\":"
                "4200,\"VegasCumulativeTotalScore\":-52}");
    ExpectForms(HighScoresSessionData{},
                "011e000100130000001400270000001b0000001e0900cc01c802c803cc04cc05cc06c807cc08cc1e0000000000000000000000"
                "00000000000000000000000000000000",
                "{\"CurrentDifficult\":0,\"CurrentDrawMode\":0,\"CurrentStage\":0,\"Finished\":false,"
                "\"HideVariables2Multipliers\":false,\"HighScoreTotalScore\":0,\"JokerUsed\":false,\"TotalScore\":0,"
                "\"VegasCumulativeTotalScore\":0}");
    // The content is 0x40 = 64 bytes: 2 + 3 * 8 = 26 for the scores and 2 + 3 * 12 = 38 for the
    // times, whose values take eight bytes. In the text the maps are arrays of pairs, since JSON
    // object keys must be strings and these are integers.
    ExpectForms(Best(),
                "0132000100130000000a001d00000040000000320200d3cccc01d3ccce32030001000000681000000200000068100000040000"
                "00282300000300010000000080794b1d2fde080200000000e006fd0426de08040000000000000000000000",
                "{\"HighScores\":[[1,4200],[2,4200],[4,9000]],\"HighScoresTimeSet\":[[1,639000000000000000],[2,"
                "638990000000000000],[4,0]]}");
    // Two empty maps leave four content bytes, a zero count for each.
    ExpectForms(HighScoresData{}, "0132000100130000000a001d00000004000000320200d3cccc01d3ccce3200000000",
                "{\"HighScores\":[],\"HighScoresTimeSet\":[]}");
    ExpectDefaultsFromEmptyObject<HighScoresSessionData>();
    ExpectDefaultsFromEmptyObject<HighScoresData>();
}

// A member of the wrong type is refused, as the preference store expects.
TEST(StoredForms, AMemberOfTheWrongTypeThrows) {
    EXPECT_THROW((void)nlohmann::json::parse(R"({"Wins":"seven"})").get<StatsModel>(), nlohmann::json::exception);
    // The strict reader refuses a root that is no object, whereas GameSave, read leniently, turns
    // an array into a default save.
    EXPECT_THROW((void)nlohmann::json::parse("[1]").get<HighScoresSessionData>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
