/*
 * Drives the postcard event screen as a player would and checks what it shows, starts and reports.
 * A test calls Begin to set up an event, marks progress with Solve or by changing the event data,
 * and then opens the screen, so the cards are built from that state. Taps, swipes and stepped
 * frames move the screen on. Results are read from the screen's getters, the calls recorded in
 * Host, the analytics events and screenshot pixels. The fixture lives for a whole test, so looping
 * tests count from a starting value or reset the event between rounds.
 */
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/postcard/particle_maker.h"
#include "sdk/liveops/ui/postcard/postcard_level_view.h"
#include "sdk/liveops/ui/postcard/postcard_play_button.h"
#include "sdk/liveops/ui/postcard/postcard_stage_counter.h"
#include "sdk/liveops/ui/postcard/postcard_stage_view.h"
#include "sdk/liveops/ui/postcard/postcards_viewer.h"
#include "sdk/liveops/ui/postcard/testing/postcard_screen_fixture.h"
#include "sdk/liveops/ui/preview/live_ops_level_preview_controller.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace LiveOps::Postcard {
namespace {

using State = PostcardStageView::StageState;

// The helpers search the screen afresh on each call, so they hold no pointers that a reopened
// screen would leave stale.
class PostcardScreenTest : public Testing::PostcardScreenFixture {
protected:
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (10, 20) and (30,
    // 60) give (20, 40).
    static Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Returns null when no card has a cell for the id. That includes the levels of a locked card,
    // which has no cells, so follow the pointer without a check only for levels on an open card.
    static PostcardLevelView* Cell(const PostcardScreenVc& screen, const std::string& id) {
        for (auto* card : screen.CardsViewer()->StageViews())
            for (auto* cell : card->LevelViews())
                if (cell->Level() && cell->Level()->LevelId == id) return cell;
        return nullptr;
    }
    // A missing label gives a text that matches no expected caption, so the comparison fails with
    // a readable message instead of a null dereference.
    static std::string Caption(const PostcardScreenVc& screen) {
        auto* label = Quillfern::UI::FindPart<Engine::UI::Text>(*screen.PlayButton(), "Label");
        return label ? label->GetText() : "<none>";
    }
    // Compares the whole recorded call, so a request for another level whose id merely starts with
    // the same letters is not counted.
    int Requests(const std::string& id) const {
        return static_cast<int>(std::count(Host->Calls.begin(), Host->Calls.end(), "RequestLevelStart " + id));
    }
};

TEST_F(PostcardScreenTest, EachStageIsACardAndThePlayableCardOffersItsFirstUnsolvedCell) {
    // An ASSERT inside Begin would only leave Begin itself. The wrapper ends the test as well, so
    // nothing below runs on a half-built event.
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
    // One of the four levels on the first card is solved, which is where the "1/4" on its counter
    // comes from.
    Solve({"A"}, 0);
    // B is half played and D is locked, while C stays untouched. That puts each kind of unsolved
    // cell on one card.
    Controller->GetLevel("B")->Progress = 0.5f;
    Controller->GetLevel("B")->State = LiveOpsLevelState::Played;
    Controller->GetLevel("D")->State = LiveOpsLevelState::Locked;
    auto* screen = OpenScreen();
    ASSERT_TRUE(screen);
    const auto& cards = screen->CardsViewer()->StageViews();
    // The count is asserted before the indexing below, which would otherwise read past the end if
    // a card were missing.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->State(), State::Playing);
    EXPECT_EQ(cards[1]->State(), State::Locked);
    EXPECT_EQ(cards[2]->State(), State::Locked);
    EXPECT_EQ(cards[0]->LevelViews().size(), 4u);
    EXPECT_TRUE(cards[1]->LevelViews().empty());
    EXPECT_EQ(screen->CurrentLevel(), Controller->GetLevel("B")) << "the first cell that is not solved";
    EXPECT_EQ(screen->CardsViewer()->SelectedSlideIndex(), 0);
    EXPECT_EQ(cards[0]->Counter()->Label()->GetText(), "1/4");
    EXPECT_FALSE(cards[1]->Counter()->IsPanelShown());
    EXPECT_EQ(Caption(*screen), "Play");

    // A started level gets a progress ring and a smaller icon to fit inside it. An untouched level
    // has no ring and a full-size icon, and a locked one looks the same but its button takes no
    // taps.
    struct CellCase {
        const char* id;
        bool ring;
        float iconScale;
        bool interactable;
    };
    for (const auto& c :
         {CellCase{"B", true, 0.7f, true}, CellCase{"C", false, 1, true}, CellCase{"D", false, 1, false}}) {
        SCOPED_TRACE(c.id);
        auto* cell = Cell(*screen, c.id);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->ProgressBar() != nullptr, c.ring);
        // A level counts as new exactly when it has no ring, so one flag in the table covers both
        // checks.
        EXPECT_EQ(cell->IsNewLevel(), !c.ring);
        EXPECT_FLOAT_EQ(cell->TargetScale().x, c.iconScale);
        EXPECT_EQ(cell->GetGameObject().GetComponent<Engine::UI::Button>()->Interactable(), c.interactable);
    }
    auto* ring = Cell(*screen, "B")->ProgressBar();
    ASSERT_TRUE(ring->_loadingBar);
    EXPECT_TRUE(ring->_loadingBar->GetTransform().IsChildOf(ring->GetTransform())) << "the ring draws its own fill";
    EXPECT_FLOAT_EQ(ring->_loadingBar->FillAmount(), 0.5f);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(ring->_loadingBar->GetColor(), (Engine::Color{0x8A / 255.f, 0x4B / 255.f, 0, 1}))
        << "the selection's colours";
    EXPECT_TRUE(Cell(*screen, "B")->IsSelected());

