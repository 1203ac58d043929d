#include <gtest/gtest.h>

#include <string>

#include "engine/ui/rect_transform.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/leaderboards/testing/avatars_screen_fixture.h"

namespace Quillfern::Tournaments {
namespace {

class TabBadgesTest : public Testing::AvatarsScreenFixture {};

TEST_F(TabBadgesTest, TheOtherTabShowsABadgeUntilItsBoardIsSeen) {
    struct Case {
        const char* what;
        bool standingsChanged;  // the best-score board's place differs from the one last seen
        bool promotionDue;      // the best-score board offers an avatar not yet promoted
    };
    const Case cases[] = {
        {"standings", true, false},
        {"promotion", false, true},
        {"nothing new", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRowsScreen("phone-portrait");
        auto tournament = Tournament(2, 20, 1, "Player");
        // Both boards and the player's places as the service sends them (the player second).
        const auto answer = Testing::SampleTournament("t-1", 20);
        tournament->UpdateWithResponse(&answer, false);
        ASSERT_EQ(tournament->Leaderboards.size(), 2u);
        ASSERT_EQ(tournament->GetPlayerRank(1), 1);
        tournament->AvailableAvatars.clear();
        tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
        if (c.promotionDue) {
            TournamentsResponseAvatarData avatar;
            avatar.Id = 78;
            avatar.BoardType = "max_score";
            avatar.GiveType = static_cast<std::int32_t>(TournamentsAvatarGiveType::FirstPlace);
            tournament->AvailableAvatars[LeaderboardType::max_score] = {TournamentsAvatarInfo(avatar)};
        }
        // What the player saw on each board at the last visit.
        tournament->Data.Progress().VisitedLeaderboards = true;
        auto& seen = tournament->Data.Progress().SeenPlayerRanks;
        seen = {tournament->GetPlayerRank(0), tournament->GetPlayerRank(1) + (c.standingsChanged ? 3 : 0)};
        OpenFull(tournament);
        const bool badge = c.standingsChanged || c.promotionDue;
        EXPECT_EQ(View().TabBadge(0), "");
        EXPECT_EQ(View().TabBadge(1), badge ? "!" : "");
        ASSERT_NE(Tab(1), nullptr);
        auto* mark = Tab(1)->Badge();
        EXPECT_EQ(mark != nullptr && mark->GetGameObject().ActiveInHierarchy(), badge);
        if (badge && !c.promotionDue && mark != nullptr) {
            auto shot = Shot("tournaments-leaderboards-tab-badge-phone-portrait");
            ASSERT_NE(shot, nullptr);
            UI::Testing::ExpectPixel(
                *shot, Engine::Screen::SafeArea(),
                UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(mark->GetTransform())) +
                    Engine::Vector2{-6, 0},
                {0.86f, 0.22f, 0.28f, 1}, "badge");
        }
        // Opening the tab clears its badge; the tab left shows none (seen).
        ASSERT_TRUE(ClickTab(1));
        Screen->Frames(3);
        EXPECT_EQ(View().TabBadge(1), "");
        EXPECT_EQ(View().TabBadge(0), "");
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
