/*
 * Exercises the deep link parser, the awards controller, the participation and finish notices, and
 * the deep link controller. The parser tests are plain tables without a fixture. The others run on
 * a host fixture that fixes the time zone and the clock, and they build tournaments through one
 * helper whose callbacks feed the stats controller. That helper also fills a shared response
 * record, which the tests pass on to later updates and to the art preloading, so a tournament has
 * to be built before the record is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/awards/base_deep_link.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/awards/tournaments_deep_link_controller.h"
#include "sdk/tournaments/awards/tournaments_stats_events_controller.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {
namespace {

// Covers acceptance, exact target matching and lower-casing together. A scheme may begin with "h":
// "hd" is accepted although the pattern bars a match from starting at that letter, because the
// match can start at the "d". In "http" and "https" every letter is barred, so no starting point
// is left.
TEST(TournamentsDeepLinkTest, LinksAreLowerCasedAndOnlyTheSupportedTargetsOfNonWebSchemesParse) {
    const std::vector<std::string> targets{"tournaments", "universal"};
    const struct {
        const char* Text;
        // None means that the parser has to refuse the text.
        std::optional<std::string> Target;
    } cases[] = {
        {"HarrowDeck://TOURNAMENTS", "tournaments"},
        {"hd://universal?a=1", "universal"},
        {"https://example.com/tournaments", std::nullopt},  // a web link
        {"http://tournaments", std::nullopt},
        {"hd://tournaments/", std::nullopt},  // the target must match exactly
        {"hd://liveops", std::nullopt},
        {"hd?x://tournaments", std::nullopt},  // a "?" before the target
        {"no link at all", std::nullopt},
    };
    // A very long text is no problem for the parser.
    EXPECT_FALSE(BaseDeepLink::IsDeepLink("hd://" + std::string(1 << 20, '\n')));
    // The target ends at the "?", so a value of 1,048,576 characters behind it does not disturb
    // the match with "tournaments".
    EXPECT_TRUE(BaseDeepLink::ParseDeepLink("hd://tournaments?x=" + std::string(1 << 20, 'y'), targets));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto link = BaseDeepLink::ParseDeepLink(c.Text, targets);
        // Wraps the parsed target in an optional, so that refused and accepted links go through
        // the same comparison.
        EXPECT_EQ(link ? std::optional(link->Target) : std::nullopt, c.Target);
    }
    // Keys are lower-cased along with the scheme and target, which is why "A=1" is looked up as
    // "a" below and the rebuilt text is lower case throughout.
    const auto link = BaseDeepLink::ParseDeepLink("HD://Universal?A=1&b=2", targets);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->UrlScheme, "hd");
    EXPECT_EQ(link->ToString(), "hd://universal?a=1&b=2");
    std::optional<std::string> value;
    EXPECT_TRUE(link->TryGetParameter("a", value));
    EXPECT_EQ(value, "1");
    // The variable still holds "1" from the lookup before, so this also shows that a failed lookup
    // resets it to none.
    EXPECT_FALSE(link->TryGetParameter("c", value));
    EXPECT_FALSE(value);
}

// Pins the edge cases of splitting. An empty piece between two "&" counts as a key with empty
// text, "b=" has no value rather than an empty one, and just the first "=" separates, so "k=v=w"
// gives "v=w". In "a=1&a=2&&" the two empty pieces at the end share one key and leave one entry.
TEST(TournamentsDeepLinkTest, QueryPiecesGiveKeysWithOrWithoutValues) {
    using List = BaseDeepLink::ParameterList;
    const struct {
        const char* Query;
        // None stands for no parameters at all, which is a different result from an empty list.
        std::optional<List> Expected;
    } cases[] = {
        {"a=1&&b=", List{{"a", "1"}, {"", std::nullopt}, {"b", std::nullopt}}},
        {"=x&c", List{{"c", std::nullopt}}},
        {"k=v=w", List{{"k", "v=w"}}},
        {"a=1&a=2&&", List{{"a", "2"}, {"", std::nullopt}}},  // a repeated key keeps its place, not its value
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        EXPECT_EQ(BaseDeepLink::GetDeeplinkParameters(c.Query), c.Expected);
    }
}

// The award art as the game's awards adapter gives it.
struct TestMedalArt final : ITournamentsMedalArt {
    // Records Thumbnail requests alone, so a preload of another art kind would show up as a
    // missing id in the expected list.
    void CacheSprite(std::uint32_t awardId, TournamentsAwardResourceType type) override {
        if (type == TournamentsAwardResourceType::Thumbnail) Cached.push_back(awardId);
    }
    // Does not call the callback, which is also how the interface treats an unknown award.
    void ProvideSprite(std::uint32_t, TournamentsAwardResourceType,
                       std::function<void(std::shared_ptr<Engine::Sprite>)>) override {}
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
    std::vector<std::uint32_t> Cached;
};

// Supplies a fixed clock, a stats controller and a response record that outlive the tournaments
// made inside a test body. The tournaments' callbacks capture the fixture, so a tournament must
// not be updated after the fixture is gone.
class TournamentsAwardsTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        // Copied into a string before TZ is overwritten, because the pointer from getenv may not
        // stay valid after setenv.
        if (const char* tz = std::getenv("TZ")) SavedZone = tz;
        // The zone belongs to the whole process; tzset makes the C library take over the new value
        // before the services and the clock are started.
        setenv("TZ", "UTC0", 1);
        tzset();
        StartServices(nlohmann::json::object());
        // In Unix seconds this is 2027-01-15 08:00:00 UTC, the moment around which the other times
        // of these tests are placed.
        Clock.UpdateTimeStamp(1800000000);
    }
    // Puts the zone back for the tests that follow in the same process. A variable that was not
    // set is removed again instead of being set to empty text, hence the optional.
    void TearDown() override {
        if (SavedZone) {
            setenv("TZ", SavedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        TournamentsHostFixture::TearDown();
    }
    // A running tournament whose player has `score` points after calibration.
    std::shared_ptr<TournamentEvent> Tournament(int score, bool silent = false) {
        // Each call overwrites the shared record and uses the same id, "t-7", so two tournaments
        // built in one test count as the same tournament in the stored progress.
        TournamentsResponseTournamentData t;
        t.Uuid = "t-7";
        TournamentsResponseTournamentInfoData info;
        info.Name = "Cup";
        info.IsSilent = silent;
        // Started 60 seconds before the fixture's clock and ends 3600 seconds after it, so the
        // tournament is running.
        info.StartTime = 1800000000 - 60;
        info.EndTime = 1800000000 + 3600;
        info.HasTotalScore = true;
        // The middle prize has no award resource (id 0), which lets the preload test check that it
        // is passed over.
        info.Trophies = {
            {3001, "total_score", "gold", 1}, {0, "total_score", "silver", 2}, {3003, "max_score", "gold", 1}};
        t.InfoOptionalField = {info};
        // The rival has 10 points, so a score of 120 or 150 puts the player in front.
        t.Scores = {{"You", true, score, 10, score, 10, 0}, {"Marten", false, 10, 10, 10, 10, 0}};
        Record = t;
        TournamentsResponseData holder;
        holder.TournamentOptionalField = {t};
        TournamentEventContext context{Storage.get(), &Clock, {}, {}, {}, {}, {}};
        // The stats controller hears of updates and finishes through these two callbacks alone;
        // the remaining context fields stay empty.
        context.Updated = [this](TournamentEvent& e) { Stats.ProceedTournamentUpdated(&e); };
        context.Finished = [this](TournamentEvent& e) { Stats.ProceedTournamentFinished(&e); };
        auto tournament = std::make_shared<TournamentEvent>(holder, context);
        // One update has already run when the helper returns, so a test that updates again is
        // checking a repetition.
        tournament->UpdateWithResponse(&Record, true);
        return tournament;
    }

    TimeStampController Clock;
    TournamentsStatsEventsController Stats;
    TournamentsResponseTournamentData Record;
    std::optional<std::string> SavedZone;
};

TEST_F(TournamentsAwardsTest, MedalsWithAnAwardAndAKnownMedalAreClaimedAndReportedAsLegacyRecords) {
    // There is no current tournament here, and claiming medals does not need one.
    TournamentsAwardsController awards(MakeData(), [] { return nullptr; });
    std::vector<TournamentsAwardEvent> rewards;
    awards.Initialize([&](const TournamentsAwardEvent& award) { rewards.push_back(award); });
    // The first two entries pass. The third has a known medal but award id 0, and the fourth has
    // an award id but an unknown medal, so each of the two conditions is tested alone.
    const std::vector<AchievementInfo> won{
        AchievementInfo({"gold", 3001, "total_score", "gold", false, 1800000050}),
        AchievementInfo({"silver", 3002, "max_score", "silver", false, 1800000050}),
        AchievementInfo({"none", 0, "max_score", "bronze", false, 1800000050}),
        AchievementInfo({"tin", 3004, "max_score", "tin", false, 1800000050}),
    };
    awards.ApplyAchievements(won);
    // Asserts rather than expects, since the lines below index into the list.
    ASSERT_EQ(Host->Claims.size(), 2u);
    EXPECT_EQ(Host->Claims[1].AwardId, 3002u);
    EXPECT_EQ(Host->Claims[1].AwardType, TournamentsAwardType::Event);
    EXPECT_TRUE(Host->Claims[1].SyncRequired);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].id, "gold");
    EXPECT_EQ(rewards[0].award_id, 3001u);
    EXPECT_EQ(rewards[0].award_type, TournamentsAwardType::Event);
    // 1800000050 is 50 seconds after the fixture's clock, 2027-01-15 08:00:50, packed into the
    // digits 20270115080050.
    EXPECT_EQ(rewards[0].received_timestamp, 20270115080050);
    EXPECT_EQ(rewards[0].EventState, TournamentsAwardEvent::EventStateType::Collected);
    EXPECT_FALSE(rewards[0].is_watched);

    std::vector<std::uint32_t> avatars;
    // Without a current tournament source and without art, avatars are still handed out. Of the
    // three, 71 passes, the second fails on its id 0 and 72 on its give type 0.
    TournamentsAwardsController withAvatars(
        MakeData(), {}, nullptr, [&](const TournamentsAchievementAvatarInfo& a) { avatars.push_back(a.Id); });
    withAvatars.ApplyAchievedAvatars({TournamentsAchievementAvatarInfo({71, "max_score", 1800000060, 2}),
                                      TournamentsAchievementAvatarInfo({0, "max_score", 1800000060, 2}),
                                      TournamentsAchievementAvatarInfo({72, "max_score", 1800000060, 0})});
    EXPECT_EQ(avatars, std::vector<std::uint32_t>{71});
}

TEST_F(TournamentsAwardsTest, PrizeArtIsPreloadedOnlyForACurrentTournamentThatIsNotSilent) {
    TestMedalArt art;
    std::shared_ptr<TournamentEvent> current;
    // The lambda captures the variable by reference, so assigning to it below changes what the
    // controller sees as current.
    TournamentsAwardsController awards(
        MakeData(), [&] { return current; }, &art);
    const auto visible = Tournament(100);
    awards.TryLoadTrophyAssets(&Record);
    EXPECT_TRUE(art.Cached.empty());  // no current tournament
    current = visible;
    awards.TryLoadTrophyAssets(&Record);
    EXPECT_EQ(art.Cached, (std::vector<std::uint32_t>{3001, 3003}));
    art.Cached.clear();
    // The new record still carries the same prizes; the silent flag is what stops the preload.
    current = Tournament(100, true);
    awards.TryLoadTrophyAssets(&Record);
    EXPECT_TRUE(art.Cached.empty());
}

TEST_F(TournamentsAwardsTest, TheParticipationNoticeComesOncePerTournamentAcrossRestarts) {
    std::vector<std::string> participants;
    std::vector<std::pair<std::string, int>> finished;
    // The handlers are registered before the first tournament is built, because building one
    // already runs an update.
    Stats.Initialize([&](const std::string& id) { participants.push_back(id); },
                     [&](const std::string& id, int rank) { finished.emplace_back(id, rank); });
    auto first = Tournament(0);
    EXPECT_TRUE(participants.empty());  // no points yet
    first->UpdateWithResponse(&Record, true);
    EXPECT_TRUE(participants.empty());
    first = Tournament(120);
    // This is the second update with 120 points, yet the list below holds a single entry.
    first->UpdateWithResponse(&Record, true);
    EXPECT_EQ(participants, std::vector<std::string>{"t-7"});
    // The flag is in the progress file: a tournament built again stays quiet.
    const auto again = Tournament(150);
    // 150 points would be enough for a notice, so the stored flag alone keeps the count at one.
    EXPECT_EQ(participants.size(), 1u);

    // The finish notice: the leader's rank is 0; only once.
    again->UpdateWithResponse_Finished(&Record);
    // The repeated finish must not add a second entry.
    again->UpdateWithResponse_Finished(&Record);
    EXPECT_EQ(finished, (std::vector<std::pair<std::string, int>>{{"t-7", 0}}));
}

TEST_F(TournamentsAwardsTest, ADeepLinkWithoutTheHostsWindowsOpensNothing) {
    struct Screens final : ITournamentsDeepLinkUi {
        bool IsLeaderboardsScreenOpen() const override { return false; }
        bool OpenCurrentTournamentInfoScreen(const std::string&) override {
            ++Opened;
            return true;
        }
        int Opened = 0;
    } screens;
    TournamentsDeepLinkController links(MakeData(), screens);
    EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("hd://tournaments"));
    EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("https://example.com/tournaments"));
    EXPECT_EQ(screens.Opened, 0);
}

}  // namespace
}  // namespace Quillfern::Tournaments
