/*
 * Checks the podium above a tournament leaderboard: its layout, names, pictures, gifts and
 * animations. A typical test makes a screen for one device, sets the avatar switch, host hooks or
 * progress flags, opens a tournament, and then steps frames and reads the live view through the
 * fixture's small accessors. Those settings come before opening, because the podium takes its
 * layout and decides on its animations then. Later changes are written straight into the
 * tournament's rows and reach the view when the host's update event is raised. Pictures arrive
 * only when a test answers the pending loads or puts them in the cache beforehand, so the loading
 * state can be held for as long as a check needs it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"
#include "sdk/tournaments/ui/leaderboards/testing/avatars_screen_fixture.h"
#include "sdk/tournaments/ui/localization/tournaments_text_utils.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/tournaments/ui/prizes/leaderboard_prizes_element.h"
#include "sdk/tournaments/ui/prizes/leaderboards_prizes_layout_configurator.h"
#include "sdk/tournaments/ui/prizes/podium_template.h"
#include "sdk/tournaments/ui/prizes/tournaments_leaderboards_prizes_container.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::GiftAvatar;
using Testing::RivalAvatar;

// Holds a picture in the avatars cache, as another screen would.
struct CacheHolder final : ITournamentsAvatarSubscriber {
    // Reports a live subscriber for as long as the holder exists, so the picture it is registered
    // for counts as in use.
    bool WasDestroyed() const override { return false; }
};

// The accessors look the view up again on each call and keep no reference, so they still fit after
// a test makes another screen inside a loop.
class PodiumTest : public Testing::AvatarsScreenFixture {
protected:
    TournamentsLeaderboardsPrizesContainer& Podium() { return *View().GetPrizesContainer(); }
    // Places are numbered by rank from zero, not from left to right: 0 is gold in the middle, 1
    // silver on the left, 2 bronze on the right.
    LeaderboardPrizesElement& Place(int k) { return *Podium().Element(k); }
    std::string NameOn(int k) { return Place(k).Name()->GetText(); }
    float Alpha(int k) { return Place(k).CanvasGroup()->alpha; }
    bool FlareOn(int k) { return Place(k).Flare()->GetGameObject().ActiveSelf(); }
    // The cast is unchecked, so the part must be a UI component whose transform is a
    // RectTransform.
    static Engine::UI::RectTransform& RectOf(const Engine::Component& part) {
        return static_cast<Engine::UI::RectTransform&>(part.GetTransform());
    }
    // World corners run from the bottom left clockwise: 0 bottom left, 1 top left, 2 top right.
    // With y growing upwards, a higher edge has the larger value.
    static float Top(Engine::UI::RectTransform& rect) { return rect.GetWorldCorners()[1].y; }
    static float Bottom(Engine::UI::RectTransform& rect) { return rect.GetWorldCorners()[0].y; }
    // The viewport is reached as the parent of the open page's scrolling content, so a page must
    // be open.
    Engine::UI::RectTransform& Viewport() {
        return *static_cast<Engine::UI::RectTransform*>(View().OpenPage()->Content()->Parent());
    }
    // Both score fields get the same number, so the row reads alike whichever of them is used. The
    // position counts from zero: 0 is the leader.
    static LeaderboardUserData User(const std::string& name, bool player, std::int32_t score, std::uint32_t avatar,
                                    int pos) {
        TournamentsResponseTournamentLeaderboardData row;
        row.U = name;
        row.P = player;
        row.Ts = score;
        row.Ms = score;
        row.AvatarId = avatar;
        return {row, LeaderboardType::total_score, pos};
    }
    // Turns seconds into whole frames at 60 a second, rounded to the nearest: 0.15 becomes 9
    // frames, 0.95 becomes 57.
    void Run(float seconds) { Screen->Frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(PodiumTest, TheFirstThreePlacesStandAboveTheListOnEachDevice) {
    // A failed ASSERT inside the lambda returns from the lambda only, so it ends the current look
    // and not the whole test.
    ForEachRowsLook("tournaments-leaderboards-podium", [&](const Testing::ScreenLook& look, bool arabic) {
        // The player second; the leader's score needs a group separator in a row.
        auto tournament = Tournament(2, 30, 1, arabic ? "لاعب" : "Player");
        auto& board = tournament->Leaderboards[0].data;
        board[0] = User(arabic ? "نجم الصحراء" : "Desert Star", false, 12345, 1000, 0);
        WithPrizes(*tournament);
        // Marks the promotion as already shown, so that its popup does not come up over the
        // podium. The two popup tests at the end leave this flag unset.
        tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
        OpenFull(tournament);
        // Without the answered loads the places would still count as empty and the gold avatar
        // would not have the rival's colour.
        AnswerLoads();
        Screen->Frames(2);
        // The pixel checks below read this picture, so it has to be taken before the tab is
        // switched further down.
        auto shot = Shot(look.shot);
        ASSERT_NE(shot, nullptr);
        const auto safe = Engine::Screen::SafeArea();

        // Gold: the rival's name over two lines and the bare score; the row
        // below shows the same score grouped.
        EXPECT_EQ(NameOn(0), arabic ? "نجم\nالصحراء " : "Desert\nStar ");
        EXPECT_EQ(Place(0).Score()->GetText(), "12345");
        EXPECT_EQ(Entry(0)->Score()->GetText(), Host.FormatNumber(12345));
        // Makes sure the host's format really differs from the bare digits; otherwise the line
        // above could not tell a grouped score from an ungrouped one.
        EXPECT_NE(Entry(0)->Score()->GetText(), "12345");
        // Silver: the player, at the name's largest size and with the border;
        // the rivals share one size no larger.
        EXPECT_EQ(NameOn(1), Language->GetValueByKey("tournaments_leaderboards_you_pointer"));
        EXPECT_FLOAT_EQ(Place(1).Name()->Settings().fontSize, Place(1).Name()->Settings().maxSize);
        EXPECT_FLOAT_EQ(Place(0).Name()->Settings().fontSize, Place(2).Name()->Settings().fontSize);
        EXPECT_LE(Place(0).Name()->Settings().fontSize, Place(1).Name()->Settings().fontSize);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // The player was placed at index 1, so silver alone may carry the border.
            EXPECT_EQ(Place(k).Border()->ActiveSelf(), k == 1);
            // The first five places win the board's avatar.
            EXPECT_TRUE(Place(k).GiftBox()->ActiveSelf());
            EXPECT_FALSE(Place(k).IsEmpty());
            // Inside the safe area and above the list.
            const auto corners = Place(k).Root()->GetWorldCorners();
            EXPECT_GE(corners[0].x, safe.x);
            EXPECT_LE(corners[2].x, safe.x + safe.width);
            auto& band = *UI::FindRect(View(), "Top");
            // A place may touch the top of the band but must end strictly above the list, so no
            // row can slide under it.
            EXPECT_LE(Top(*Place(k).Root()), Top(band));
            EXPECT_GT(Bottom(*Place(k).Root()), Top(Viewport()));
        }
        // Gold in the middle and tallest, silver left, bronze right.
        EXPECT_LT(Place(1).Root()->GetWorldCorners()[2].x, Place(0).Root()->GetWorldCorners()[0].x);
        // Each right edge is compared with the next left edge, so the places must stand apart with
        // a gap; comparing centres would let them overlap.
        EXPECT_LT(Place(0).Root()->GetWorldCorners()[2].x, Place(2).Root()->GetWorldCorners()[0].x);
        EXPECT_GT(Place(0).Root()->GetRect().height, Place(1).Root()->GetRect().height);
        // Centred at its preferred width on both screens (each at least 375 wide).
        EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(Podium().GetTransform()).GetRect().width,
                        LeaderboardsPrizesLayoutConfigurator::DefaultPreferredSize);
        UI::Testing::ExpectPixel(*shot, safe, UI::Testing::UiScreen::CentreOf(RectOf(*Place(0).Avatar())), RivalAvatar,
                                 "gold avatar");
        const auto border = Place(1).Root()->GetWorldCorners();
        // Samples one unit to the left of silver's own rectangle, at half its height: the border
        // is drawn outside the place, so a point within the rectangle would miss it.
        UI::Testing::ExpectPixel(*shot, safe, {border[0].x - 1, (border[0].y + border[1].y) / 2},
                                 {0.18f, 0.49f, 0.2f, 1}, "player border");
        const auto gift = UI::Testing::UiScreen::CentreOf(
            *static_cast<Engine::UI::RectTransform*>(&Place(2).GiftBox()->GetTransform()));
        UI::Testing::ExpectPixel(*shot, safe, {gift.x - 6, gift.y - 6}, {0.86f, 0.22f, 0.28f, 1}, "bronze gift box");

        // The best-score board: refilled from its own rows, no avatar to win.
        ASSERT_TRUE(ClickTab(1));
        Screen->Frames(2);
        // The expected score comes from the second board's own leader, so a podium still filled
        // from the first board, with 12345, would fail here.
        EXPECT_EQ(Place(0).Score()->GetText(), std::to_string(tournament->Leaderboards[1].data[0].Score()));
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(Place(k).GiftBox()->ActiveSelf()) << k;
    });
}

TEST_F(PodiumTest, WithAvatarsOffThePodiumShowsPlacesWithoutPicturesOrGifts) {
    MakeRowsScreen("phone-portrait");
    // Switched off before the screen opens, because opening is when the pictures would be
    // requested.
    Avatars->special = false;
    auto tournament = Tournament(1, 20, 6, "Player");
    // The prizes are still handed out, so a hidden gift box comes from the avatars being off and
    // not from a board with nothing to win.
    WithPrizes(*tournament);
    OpenFull(tournament);
    auto shot = Shot("tournaments-leaderboards-podium-no-avatars-phone-portrait");
    ASSERT_NE(shot, nullptr);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Place(k).Avatar()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Place(k).GiftBox()->ActiveSelf());
        // The player stands at index 6, below the podium, so no place has the border.
        EXPECT_FALSE(Place(k).Border()->ActiveSelf());
        // Without pictures gold still stands 11 units taller than the other two, 113 against 102.
        EXPECT_FLOAT_EQ(Place(k).Root()->GetRect().height, k == 0 ? 113 : 102);
    }
    // 4 units higher than with avatars.
    EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(Podium().GetTransform()).AnchoredPosition().y, 16);
    // Nothing was requested at all: the pictures are not merely hidden after loading.
    EXPECT_TRUE(Avatars->pending.empty());
    // The place's disc in its medal's colour shows where the picture would be.
    UI::Testing::ExpectPixel(
        *shot, Engine::Screen::SafeArea(),
        UI::Testing::UiScreen::CentreOf(RectOf(*Place(0).AvatarBackground())) + Engine::Vector2{0, 14},
        {0.96f, 0.77f, 0.24f, 1}, "gold disc");
}

TEST_F(PodiumTest, TheTopBandFollowsTheTabsTheAvatarsAndTheDevice) {
    struct Case {
        const char* device;
        int boards;
        bool avatars;
        // Distance from the top of the body down to the bottom edge of the band that holds the
        // tabs and the podium.
        float band;
        // Gap between that bottom edge and the top of the list's viewport.
        float listOffset;
    };
    // On the phone the parts add up: tabs for a second board take 48 units (262 to 310, 254 to
    // 302), and avatars take 8 more (254 to 262, 302 to 310). A change to one part should move
    // both of its pairs alike.
    const Case cases[] = {
        {"phone-portrait", 2, true, 310, 4},   {"phone-portrait", 1, true, 262, 4},
        {"phone-portrait", 2, false, 302, 4},  {"phone-portrait", 1, false, 254, 4},
        {"tablet-landscape", 2, true, 347, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " boards " + std::to_string(c.boards) + (c.avatars ? " avatars" : ""));
        MakeRowsScreen(c.device);
        Avatars->special = c.avatars;
        OpenFull(Tournament(c.boards, 20, 6, "Player"));
        auto& body = *UI::FindRect(View(), "Body");
        auto& top = *UI::FindRect(View(), "Top");
        EXPECT_NEAR(Top(body) - Bottom(top), c.band, 0.5f);
        EXPECT_NEAR(Bottom(top) - Top(Viewport()), c.listOffset, 0.5f);
        // The tabs stay above the podium.
        if (c.boards > 1) {
            EXPECT_GT(Bottom(*UI::FindRect(View(), "Tabs")),
                      Top(static_cast<Engine::UI::RectTransform&>(Podium().GetTransform())));
        }
    }
}

TEST_F(PodiumTest, ThePodiumStretchesWithMarginsWhenTheContentIsNarrow) {
    MakeRowsScreen("phone-portrait");
    // Each pair is the room and the expected podium width. Below 375 the podium keeps 8 units free
    // on each side: 370 - 16 = 354. At 375 the same margins leave exactly 359, and from there on
    // the width stays at 359, as the 560 case shows.
    const std::pair<float, float> cases[] = {{370, 354}, {375, 359}, {560, 359}};
    for (const auto& [room, width] : cases) {
        auto content = UI::Templates::TemplateRoot("Content");
        // With both anchors on one point the size delta is the size itself, so the content is
        // exactly as wide as the room under test, whatever it hangs on.
        UI::Templates::Rect(*content).SetAnchors({0, 0}, {0, 0});
        UI::Templates::Rect(*content).SetSizeDelta({room, 300});
        auto podium = PodiumTemplate::Build(*content);
        // Called by hand, since this podium is built on its own and no tournament is opened around
        // it.
        podium->GetComponent<LeaderboardsPrizesLayoutConfigurator>()->ConfigureView(true);
        const auto corners = UI::Templates::Rect(*podium).GetWorldCorners();
        const auto outer = UI::Templates::Rect(*content).GetWorldCorners();
        EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, width) << room;
        // Centred either way.
        EXPECT_FLOAT_EQ(corners[0].x - outer[0].x, outer[2].x - corners[2].x) << room;
        // Removes the content at the end of each pass, so that no earlier podium is left beside
        // the next one.
        Engine::Destroy(*content);
    }
}

TEST_F(PodiumTest, APlaceChangeAmongTheThreeFadesAndBringsThePodiumBack) {
    // Places count from zero here too, so 4 to 1 is a climb from fifth to second. The podium
    // animates when either end of the move lies among the first three.
    struct Case {
        int from;
        int to;
        bool animates;
        int flare;  // the place that flares; -1: none
    };
    const Case cases[] = {
        {4, 1, true, 1},    // a climb onto silver flares there
        {1, 4, true, -1},   // a fall off the podium: no flare
        {9, 7, false, -1},  // below the podium: refilled at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        MakeRowsScreen("phone-portrait");
        auto tournament = Tournament(1, 30, c.from, "Player");
        tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
        OpenFull(tournament);
        AnswerLoads();
        // Copied before the rows change, because the fade must go on showing this name after the
        // data already holds the new order.
        const std::string silverBefore = NameOn(1);
        MovePlayer(*tournament, c.from, c.to);
        Host.updated.Raise();
        // The player's place shows the localized label instead of a name. When the player leaves
        // silver, the rival now at index 1 is expected there, with the name split over two lines.
        const std::string silverAfter =
            c.to == 1 ? Language->GetValueByKey("tournaments_leaderboards_you_pointer")
                      : TournamentsTextUtils::GetTwoLinesUsername(tournament->Leaderboards[0].data[1].Name());
        if (!c.animates) {
            Screen->Frames(1);
            EXPECT_FALSE(View().IsPrizesAnimationPlaying());
            EXPECT_EQ(NameOn(1), silverAfter);
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Alpha(k), 1) << k;
            continue;
        }
        // Fading out, still showing the places as they were.
        Run(0.15f);
        // The four stops fall 9, 33, 90 and 132 frames after the update, that is at 0.15, 0.55,
        // 1.5 and 2.2 seconds. They are tied to the animation's timing, so a change of its
        // durations means moving them.
        EXPECT_TRUE(View().IsPrizesAnimationPlaying());
        EXPECT_EQ(NameOn(1), silverBefore);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(Alpha(k), 0) << k;
            EXPECT_LT(Alpha(k), 1) << k;
        }
        // Refilled while unseen, at half size; bronze comes back first.
        Run(0.4f);
        EXPECT_EQ(NameOn(1), silverAfter);
        EXPECT_GT(Alpha(2), Alpha(1));
        // Equality is allowed here because silver and gold may both still be at zero; bronze,
        // which starts first, must be strictly ahead.
        EXPECT_GE(Alpha(1), Alpha(0));
        EXPECT_LT(Alpha(0), 0.05f);
        EXPECT_LT(Place(0).Root()->LocalScale().x, 1);
        // The flare sweeps over the player's place once all three are back.
        Run(0.95f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(Alpha(k), 1) << k;
            // With -1 the comparison holds for no place, so the fall off the podium checks that
            // all three flares stay off.
            EXPECT_EQ(FlareOn(k), k == c.flare) << k;
        }
        Run(0.7f);
        EXPECT_FALSE(View().IsPrizesAnimationPlaying());
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(FlareOn(k)) << k;
            EXPECT_FLOAT_EQ(Place(k).Root()->LocalScale().x, 1) << k;
        }
        // The player's border has moved with the player.
        EXPECT_EQ(Place(1).Border()->ActiveSelf(), c.to == 1);
    }
}

TEST_F(PodiumTest, OpeningAPageAfterAPlaceChangeAnimatesThePodiumAndHidingCompletesIt) {
    MakeRowsScreen("phone-portrait");
    // The player now second, last seen fifth.
    auto tournament = Tournament(1, 30, 1, "Player");
    tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
    // The last seen rank is 4 and the current one is 1. That difference starts the animation on
    // opening, with no update event, so it has to be set before the screen opens.
    tournament->Data.Progress().SeenPlayerRanks = {4};
    OpenFull(tournament);
    EXPECT_TRUE(View().IsPrizesAnimationPlaying());
    Run(0.2f);
    // Confirms that gold is still short of full alpha, so leaving now really interrupts the
    // animation.
    EXPECT_LT(Alpha(0), 1);
    // Leaving mid-way: the podium stands complete at once.
    Screen->manager->Back();
    Screen->Frames(30);
    // Only about 0.7 seconds have been stepped since the screen opened, while the update test
    // finds a flare still on at 1.5 seconds. The finished state therefore comes from hiding the
    // screen and not from the animation running out.
    EXPECT_FALSE(View().IsPrizesAnimationPlaying());
    EXPECT_EQ(NameOn(1), Language->GetValueByKey("tournaments_leaderboards_you_pointer"));
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Alpha(k), 1) << k;
}

TEST_F(PodiumTest, TwoEntriesFillGoldAndSilverAndBronzeKeepsWhatItShowed) {
    MakeRowsScreen("phone-portrait");
    // Three rows with the player third, so that bronze has something to keep when its row goes
    // away.
    auto tournament = Tournament(1, 3, 2, "Player");
    OpenFull(tournament);
    const std::string bronze = NameOn(2);
    EXPECT_EQ(bronze, Language->GetValueByKey("tournaments_leaderboards_you_pointer"));
    auto& rows = tournament->Leaderboards[0].data;
    // Replaces the rows inside the tournament through the reference; nothing is left for index 2,
    // and the player is no longer on the board.
    rows = {User("Ann Lee", false, 800, 2000, 0), User("Bo Kim", false, 700, 2001, 1)};
    Host.updated.Raise();
    Screen->Frames(2);
    // The split name has a line break where the space was and one space at its end: "Ann Lee"
    // becomes Ann, break, Lee, space. The comparison is exact, so the trailing space counts.
    EXPECT_EQ(NameOn(0), "Ann\nLee ");
    EXPECT_EQ(NameOn(1), "Bo\nKim ");
    EXPECT_EQ(NameOn(2), bronze);
    EXPECT_EQ(Place(1).Score()->GetText(), "700");
}

TEST_F(PodiumTest, APictureThatArrivesForTheEarlierHolderOfAPlaceIsDropped) {
    MakeRowsScreen("phone-portrait");
    auto tournament = Tournament(1, 10, 5, "Player");
    OpenFull(tournament);
    // The loads are left unanswered on purpose; the place stays empty while its picture is
    // pending.
    ASSERT_TRUE(Place(0).IsEmpty());
    // Before the leader's picture arrives, the second player takes the lead.
    std::swap(tournament->Leaderboards[0].data[0], tournament->Leaderboards[0].data[1]);
    // The swap moves whole rows, positions included, so the new leader would still carry position
    // 1 without this renumbering.
    for (int i = 0; i < 2; ++i) tournament->Leaderboards[0].data[static_cast<std::size_t>(i)].Pos = i;
    Host.updated.Raise();
    Screen->Frames(1);
    // Picture 1000 belongs to the player who has just lost the lead. Accepting it would put the
    // wrong face on gold, so the place must stay empty until 1001, the new leader's picture,
    // arrives.
    Avatars->Answer(1000, Testing::SolidSprite(255, 0, 0));
    EXPECT_TRUE(Place(0).IsEmpty());
    EXPECT_NE(Place(0).Avatar()->Sprite(), nullptr);  // the default picture
    Avatars->Answer(1001, Testing::SolidSprite(0, 0, 255));
    EXPECT_FALSE(Place(0).IsEmpty());
    // Hidden, the podium lets its pictures go.
    Screen->manager->Back();
    Screen->Frames(30);
    // Not even a default picture may remain on a place whose own picture never came.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Place(k).Avatar()->Sprite(), nullptr) << k;
}

TEST_F(PodiumTest, ARowGiftsPopoverStandsOverThePodiumAndATapThereClosesIt) {
    MakeRowsScreen("phone-portrait");
    auto tournament = Tournament(1, 30, 2, "Player");
    WithPrizes(*tournament);
    tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
    OpenFull(tournament);
    AnswerLoads();
    // The first row has to be in sight for its gift to be tapped, and close under the podium for
    // the popover to reach over it.
    View().OpenPage()->ForceScrollToIndexCentered(0);
    Screen->Frames(2);
    auto* popover = TapGift(0);
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(popover->IsOpen());
    auto shot = Shot("tournaments-leaderboards-podium-popover-phone-portrait");
    ASSERT_NE(shot, nullptr);
    auto* avatar = UI::FindRect(*popover, "Avatar");
    ASSERT_NE(avatar, nullptr);
    // The box reaches up over the podium and is drawn above it.
    const auto podium = static_cast<Engine::UI::RectTransform&>(Podium().GetTransform()).GetWorldCorners();
    const auto at = UI::Testing::UiScreen::CentreOf(*avatar);
    // Being above the podium's lower edge shows that the two overlap in height; the pixel check
    // that follows shows which of them is drawn on top.
    EXPECT_GT(at.y, podium[0].y);
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), at, GiftAvatar, "popover avatar over the podium");

    // A tap on a podium gift box closes the popover and opens nothing else.
    Screen->Click(
        UI::Testing::UiScreen::CentreOf(*static_cast<Engine::UI::RectTransform*>(&Place(1).GiftBox()->GetTransform())));
    Screen->Frames(30);
    EXPECT_FALSE(popover->IsOpen());
    for (int i = 0; i < 5; ++i) {
        // A row may have no gift to return, and such rows are skipped.
        if (auto* gift = GiftOf(i)) {
            EXPECT_FALSE(gift->Popover()->IsOpen()) << i;
        }
    }
    // The tap must be used up by the popover and leave the screen itself open.
    EXPECT_TRUE(Screen->manager->GetController<TournamentsLeaderboardsScreenController>()->IsShown());
}

TEST_F(PodiumTest, AfterThePromotionPopupTheGiftsFlyOntoThePrizeRows) {
    MakeRowsScreen("phone-portrait");
    // The popup needs a host that knows the screens and the window manager, so both are hooked up
    // before the tournament opens. The manager is only lent: the host gets a plain pointer and
    // Screen keeps it.
    Host.screens = &Screens;
    Host.windows = Screen->manager.get();
    // The gift's picture is already at hand (another screen holds it).
    CacheHolder holder;
    // Turns colour parts from the 0 to 1 range into bytes; the cast drops the fraction, so 0.5
    // would give 127.
    const auto red = Testing::SolidSprite(static_cast<std::uint8_t>(GiftAvatar.r * 255),
                                          static_cast<std::uint8_t>(GiftAvatar.g * 255),
                                          static_cast<std::uint8_t>(GiftAvatar.b * 255));
    // Registers picture 77 before any gift asks for it. If a gift were still waiting for its
    // picture when the popup closes, there would be no flight, as the next test shows.
    AvatarControl->Repository().AddLoadedAvatar(77, &holder, red);
    auto tournament = Tournament(1, 30, 2, "Player");
    WithPrizes(*tournament);
    auto* controller = OpenFull(tournament);
    // The screen becomes interactive again (as after the tutorial): the
    // promotion popup opens one frame later.
    controller->Unsubscribe();
    controller->Subscribe();
    Screen->Frames(30);
    AnswerLoads();
    auto* popup = Screen->manager->GetController<TournamentsAvatarsPromotionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    // Under the popup the prize rows' gifts wait unseen; the podium stands still.
    const auto rows = View().OpenPage()->PrizesElements();
    // An empty list would let the loops over the rows pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (auto* row : rows) EXPECT_FLOAT_EQ(row->Gift()->Alpha(), 0) << row->Position;
    EXPECT_FALSE(View().IsPrizesAnimationPlaying());

    ASSERT_TRUE(Screen->ClickOn(*popup, "OkButton"));
    Screen->Frames(2);
    ASSERT_TRUE(View().IsFlyAnimationPlaying());
    auto* fly = UI::FindPart<TournamentsFlyGiftAnimation>(View(), "FlyGift");
    ASSERT_NE(fly, nullptr);
    // One item flies for each prize row.
    EXPECT_EQ(fly->ItemCount(), rows.size());
    Run(0.5f);
    auto shot = Shot("tournaments-leaderboards-gift-fly-phone-portrait");
    ASSERT_NE(shot, nullptr);
    // All land together and the gifts grow in: the items go, every gift shows.
    int frames = 30;
    // The counter starts at 30 for the half second already run. The cap of 120 keeps a stuck
    // flight from looping forever, while the check below asks for a landing before frame 90, 1.5
    // seconds in.
    while (fly->ItemCount() > 0 && frames < 120) {
        Screen->Step();
        ++frames;
    }
    EXPECT_EQ(fly->ItemCount(), 0u);
    EXPECT_LT(frames, 90);
    for (auto* row : rows) EXPECT_FLOAT_EQ(row->Gift()->Alpha(), 1) << row->Position;
    // Then the list runs down until the row after the last prize place
    // stands at its bottom...
    auto& viewport = Viewport();
    // Keeps the smallest gap seen in any frame, because the list passes this spot and turns back,
    // so one look at a fixed moment could miss it. If row 6 never appears, the huge starting value
    // makes the check fail.
    float closest = 1e9f;
    while (View().IsFlyAnimationPlaying() && frames < 300) {
        Screen->Step();
        ++frames;
        // Row 6 is live once it scrolls into sight.
        if (auto* row = Entry(6)) closest = std::min(closest, std::fabs(Bottom(*row->Rt()) - Bottom(viewport)));
    }
    EXPECT_LT(closest, 1);
    // ...and back to the player's row.
    EXPECT_FALSE(View().IsFlyAnimationPlaying());
    // The fly animation already reports that it is over, so the time for the run back to the
    // player's row is given explicitly: 66 frames.
    Run(1.1f);
    const auto player = Entry(2)->Rt()->GetWorldCorners();
    const auto view = viewport.GetWorldCorners();
    // Compares the middle of the row with the middle of the viewport, so the player's row must be
    // centred to within one unit and not merely visible.
    EXPECT_NEAR((player[0].y + player[1].y) / 2, (view[0].y + view[1].y) / 2, 1);
}

TEST_F(PodiumTest, GiftsWhosePictureIsStillLoadingWhenThePopupClosesShowAtOnce) {
    MakeRowsScreen("phone-portrait");
    Host.screens = &Screens;
    Host.windows = Screen->manager.get();
    CacheHolder holder;
    AvatarControl->Repository().AddLoadedAvatar(77, &holder, Testing::SolidSprite(220, 50, 60));
    auto tournament = Tournament(1, 30, 2, "Player");
    WithPrizes(*tournament);
    auto* controller = OpenFull(tournament);
    controller->Unsubscribe();
    controller->Subscribe();
    Screen->Frames(30);
    auto* popup = Screen->manager->GetController<TournamentsAvatarsPromotionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    const auto rows = View().OpenPage()->PrizesElements();
    // Two rows are needed, as the second one gets a different picture below while the others keep
    // theirs.
    ASSERT_GE(rows.size(), 2u);
    for (auto* row : rows) ASSERT_FLOAT_EQ(row->Gift()->Alpha(), 0);
    // One gift's picture is asked for anew and has not come yet.
    rows[1]->Gift()->SetAvatarId(99);
    ASSERT_TRUE(Screen->ClickOn(*popup, "OkButton"));
    Screen->Frames(30);
    // Picture 99 is not in the cache and is never answered. One waiting gift is enough to call off
    // the flight for all rows, including those whose picture is ready.
    EXPECT_FALSE(View().IsFlyAnimationPlaying());
    EXPECT_EQ(UI::FindPart<TournamentsFlyGiftAnimation>(View(), "FlyGift")->ItemCount(), 0u);
    // The gifts were hidden under the popup, so skipping the flight must still bring each of them
    // back to full alpha.
    for (auto* row : rows) EXPECT_FLOAT_EQ(row->Gift()->Alpha(), 1) << row->Position;
}

}  // namespace
}  // namespace Quillfern::Tournaments
