/*
 * Drives the avatar promotion popup on the fixture's screen and checks what it shows, how it
 * closes and when it comes up. The popup is reached by three routes: the screens object's open
 * call, the windows manager with hand-made settings, and the leaderboards screen, whose requests
 * the host records as strings. Whatever the route, the tests read the popup back from the manager
 * and find its parts by name. A rows screen and an open tournament come first, and frames have to
 * run after an open, a click or a back key before the outcome is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup_layout_configurator.h"
#include "sdk/tournaments/ui/leaderboards/testing/avatars_screen_fixture.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::GiftAvatar;

// Popup and Text go through Screen->manager, so MakeRowsScreen has to run before either is called.
class PromotionPopupTest : public Testing::AvatarsScreenFixture {
protected:
    // The board type is fixed at total_score. An avatar put under max_score in AvailableAvatars
    // therefore counts for that board by its map key, not by this field.
    TournamentsAvatarInfo Avatar(TournamentsAvatarGiveType give, int maxPlace) {
        TournamentsResponseAvatarData data;
        data.Id = 77;
        data.BoardType = "total_score";
        data.MaxPlace = maxPlace;
        data.GiveType = static_cast<std::int32_t>(give);
        return TournamentsAvatarInfo(data);
    }
    TournamentsAvatarsPromotionPopup* Popup() {
        return Screen->manager->GetController<TournamentsAvatarsPromotionPopup>();
    }
    // Call it once the popup has been opened and with a part that exists, since both results are
    // dereferenced at once.
    std::string Text(const char* part) { return UI::FindPart<Engine::UI::Text>(*Popup(), part)->GetText(); }
};

TEST_F(PromotionPopupTest, ShowsTheBoardsAvatarAndClosesByOkOrBack) {
    struct Case {
        const char* device;
        const char* language;
        TournamentsAvatarGiveType give;
        // True closes with the back key, false with the OK button; both must end in the same
        // state.
        bool byBack;
        const char* shot;
    };
    const Case cases[] = {
        {"phone-portrait", "en", TournamentsAvatarGiveType::PrizePlace, false,
         "tournaments-avatars-promotion-phone-portrait"},
        {"tablet-landscape", "en", TournamentsAvatarGiveType::FirstPlace, true,
         "tournaments-avatars-promotion-tablet-landscape"},
        {"phone-portrait", "ar", TournamentsAvatarGiveType::PrizePlace, false,
         "tournaments-avatars-promotion-ar-phone-portrait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        UseLanguage(c.language);
        MakeRowsScreen(c.device);
        OpenFull(Tournament(1, 20, 4, "Player"));
        // The result is dropped on purpose: it takes away the events of opening the leaderboards,
        // so the exact list compared below holds just the popup's own event.
        Analytics();
        int closed = 0;
        // The callback counts into a local of this round, so the popup has to be closed before the
        // round ends, as it is below.
        Screens.OpenAvatarsPromotionPopUp(*Screen->manager, LeaderboardType::total_score, Avatar(c.give, 3),
                                          "total_score", [&] { ++closed; });
        Screen->Frames(30);
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsShown());
        EXPECT_TRUE(Screens.IsShowingPromotionPopup(*Screen->manager));
        EXPECT_EQ(Analytics(), (std::vector<std::string>{"screen tr_avatar_prom"}));
        // The loader stays until the avatar arrives.
        EXPECT_TRUE(UI::FindObject(*popup, "Loader")->ActiveSelf());
        EXPECT_FALSE(UI::FindObject(*popup, "AvatarContainer")->ActiveSelf());
        // The avatar's load stays unanswered up to here, which is what makes the loader's state
        // observable above. The answer swaps loader and avatar container within the next frames.
        AnswerLoads();
        Screen->Frames(2);
        EXPECT_FALSE(UI::FindObject(*popup, "Loader")->ActiveSelf());
        const auto key = c.give == TournamentsAvatarGiveType::PrizePlace ? "tournaments_promo_description_prize"
                                                                         : "tournaments_promo_description_first";
        // The expected text is the language's value as it stands, with no number put in. How {0}
        // is filled is covered by the next test, with strings of its own.
        EXPECT_EQ(Text("Description"), Language->GetValueByKey(key));
        EXPECT_EQ(Text("Title"), Language->GetValueByKey("tournaments_avatars_promotion_title"));
        EXPECT_EQ(Text("Timer"), "5h 7m");
        auto shot = Shot(c.shot);
        ASSERT_NE(shot, nullptr);
        const auto safe = Engine::Screen::SafeArea();
        UI::Testing::ExpectPixel(*shot, safe, UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "AvatarImage")),
                                 GiftAvatar, "avatar");
        // The card lies inside the safe area.
        const auto card = UI::FindRect(*popup, "Content")->GetWorldCorners();
        // Corners 0 and 2 are opposite ones, so for two upright rectangles these two checks are
        // enough to place the whole card inside.
        EXPECT_TRUE(safe.Contains({card[0].x, card[0].y}));
        EXPECT_TRUE(safe.Contains({card[2].x, card[2].y}));

        if (c.byBack) {
            Screen->BackKey();
        } else {
            ASSERT_TRUE(Screen->ClickOn(*popup, "OkButton"));
        }
        Screen->Frames(30);
        // The pointer taken before closing is still read here: closing hides the popup and leaves
        // its object alive.
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Screens.IsShowingPromotionPopup(*Screen->manager));
        // Closing must take away the popup alone; the back key may not reach the leaderboards
        // screen under it.
        EXPECT_TRUE(Screen->manager->GetController<TournamentsLeaderboardsScreenController>()->IsShown());
    }
}

// Goes straight to the windows manager, so that the settings, and above all the text lookup, are
// the test's own.
TEST_F(PromotionPopupTest, ACustomKeyReplacesTheDescriptionAndThePrizeTextTakesTheMaxPlace) {
    MakeRowsScreen("phone-portrait");
    OpenFull(Tournament(1, 20, 4, "Player"));
    struct Case {
        TournamentsAvatarGiveType give;
        std::string customKey;
        std::string want;
    };
    // With no custom key the give type picks the text: PrizePlace gives "Top {0} win this avatar"
    // and the max place 3 fills it to "Top 3 win this avatar". MinScore has no text, and a custom
    // key wins over the give type.
    const Case cases[] = {
        {TournamentsAvatarGiveType::PrizePlace, "", "Top 3 win this avatar"},
        {TournamentsAvatarGiveType::FirstPlace, "", "first"},
        {TournamentsAvatarGiveType::MinScore, "", ""},
        {TournamentsAvatarGiveType::PrizePlace, "custom_promo", "custom text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        TournamentsAvatarsPromotionPopupSettings settings;
        settings.AvatarInfo = Avatar(c.give, 3);
        settings.CustomDescriptionKey = c.customKey;
        settings.CurrentTournament = Host.current;
        // An unknown key comes back as itself, so a lookup nobody expected would show up in the
        // description instead of looking like the empty text wanted for MinScore.
        settings.Text = [](const std::string& key) -> std::string {
            if (key == "tournaments_promo_description_prize") return "Top {0} win this avatar";
            if (key == "tournaments_promo_description_first") return "first";
            if (key == "custom_promo") return "custom text";
            return key;
        };
        Screen->manager->Open<TournamentsAvatarsPromotionPopup>(settings, true);
        Screen->Frames(20);
        EXPECT_EQ(Text("Description"), c.want);
        // The popup is closed before the next round, so that the next Open starts from a hidden
        // one with its own settings.
        Screen->BackKey();
        Screen->Frames(20);
    }
}

TEST_F(PromotionPopupTest, TheCardGrowsWithTheLinesOfItsTexts) {
    MakeRowsScreen("phone-portrait");
    OpenFull(Tournament(1, 20, 4, "Player"));
    Screens.OpenAvatarsPromotionPopUp(*Screen->manager, LeaderboardType::total_score,
                                      Avatar(TournamentsAvatarGiveType::FirstPlace, 0), "total_score", nullptr);
    Screen->Frames(30);
    auto* layout = Popup()->Layout();
    ASSERT_NE(layout, nullptr);
    auto* title = UI::FindPart<Engine::UI::Text>(*Popup(), "Title");
    auto* description = UI::FindPart<Engine::UI::Text>(*Popup(), "Description");
    const std::string line = "Win";
    // The wording is picked for the number of lines it wraps to at this card width. Changing the
    // text, the font or the width can change that number.
    const std::string three =
        "Finish among the best players of this board to win this special avatar for "
        "your profile";
    const std::string two = "A brand new avatar waits for the best players";
    struct Case {
        std::string title;
        std::string description;
        int titleLines;
        int descriptionLines;
        float height;
        float shift;
    };
    // An extra line of either text adds 20 to the height, and extra description lines also shift
    // the main content: three description lines give 448 + 2 * 20 = 488 and a shift of 40, a
    // second title line gives 468 and no shift.
    const Case cases[] = {
        {line, line, 1, 1, 448, 0},
        {line, three, 1, 3, 488, 40},
        {two, line, 2, 1, 468, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        title->SetText(c.title);
        description->SetText(c.description);
        layout->UpdateLayout();
        // Checked before the sizes, so that a text wrapping differently is reported as such and
        // not as a wrong height.
        ASSERT_EQ(title->Layout()->LineCount(), static_cast<std::size_t>(c.titleLines));
        ASSERT_EQ(description->Layout()->LineCount(), static_cast<std::size_t>(c.descriptionLines));
        EXPECT_FLOAT_EQ(layout->ContentHeight(), c.height);
        EXPECT_FLOAT_EQ(UI::FindRect(*Popup(), "Content")->SizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(layout->MainContentShift(), c.shift);
        EXPECT_FLOAT_EQ(UI::FindRect(*Popup(), "MainContent")->AnchoredPosition().y, 84 + c.shift);
    }
    // The width: preferred when it fits with 16 each side, else the room, but never below the minimum.
    const std::pair<float, float> widths[] = {{375, 327}, {359, 327}, {340, 308}, {300, 288}};
    // Less 16 on each side, 375 leaves 343 and the preferred 327 fits; 359 leaves exactly 327; 340
    // leaves 308, which is used; 300 would leave 268 and is raised to the minimum of 288.
    for (const auto& [root, want] : widths) EXPECT_FLOAT_EQ(layout->ContentWidth(root), want) << root;
    EXPECT_FLOAT_EQ(UI::FindRect(*Popup(), "Content")->SizeDelta().x, 327);
}

TEST_F(PromotionPopupTest, OpensOncePerBoardAndTournamentAfterTheTutorial) {
    MakeRowsScreen("phone-portrait");
    // With both set, a promotion asked of the host ends in a real popup, which the checks on
    // Popup() below rely on.
    Host.screens = &Screens;
    Host.windows = Screen->manager.get();
    // Keeps the calls that start with "promotion", in the order they were made, as a copy that
    // later calls do not change.
    const auto promotions = [this] {
        std::vector<std::string> out;
        for (const auto& call : Host.calls)
            if (call.rfind("promotion", 0) == 0) out.push_back(call);
        return out;
    };
    auto tournament = Tournament(2, 20, 4, "Player");
    tournament->AvailableAvatars.clear();
    tournament->AvailableAvatars[LeaderboardType::total_score] = {Avatar(TournamentsAvatarGiveType::PrizePlace, 3)};
    tournament->AvailableAvatars[LeaderboardType::max_score] = {Avatar(TournamentsAvatarGiveType::FirstPlace, 0)};

    // A tutorial to show comes first: no promotion at that moment.
    Host.tutorialShown = false;
    OpenFull(tournament);
    EXPECT_EQ(std::count(Host.calls.begin(), Host.calls.end(), "tutorial"), 1);
    EXPECT_TRUE(promotions().empty());
    Screen->manager->Back();
    Screen->Frames(30);

    Host.tutorialShown = true;
    Host.calls.clear();
    // The same tournament object is opened again, because its Data holds the shown flags. The
    // opening that gave way to the tutorial must not have set them.
    OpenFull(tournament);
    Screen->Frames(10);
    EXPECT_EQ(promotions(), (std::vector<std::string>{"promotion total_score"}));
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsShown());
    ASSERT_TRUE(Screen->ClickOn(*Popup(), "OkButton"));
    Screen->Frames(30);
    EXPECT_FALSE(Popup()->IsShown());
    // The other board's tab shows it for that board; going back and forth does not again.
    ASSERT_TRUE(ClickTab(1));
    Screen->Frames(30);
    EXPECT_EQ(promotions(), (std::vector<std::string>{"promotion total_score", "promotion max_score"}));
    Screen->BackKey();
    Screen->Frames(30);
    ASSERT_TRUE(ClickTab(0));
    Screen->Frames(10);
    ASSERT_TRUE(ClickTab(1));
    Screen->Frames(10);
    // The calls were not cleared since the reopening, so the count stays at two if the tab changes
    // added nothing.
    EXPECT_EQ(promotions().size(), 2u);
    EXPECT_TRUE(tournament->Data.IsPromotionShownTotal());
    EXPECT_TRUE(tournament->Data.IsPromotionShownMax());

    // Avatars off: never.
    Screen->manager->Back();
    Screen->Frames(30);
    Avatars->special = false;
    Host.calls.clear();
    // A different tournament is used, so the flags set on the first one cannot be the reason for
    // the silence.
    OpenFull(Tournament(1, 20, 4, "Player"));
    Host.current->AvailableAvatars[LeaderboardType::total_score] = {Avatar(TournamentsAvatarGiveType::PrizePlace, 3)};
    ASSERT_TRUE(Screen->ClickOn(View(), "InfoButton"));
    Screen->Frames(10);
    EXPECT_TRUE(promotions().empty());
}

}  // namespace
}  // namespace Quillfern::Tournaments
