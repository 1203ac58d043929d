/*
 * Renders the whole widget on phone and tablet screens and compares single pixels of the
 * screenshots, along with the labels and entries behind them. Each test sets up the tournament
 * before the widget, shows it and runs frames before taking the shot, because the pixels and
 * rectangles come from those frames. Sample points are computed from world corners, so they follow
 * the layout: corner 0 is the lower left, corner 2 the upper right, and y grows upwards. Places
 * given to the fixture count from zero, while labels count from one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/themes/testing/tournament_themes.h"
#include "sdk/tournaments/ui/widget/testing/widget_fixture.h"
#include "sdk/tournaments/ui/widget/widget_animation_state.h"
#include "sdk/tournaments/ui/widget/widget_leaderboard_view.h"
#include "sdk/tournaments/ui/widget/widget_position_indicator.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Values = TournamentsWidgetController::TemplateValues;

// RowsWidget leads to the face with the place rows, MiniWidget to the one behind AnimationFace(),
// which holds a leaderboard list.
const Values RowsWidget{false, false, LeaderboardType::None};
const Values MiniWidget{true, true, LeaderboardType::total_score};
const Engine::Color CardColor{1, 1, 1, 1};
const Engine::Color RetryColor{0.0f, 0.48f, 1.0f, 1};

class WidgetScreensTest : public Testing::WidgetFixture {
protected:
    Engine::Vector2 Centre(const std::string& name) {
        auto* rect = UI::FindRect(*Widget->GetComponent<TournamentsWidgetController>(), name);
        EXPECT_NE(rect, nullptr) << name;
        return rect ? UI::Testing::UiScreen::CentreOf(*rect) : Engine::Vector2{};
    }
    // A point in the card's header, left of the see-all button, clear of the title's glyphs.
    Engine::Vector2 HeaderGap() {
        // The point is measured from the right and lower edges: a header spanning x 0 to 400 and y
        // 700 to 740 gives (280, 704). The header is dereferenced unchecked, so the widget must
        // exist before the call.
        auto* header = UI::FindRect(*Widget->GetComponent<TournamentsWidgetController>(), "Header");
        const auto c = header->GetWorldCorners();
        return {c[2].x - 120, c[0].y + 4};
    }
};

TEST_F(WidgetScreensTest, ThePlaceRowsOnAPhone) {
    auto tournament = Tournament(30, 8);
    // The player goes from place 8 to place 5, so the badge has 8 - 5 = 3 places won and takes the
    // ascending colour.
    SetPlayerPlace(*tournament, 5);
    MakeWidget(RowsWidget).Show();
    Screen->Frames(2);
    auto shot = Shot("tournaments-widget-rows-phone-portrait");
    ASSERT_NE(shot, nullptr);
    const auto safe = Engine::Screen::SafeArea();
    UI::Testing::ExpectPixel(*shot, safe, HeaderGap(), CardColor, "the card");
    auto* badge = UI::FindDeep(Part("Row1")->GetTransform(), "Badge");
    ASSERT_NE(badge, nullptr);
    // Two units in from the lower left corner the sample meets the badge's own background.
    // Expecting the default colour relies on the theme having no "tn_widget_asc".
    const auto b = static_cast<Engine::UI::RectTransform*>(badge)->GetWorldCorners();
    UI::Testing::ExpectPixel(*shot, safe, {b[0].x + 2, b[0].y + 2}, WidgetPositionIndicator::DefaultAscColor,
                             "three places won");
    const auto root = UI::FindRect(*Widget->GetComponent<TournamentsWidgetController>(), "Root")->GetWorldCorners();
    // Ten units under the card's lower edge the backdrop must show, which proves that the card is
    // drawn no taller than its rectangle.
    UI::Testing::ExpectPixel(*shot, safe, {root[0].x + 20, root[0].y - 10}, Backdrop, "below the card");
    // Place 5 counts from zero, so both boards print "6".
    EXPECT_EQ(Label("Row1", "Position")->GetText(), "6");
    EXPECT_EQ(Label("Row2", "Position")->GetText(), "6");
}

TEST_F(WidgetScreensTest, TheMiniLeaderboardOnATablet) {
    // The tablet screen is made before the widget, so that the widget is built and laid out on the
    // screen it is captured from.
    MakeScreen("tablet-landscape");
    Tournament(30, 12);
    MakeWidget(MiniWidget).Show();
    Screen->Frames(2);
    auto shot = Shot("tournaments-widget-mini-tablet-landscape");
    ASSERT_NE(shot, nullptr);
    const auto safe = Engine::Screen::SafeArea();
    UI::Testing::ExpectPixel(*shot, safe, HeaderGap(), CardColor, "the card");
    auto& view = *Widget->GetComponent<TournamentsWidgetController>()->AnimationFace()->Leaderboard();
    // Row names carry the zero-based place, so the player at 12 is found under "Row12".
    auto* player = UI::FindRect(*view.List(), "Row12");
    ASSERT_NE(player, nullptr);
    const auto p = player->GetWorldCorners();
    // Both samples sit 30 right of the row's middle. For a row spanning x 0 to 300 and y 100 to
    // 140 they are (180, 106), inside the player's row, and (180, 146), just past its upper edge
    // and so in the row above.
    UI::Testing::ExpectPixel(*shot, safe, {(p[0].x + p[2].x) / 2 + 30, p[0].y + 6},
                             LeaderboardRowColors{}._entrySelectorColor, "the player's row");
    UI::Testing::ExpectPixel(*shot, safe, {(p[0].x + p[2].x) / 2 + 30, p[2].y + 6}, LeaderboardRowColors{}.row,
                             "the row above");
}

TEST_F(WidgetScreensTest, TheMiniLeaderboardsMedalPlacesShowTheirBadge) {
    // The sample's total board wins gold on its first place only.
    Tournament(30, 1);
    MakeWidget(MiniWidget).Show();
    Screen->Frames(2);
    auto shot = Shot("tournaments-widget-mini-medal-phone-portrait");
    ASSERT_NE(shot, nullptr);
    auto& view = *Widget->GetComponent<TournamentsWidgetController>()->AnimationFace()->Leaderboard();
    auto* first = view.List()->Entry(0);
    // Index 1 is the player's own row here, so this also shows that being the player does not earn
    // a badge; only the place does.
    auto* second = view.List()->Entry(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->IsRanked());
    EXPECT_FALSE(second->IsRanked());
    const auto gold = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*first, "Rank"));
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {gold.x + 10, gold.y},
                             Engine::Color::From({246, 196, 62, 255}), "gold badge");
}

TEST_F(WidgetScreensTest, TheMoveOfThePlayersRowOnAPhone) {
    // The player is at place 3 and was last seen at 7, which gives the animation four places to
    // climb.
    Tournament(30, 3, 0, true, true, 7);
    auto& widget = MakeWidget(MiniWidget);
    widget.Show();
    widget.TryPlayAnimation();
    // The shot is taken partway through the move: FloatingCopy() must still exist at this point,
    // and its corners give the place where the moving row is sampled.
    Frames(0.6f);
    auto shot = Shot("tournaments-widget-move-phone-portrait");
    ASSERT_NE(shot, nullptr);
    auto& view = *widget.AnimationFace()->Leaderboard();
    ASSERT_NE(view.FloatingCopy(), nullptr);
    const auto c = static_cast<Engine::UI::RectTransform&>(view.FloatingCopy()->GetTransform()).GetWorldCorners();
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {(c[0].x + c[2].x) / 2 + 30, c[0].y + 6},
                             LeaderboardRowColors{}._entrySelectorColor, "the moving row");
    Frames(1.0f);
}

TEST_F(WidgetScreensTest, CalibrationInArabicAndOfflineOnAPhone) {
    UseLanguage("ar");
    // Two games left put the widget on its calibration face even though a place is given.
    Tournament(30, 3, 2);
    MakeWidget(RowsWidget).Show();
    Screen->Frames(2);
    auto shot = Shot("tournaments-widget-calibration-ar-phone-portrait");
    ASSERT_NE(shot, nullptr);
    const auto safe = Engine::Screen::SafeArea();
    UI::Testing::ExpectPixel(*shot, safe, HeaderGap(), CardColor, "the card");
    const auto text = Label("CalibrationText")->GetText();
    // The count must appear as the digit 2 and the marker "c_desc_h" must be gone, so a raw
    // template text would fail here.
    EXPECT_NE(text.find('2'), std::string::npos) << text;
    EXPECT_EQ(text.find("c_desc_h"), std::string::npos) << text;
    EXPECT_TRUE(Label("CalibrationText")->Settings().rightToLeft);

    UseLanguage("en");
    // The connection is cut before the second widget is made, and no games are left to play, so
    // the offline card shows instead of the calibration. From here on Widget and Label refer to
    // this second widget.
    SetOnline(false);
    Tournament(30, 3);
    MakeWidget(MiniWidget).Show();
    Screen->Frames(2);
    shot = Shot("tournaments-widget-offline-phone-portrait");
    ASSERT_NE(shot, nullptr);
    const auto retry =
        UI::FindRect(*Widget->GetComponent<TournamentsWidgetController>(), "RetryButton")->GetWorldCorners();
    UI::Testing::ExpectPixel(*shot, safe, {retry[0].x + 3, retry[0].y + 3}, RetryColor, "the retry button");
    // The offline card's button tries the connection again; it does not start a game.
    EXPECT_EQ(Label("RetryButton", "Label")->GetText(), "Try again");
}

TEST_F(WidgetScreensTest, TheMiniLeaderboardsRowsTakeTheWidgetsOwnThemeColours) {
    // The screen's keys differ from the widget's: the widget must take the "_widget" ones.
    Testing::UseTournamentThemes(*Screen, {{{"tn_player", "#202020FF"},
                                            {"tn_player_highlighted", "#0050C0FF"},
                                            {"tn_player_selector", "#FFE8A0FF"},
                                            {"tn_player_widget", "#2E7D32FF"},
                                            {"tn_player_highlighted_widget", "#C62828FF"},
                                            {"tn_player_selector_widget", "#B3E5FCFF"}}});
    // The themes are already in use when the widget is built, so its rows can take their colours
    // on the first show.
    Tournament(30, 12);
    MakeWidget(MiniWidget).Show();
    Screen->Frames(2);
    auto& view = *Widget->GetComponent<TournamentsWidgetController>()->AnimationFace()->Leaderboard();
    auto* list = view.List();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Entry(11), nullptr);
    ASSERT_NE(list->Entry(12), nullptr);
    // These are the values of "tn_player_widget" (#2E7D32) and "tn_player_highlighted_widget"
    // (#C62828). Entry 11 is an ordinary row, entry 12 the player's. Comparing as Color32 keeps
    // float rounding out of the result.
    const Engine::Color32 name{0x2E, 0x7D, 0x32, 0xFF}, player{0xC6, 0x28, 0x28, 0xFF};
    EXPECT_EQ(list->Entry(11)->Username()->GetColor().ToColor32(), name);
    EXPECT_EQ(list->Entry(12)->Username()->GetColor().ToColor32(), player);
    EXPECT_EQ(list->Entry(12)->Score()->GetColor().ToColor32(), player);
    auto shot = Shot("tournaments-widget-mini-theme-phone-portrait");
    ASSERT_NE(shot, nullptr);
    auto* row = UI::FindRect(*list, "Row12");
    ASSERT_NE(row, nullptr);
    // The selector behind the player's row is checked in the picture, since the entry checks above
    // cover text colours only.
    const auto p = row->GetWorldCorners();
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {(p[0].x + p[2].x) / 2 + 30, p[0].y + 6},
                             Engine::Color::From(Engine::Color32{0xB3, 0xE5, 0xFC, 0xFF}), "the player's row");
}

}  // namespace
}  // namespace Quillfern::Tournaments
