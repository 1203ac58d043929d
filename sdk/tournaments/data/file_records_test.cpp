/*
 * Checks the stored form of the module's file records: sizes worked out by hand, exact bytes for a
 * small record, and values that survive a write and a read. The round trips go through the
 * container_bytes.h helpers, which call GeneratedContainer directly, while the last two tests read
 * through the facade. Both ways work on the same container layout, so bytes from Write can be
 * given to the facade. The larger samples come from sample_records.h, and the byte counts here
 * depend on the lengths of the texts and lists chosen there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/data/testing/container_bytes.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"

namespace Quillfern::Tournaments {
namespace {

using Facade = TournamentsSerializerFacade;
using Serializer::SerializerError;
using Testing::Bytes;
using Testing::RoundTrip;
using Testing::Write;

// A container is 19 bytes of header, the description, one marker byte and the content. Here that
// is 19 + 6 + 1 + 2 = 28, and since two bools take one byte each whatever they hold, the size
// cannot change with the values.
TEST(TournamentsFileRecordsTest, UiDataIsTwentyEightBytesWhateverItHolds) {
    TournamentsUiData ui;
    ui.IsBannerShown = true;
    // Reading the bytes: version 1, payload type 8, payload version 1, description at 19 (0x13)
    // with length 6, content at 25 (0x19) with length 2. The description names class 8 with two
    // fields, indexes 1 and 2, both of type 0xC8. Then the marker 8, and the two flags as 1 and 0.
    const Bytes expected{0x01, 0x08, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x06, 0x00, 0x19, 0x00, 0x00,
                         0x00, 0x02, 0x00, 0x00, 0x00, 0x08, 0x02, 0x01, 0xC8, 0x02, 0xC8, 0x08, 0x01, 0x00};
    EXPECT_EQ(Write(ui), expected);
    EXPECT_EQ(Write(ApiMigration::TournamentsMigrationData{true, true}).size(), 28u);
    const auto back = RoundTrip(ui);
    EXPECT_TRUE(back.IsBannerShown);
    EXPECT_FALSE(back.IsTutorialShown);
}

// The 45 is 19 header bytes, 25 of description and the marker; the 2 is the list count. A result
// takes 8 for its id, 2 for the token's length, 8 for the time, 4 for the score and 1 for the
// flag, which makes 23.
TEST(TournamentsFileRecordsTest, SavedResultsAreTwentyThreeBytesEachPlusTheToken) {
    TournamentsSavedGameResultsData empty;
    empty.GameResults.resize(3);
    EXPECT_EQ(Write(empty).size(), 45u + 2u + 3u * 23u);

    const auto saved = Testing::SampleSavedResults();
    // The token "tok-ä" adds 6 bytes rather than 5, because the length is counted in UTF-8 bytes
    // and "ä" takes two. The other two results have no token and stay at 23.
    EXPECT_EQ(Write(saved).size(), 45u + 2u + 3u * 23u + 6u);
    const auto back = RoundTrip(saved);
    ASSERT_EQ(back.GameResults.size(), 3u);
    EXPECT_EQ(back.GameResults[0].ResultId, 77);
    EXPECT_EQ(back.GameResults[0].Token, "tok-ä");
    EXPECT_EQ(back.GameResults[0].Result.GameInfo.Time, 1700000000);
    EXPECT_EQ(back.GameResults[0].Result.GameInfo.Score, 321);
    EXPECT_TRUE(back.GameResults[0].Result.HasServerTimeStamp);
    EXPECT_EQ(back.GameResults[2].Result.GameInfo.Score, 0);
}

TEST(TournamentsFileRecordsTest, EveryFileRecordRoundTrips) {
    // The records are filled by position, so changing the order of members in a struct changes
    // what these initializers mean even when the field indexes stay the same.
    CommonPersistentData persistent{"2.5.2", true};
    const auto p = RoundTrip(persistent);
    EXPECT_EQ(p.ModuleVersion, "2.5.2");
    EXPECT_TRUE(p.ShouldUpgradeEvent);

    CachedResourcesData cached{"2.0.0", {"bundle_a", "bundle_b"}};
    EXPECT_EQ(RoundTrip(cached).CachedResources, cached.CachedResources);
    EXPECT_EQ(RoundTrip(cached).CachedAppVersion, "2.0.0");

    Data::Models::LastRequestData last{-3600, 4, "state-1"};
    const auto l = RoundTrip(last);
    EXPECT_EQ(l.TimeZone, -3600);
    EXPECT_EQ(l.ScoreGroup, 4);
    EXPECT_EQ(l.ServerState, "state-1");

    EXPECT_EQ(RoundTrip(Data::Models::UserTokenData{"abc"}).Value, "abc");
    EXPECT_EQ(RoundTrip(ApiMigration::TournamentInfoData{"t-old"}).Id, "t-old");
    const auto m = RoundTrip(ApiMigration::TournamentsMigrationData{false, true});
    EXPECT_FALSE(m.AreGamesMigrated);
    EXPECT_TRUE(m.IsDataMigratedToLocalStorage);

    const auto progress = Testing::SampleProgress();
    // 13 fixed bytes, two lists of two, the dictionary, the id.
    EXPECT_EQ(Write(progress).size(), 48u + 13u + 2 * (2 + 8) + (2 + 14 + 3 + 15 + 3) + 5);
    EXPECT_EQ(RoundTrip(progress), progress);
    EXPECT_EQ(RoundTrip(Testing::SampleSavedResults()), Testing::SampleSavedResults());
    // The same record is checked again member by member, so that a failure points at one field and
    // does not rest on operator== alone.
    const auto e = RoundTrip(progress);
    EXPECT_EQ(e.SeenPlayerRanks, progress.SeenPlayerRanks);
    EXPECT_EQ(e.SeenPlayerScores, progress.SeenPlayerScores);
    EXPECT_FALSE(e.VisitedTournamentScreen);
    EXPECT_TRUE(e.VisitedLeaderboards);
    EXPECT_EQ(e.InitialGamesToCalibrate, 3);
    EXPECT_EQ(e.PendingScore, 77);
    EXPECT_TRUE(e.FinishEventSend);
    EXPECT_EQ(e.CustomValues, progress.CustomValues);
    EXPECT_EQ(e.TournamentId, "t-1");

    // This record is not among the facade's types, but it has a container of its own, so the
    // helpers can still write and read it.
    TournamentsEdmData edm;
    edm.HasMaxLeaderboard = true;
    edm.DefaultResourcesBundleName = "edm";
    const auto d = RoundTrip(edm);
    EXPECT_TRUE(d.HasMaxLeaderboard);
    EXPECT_EQ(d.DefaultResourcesBundleName, "edm");
}

TEST(TournamentsFileRecordsTest, ARepeatedStoredKeyFailsTheProgressRead) {
    // A std::map cannot hold one key twice, so the repeat has to be made in the written bytes.
    // Both keys have two letters, which keeps the lengths and offsets valid after the change and
    // leaves the repeated key as the reason for the failure.
    Data::Models::TournamentsEventProgressData progress;
    progress.CustomValues = {{"aa", "1"}, {"ab", "2"}};
    auto bytes = Write(progress);
    // The second key's last letter sits after the first entry; make it "aa".
    const std::string text(bytes.begin(), bytes.end());
    const auto second = text.find("ab");
    // Without a match the next line would index with npos + 1, which is 0, and overwrite the
    // version byte instead of the key.
    ASSERT_NE(second, std::string::npos);
    bytes[second + 1] = 'a';
    std::optional<Data::Models::TournamentsEventProgressData> out;
    SerializerError error;
    EXPECT_FALSE(Facade::TryDeserialize(bytes, out, error));
    EXPECT_FALSE(out.has_value());
}

TEST(TournamentsFileRecordsTest, TheFacadeHandlesTheModuleContainersOnly) {
    std::optional<Data::Models::UserTokenData> token;
    SerializerError error;
    EXPECT_TRUE(Facade::TryDeserialize(Write(Data::Models::UserTokenData{"t"}), token, error));
    EXPECT_EQ(token->Value, "t");

    // A local type outside the facade's list is turned down with an error that names both the type
    // and the facade.
    struct Stranger {};
    std::optional<Stranger> out;
    EXPECT_FALSE(Facade::TryDeserializeGenericStatic(Bytes{1}, out, error));
    EXPECT_EQ(error.Message, "Type 'Stranger' is not supported by 'TournamentsSerializerFacade' facade");
}

}  // namespace
}  // namespace Quillfern::Tournaments
