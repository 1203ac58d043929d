/*
 * Tests how the avatar controller picks the avatar a leaderboard place can win, loads pictures for
 * views and shares them through its repository. A fake host records what it is asked in calls,
 * cached and released, and a load stays open until the test calls Answer, so a view can be
 * destroyed in between. The controller reads the current tournament through a callback, which lets
 * a test change the offered avatars while the controller is in use. Raising the event given to
 * Initialize makes it prefetch the offered ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"
#include "sdk/tournaments/ui/avatars/testing/fake_player_avatar_controller.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"

namespace Quillfern::Tournaments {
namespace {

// The flag stands for a view that is destroyed while its object still exists; the end of the
// object itself is signalled by the Lifetime of the base class.
struct Subscriber final : ITournamentsAvatarSubscriber {
    bool destroyed = false;
    bool WasDestroyed() const override { return destroyed; }
};

TournamentsAvatarInfo Avatar(std::uint32_t id, const std::string& board, TournamentsAvatarGiveType give, int maxPlace) {
    TournamentsResponseAvatarData data;
    data.Id = id;
    data.BoardType = board;
    data.MaxPlace = maxPlace;
    data.GiveType = static_cast<std::int32_t>(give);
    return TournamentsAvatarInfo(data);
}

// The place goes into the avatar id too, so place 3 gives rival 3 with avatar 503. The player is
// named me whatever the place.
LeaderboardUserData User(LeaderboardType type, int pos, bool player = false) {
    TournamentsResponseTournamentLeaderboardData row;
    row.U = player ? "me" : "rival " + std::to_string(pos);
    row.P = player;
    row.AvatarId = 500 + static_cast<std::uint32_t>(pos);
    return LeaderboardUserData(row, type, pos);
}

class AvatarControllerTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        TournamentsResponseData answer;
        answer.TournamentOptionalField = {Testing::SampleTournament("t-1")};
        // The event is given plain pointers to Storage and Clock, so both must outlive it. That is
        // why TearDown drops Current before the base class cleans up.
        Current = std::make_shared<TournamentEvent>(answer,
                                                    TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
        Current->AvailableAvatars.clear();
    }
    void TearDown() override {
        Current.reset();
        TournamentsHostFixture::TearDown();
    }
    // The callback returns Current as it is at the time of the call, not as it was when the
    // controller was made.
    std::unique_ptr<TournamentsAvatarController> Make(bool withHost = true) {
        return std::make_unique<TournamentsAvatarController>([this] { return Current; }, withHost ? Avatars : nullptr);
    }

    TimeStampController Clock;
    std::shared_ptr<TournamentEvent> Current;
    std::shared_ptr<Testing::FakePlayerAvatarController> Avatars =
        std::make_shared<Testing::FakePlayerAvatarController>();
};

// Places count from 0 and maxPlace itself is not included: with PrizePlace and 10, place 9 wins
// and place 10 does not. FirstPlace takes place 0 alone despite the 10, and the other two kinds
// win nowhere.
TEST_F(AvatarControllerTest, WhichPlacesWinTheBoardsAvatar) {
    struct Case {
        TournamentsAvatarGiveType give;
        int maxPlace;
        std::vector<int> winning;  // among places 0..11
    };
    const Case cases[] = {
        {TournamentsAvatarGiveType::PrizePlace, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {TournamentsAvatarGiveType::FirstPlace, 10, {0}},
        {TournamentsAvatarGiveType::MinScore, 10, {}},
        {TournamentsAvatarGiveType::None, 10, {}},
    };
    auto controller = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.give));
        // Only the first avatar of the board's list counts.
        Current->AvailableAvatars[LeaderboardType::total_score] = {
            Avatar(7, "total_score", c.give, c.maxPlace),
            Avatar(8, "total_score", TournamentsAvatarGiveType::PrizePlace, 100)};
        std::vector<int> winning;
        // Running to 11 goes two places past the limit of 10. Avatar 8, with its limit of 100,
        // would win at all of these places, so a search past the first entry would show up here.
        for (int place = 0; place < 12; ++place) {
            std::optional<TournamentsAvatarInfo> avatar;
            if (controller->TryGetAvatarToReceiveForUser(User(LeaderboardType::total_score, place), &avatar))
                winning.push_back(place);
            ASSERT_TRUE(avatar.has_value());  // handed out whether or not the place wins
            EXPECT_EQ(avatar->Id, 7u);
        }
        EXPECT_EQ(winning, c.winning);
        // The other board offers nothing.
        EXPECT_FALSE(controller->TryGetAvatarToReceiveForUser(LeaderboardType::max_score, 0));
    }
}

// Each case fails one of three conditions and leaves the other two met, so one is enough to switch
// avatars off. An avatar is on offer throughout, so the empty results come from the switch and not
// from an empty list.
TEST_F(AvatarControllerTest, WithAvatarsOffNothingIsOfferedLoadedOrSent) {
    Current->AvailableAvatars[LeaderboardType::total_score] = {
        Avatar(7, "total_score", TournamentsAvatarGiveType::PrizePlace, 10)};
    struct Case {
        const char* name;
        bool host;
        bool avatars;
        bool special;
    };
    const Case cases[] = {
        {"no host", false, true, true}, {"avatars off", true, false, true}, {"special off", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Avatars->avatars = c.avatars;
        Avatars->special = c.special;
        Avatars->calls.clear();
        Avatars->cached.clear();
        auto controller = Make(c.host);
        Core::Event<> updated;
        controller->Initialize(updated);
        // Raised to show that nothing is prefetched either; cached is checked at the end of the
        // case.
        updated.Raise();
        EXPECT_FALSE(controller->HasAvatars());
        EXPECT_FALSE(controller->TryGetAvatarToReceiveForUser(LeaderboardType::total_score, 0));
        EXPECT_FALSE(controller->TryGetAvatarForLeaderboard(LeaderboardType::total_score).has_value());
        // The plain lookup does not ask the host.
        EXPECT_TRUE(controller->GetAvatarInfoForLeaderboard(LeaderboardType::total_score).has_value());
        EXPECT_EQ(controller->GetUserStage("rival", false), 0);
        EXPECT_EQ(controller->GetDefaultAvatarSprite(), nullptr);
        Subscriber view;
        int failures = 0;
        int successes = 0;
        controller->LoadAvatar(
            7, [&](auto) { ++successes; }, &view, [&] { ++failures; });
        EXPECT_EQ(failures, 1);  // at once
        // This overload takes no failure callback, so a refused load ends without a sign to the
        // caller.
        controller->LoadAvatar("rival", false, 7, &view, [&](auto) { ++successes; });
        controller->ClaimAvatar(7);
        controller->SetAvatar(7);
        EXPECT_EQ(successes, 0);
        EXPECT_TRUE(Avatars->calls.empty());
        EXPECT_TRUE(Avatars->cached.empty());
    }
}

// The repository counts a sprite's holders by subscriber. Two views bring the count to 2, a
// repeated load by the second leaves it at 2, and the host gets the sprite back when the last
// holder lets go.
TEST_F(AvatarControllerTest, ViewsShareOneSpriteAndTheLastHolderReleasesIt) {
    auto controller = Make();
    auto& repository = controller->Repository();
    Subscriber first;
    Subscriber second;
    std::shared_ptr<Engine::Sprite> shownFirst;
    std::shared_ptr<Engine::Sprite> shownSecond;
    controller->LoadAvatar(
        7, [&](auto sprite) { shownFirst = sprite; }, &first, nullptr);
    const auto sprite = Testing::SolidSprite(10, 20, 30);
    EXPECT_EQ(Avatars->Answer(7, sprite), 1);
    EXPECT_EQ(shownFirst, sprite);
    // The second view takes the cached sprite at once: no second host load.
    controller->LoadAvatar(
        7, [&](auto s) { shownSecond = s; }, &second, nullptr);
    EXPECT_EQ(shownSecond, sprite);
    EXPECT_EQ(Avatars->calls, (std::vector<std::string>{"load 7"}));
    EXPECT_EQ(repository.HolderCount(sprite), 2u);
    // Asking again for the same view does not count it twice.
    controller->LoadAvatar(
        7, [](auto) {}, &second, nullptr);
    EXPECT_EQ(repository.HolderCount(sprite), 2u);

    // One holder is left after this, so the sprite has to stay: releasing it now would take the
    // picture from the second view.
    controller->UnloadAvatarSprite(7, &first, sprite);
    EXPECT_TRUE(Avatars->released.empty());
    EXPECT_TRUE(repository.IsLoaded(7));
    controller->UnloadAvatarSprite(7, &second, sprite);
    EXPECT_EQ(Avatars->released, (std::vector<std::shared_ptr<Engine::Sprite>>{sprite}));
    EXPECT_FALSE(repository.IsLoaded(7));
    // Gone from the cache: the next view loads from the host again.
    controller->LoadAvatar(
        7, [](auto) {}, &first, nullptr);
    EXPECT_EQ(Avatars->calls.back(), "load 7");
}

TEST_F(AvatarControllerTest, AViewTakingAnotherCachedSpriteLeavesItsOldOne) {
    auto controller = Make();
    auto& repository = controller->Repository();
    Subscriber a;
    Subscriber b;
    const auto seven = Testing::SolidSprite(7, 7, 7);
    const auto eight = Testing::SolidSprite(8, 8, 8);
    controller->LoadAvatar(
        7, [](auto) {}, &a, nullptr);
    Avatars->Answer(7, seven);
    controller->LoadAvatar(
        8, [](auto) {}, &b, nullptr);
    Avatars->Answer(8, eight);
    // A row reused for another user: `a` now shows 8 and was the only holder of 7.
    std::shared_ptr<Engine::Sprite> shown;
    controller->LoadAvatar(
        8, [&](auto s) { shown = s; }, &a, nullptr);
    // No Answer was needed, as 8 was already cached for b. Moving a to it gives 8 two holders and
    // leaves 7 with none, which releases 7 without an explicit unload.
    EXPECT_EQ(shown, eight);
    EXPECT_EQ(repository.HolderCount(eight), 2u);
    EXPECT_EQ(Avatars->released, (std::vector<std::shared_ptr<Engine::Sprite>>{seven}));
    EXPECT_FALSE(repository.IsLoaded(7));
    // Id 0 is never cached.
    repository.AddLoadedAvatar(0, &a, seven);
    EXPECT_FALSE(repository.IsLoaded(0));
}

// A view can end in two ways before its answer comes: by its destroyed flag, or by the object
// being freed. In both cases the sprite must stay out of the cache, where it would be held for a
// view that no longer shows it.
TEST_F(AvatarControllerTest, LateAndFailedLoadsAndThePlayersOwnAvatar) {
    auto controller = Make();
    auto& repository = controller->Repository();
    Subscriber gone;
    int calls = 0;
    controller->LoadAvatar(
        7, [&](auto) { ++calls; }, &gone, [&] { ++calls; });
    controller->LoadAvatar("rival", false, 9, &gone, [&](auto) { ++calls; });
    // Set after both loads are asked for, so their answers arrive late: 7 comes back with a sprite
    // and 9 with a failure.
    gone.destroyed = true;
    Avatars->Answer(7, Testing::SolidSprite(1, 1, 1));
    Avatars->Answer(9, nullptr);
    EXPECT_EQ(calls, 0);  // a destroyed view gets nothing, not even the failure
    EXPECT_FALSE(repository.IsLoaded(7));
    // A view freed before its answer is never touched.
    {
        // Freed at the end of this block, before 8 is answered. WasDestroyed cannot be called on a
        // freed object, so the expired Lifetime has to tell.
        auto freed = std::make_unique<Subscriber>();
        controller->LoadAvatar(
            8, [&](auto) { ++calls; }, freed.get(), [&] { ++calls; });
        controller->LoadAvatar("rival", false, 8, freed.get(), [&](auto) { ++calls; });
    }
    Avatars->Answer(8, Testing::SolidSprite(2, 2, 2));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(repository.IsLoaded(8));

    Subscriber live;
    int failures = 0;
    controller->LoadAvatar(
        7, [](auto) {}, &live, [&] { ++failures; });
    Avatars->Answer(7, nullptr);
    EXPECT_EQ(failures, 1);
    // A failed by-user load stays silent.
    int shown = 0;
    controller->LoadAvatar("rival", false, 9, &live, [&](auto) { ++shown; });
    Avatars->Answer(9, nullptr);
    EXPECT_EQ(shown, 0);

    // The player's picture always comes from the host and is never cached.
    const auto mine = Testing::SolidSprite(5, 5, 5);
    // Two rounds are needed: had the first one cached 42, the second would be served without a
    // host call and the count below would be 1.
    for (int i = 0; i < 2; ++i) {
        controller->LoadAvatar("me", true, 42, &live, [&](auto) { ++shown; });
        Avatars->Answer(42, mine);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(repository.IsLoaded(42));
    EXPECT_EQ(std::count(Avatars->calls.begin(), Avatars->calls.end(), "load me (player) 42"), 2);
    // Another player's picture is cached for the next row.
    controller->LoadAvatar("rival", false, 9, &live, [](auto) {});
    // The earlier loads of 9 failed, so this answer is what puts it in the cache.
    Avatars->Answer(9, Testing::SolidSprite(9, 9, 9));
    EXPECT_TRUE(repository.IsLoaded(9));
}

// The host is sent the whole list of ids in one call when that list changes. Id 7 is offered on
// both boards but listed once, and adding 11 sends 7, 8 and 11, not 11 alone.
TEST_F(AvatarControllerTest, PrefetchesEachOfferedIdOnceAndReleasesAllOnHide) {
    auto controller = Make();
    Core::Event<> updated;
    controller->Initialize(updated);
    updated.Raise();  // nothing offered yet
    EXPECT_TRUE(Avatars->cached.empty());
    Current->AvailableAvatars[LeaderboardType::total_score] = {
        Avatar(7, "total_score", TournamentsAvatarGiveType::PrizePlace, 10),
        Avatar(8, "total_score", TournamentsAvatarGiveType::FirstPlace, 0)};
    Current->AvailableAvatars[LeaderboardType::max_score] = {
        Avatar(7, "max_score", TournamentsAvatarGiveType::FirstPlace, 0)};
    updated.Raise();
    updated.Raise();  // unchanged: no second call
    Current->AvailableAvatars[LeaderboardType::max_score].push_back(
        Avatar(11, "max_score", TournamentsAvatarGiveType::FirstPlace, 0));
    updated.Raise();
    EXPECT_EQ(Avatars->cached, (std::vector<std::vector<std::uint32_t>>{{7, 8}, {7, 8, 11}}));

    Subscriber a;
    Subscriber b;
    controller->LoadAvatar(
        7, [](auto) {}, &a, nullptr);
    controller->LoadAvatar(
        8, [](auto) {}, &b, nullptr);
    Avatars->Answer(7, Testing::SolidSprite(7, 7, 7));
    Avatars->Answer(8, Testing::SolidSprite(8, 8, 8));
    // Drops both sprites although a and b have not unloaded them, and each goes back to the host
    // once.
    controller->UnloadAllAvatars();
    EXPECT_EQ(Avatars->released.size(), 2u);
    EXPECT_FALSE(controller->Repository().IsLoaded(7));
    EXPECT_FALSE(controller->Repository().IsLoaded(8));

    controller->ClaimAvatar(7);
    controller->SetAvatar(8);
    EXPECT_EQ(Avatars->calls.back(), "set 8");
    EXPECT_EQ(Avatars->calls[Avatars->calls.size() - 2], "claim 7 Tournaments");
}

}  // namespace
}  // namespace Quillfern::Tournaments
