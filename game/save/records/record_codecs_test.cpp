/*
 * Writes records into their binary containers and reads them back, pinning the byte layout as well
 * as the values. A record goes through Write to a byte vector, which is compared byte by byte,
 * probed with U16 and U32, or handed to Read for a round trip. The layout under test is a 19-byte
 * header, a description of the classes and their fields, a one-byte marker and then the content.
 * Locally declared structs that reuse the ids of current records stand in for streams with more or
 * fewer fields, since the reader goes by the ids and indexes in the stream.
 */
#include "game/save/records/record_codecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Harrowdeck::Core::Data {
namespace {

using Quillfern::Serializer::Array;
using Quillfern::Serializer::GeneratedContainer;
using Quillfern::Serializer::SerializerError;
using Bytes = std::vector<std::uint8_t>;

// A failed write is recorded as a test failure but does not stop the test, so callers go on with
// whatever bytes were produced and must not index into them unchecked.
template <typename T>
Bytes Write(const T& record) {
    Bytes bytes;
    SerializerError error;
    EXPECT_TRUE(GeneratedContainer<T>::SerializeContainerSafe(record, bytes, error)) << error.Message;
    return bytes;
}

// When reading fails this returns a default record. The failure is still recorded by the
// expectation, so a comparison with T{} cannot hide it.
template <typename T>
T Read(const Bytes& bytes) {
    std::optional<T> record;
    SerializerError error;
    EXPECT_TRUE(GeneratedContainer<T>::DeserializeContainerSafe(bytes, record, error)) << error.Message;
    return record.value_or(T{});
}

// Reads a little-endian value, so 13 00 00 00 gives 19. There is no bounds check: the caller must
// know that at + 3 lies inside the vector. The bytes promote to signed int, so the top one is cast
// before its shift, because 0x80 or more would otherwise reach the sign bit.
std::uint32_t U32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(RecordCodecs, IntBoxIsTheDocumentedTwentyEightBytes) {
    // Header: version byte 1, payload type 1, payload version 1, description offset 0x13 = 19,
    // description size 4, content offset 0x17 = 23, content size 4. Then come the 4 description
    // bytes, the marker 01 and the value 5 as four bytes: 19 + 4 + 1 + 4 = 28.
    const Bytes expected = {0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x04, 0x00, 0x17, 0x00, 0x00,
                            0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0xCC, 0x01, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(Write(QuillSerializedInt(5)), expected);
    EXPECT_EQ(Read<QuillSerializedInt>(expected).Value, 5);
}

// Every root record: its header names its class, and its description and
// (for fixed-width records) its content have the sizes of the schema.
TEST(RecordCodecs, EveryRecordHasItsClassIdAndDescriptionSize) {
    GameSave save;
    // Stats starts out absent and a save without it cannot be written, so an empty one has to be
    // set before the table is built.
    save.Stats = GameStats{};
    struct Case {
        const char* name;
        Bytes bytes;
        std::uint8_t classId;
        std::uint16_t description;
        std::uint32_t content;
    };
    // The sizes can be worked out from the fields. StatsModel has 11, and its description takes 2
    // bytes plus 2 for each: 24. Its content is nine 32-bit and two 64-bit values: 36 + 16 = 52.
    // LevelsSequenceData adds the 8-byte description of its item class to its own 5, although its
    // list is empty.
    const Case cases[] = {
        {"QuillSerializedInt", Write(QuillSerializedInt{}), 1, 4, 4},
        {"QuillSerializedLong", Write(QuillSerializedLong{}), 2, 4, 8},
        {"QuillSerializedBool", Write(QuillSerializedBool{}), 3, 4, 1},
        {"QuillSerializedString", Write(QuillSerializedString{}), 4, 4, 2},
        {"GameSave", Write(save), 10, 93, 34 + 2 + 52 + 2 + 2 + 2 + 2 + 2},
        {"HighScoresSessionData", Write(HighScoresSessionData{}), 30, 20, 27},
        {"MigrationKeys", Write(MigrationKeys{}), 40, 5, 2},
        {"HighScoresData", Write(HighScoresData{}), 50, 10, 4},
        {"SettingsData", Write(SettingsData{}), 60, 24, 20},
        {"AnalyticsData", Write(AnalyticsData{}), 70, 30, 51},
        {"TutorialData", Write(TutorialData{}), 80, 16, 7},
        {"PlayerBoostersData", Write(PlayerBoostersData{}), 90, 22, 25},
        {"LevelsSequenceData", Write(LevelsSequenceData{}), 101, 5 + 8, 2},
        {"PlayerCustomizationData", Write(PlayerCustomizationData{}), 120, 14, 15},
        {"StatsModel", Write(StatsModel{}), 140, 24, 52},
        {"QuillSerializedStringList", Write(QuillSerializedStringList{}), 150, 5, 2},
        {"LiveOpsStatsSave", Write(LiveOpsStatsSave{}), 170, 12, 20},
        {"Progress", Write(Progress{}), 180, 5, 2},
        {"QuillSerializedStringsDictionary", Write(QuillSerializedStringsDictionary{}), 190, 6, 2},
        {"HarrowdeckDCLevel", Write(HarrowdeckDCLevel{}), 200, 7, 6},
        {"PlayerDifficultyData", Write(PlayerDifficultyData{}), 210, 30, 32},
        {"BrambleWinrateData", Write(BrambleWinrateData{}), 220, 7, 2},
        {"PlayerShopData", Write(PlayerShopData{}), 230, 40, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 20 is the 19-byte header plus the marker, which the content size does not count.
        // This is an ASSERT because the checks below index into the bytes; on a wrong size the
        // whole test ends here, leaving the remaining cases unchecked.
        ASSERT_EQ(c.bytes.size(), 20u + c.description + c.content);
        EXPECT_EQ(c.bytes[0], 1);
        EXPECT_EQ(U16(c.bytes, 1), c.classId);  // payload type = container id
        EXPECT_EQ(U16(c.bytes, 3), 1);          // payload version
        EXPECT_EQ(U32(c.bytes, 5), 19u);
        EXPECT_EQ(U16(c.bytes, 9), c.description);
        EXPECT_EQ(U32(c.bytes, 11), 19u + c.description);
        EXPECT_EQ(U32(c.bytes, 15), c.content);
        EXPECT_EQ(c.bytes[19], c.classId);                  // the root's class record comes first
        EXPECT_EQ(c.bytes[19 + c.description], c.classId);  // the marker
    }
}

GameSave ThreeMoveSave() {
    GameSave save;
    save.SaveKey = "Random";
    save.ResultInt = 0;
    save.LevelNumber = 1234;
    save.DrawModeInt = 1;
    save.SuitsModeInt = 1;
    save.ScoreModeInt = 3;
    save.GameModeInt = 2;
    save.Progress = 0.25f;
    GameStats stats;
    stats.MovesCount = 3;
    stats.Score = 40;
    stats.FaceUpsCount = 2;
    stats.StartRerollCount = -1;
    save.Stats = stats;
    // Gives 52 distinct values, so a lost or swapped card shows up in the comparison. The low part
    // is 1 to 4 and cannot overlap the shifted index: i = 5 gives 2 | 655360 = 655362.
    for (int i = 0; i < 52; ++i) save.Cards.push_back((i % 4 + 1) | (i << 17));
    for (int m = 0; m < 3; ++m) {
        SerializedMove move;
        move.SourceId = m;
        move.TargetId = m + 7;
        move.MoveTypeInt = 0;
        move.Cards = {100 + m, 200 + m};
        move.Score = true;
        move.ScoreValue = 5;
        save.Moves.push_back(move);
    }
    save.GameWasStarted = true;
    save.DifficultyInt = 4;
    return save;
}

TEST(RecordCodecs, GameSaveStreamHasThreeDescriptionsAndTheDocumentedSize) {
    // Content: 98 bytes for a save with empty strings and lists, 6 for "Random", 52 * 4 = 208 for
    // the cards and 3 * 35 = 105 for the moves, together 417. A move takes six 32-bit values, one
    // flag and a list of two cards: 24 + 1 + 2 + 8 = 35. The stream is then 19 + 93 + 1 + 417 =
    // 530.
    const Bytes bytes = Write(ThreeMoveSave());
    EXPECT_EQ(bytes.size(), 530u);
    EXPECT_EQ(U16(bytes, 9), 93);
    EXPECT_EQ(U32(bytes, 15), 417u);
    // GameSave (40 bytes), then GameStats (34), then SerializedMove (19).
    EXPECT_EQ(bytes[19], 10);
    // The byte after a class id is the number of fields described for that class.
    EXPECT_EQ(bytes[20], 17);
    EXPECT_EQ(bytes[19 + 40], 15);
    EXPECT_EQ(bytes[19 + 40 + 34], 20);
    EXPECT_EQ(Read<GameSave>(bytes), ThreeMoveSave());

    // The descriptions are written even when the move list is empty.
    GameSave empty;
    empty.Stats = GameStats{};
    const Bytes emptyBytes = Write(empty);
    EXPECT_EQ(emptyBytes[19 + 40 + 34], 20);
}

// A nested record that is absent makes the whole write fail. The output stays empty instead of
// holding a partial stream, and the message names the nested type, not the root.
TEST(RecordCodecs, AbsentNestedRecordsAreRefused) {
    Bytes bytes;
    SerializerError error;
    GameSave noStats;
    EXPECT_FALSE(GeneratedContainer<GameSave>::SerializeContainerSafe(noStats, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'GameStats'");
}

TEST(RecordCodecs, AWrongMarkerFailsEvenWithTheRightPayloadType) {
    Bytes bytes = Write(ThreeMoveSave());
    std::optional<QuillSerializedInt> asInt;
    SerializerError error;
    // The reader compares the marker in front of the content with the class id it expects: 10 from
    // the save against 1 for the int box.
    EXPECT_FALSE(GeneratedContainer<QuillSerializedInt>::DeserializeContainerSafe(bytes, asInt, error));
    EXPECT_EQ(error.Message,
              "QuillSerializedIntGeneratedContainer. DeserializeContent. wrong marker. has: 10, wait: 1");

    // A wrong payload type with the right marker still reads.
    bytes[1] = 77;
    EXPECT_EQ(Read<GameSave>(bytes), ThreeMoveSave());
}

TEST(RecordCodecs, EmptyStringsAndCollectionsComeBackEmpty) {
    GameSave save = ThreeMoveSave();
    save.Moves.clear();
    save.AppliedScores.clear();
    save.GameStartPlacement.clear();
    const GameSave back = Read<GameSave>(Write(save));
    EXPECT_TRUE(back.Moves.empty());
    EXPECT_TRUE(back.AppliedScores.empty());
    EXPECT_TRUE(back.GameStartPlacement.empty());
}

TEST(RecordCodecs, RecordsSurviveAWriteAndARead) {
    HighScoresData scores;
    scores.HighScores = {{1, 120}, {4, 900}};
    // The first time needs 64 bits, and the zero checks that an entry with a default value is
    // still kept as an entry.
    scores.HighScoresTimeSet = {{1, 638000000000000000LL}, {4, 0}};
    EXPECT_EQ(Read<HighScoresData>(Write(scores)), scores);

    BrambleWinrateData winrates;
    winrates.Winrates["lvl_1"] = Array<std::int32_t>{10, 20, 30};
    winrates.Winrates["lvl_2"] = {};
    EXPECT_EQ(Read<BrambleWinrateData>(Write(winrates)), winrates);

    LevelsSequenceData levels;
    levels.Levels = {{1, 50, 40}, {2, 60, -1}};
    EXPECT_EQ(Read<LevelsSequenceData>(Write(levels)), levels);

    PlayerDifficultyData difficulty;
    difficulty.IsTryWinScreenOpenPopup = 3;
    difficulty.HardUnlocked = true;
    EXPECT_EQ(Read<PlayerDifficultyData>(Write(difficulty)), difficulty);

    HarrowdeckDCLevel daily;
    daily.LevelId = 9;
    EXPECT_EQ(Read<HarrowdeckDCLevel>(Write(daily)), daily);  // absent card bytes stay absent
    daily.CardBytes.assign(52, 3);
    EXPECT_EQ(Read<HarrowdeckDCLevel>(Write(daily)), daily);

    // A plain value and its box are the same bytes.
    EXPECT_EQ(Write(QuillSerializedStringList({"a", "b"})),
              Write(QuillSerializedStringList(std::vector<std::string>{"a", "b"})));
}

// Writers of other versions of the records, for streams with a field more or
// a field less than today's readers know.
struct OlderSettings {
    bool ZendeskTicketsShown = true;
    std::int32_t CurrentDrawMode = 1;
};
QUILL_CONTAINER(OlderSettings, 60, 60, Generation::StrictV1, QUILL_FIELD(0, ZendeskTicketsShown),
                QUILL_FIELD(5, CurrentDrawMode));

// Puts a four-byte value at index 6 between the two flags; the reader has to step over exactly
// those bytes to find the flag at index 7.
struct OtherTutorial {
    bool IsTutorialCompleted = true;
    std::int32_t Unused = 77;
    bool IsLastVersionTutorial = true;
};
QUILL_CONTAINER(OtherTutorial, 80, 80, Generation::StrictV1, QUILL_FIELD(0, IsTutorialCompleted),
                QUILL_FIELD(6, Unused), QUILL_FIELD(7, IsLastVersionTutorial));

// An item class with two fields where the current one has three. Its id 202 is what ties it to the
// current item type.
struct OlderLevel {
    std::int32_t LevelId = 5;
    std::int32_t WinrateDraw1 = 70;
};
QUILL_CLASS(OlderLevel, 202, QUILL_FIELD(0, LevelId), QUILL_FIELD(1, WinrateDraw1));
struct OlderLevels {
    std::vector<OlderLevel> Levels{OlderLevel{}};
};
QUILL_CONTAINER(OlderLevels, 101, 101, Generation::StrictV1, QUILL_FIELD(0, Levels));

struct Extra {
    std::string Note = "x";
    std::vector<std::int32_t> Numbers{1, 2};
};
QUILL_CLASS(Extra, 99, QUILL_FIELD(0, Note), QUILL_FIELD(1, Numbers));
// Places a string, a list of nested records and a map of lists between two known numbers. Their
// lengths vary, so SpecialOfferBoughtDay comes out as 12 only if each is skipped to its exact end.
struct NewerShop {
    std::int64_t CoinsCount = 500;
    std::string Offer = "starter";
    std::vector<Extra> Extras{Extra{}, Extra{}};
    std::map<std::string, std::vector<std::int32_t>> ByDay{{"mon", {1}}};
    std::int32_t SpecialOfferBoughtDay = 12;
};
QUILL_CONTAINER(NewerShop, 230, 230, Generation::StrictV1, QUILL_FIELD(0, CoinsCount), QUILL_FIELD(6, Offer),
                QUILL_FIELD(7, Extras), QUILL_FIELD(8, ByDay), QUILL_FIELD(11, SpecialOfferBoughtDay));

TEST(RecordCodecs, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    // A missing field takes the default of the record, not zero: IsScoreVisualiser comes back true
    // and Sound false, though neither is in the stream.
    const auto settings = Read<SettingsData>(Write(OlderSettings{}));
    EXPECT_TRUE(settings.ZendeskTicketsShown);
    EXPECT_EQ(settings.CurrentDrawMode, 1);
    EXPECT_TRUE(settings.IsScoreVisualiser);  // index 11 missing
    EXPECT_FALSE(settings.Sound);             // index 3 missing

    const auto tutorial = Read<TutorialData>(Write(OtherTutorial{}));
    EXPECT_TRUE(tutorial.IsTutorialCompleted);
    EXPECT_TRUE(tutorial.IsLastVersionTutorial);
    EXPECT_FALSE(tutorial.IsBoostersTutorialCompleted);

    const auto levels = Read<LevelsSequenceData>(Write(OlderLevels{}));
    ASSERT_EQ(levels.Levels.size(), 1u);
    // The stream's description also governs nested items: each holds two values, and WinrateDraw3
    // falls back to -1 without shifting what follows.
    EXPECT_EQ(levels.Levels[0].WinrateDraw1, 70);
    EXPECT_EQ(levels.Levels[0].WinrateDraw3, -1);

    const auto shop = Read<PlayerShopData>(Write(NewerShop{}));
    EXPECT_EQ(shop.CoinsCount, 500);
    EXPECT_EQ(shop.SpecialOfferBoughtDay, 12);
    EXPECT_FALSE(shop.IsClaimedStartCoins);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