    Frames(2);
    const auto shot = Shot("liveops_postcard_phone");
    ASSERT_TRUE(shot);
    const auto safe = Engine::Screen::SafeArea();
    // A solved cell leaves the postcard visible; an open cell shows its
    // colours; the neighbour card is faded.
    Quillfern::UI::Testing::ExpectPixel(*shot, safe, Centre(Cell(*screen, "A")->Rect()),
                                        {0xF2 / 255.f, 0xC9 / 255.f, 0xA0 / 255.f, 1},
                                        "the postcard through the solved cell", 8);
    // C is probed because it has neither progress nor a lock, so its icon is drawn at full scale
    // with no ring around it.
    auto* icon = static_cast<Engine::UI::RectTransform*>(&Cell(*screen, "C")->Icon()->GetTransform());
    Quillfern::UI::Testing::ExpectPixel(*shot, safe, Centre(*icon), {0x3F / 255.f, 0x8F / 255.f, 0x5A / 255.f, 1},
                                        "the level's icon in its difficulty colour", 8);

    // The half-done cell's ring: a round band (no square corners) whose fill, from the bottom to
    // the top, has round ends that reach a little past its start and its end on both sides.
    const Engine::Color fill{0x8A / 255.f, 0x4B / 255.f, 0, 1};
    const auto& fillRect = static_cast<const Engine::UI::RectTransform&>(ring->_loadingBar->GetTransform());
    const auto k = fillRect.GetWorldCorners();
    const Engine::Vector2 c = Centre(fillRect);
    // All probe distances below are in these units, so they hold for whatever size the ring has on
    // the phone. The square's half width is then 32 units.
    const float unit = (k[2].x - k[0].x) / 64;  // the fill is 64 units across
    // World y grows upwards while the pixel rows are counted from the top, hence the flipped row.
    // With a height of 100, y = 0 reads row 99. Each channel may differ by up to 12 of 255, which
    // leaves room for blending at the edges.
    auto isFill = [&](Engine::Vector2 at) {
        const auto got = shot->GetPixel(static_cast<int>(at.x), shot->Height() - 1 - static_cast<int>(at.y));
        const auto want = fill.ToColor32();
        return std::abs(got.r - want.r) <= 12 && std::abs(got.g - want.g) <= 12 && std::abs(got.b - want.b) <= 12;
    };
    for (const auto& corner : {k[0], k[1], k[2], k[3]}) {
        // Moves a tenth of the way from the corner to the centre. The point is then 28.8 units off
        // on both axes, about 40.7 from the centre, well outside a circle of radius 32, so only a
        // square band would colour it.
        const Engine::Vector2 at{corner.x + (c.x - corner.x) * 0.1f, corner.y + (c.y - corner.y) * 0.1f};
        EXPECT_FALSE(isFill(at)) << "a corner of the fill's square at " << at.x << "," << at.y;
    }
    // A half fill with flat ends would stop on the vertical centre line and colour only one side
    // of it. Finding the colour 2.5 units to both sides, at the top and at the bottom, proves that
    // each end has a cap.
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(isFill({c.x + side * 2.5f * unit, c.y + 28 * unit})) << "the round end at the top";
        EXPECT_TRUE(isFill({c.x + side * 2.5f * unit, c.y - 28 * unit})) << "the round start at the bottom";
    }
    // The probes at 28 units hit the band and this one at 20 must not, so the inner edge lies
    // between the two.
    EXPECT_FALSE(isFill({c.x, c.y + 20 * unit})) << "the ring is open inside its band (around the icon)";
}

