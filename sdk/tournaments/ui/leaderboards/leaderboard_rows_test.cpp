#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/ui/avatars/testing/fake_player_avatar_controller.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/entries/entry_templates.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view_rank.h"
#include "sdk/tournaments/ui/entries/player_avatar_view.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"
#include "sdk/ui/standard/template_builder.h"

#include "sdk/tournaments/ui/leaderboards/testing/avatars_screen_fixture.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::GiftAvatar;
using Testing::RivalAvatar;

class LeaderboardRowsTest : public Testing::AvatarsScreenFixture {};

TEST_F(LeaderboardRowsTest, MedalPlacesAvatarsAndGiftsOnEachDevice) {
    ForEachRowsLook("tournaments-leaderboards-rows", [&](const Testing::ScreenLook& look, bool arabic) {
        auto tournament = Tournament(2, 30, 3, arabic ? "لاعب" : "Player");
        WithPrizes(*tournament);
        OpenFull(tournament);
        AnswerLoads();
        Screen->Frames(2);
        auto shot = Shot(look.shot);
        ASSERT_NE(shot, nullptr);
        const auto safe = Engine::Screen::SafeArea();

        // Avatars: the host's view beside the name, the rivals' pictures loaded.
        auto* avatar = Entry(2)->AvatarView();
        ASSERT_NE(avatar, nullptr);
        UI::Testing::ExpectPixel(*shot, safe, UI::Testing::UiScreen::CentreOf(*avatar->RectTransform()), RivalAvatar,
                                 "rival avatar");
        EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(Entry(1)->Username()->GetTransform()).OffsetMin().x,
                        68 + EntryTemplates::AvatarSize + Entry(1)->avatarPaddingToRight);
        UI::Testing::ExpectPixel(*shot, safe, GiftCentre(4), GiftAvatar, "gift");
        // The gift stands left of the score, the name ends before the gift.
        const auto giftLeft = GiftOf(4)->RectTransform()->GetWorldCorners()[0].x;
        const auto nameRight =
            Entry(4)->Username()->GetTransform().Parent() != nullptr
                ? static_cast<Engine::UI::RectTransform&>(Entry(4)->Username()->GetTransform()).GetWorldCorners()[2].x
                : 0;
        const auto scoreLeft =
            static_cast<Engine::UI::RectTransform&>(Entry(4)->Score()->GetTransform()).GetWorldCorners()[2].x -
            Entry(4)->Score()->PreferredWidth();
        EXPECT_LT(nameRight, giftLeft);
        EXPECT_LT(GiftOf(4)->RectTransform()->GetWorldCorners()[2].x, scoreLeft);
        EXPECT_EQ(Entry(3)->Username()->GetText(), Language->GetValueByKey("tournaments_leaderboards_you_pointer"));
        EXPECT_EQ(Entry(3)->Username()->Settings().horizontal,
                  arabic ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left);
        const auto player = UI::Testing::UiScreen::CentreOf(*Entry(3)->Rt());
        UI::Testing::ExpectPixel(*shot, safe, {player.x + 20, player.y}, Testing::PlayerRow, "player row");
        // Medal places, each row brought into sight (rows are recycled): badges
        // in their colours, bold; the third place is highlighted as the first
        // two are, the fourth only as the player's row.
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            auto* entry = Shown(i);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->IsRanked(), i < 3);
            EXPECT_EQ(entry->IsHighlighted(), i < 4);
            EXPECT_EQ(entry->Score()->Settings().bold, i < 4);
            EXPECT_EQ(entry->Username()->Settings().bold, i < 4);
            EXPECT_EQ(entry->Rank()->RankText()->Settings().bold, i < 4);
            EXPECT_EQ(entry->Rank()->RankImage()->Enabled(), i < 3);
            // The first five places win the avatar.
            EXPECT_EQ(GiftOf(i) != nullptr, i < 5);
            EXPECT_EQ(entry->HasGiftToReceive(), i < 5);
        }
        // The list's top, below the podium: the gold badge.
        View().OpenPage()->ForceScrollToIndexCentered(0);
        Screen->Frames(1);
        auto top = Shot(std::string(look.shot) + "-top");
        ASSERT_NE(top, nullptr);
        const auto gold = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*Entry(0), "Rank"));
        UI::Testing::ExpectPixel(*top, safe, {gold.x + 10, gold.y}, Engine::Color::From({246, 196, 62, 255}),
                                 "gold badge");
        // The row gifts know their medals: gold on the first place, none on the fifth.
        EXPECT_EQ(GiftOf(0)->MedalId(), 101u);
        ASSERT_NE(Shown(4), nullptr);
        EXPECT_EQ(GiftOf(4)->MedalId(), 0u);

        // The best-score board has no prize bands: plain numbers, no gifts.
        ASSERT_TRUE(ClickTab(1));
        Screen->Frames(2);
        EXPECT_FALSE(Shown(0)->IsRanked());
        EXPECT_FALSE(Entry(0)->Rank()->RankImage()->Enabled());
        // The unranked first place is a highlighted row: its number takes the theme's highlighted colour.
        EXPECT_EQ(Entry(0)->Rank()->RankText()->GetColor().ToColor32(),
                  LeaderboardPlayerEntryTheme(false)._entryTitleHighlightedColor.ToColor32());
        EXPECT_EQ(GiftOf(0), nullptr);
    });
}

