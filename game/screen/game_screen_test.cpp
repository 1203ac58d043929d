// The game screen's rules that need no window: clock texts, refused-move
// captions, the panel and bar of each mode, camera anchor types and the
// per-save undo flag.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/screen.h"
#include "game/rules/model/card.h"
#include "game/rules/model/cards_column.h"
#include "game/rules/model/game_rules.h"
#include "game/rules/moves/move.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/testing/memory_save_files.h"
#include "game/screen/banner_wafer.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/refused_move_caption.h"
#include "game/screen/stats_panels.h"
#include "game/screen/time_text.h"
#include "game/screen/tooltip_game_screen.h"
#include "game/screen/tutorial/camera_anchors.h"
#include "game/screen/undo_click_provider.h"

namespace Harrowdeck::GameScreen {
namespace {

using Core::CardRank;
using Core::CardSuit;
using Core::GameMode;

// The seconds are rounded before they are split: 59.6 becomes 60 and then "01:00", not "00:60".
// Minutes run past the hour, so 3725 s gives 62 * 60 + 5, "62:05". A half goes to the even
// neighbour, which is why 2.5 shows 2 and 3.5 shows 4.
TEST(TimeText, MinutesAndSecondsAreNotWrappedAndRoundHalvesToEven) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{65, "01:05"}, Case{3725, "62:05"}, Case{2.5f, "00:02"},
                          Case{3.5f, "00:04"}, Case{59.6f, "01:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FloatExtension::ConvertToMMSS(c.seconds), c.text);
    }
    EXPECT_EQ(FloatExtension::ConvertToMMSS(65), "01:05");
    // Each pair of digits has its own width tag and the colon stays outside both, so it keeps its
    // natural width.
    EXPECT_EQ(FloatExtension::ConvertToMMSS_Monospaced(65), "<mspace=0.7em>01</mspace>:<mspace=0.7em>05</mspace>");
    // With 1 as the third argument a gap of 0.05 still counts as equal and a gap of 0.2 does not.
    EXPECT_TRUE(FloatExtension::IsFloatsEqual(1.0f, 1.05f, 1));
    EXPECT_FALSE(FloatExtension::IsFloatsEqual(1.0f, 1.2f, 1));
}

// Piles with chosen cards, over no rule provider (only their contents matter here).
struct Piles {
    Core::TableauData tableauData;
    Core::FoundationData foundationData;
    Core::WasteData wasteData;
    // Owns the cards; the piles and moves get raw pointers. Those stay good while the vector
    // grows, because each card sits in its own heap block. Declare Piles before the piles built
    // from it so that it is destroyed after them.
    std::vector<std::unique_ptr<Core::Card>> cards;