TEST_F(PostcardScreenTest, CellsAreSizedFromTheCardWidthForASquareGrid) {
    // Builds an event with nine levels in stage 0 and six in stage 1, one square number and one
    // that is not.
    std::string nine = R"({"Levels":[)";
    for (int i = 0; i < 9; ++i)
        nine += std::string(i ? "," : "") + R"({"S":0,"D":1,"Id":"N)" + std::to_string(i) + R"("})";
    std::string six;
    // Each entry starts with a comma, so the text can be appended straight after the first nine.
    for (int i = 0; i < 6; ++i) six += R"(,{"S":1,"D":1,"Id":"M)" + std::to_string(i) + R"("})";
    ASSERT_NO_FATAL_FAILURE(
        Begin("phone-portrait", nine + six + R"(],"Rewards":[{"type":"hint","level":1,"value":2}]})"));
    // All of stage 0 is solved, but the event stays on stage 0. This separates a card that is
    // current from one that still has work left.
    Solve({"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}, 0);
    auto* screen = OpenScreen(0);
    ASSERT_TRUE(screen);
    const auto& cards = screen->CardsViewer()->StageViews();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->State(), State::Playing) << "the current stage's card is played even when solved";
    EXPECT_EQ(cards[1]->State(), State::Playing);
    const float cardSize = screen->CardsViewer()->CardSize();
    struct Case {
        std::size_t card;
        float k;
    };
    // The divisor is the square root of the cell count: 3 for nine cells and about 2.449 for six.
    // It is not rounded to whole columns.
    for (const auto& c : {Case{0, 3}, Case{1, std::sqrt(6.0f)}}) {
        SCOPED_TRACE(c.card);
        auto* grid = cards[c.card]->Grid();
        const auto& gridRect = static_cast<Engine::UI::RectTransform&>(grid->GetTransform());
        const float face = Quillfern::UI::FindRect(*cards[c.card], "Unlocked")->SizeDelta().x;
        // The gaps between cells come off the width first: two spacings for nine cells, about 1.45
        // for six. Both size deltas are added to the card size to get the width of the grid.
        const float w = face + cardSize + gridRect.SizeDelta().x - (c.k - 1) * grid->spacing.x;
        EXPECT_NEAR(grid->cellSize.x, (w - grid->padding.Horizontal()) / c.k, 0.01f);
        // The height is worked out from the same width and not from the card's height. Only the
        // padding differs, so the cells are square when both paddings are equal.
        EXPECT_NEAR(grid->cellSize.y, (w - grid->padding.Vertical()) / c.k, 0.01f);
        auto* cell = cards[c.card]->LevelViews()[0];
        EXPECT_NEAR(cell->CellScale(), grid->cellSize.y * PostcardLevelView::_RelativeSize, 1e-4f);
    }
    EXPECT_EQ(screen->CurrentLevel()->LevelId, "M0") << "the next card offers the cell when the current has none";
}

TEST_F(PostcardScreenTest, SwipesTurnOnePageByDirectionAndThePlayButtonLeadsToThePlayableCard) {
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
    // The first stage is done and the event is on the second, so there is a page on either side of
    // the playable one.
    Solve({"A", "B", "C", "D"}, 1);
    auto* screen = OpenScreen();
    ASSERT_TRUE(screen);
    auto* viewer = screen->CardsViewer();
    ASSERT_EQ(viewer->SelectedSlideIndex(), 1) << "opens on the playable card";
    EXPECT_EQ(viewer->StageViews()[0]->State(), State::Complete);
    struct Step {
        const char* what;
        float swipe;  // 0: a tap on the play button
        int page;
        const char* caption;
    };
    // The steps build on each other, starting from page 1: right to 0, right again stays at 0, the
    // button goes to 1, left to 2, left again stays at 2, the button returns to 1. Reordering them
    // changes the expected pages.
    for (const auto& s : {Step{"right", 120, 0, "Next"}, Step{"right at the first page", 120, 0, "Next"},
                          Step{"play before the playable card", 0, 1, "Play"}, Step{"left", -120, 2, "Back"},
                          Step{"left at the last page", -1, 2, "Back"}, Step{"play after it", 0, 1, "Play"}}) {
        SCOPED_TRACE(s.what);
        if (s.swipe == 0) {
            Tap(*Quillfern::UI::FindRect(*screen, "PlayButton"));
            // Gives the page move time to finish, since the strip position and the card alphas are
            // compared with their final values.
            Frames(30);
        } else {
            Swipe(*screen, s.swipe);
        }
        EXPECT_EQ(viewer->SelectedSlideIndex(), s.page);
        // Each page shifts the strip by one card and a gap of 10, so page 2 sits at minus twice
        // the card size minus 20.
        EXPECT_FLOAT_EQ(viewer->Strip()->AnchoredPosition().x, -s.page * (viewer->CardSize() + 10));
        EXPECT_EQ(Caption(*screen), s.caption);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(viewer->StageViews()[static_cast<std::size_t>(i)]->Group()->alpha, i == s.page ? 1 : 0.2f,
                        1e-3f);
    }
    // The button was tapped twice above, both times away from the playable card. Those taps must
    // only turn the page and not start a level.
    EXPECT_EQ(Requests("E"), 0);
    Tap(*Quillfern::UI::FindRect(*screen, "PlayButton"));
    EXPECT_EQ(Requests("E"), 1) << "on the playable card the button starts the selected level";
    ASSERT_TRUE(screen->LastPlayRequest());
    EXPECT_EQ(screen->LastPlayRequest()->LevelPackId, 3);

    // A drag that starts during a page move is ignored; moves wrap or clamp.
    viewer->MoveContentToSlideIndex(2, true, 0.33f, true, false);
    // An accepted swipe to the right would end on page 1, so staying on 2 shows that the drag was
    // dropped.
    Swipe(*screen, 120);
    EXPECT_EQ(viewer->SelectedSlideIndex(), 2);
    struct Move {
        int target;
        bool clamp;
        int page;
    };
    // With three cards, an unclamped target wraps round: 3 becomes 0 and 4 becomes 1. A clamped 7
    // stops at the last page, 2. The last case must end on page 1, because the check after the
    // loop expects the strip to be there.
    for (const auto& m : {Move{3, false, 0}, Move{7, true, 2}, Move{4, false, 1}}) {
        SCOPED_TRACE(m.target);
        viewer->MoveContentToSlideIndex(m.target, false, 0, true, m.clamp);
        EXPECT_EQ(viewer->SelectedSlideIndex(), m.page);
    }
    // A page before the first one moves nothing (the strip would be empty).
    viewer->MoveContentToSlideIndex(-1, false, 0, true, false);
    EXPECT_FLOAT_EQ(viewer->Strip()->AnchoredPosition().x, -(viewer->CardSize() + 10));
    // A fade started by mistake would need some frames to show in the alpha.
    Frames(30);
    EXPECT_NEAR(viewer->StageViews()[1]->Group()->alpha, 1, 1e-3f) << "the shown card stays shown";
}

TEST_F(PostcardScreenTest, LeavingToPlayIsCountedOnceAndTheBackButtonAsBack) {
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
    struct Case {
        const char* what;
        bool back;
        const char* action;
    };
    for (const auto& c : {Case{"hidden by the game", false, "play"}, Case{"back button", true, "back"}}) {
        SCOPED_TRACE(c.what);
        // Events from the previous case are still in the log, so each case compares with the count
        // it started from. Exactly one more also catches a close that is reported twice.
        const auto before = Analytics("liveops_popup_close").size();
        auto* screen = OpenScreen();
        ASSERT_TRUE(screen);
        if (c.back)
            Tap(*Quillfern::UI::FindRect(*screen, "BackButton"));
        else
            Windows->CloseAll();
        Frames(3);
        const auto closes = Analytics("liveops_popup_close");
        ASSERT_EQ(closes.size(), before + 1);
        // A missing field reads as an empty string, which then fails the comparison instead of
        // throwing.
        EXPECT_EQ(closes.back().value("action", ""), c.action);
        EXPECT_EQ(closes.back().value("type", ""), "ge_screen");
    }
}

TEST_F(PostcardScreenTest, TappingCellsMovesTheSelectionAndTheLevelPreview) {
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait", Testing::ThreeStages, true));
    auto* screen = OpenScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->IsPreview());
    auto* preview = screen->PreviewController();
    ASSERT_TRUE(preview);
    Frames(40);
    EXPECT_EQ(preview->Level(), Controller->GetLevel("A"));
    EXPECT_TRUE(preview->IsShown()) << "shown for the selected cell once the screen is up";

    // Tapping a different cell moves the preview and keeps it open, unlike a second tap on the
    // selected cell.
    Tap(Cell(*screen, "C")->Rect());
    Frames(40);
    EXPECT_EQ(screen->CurrentLevel(), Controller->GetLevel("C"));
    EXPECT_TRUE(Cell(*screen, "C")->IsSelected());
    EXPECT_FALSE(Cell(*screen, "A")->IsSelected());
    EXPECT_EQ(preview->Level(), Controller->GetLevel("C")) << "the preview moved to the tapped cell";
    EXPECT_TRUE(preview->IsShown());
    // Only x is compared: the arrow has to point at the cell's column.
    EXPECT_NEAR(preview->ArrowRt()->Position().x, Centre(*Cell(*screen, "C")->LockerRt()).x, 0.5f);
    const auto shot = Shot("liveops_postcard_preview_phone");
    ASSERT_TRUE(shot);
    Quillfern::UI::Testing::ExpectPixel(
        *shot, Engine::Screen::SafeArea(),
        Centre(static_cast<Engine::UI::RectTransform&>(preview->PreviewImage()->GetTransform())),
        {40 / 255.f, 160 / 255.f, 90 / 255.f, 1}, "the level's picture", 8);

    // The first tap hides the preview and the next brings it back. Ending on shown matters,
    // because the tap below has to land on the preview itself.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Tap(Cell(*screen, "C")->Rect());
        Frames(40);
        EXPECT_EQ(preview->IsShown(), shown) << "a second tap toggles the preview";
    }
    Tap(*preview->PreviewRt());
    EXPECT_EQ(Requests("C"), 1) << "the preview starts its level";

    Tap(*Quillfern::UI::FindRect(*screen, "Timer"));  // the free space around it takes the tap
    Frames(40);
    EXPECT_FALSE(preview->IsShown());
    // The preview is already hidden by the tap before, so this checks that turning the page does
    // not bring it back.
    Swipe(*screen, -120);
    EXPECT_FALSE(preview->IsShown()) << "hidden away from its card";
}