TEST_F(LeaderboardRowsTest, WithAvatarsOffRowsCarryNoAvatarOrGift) {
    MakeRowsScreen("phone-portrait");
    Avatars->special = false;
    auto tournament = Tournament(1, 20, 6, "Player");
    WithPrizes(*tournament);
    OpenFull(tournament);
    EXPECT_TRUE(Avatars->calls.empty());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(i)->AvatarView(), nullptr);
        EXPECT_EQ(GiftOf(i), nullptr);
        EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(Entry(i)->Username()->GetTransform()).OffsetMin().x,
                        68);
    }
    EXPECT_TRUE(Shown(0)->IsRanked());  // medals do not depend on avatars
}

TEST_F(LeaderboardRowsTest, TappingGiftsOpensOnePopoverAtATime) {
    OpenPrizedBoard();

    // A medal place: avatar and medal, box left of the gift, arrow on it.
    auto* first = TapGift(0);
    ASSERT_TRUE(first->IsOpen());
    EXPECT_TRUE(first->HasMedal());
    EXPECT_NEAR(first->Box()->AnchoredPosition().x, -33.8f, 0.01f);
    EXPECT_NEAR(first->Box()->AnchoredPosition().y, 64.1f, 0.01f);
    EXPECT_NEAR(first->Arrow()->AnchoredPosition().x, 34.45f, 0.01f);
    EXPECT_NEAR(first->Box()->SizeDelta().x,
                GiftTemplate::PopoverAvatarSize + 12 + GiftTemplate::PopoverMedalSize + 2 * 15, 0.01f);
    EXPECT_NEAR(first->Alpha(), 1, 0.01f);
    EXPECT_EQ(Medals.asked, (std::vector<std::uint32_t>{101}));
    auto shot = Shot("tournaments-leaderboards-gift-popover-phone-portrait");
    ASSERT_NE(shot, nullptr);
    const auto safe = Engine::Screen::SafeArea();
    const auto avatar = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*first, "Avatar"));
    UI::Testing::ExpectPixel(*shot, safe, avatar, GiftAvatar, "popover avatar");
    const auto medal = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*first, "Medal"));
    UI::Testing::ExpectPixel(*shot, safe, medal, Engine::Color::From({60, 170, 90, 255}), "popover medal");

    // Another row's gift: the first popover closes with its animation, the
    // new one shows the avatar only, centred over its gift.
    auto* second = TapGift(4);
    EXPECT_FALSE(first->IsOpen());
    ASSERT_TRUE(second->IsOpen());
    EXPECT_FALSE(second->HasMedal());
    EXPECT_FALSE(UI::FindObject(*second, "Medal")->ActiveSelf());
    EXPECT_NEAR(second->Box()->AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(second->Arrow()->AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(second->Box()->SizeDelta().x, GiftTemplate::PopoverAvatarSize + 24, 0.01f);
    EXPECT_EQ(Medals.asked.size(), 1u);  // no medal asked for an unranked place

    // Left alone, it closes 5.3 s after opening (0.5 s have passed).
    Screen->Frames(60 * 4);
    EXPECT_TRUE(second->IsOpen());
    Screen->Frames(60 * 1 + 30);
    EXPECT_FALSE(second->IsOpen());
}

TEST_F(LeaderboardRowsTest, ATapWhileAPopoverIsOpenClosesItAndStillPressesTheButtonUnder) {
    OpenPrizedBoard();
    auto* popover = TapGift(1);
    ASSERT_TRUE(popover->IsOpen());
    Host.calls.clear();
    ASSERT_TRUE(Screen->ClickOn(View(), "InfoButton"));
    Screen->Frames(30);
    EXPECT_FALSE(popover->IsOpen());
    EXPECT_EQ(std::count(Host.calls.begin(), Host.calls.end(), "tutorial"), 1);

    // A drag of the list closes an open popover too.
    ASSERT_TRUE(TapGift(1)->IsOpen());
    DragList(120);
    EXPECT_FALSE(popover->IsOpen());
}

TEST_F(LeaderboardRowsTest, TheModalWindowsCloseButtonOnlyClosesThePopover) {
    MakeRowsScreen("phone-portrait");
    TournamentUISettings settings;
    settings.Tournament = Tournament(1, 30, 2, "Player");
    WithPrizes(*settings.Tournament);
    Screens.OpenLeaderboardsModalScreen(*Screen->manager, settings, false, nullptr);
    Screen->Frames(30);
    AnswerLoads();
    Screen->Frames(2);
    auto* modal = Screen->manager->GetController<TournamentsLeaderboardsModalScreenController>();
    auto* page = modal->View()->OpenPage();
    auto* gift = page->Entry(2)->Gift();
    ASSERT_NE(gift, nullptr);
    Screen->Click(UI::Testing::UiScreen::CentreOf(*gift->RectTransform()));
    Screen->Frames(30);
    ASSERT_TRUE(gift->Popover()->IsOpen());
    Screen->Click({10, static_cast<float>(Screen->height) - 12});  // the dimmed background
    Screen->Frames(40);
    EXPECT_FALSE(gift->Popover()->IsOpen());
    EXPECT_TRUE(modal->IsShown());
    Screen->Click({10, static_cast<float>(Screen->height) - 12});
    Screen->Frames(40);
    EXPECT_FALSE(modal->IsShown());
}

TEST_F(LeaderboardRowsTest, AGiftWhoseAvatarFailsKeepsItsLoaderAndRetriesEveryFiveSeconds) {
    MakeRowsScreen("phone-portrait");
    // The player third: the list stays at its top, with the gift rows in sight.
    auto tournament = Tournament(1, 10, 2, "Player");
    WithPrizes(*tournament);
    OpenFull(tournament);
    const auto loads = [this] { return std::count(Avatars->calls.begin(), Avatars->calls.end(), "load 77"); };
    const auto first = loads();
    EXPECT_EQ(first, 5);  // one per gift
    // The first gift's load fails; the others stay pending.
    auto pending = Avatars->pending.equal_range(77);
    ASSERT_NE(pending.first, pending.second);
    auto callback = std::move(pending.first->second);
    Avatars->pending.erase(pending.first);
    callback(false, nullptr);
    auto* gift = Entry(0)->Gift();
    EXPECT_TRUE(gift->IsRetrying());
    EXPECT_TRUE(UI::FindObject(*gift, "Loader")->ActiveSelf());
    Screen->Frames(60 * 5 + 5);
    EXPECT_EQ(loads(), first + 1);
    Screen->Frames(60 * 5 + 5);  // still nothing: asked again
    EXPECT_EQ(loads(), first + 2);
    AnswerLoads();
    EXPECT_TRUE(gift->HasAvatarSprite());
    EXPECT_FALSE(UI::FindObject(*gift, "Loader")->ActiveSelf());
    Screen->Frames(60 * 11);
    EXPECT_FALSE(gift->IsRetrying());
    EXPECT_EQ(loads(), first + 2);
}

TEST_F(LeaderboardRowsTest, ReusedRowsDropAvatarsThatArriveForTheirOldUser) {
    MakeRowsScreen("phone-portrait");
    auto tournament = Tournament(1, 20, 10, "Player");
    OpenFull(tournament);
    // Before any picture arrives the player climbs to place 3: rows 2..10
    // now show other users.
    auto& rows = tournament->Leaderboards[0].data;
    auto player = rows[10];
    rows.erase(rows.begin() + 10);
    rows.insert(rows.begin() + 2, player);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Pos = static_cast<int>(i);
    Host.updated.Raise();
    Screen->Frames(2);
    // The load row 2 started for its old user (id 1002) answers now; that
    // user is on row 3, so only row 3 shows the picture.
    auto* row2 = Entry(2);
    auto* row3 = Entry(3);
    const auto sprite = Testing::SolidSprite(9, 9, 9);
    Avatars->Answer(1002, sprite);
    auto* image2 = UI::FindPart<Engine::UI::Image>(*row2->AvatarView(), "AvatarImage");
    auto* image3 = UI::FindPart<Engine::UI::Image>(*row3->AvatarView(), "AvatarImage");
    EXPECT_EQ(image3->Sprite(), sprite);
    EXPECT_EQ(image2->Sprite(), Avatars->defaultSprite);
    // The player's own picture is the host's and shows on the player's row.
    const auto mine = Testing::SolidSprite(1, 2, 3);
    Avatars->Answer(1010, mine);
    EXPECT_EQ(UI::FindPart<Engine::UI::Image>(*row2->AvatarView(), "AvatarImage")->Sprite(), mine);
    // Hiding the screen releases every cached picture.
    Screen->manager->Back();
    Screen->Frames(30);
    EXPECT_FALSE(AvatarControl->Repository().IsLoaded(1002));
    EXPECT_NE(std::find(Avatars->released.begin(), Avatars->released.end(), sprite), Avatars->released.end());
}

TEST_F(LeaderboardRowsTest, StarIconsAndCountedScoresKeepTheNameClearOfTheScore) {
    MakeRowsScreen("phone-portrait");
    Host.starIcon = true;
    Avatars->special = false;
    OpenFull(Tournament(1, 12, 4, "Player"));
    for (int i = 0; i < 6; ++i) EXPECT_NE(Shown(i)->SpecialIcon(), nullptr) << i;
    auto* entry = Entry(5);
    entry->SetScore(900, 12000);
    EXPECT_EQ(entry->Score()->GetText(), "900");
    const float max = entry->Score()->PreferredWidthOf("12,000");
    const float star =
        entry->SpecialIcon()->GetRect().width + entry->specialIconPaddingToLeft + entry->specialIconPaddingToRight;
    auto& name = static_cast<Engine::UI::RectTransform&>(entry->Username()->GetTransform());
    EXPECT_FLOAT_EQ(name.OffsetMax().x, -(max + star + std::fabs(entry->defaultMaxOffset.x)));
    // A refresh keeps the counted value.
    Host.updated.Raise();
    Screen->Frames(2);
    EXPECT_EQ(entry->Score()->GetText(), "900");
    auto shot = Shot("tournaments-leaderboards-rows-star-phone-portrait");
    ASSERT_NE(shot, nullptr);
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(),
                             UI::Testing::UiScreen::CentreOf(*Entry(3)->SpecialIcon()),
                             Engine::Color{0.98f, 0.75f, 0.15f, 1}, "star");
}

}  // namespace
}  // namespace Quillfern::Tournaments