    Core::Card* Make(CardSuit suit, CardRank rank) {
        // A joker has its own class and takes just a suit, so its rank picks the constructor here.
        cards.push_back(rank == CardRank::Joker ? std::make_unique<Core::Joker>(suit)
                                                : std::make_unique<Core::Card>(suit, rank));
        return cards.back().get();
    }
    std::unique_ptr<Core::Tableau> Tableau(std::vector<Core::Card*> on) {
        auto pile = std::make_unique<Core::Tableau>(tableauData, nullptr, nullptr);
        for (auto* card : on) pile->AddCard(card);
        return pile;
    }
    std::unique_ptr<Core::Foundation> Foundation(std::vector<Core::Card*> on) {
        auto pile = std::make_unique<Core::Foundation>(foundationData, nullptr, nullptr);
        for (auto* card : on) pile->AddCard(card);
        return pile;
    }
};

// Each case leads to one key, and an empty key means that no caption is shown. Where a move breaks
// more than one rule, the case also pins down which rule is named.
TEST(RefusedMoveCaption, TheKeyFollowsTheTargetPileAndTheMovedCards) {
    Piles p;
    auto* fiveHearts = p.Make(CardSuit::Hearts, CardRank::R5);
    auto* sixHearts = p.Make(CardSuit::Hearts, CardRank::R6);
    auto* eight = p.Make(CardSuit::Spades, CardRank::R8);
    auto* two = p.Make(CardSuit::Clubs, CardRank::R2);
    auto* ace = p.Make(CardSuit::Clubs, CardRank::A);
    auto* queen = p.Make(CardSuit::Diamonds, CardRank::Q);
    auto* king = p.Make(CardSuit::Spades, CardRank::K);
    auto* joker = p.Make(CardSuit::None, CardRank::Joker);
    // An empty pile is enough as the source: these cases differ in the moved cards and the target.
    auto source = p.Tableau({});

    struct Case {
        const char* name;
        std::unique_ptr<Core::ICardsColumn> target;
        std::vector<Core::Card*> moved;
        const char* key;
    };
    // Filled by push_back because a Case holds a unique_ptr and can only be moved; a braced list
    // would have to copy it.
    std::vector<Case> cases;
    cases.push_back(
        {"5 onto a 6 of the same colour", p.Tableau({sixHearts}), {fiveHearts}, "hint_red_and_black_suits"});
    // The colours would fit here, red on black, so the rank gap alone brings the order key. In the
    // case before, the rank fits and the colour does not.
    cases.push_back({"5 onto an 8", p.Tableau({eight}), {fiveHearts}, "hint_tableau_order"});
    cases.push_back({"a queen onto an empty pile", p.Tableau({}), {queen}, "hint_empty_columns"});
    cases.push_back({"a king onto an empty pile", p.Tableau({}), {king}, ""});
    // A queen does not fit on an 8 either, but the joker inside the run is the reason given, so
    // the joker rule comes ahead of the order rule.
    cases.push_back({"a run holding the joker", p.Tableau({eight}), {queen, joker}, "hint_joker_not_movable_by_stack"});
    cases.push_back({"the joker back onto its own pile", p.Tableau({joker}), {joker}, ""});
    cases.push_back({"a 2 onto an empty foundation", p.Foundation({}), {two}, "hint_foundation_error"});
    // The key depends on the moved card even when the foundation is empty: a 2 gets the foundation
    // error, an ace the piles order text.
    cases.push_back({"an ace onto an empty foundation", p.Foundation({}), {ace}, "hint_foundation_piles_order"});
    cases.push_back({"a card onto a foundation with cards",
                     p.Foundation({p.Make(CardSuit::Hearts, CardRank::A)}),
                     {queen},
                     "hint_foundation_piles_order"});
    cases.push_back(
        {"the joker onto a foundation", p.Foundation({}), {joker}, "hint_joker_not_movable_to_foundations"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Core::Move move(source.get(), c.moved, Core::MoveType::Move);
        EXPECT_EQ(RefusedMoveCaptionKey(&move, c.target.get()), c.key);
    }

    Core::Waste waste(p.wasteData, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A null move is valid input here: with the waste as target it stands for a refused pass
    // through the pile and has its own caption.
    EXPECT_EQ(RefusedMoveCaptionKey(nullptr, &waste), "hint_only_one_pass_waste_pile");
    // A card taken from the waste and dropped back on it gets no caption, and neither does a move
    // without a target pile.
    const Core::Move draw(&waste, std::vector<Core::Card*>{fiveHearts}, Core::MoveType::Move);
    EXPECT_EQ(RefusedMoveCaptionKey(&draw, &waste), "");
    EXPECT_EQ(RefusedMoveCaptionKey(&draw, nullptr), "");
}

TEST(ScreenParts, EachModeGetsItsPanelAndBar) {
    struct Case {
        GameMode mode;
        bool newLoop, shop;
        StatsPanelKind panel;
        BottomBarKind bar;
    };
    // Read each row as mode, new loop, shop, then the expected panel and bar. The shop changes the
    // high-score bar even without the new loop, while a daily game needs both flags for its shop
    // panel. The value 42 lies outside the listed modes and must end at None for both, not at a
    // default.
    const Case cases[] = {
        {GameMode::Random, false, false, StatsPanelKind::Default, BottomBarKind::Default},
        {GameMode::Random, true, false, StatsPanelKind::DCLOVariables2, BottomBarKind::Default},
        {GameMode::HighScore, false, false, StatsPanelKind::NHSVariables2, BottomBarKind::HighScore},
        {GameMode::HighScore, false, true, StatsPanelKind::NHSVariables2, BottomBarKind::HighScoreInApps},
        {GameMode::DailyChallenge, false, true, StatsPanelKind::Default, BottomBarKind::Default},
        {GameMode::DailyChallenge, true, true, StatsPanelKind::DCLOVariables2InApps, BottomBarKind::HighScoreInApps},
        {GameMode::Bramble, true, false, StatsPanelKind::DCLOVariables2, BottomBarKind::HighScore},
        {GameMode::Tutorial, true, true, StatsPanelKind::None, BottomBarKind::None},
        {static_cast<GameMode>(42), false, false, StatsPanelKind::None, BottomBarKind::None},
    };
    for (const Case& c : cases) {
        // The trace text is built for each row, so ToString also has to cope with the value 42.
        SCOPED_TRACE(testing::Message() << Core::ToString(c.mode) << " new loop " << c.newLoop << " shop " << c.shop);
        EXPECT_EQ(ChooseStatsPanel(c.mode, c.newLoop, c.shop), c.panel);
        EXPECT_EQ(ChooseBottomBar(c.mode, c.newLoop, c.shop), c.bar);
    }
    // The counted bar's restart: daily, event and story games of the new loop only.
    EXPECT_TRUE(BottomButtonsHighScore::ShowRestart(GameMode::DailyChallenge, true));
    EXPECT_FALSE(BottomButtonsHighScore::ShowRestart(GameMode::DailyChallenge, false));
    EXPECT_FALSE(BottomButtonsHighScore::ShowRestart(GameMode::Bramble, true));
    EXPECT_FALSE(BottomButtonsHighScore::ShowRestart(GameMode::HighScore, true));
}

// On phones the ratio of height to width decides: 2400 / 1080 is about 2.22 and counts as long,
// 1920 / 1080 is about 1.78 and does not. On tablets the longer side decides between portrait and
// landscape.
TEST(CameraAnchorsContainer, TheLayoutTypeFollowsTheDeviceAndTheScreenShape) {
    EXPECT_EQ(CameraAnchorsContainer::GetCameraAnchorsType(false, 1080, 2400), AnchorsType::PhoneLong);
    EXPECT_EQ(CameraAnchorsContainer::GetCameraAnchorsType(false, 1080, 1920), AnchorsType::Phone);
    EXPECT_EQ(CameraAnchorsContainer::GetCameraAnchorsType(true, 1536, 2048), AnchorsType::TabletPortrait);
    EXPECT_EQ(CameraAnchorsContainer::GetCameraAnchorsType(true, 2048, 1536), AnchorsType::TabletLandscape);

    // A list without the current type gives the empty record; the high-score list is asked when on.
    CameraAnchorsContainer container;
    container._defaultStatsAnchors.push_back({AnchorsType::TabletLandscape, nullptr, nullptr});
    // Serves only as a recognisable address to compare with. It does not point to a RectTransform,
    // so it must not be dereferenced.
    auto* marker = reinterpret_cast<Engine::UI::RectTransform*>(&container);
    // The overload without arguments reads the device the test runs on, so the record added below
    // fits any machine.
    const AnchorsType now = container.GetCameraAnchorsType();
    container._highscoreStatsAnchors.push_back({now, nullptr, marker});
    container.Init(Engine::Screen::IsTablet(), false);
    // On a landscape tablet the default list does hold a matching record, so the missing type
    // cannot be tried there.
    if (now != AnchorsType::TabletLandscape) {
        EXPECT_EQ(container.GetCameraAnchorsForCurrentDevice().cardsAnchor, nullptr);
    }
    // A second Init on the same container switches to the high-score list, which holds the marker
    // for the current type.
    container.Init(Engine::Screen::IsTablet(), true);
    EXPECT_EQ(container.GetCameraAnchorsForCurrentDevice().cardsAnchor, marker);
}

TEST(TooltipGameScreen, TheBubbleMovesBackInsideTheSideMargins) {
    struct Case {
        float left, right, shift;
    };
    // A 375-unit-wide screen; the bubble's edges in layout units.
    for (const Case& c : {Case{40, 270, 0}, Case{-20, 210, 33}, Case{5, 235, 18}, Case{-200, 30, 115},
                          Case{150, 380, -31}, Case{300, 530, -115}}) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right);
        // A positive shift moves the bubble right, a negative one left. Each bubble here is 230
        // wide and the shift stops at half of that: edges at -200 and 300 both give 115, with
        // opposite signs. At 40..270 the bubble has room on both sides and stays put.
        EXPECT_FLOAT_EQ(TooltipGameScreen::SideShift(c.left, c.right, 375), c.shift);
    }
}

TEST(BottomButtonsDefault, TabletPaddingsComeFromTheBorderCardsAndTheOrientationsOffsets) {
    struct Case {
        float leftCard, rightCard, screen, canvas;
        bool portrait;
        int left, right;
    };
    // Portrait moves both ends in (80 and 84 pixels), landscape out a little (-7 and -3).
    for (const Case& c : {Case{100, 900, 1000, 1500, true, 270, 276}, Case{100, 900, 1000, 1500, false, 139, 145},
                          Case{0, 1000, 1000, 1000, false, -7, -3}, Case{33, 700, 768, 768, true, 113, 152}}) {
        SCOPED_TRACE(testing::Message() << c.leftCard << ".." << c.rightCard << (c.portrait ? " portrait" : ""));
        // Card positions and offsets are screen pixels and are scaled by canvas / screen. In the
        // first case the scale is 1.5: (100 + 80) * 1.5 = 270 on the left and (1000 - 900 + 84) *
        // 1.5 = 276 on the right. In landscape (100 - 7) * 1.5 = 139.5 gives 139, so the fraction
        // is dropped.
        const BarPaddings p =
            BottomButtonsDefault::TabletPaddings(c.leftCard, c.rightCard, c.screen, c.canvas, c.portrait);
        EXPECT_EQ(p.Left, c.left);
        EXPECT_EQ(p.Right, c.right);
    }
    // No screen width: no paddings.
    EXPECT_EQ(BottomButtonsDefault::TabletPaddings(100, 900, 0, 1500, true).Left, 0);
}

TEST(StatsNHSVariables2, ThePeriodLabelIsCappedAndNarrowsBesideAWideRecord) {
    struct Case {
        float label, score, width;
    };
    // Capped at 65; 60 when the score is more than 15 wider than that.
    for (const Case& c :
         {Case{40, 50, 40}, Case{40, 56, 60}, Case{90, 70, 65}, Case{90, 80, 65}, Case{90, 81, 60}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.label << " beside " << c.score);
        // The score is compared with the label after the cap: 80 is just 15 more than 65 and keeps
        // 65, 81 is 16 more and gives 60. The 60 is a set width and not an upper limit, so a label
        // of 40 beside a score of 56 grows to 60.
        EXPECT_FLOAT_EQ(StatsNHSVariables2::HighScoreLabelWidth(c.label, c.score), c.width);
    }
}

TEST(BannerWafer, TheStripMatchesTheBannerLessTheInset) {
    struct Case {
        const char* name;
        BannerWaferInput in;
        float height;
    };
    // Pixels are divided by the display scale and rounded with halves to even, then a fixed amount
    // is added: 150 / 2 + 19 = 94 for an adaptive banner, 100 / 2 + 11 = 61 for a fixed one. The
    // inset is scaled the same way, 31 / 2 = 15.5 giving 16, and counts in the rows not above the
    // safe area. A scale of 0 acts as 1: 60 + 11 = 71.
    const Case cases[] = {
        {"150 px at 2.0, adaptive, above the safe area", {150, 2, true, true, 0, false, 0}, 94},
        {"147 px rounds 73.5 up to 74", {147, 2, true, true, 0, false, 0}, 93},
        {"145 px rounds 72.5 down to 72", {145, 2, true, true, 0, false, 0}, 91},
        {"fixed banners add 11", {100, 2, false, true, 0, false, 0}, 61},
        {"a 30 px inset takes 15 off", {150, 2, true, false, 30, false, 0}, 79},
        {"a 31 px inset takes 16 off", {150, 2, true, false, 31, false, 0}, 78},
        {"an unfolded Pixel Fold", {150, 2, true, true, 0, true, 0.8f}, 101},
        {"a folded Pixel Fold", {150, 2, true, true, 0, true, 0.45f}, 94},
        {"no display scale", {60, 0, false, true, 0, false, 0}, 71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(BannerWafer::Height(c.in), c.height);
    }
    // The decoration sits 31 above the top of the strip: 94 + 31.
    EXPECT_FLOAT_EQ(BannerWafer::DecorationAnchorY(94), 125);
}

TEST(UndoClickProvider, TheFlagIsKeptPerSaveKeyAndADamagedOneReadsAsNo) {
    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::DataProviderWrapper data(files, "/save");
    UndoClickProvider flags(data);
    EXPECT_FALSE(flags.GetUndoCanBeClickedForKey("Random"));
    flags.SetUndoCanBeClickedForKey("Random", true);
    EXPECT_TRUE(flags.GetUndoCanBeClickedForKey("Random"));
    // Pins the stored name, save key plus suffix; changing the suffix would lose flags already
    // saved.
    EXPECT_TRUE(data.HasKey("Random_undo_can_be_clicked"));
    EXPECT_FALSE(flags.GetUndoCanBeClickedForKey("HighScore"));
    flags.DeleteUndoCanBeClickedForKey("Random");
    EXPECT_FALSE(flags.GetUndoCanBeClickedForKey("Random"));

    // Writes past the provider, straight into the store, so the entry exists but cannot be read as
    // a bool. The answer must be the same as for a missing key.
    data.SetValue<std::string>("Random_undo_can_be_clicked", "not a bool");
    EXPECT_FALSE(flags.GetUndoCanBeClickedForKey("Random"));
}

// The locker's state is static and nothing registers a screen in this test, so the lock request
// has no target. IsLocked must stay false and subscribers must not hear of a change.
TEST(GameScreenInputLocker, WithoutAGameScreenALockChangesNothingAndRaisesNothing) {
    int raised = 0;
    auto token = GameScreenInputLocker::LockStateChanged().Subscribe([&](bool) { ++raised; });
    GameScreenInputLocker::SetGameScreenInputLock(true);
    EXPECT_FALSE(GameScreenInputLocker::IsLocked());
    EXPECT_EQ(raised, 0);
    // Ends the subscription while the counter that the callback holds by reference still exists.
    token.Reset();
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