TEST_F(PostcardScreenTest, AMedalForACompletedStageCelebratesItsCardBeforeThePopup) {
    struct Case {
        const char* what;
        bool won;
        int pageAfterPopup;
    };
    for (const auto& c : {Case{"next stage waits", false, 2}, Case{"event won", true, 2}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
        // Eight solved levels fill the first two cards and the event moves on to stage 2, so card
        // 1 is the one just completed.
        Solve({"A", "B", "C", "D", "E", "F", "G", "H"}, 2);
        if (c.won) {
            // In the won case the last card is completed too and the stage becomes 3, one past the
            // last card.
            Solve({"I", "J", "K", "L"}, 3);
            Event->MutableProgress().State = LiveOpsEventState::Won;
        }
        // The medal among the unvisited rewards is what sets off the celebration; it has to be in
        // place before the screen opens.
        Event->MutableProgress().NotVisitedRewards =
            std::vector<LiveOpsRewardItem_v3>{{501, LiveOpsRewardType::Medal, 1}};
        auto* screen = OpenScreen();
        ASSERT_TRUE(screen);
        auto* viewer = screen->CardsViewer();
        // The completed card is the one before the current stage: 2 gives card 1, 3 gives card 2.
        // After the popup the screen goes on to page 2 in the first case, and in the second it
        // stays there as no card follows.
        const int completed = c.won ? 2 : 1;
        EXPECT_EQ(viewer->SelectedSlideIndex(), completed) << "turned to the card just completed";
        EXPECT_FALSE(screen->IsSubscribed()) << "no input during the celebration";
        EXPECT_TRUE(viewer->StageViews()[static_cast<std::size_t>(completed)]->IsWinAnimationRunning());
        EXPECT_TRUE(screen->Particles() && screen->Particles()->IsRendering());
        // The cast gives null when another window is on top, so this reads as "no reward popup
        // yet".
        EXPECT_FALSE(dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop()));
        Pump.StepFor(0.9);
        EXPECT_FALSE(dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop())) << "2 s pass after the win animation";
        // 3.1 s have passed by now. With the 2 s wait taken off, the win animation has about 1.1 s
        // to finish before the popup is due.
        Pump.StepFor(2.2);
        auto* popup = dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop());
        ASSERT_TRUE(popup);
        Shot(c.won ? "liveops_postcard_medal_won_phone" : "liveops_postcard_medal_phone");
        Tap(*Quillfern::UI::FindRect(*popup, "Button"));
        Frames(40);
        EXPECT_EQ(viewer->SelectedSlideIndex(), c.pageAfterPopup);
        // The rewards are cleared once the popup has been confirmed, so they are not shown a
        // second time.
        EXPECT_FALSE(Event->Progress().NotVisitedRewards);
        // Both cases share one fixture, so the event and its windows are cleared away before the
        // next Begin.
        RestartEvent();
        Windows->CloseAll();
        Frames(2);
    }
}

