/*
 * Tests the validity rules of the tournament records, then the rules for a whole answer, and last
 * the path from body bytes to an accepted answer. Tables of named cases drive most of it, each
 * starting from a sample record known to pass, so that one change decides the outcome. The two
 * helpers build those records and wrap them in an answer as tournament, result or both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/tournaments/backend/single_response_builder.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/data/testing/sample_records.h"

namespace Quillfern::Tournaments {
namespace {

using namespace TournamentsResponse;

// The time zone is set to a value inside the accepted range of -12 to 12, so a case that fails
// does so through its own change.
TournamentsResponseTournamentData ValidTournament(const std::string& uuid) {
    auto t = Testing::SampleTournament(uuid);
    t.TimeZone = 3;
    return t;
}

// Leaving an argument at nullopt leaves that optional record's array empty, which the code under
// test reads as absent.
TournamentsResponseData Answer(std::optional<TournamentsResponseTournamentData> tournament,
                               std::optional<TournamentsResponseTournamentData> result = std::nullopt) {
    TournamentsResponseData r;
    SetTournament(r, std::move(tournament));
    SetTournamentResult(r, std::move(result));
    return r;
}

TEST(TournamentsResponseValidationTest, TournamentRecordsAreValidOnlyWithinTheirLimits) {
    using Change = std::function<void(TournamentsResponseTournamentData&)>;
    // Needs the info record to be present, since front() on an empty array is undefined. The case
    // that removes the info therefore does not use it.
    auto info = [](TournamentsResponseTournamentData& t) -> TournamentsResponseTournamentInfoData& {
        return t.InfoOptionalField.front();
    };
    // Time zones are tried on both sides of each limit: 12 and -12 pass, 13 and -13 fail. The case
    // without the player's row works only while row 1 is the sample's sole row with P set. Empty
    // rows and empty avatars are valid, while empty trophies are not.
    const struct {
        const char* Name;
        Change Apply;
        bool Valid;
    } cases[] = {
        {"as sampled", [](auto&) {}, true},
        {"time zone 12", [](auto& t) { t.TimeZone = 12; }, true},
        {"time zone -12", [](auto& t) { t.TimeZone = -12; }, true},
        {"time zone 13", [](auto& t) { t.TimeZone = 13; }, false},
        {"time zone -13", [](auto& t) { t.TimeZone = -13; }, false},
        {"no uuid", [](auto& t) { t.Uuid.clear(); }, false},
        {"no info", [](auto& t) { SetInfo(t, std::nullopt); }, true},
        {"no rows", [](auto& t) { t.Scores.clear(); }, true},
        {"no row of the player", [](auto& t) { t.Scores[1].P = false; }, false},
        {"a row without a name", [](auto& t) { t.Scores[0].U.clear(); }, false},
        {"a negative total", [](auto& t) { t.Scores[0].Ts = -1; }, false},
        {"a negative time", [](auto& t) { t.Scores[0].Mt = -1; }, false},
        {"end equals start", [&](auto& t) { info(t).EndTime = info(t).StartTime; }, false},
        {"no start", [&](auto& t) { info(t).StartTime = 0; }, false},
        {"no name", [&](auto& t) { info(t).Name.clear(); }, false},
        {"no trophies", [&](auto& t) { info(t).Trophies.clear(); }, false},
        {"a trophy of no place", [&](auto& t) { info(t).Trophies[0].MaxPlace = 0; }, false},
        {"a trophy of another board", [&](auto& t) { info(t).Trophies[0].Type = "Total_score"; }, false},
        {"a trophy of another medal", [&](auto& t) { info(t).Trophies[0].Medal = "platinum"; }, false},
        {"a trophy without award", [&](auto& t) { info(t).Trophies[0].AwardResourceId = 0; }, false},
        {"no avatars", [&](auto& t) { info(t).Avatars.clear(); }, true},
        {"an avatar given by nothing", [&](auto& t) { info(t).Avatars[0].GiveType = 0; }, false},
        {"an avatar of give type 4", [&](auto& t) { info(t).Avatars[0].GiveType = 4; }, false},
        {"an avatar without id", [&](auto& t) { info(t).Avatars[0].Id = 0; }, false},
        {"a negative min score", [&](auto& t) { info(t).Avatars[0].MinScore = -1; }, false},
        // Trophies and avatars won are not checked.
        {"a broken achievement", [](auto& t) { t.Achievements[0].Trophy.clear(); }, true},
        {"a broken avatar won", [](auto& t) { t.AchievedAvatars[0].Id = 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each case, so changes do not add up.
        auto t = ValidTournament("t-1");
        c.Apply(t);
        EXPECT_EQ(IsValid(t), c.Valid);
        EXPECT_EQ(SingleResponseBuilder::IsValidFirstResponse(Answer(t)), c.Valid);
        // The same record passed as the result must be judged the same way as when it is the
        // current tournament.
        EXPECT_EQ(SingleResponseBuilder::IsValidFirstResponse(Answer(std::nullopt, t)), c.Valid);
    }
    // Neither a tournament nor a result is needed for a valid first answer.
    EXPECT_TRUE(SingleResponseBuilder::IsValidFirstResponse(Answer(std::nullopt)));
}

TEST(TournamentsResponseValidationTest, TheRecordsOfWinsAndGamesHaveTheirOwnChecks) {
    TournamentsResponseTournamentAchievementData won{"gold", 11, "max_score", "copper", false, 5};
    EXPECT_TRUE(IsValid(won));
    // Zero is the nearest value that fails, as the claim time must be above 0.
    won.ClaimedAt = 0;
    EXPECT_TRUE(IsNotValid(won));
    TournamentsResponseAchievementAvatarData avatar{7, "total_score", 9, 3};
    EXPECT_TRUE(IsValid(avatar));
    avatar.BoardType = "none";
    EXPECT_FALSE(IsValid(avatar));
    // Time 1 and score 0 are the lowest values accepted; the next two lines each break one of
    // them.
    EXPECT_TRUE(IsValid(TournamentsRequestGameData{1, 0}));
    EXPECT_FALSE(IsValid(TournamentsRequestGameData{0, 10}));
    EXPECT_FALSE(IsValid(TournamentsRequestGameData{5, -1}));
}

TEST(TournamentsResponseValidationTest, LaterAnswersMustKeepOrCloseTheSavedTournament) {
    const auto a = ValidTournament("A");
    const auto b = ValidTournament("B");
    // Breaks two rules on purpose, with an empty uuid and a time zone of 40. It can pass only
    // because its status makes IsValidResponse skip the checks of the result.
    auto withdrawn = ValidTournament("");
    withdrawn.Status = "not.found";
    withdrawn.TimeZone = 40;
    // Keeps the uuid of A, so the case gets past the uuid comparison and fails on the record's own
    // validity.
    auto brokenResultOfA = a;
    brokenResultOfA.TimeZone = 40;
    // With A saved, an answer of B alone is refused, but B together with the result of A passes,
    // because that result closes A and frees the place for the next tournament. A withdrawal lifts
    // the uuid comparison as well.
    const struct {
        const char* Name;
        TournamentsResponseData Saved;
        // Hides the helper of the same name only inside this struct; the initialisers below still
        // call the helper.
        TournamentsResponseData Answer;
        bool Valid;
    } cases[] = {
        {"the same tournament", Answer(a), Answer(a), true},
        {"another tournament without a result", Answer(a), Answer(b), false},
        {"the result of the saved one and the next", Answer(a), Answer(b, a), true},
        {"the result of another one", Answer(a), Answer(std::nullopt, b), false},
        {"a broken result of the saved one", Answer(a), Answer(std::nullopt, brokenResultOfA), false},
        {"a result with nothing saved", Answer(std::nullopt), Answer(std::nullopt, a), false},
        {"a withdrawal with nothing saved", Answer(std::nullopt), Answer(std::nullopt, withdrawn), true},
        {"a withdrawal of another one", Answer(a), Answer(b, withdrawn), true},
        {"a first tournament", Answer(std::nullopt), Answer(b), true},
        {"nothing at all", Answer(a), Answer(std::nullopt), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The new answer goes first and the saved one second, the reverse of the order in the
        // table.
        EXPECT_EQ(SingleResponseBuilder::IsValidResponse(c.Answer, c.Saved), c.Valid);
    }
    EXPECT_TRUE(IsForceKill(Answer(b, withdrawn)));
    // The withdrawal is preferred although B is present too.
    EXPECT_EQ(GetActualTournamentResponse(Answer(b, withdrawn))->Status, "not.found");
    // The uuid is taken from the current tournament, not from the result, whose uuid is empty
    // here.
    EXPECT_EQ(GetLastTournamentUuid(Answer(b, withdrawn)), "B");
    EXPECT_EQ(GetLastTournamentUuid(Answer(std::nullopt)), std::nullopt);
}

TEST(TournamentsResponseValidationTest, BodiesBecomeAnswersOnlyWhenTheyDecodeAndPass) {
    // The builder's callback captures this pointer by reference, so changing it later switches the
    // rule the builder applies. While it is null, the first answer's rule holds.
    const TournamentsResponseData* saved = nullptr;
    const SingleResponseBuilder builder([&] { return saved; });
    const auto good =
        Serializer::GeneratedContainer<TournamentsResponseData>::SerializeContainer(Answer(ValidTournament("A")));
    auto damaged = good;
    // Flipping all bits changes the byte whatever it held, so the copy is sure to differ from the
    // good one.
    damaged[19] ^= 0xFF;
    // Serialized in the proper way but from another record type, so the refusal comes from its
    // type and not from damage.
    auto other = Serializer::GeneratedContainer<TournamentsRequestData>::SerializeContainer(Testing::SampleRequest());
    const struct {
        const char* Name;
        std::optional<std::vector<std::uint8_t>> Body;
        bool Accepted;
    } cases[] = {
        {"none", std::nullopt, false},
        {"empty", std::vector<std::uint8_t>{}, false},
        {"an answer", good, true},
        {"a damaged description", damaged, false},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 3), false},
        {"a request record", other, false},
        {"text", std::vector<std::uint8_t>{'f', 'a', 'u', 'l', 't'}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto answer = builder.BuildResponseData(c.Body);
        EXPECT_EQ(answer.has_value(), c.Accepted);
    }
    // With B saved, the answer of tournament A is refused.
    const auto savedB = Answer(ValidTournament("B"));
    saved = &savedB;
    // The same bytes passed above. They carry A without a result, so the uuid comparison with B
    // now refuses them.
    EXPECT_FALSE(builder.BuildResponseData(good));
}

}  // namespace
}  // namespace Quillfern::Tournaments