TEST_F(PostcardScreenTest, RewardsWithoutAMedalOpenThePopupAtOnceOverTheAskedPage) {
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
    Solve({"A", "B", "C", "D"}, 1);
    // A hint is no medal, so no card is celebrated. No frame is stepped before the popup is
    // checked, which is what "at once" means here.
    Event->MutableProgress().NotVisitedRewards = std::vector<LiveOpsRewardItem_v3>{{0, LiveOpsRewardType::Hint, 2}};
    // The playable card is 1, so asking for page 2 shows which of the two wins.
    auto* screen = OpenScreen(2);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->CardsViewer()->SelectedSlideIndex(), 2) << "the settings' page, not the playable card";
    EXPECT_TRUE(dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop()));
}

TEST_F(PostcardScreenTest, AMedalBeforeAnyCardWasCompletedStillOpensItsPopup) {
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
    // The event is still on its first stage, so there is no card before it that could have been
    // completed.
    Event->MutableProgress().NotVisitedRewards = std::vector<LiveOpsRewardItem_v3>{{501, LiveOpsRewardType::Medal, 1}};
    auto* screen = OpenScreen();
    ASSERT_TRUE(screen);
    Frames(3);
    EXPECT_TRUE(dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop())) << "no card to celebrate: the popup at once";
}

TEST_F(PostcardScreenTest, AStageBeyondTheCardsShowsTheLastCardAndComparesPagesUnclamped) {
    ASSERT_NO_FATAL_FAILURE(Begin("phone-portrait"));
    // The stage number is 5 although there are only three cards, which separates the three indices
    // checked below.
    Solve({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, 5);
    auto* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The playable index stops at the card count, 3, and the shown page at the last card, 2. The
    // button keeps the raw 5, so it compares 2 with 5 and says "Next"; with a value clamped to 2
    // it would say "Play".
    EXPECT_EQ(screen->CardsViewer()->PlayableCardIndex(), 3);
    EXPECT_EQ(screen->CardsViewer()->SelectedSlideIndex(), 2);
    EXPECT_EQ(screen->PlayButton()->PlayIndex(), 5);
    EXPECT_EQ(Caption(*screen), "Next");
    EXPECT_EQ(screen->CurrentLevel(), nullptr);
    Tap(*Quillfern::UI::FindRect(*screen, "PlayButton"));
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test that covers a request for any level.
    EXPECT_TRUE(std::none_of(Host->Calls.begin(), Host->Calls.end(),
                             [](const std::string& call) { return call.rfind("RequestLevelStart", 0) == 0; }));
}

TEST_F(PostcardScreenTest, TheFirstVisitOpensTheTutorialAndTheInfoButtonItsPage) {
    // The last argument leaves the tutorial still unseen, so that the first showing can open it.
    ASSERT_NO_FATAL_FAILURE(Begin("tablet-landscape", Testing::ThreeStages, false, false));
    Solve({"A", "B", "C", "D"}, 1);
    auto* screen = OpenScreen();
    ASSERT_TRUE(screen);
    Frames(2);
    auto* tutorial = dynamic_cast<LiveOpsEventTutorialPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(tutorial) << "the onboarding tutorial one frame after the first showing";
    Windows->CloseAll();
    Frames(3);
    // The pointer is fetched again because the earlier screen was closed together with the
    // tutorial.
    screen = OpenScreen();
    ASSERT_EQ(Windows->GetTop(), screen) << "the tutorial is shown once";
    const auto shot = Shot("liveops_postcard_tablet_landscape");
    ASSERT_TRUE(shot);
    const auto& cards = screen->CardsViewer()->StageViews();
    EXPECT_EQ(cards[0]->State(), State::Complete);
    const auto& card = static_cast<Engine::UI::RectTransform&>(cards[1]->GetTransform());
    // In landscape the card must still be centred on the visible part of the tablet, clear of any
    // cut-out.
    EXPECT_TRUE(Engine::Screen::SafeArea().Contains(Centre(card)));
    Tap(*Quillfern::UI::FindRect(*screen, "InfoButton"));
    Frames(3);
    EXPECT_TRUE(dynamic_cast<LiveOpsEventTutorialPopUpVc*>(Windows->GetTop()));
}

}  // namespace
}  // namespace LiveOps::Postcard
