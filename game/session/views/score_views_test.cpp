/*
 * Runs the score row of the game screen frame by frame and checks where the score text stands,
 * whether the cup shows and how wide the spacer gets. One fixture builds the row with a score view
 * and a record view wired by hand, and a second adds the adapter and the spacing controller on a
 * phone-sized screen. Animations advance through the fixture's frame step, so a test starts a
 * sequence, runs for a stretch of time and then reads positions, colours and widths. The order
 * inside a test matters, because a later check starts from the cup and text state left by the
 * earlier one.
 */
#include "game/session/views/score_views.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/table/widgets/monospace_size_text_fitter.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Session::Views {
namespace {

using Engine::UI::Image;
using Engine::UI::LayoutElement;
using Engine::UI::Text;
using Engine::UI::Testing::UiFixture;
using Widgets::MonospaceSizeTextFitterWithSeparators;

// A top panel row: the move counter on the left, a spacer, the record view
// and the score view with its 40-unit cup.
struct PanelTest : ::testing::Test, UiFixture {
    // Children are placed from the row's centre. The 300-wide row runs from -150 to 150, so the
    // counter at -110 with width 80 spans -150 to -70 and touches the left edge.
    std::shared_ptr<Engine::GameObject> row = MakeRect("Row", *canvasObject, {0, 0}, {300, 60});
    std::shared_ptr<Engine::GameObject> moves = MakeRect("Moves", *row, {-110, 0}, {80, 40});
    std::shared_ptr<Engine::GameObject> spacer = MakeRect("Spacer", *row, {0, 0}, {10, 10});
    std::shared_ptr<Engine::GameObject> scoreObject = MakeRect("Score", *row, {80, 10}, {120, 30});
    std::shared_ptr<Engine::GameObject> recordObject = MakeRect("Record", *row, {80, -15}, {120, 30});
    std::shared_ptr<CurrentScoreView> score;
    std::shared_ptr<LastHighScoreView> record;
    std::shared_ptr<Engine::GameObject> cup, scoreText;

    PanelTest() {
        Quillfern::Core::ScreenUtils::Reset();
        score = scoreObject->AddComponent<CurrentScoreView>();
        scoreText = MakeTarget<Text>("ScoreText", *scoreObject, {0, 0}, {60, 30});
        score->ScoreText = scoreText->GetComponent<Text>().get();
        score->_scoreTextFitter = scoreText->AddComponent<MonospaceSizeTextFitterWithSeparators>().get();
        // The slot's width sets the shift: half of 40 gives the 20 units that the tests expect the
        // text to move.
        auto container = MakeRect("CupSlot", *scoreObject, {-50, 0}, {40, 40});
        score->IconContainer = &RectOf(*container);
        cup = MakeTarget<Image>("Cup", *container, {0, 0}, {40, 40});
        score->Icon = cup->GetComponent<Image>().get();
        // The cup starts hidden because the score is shifted only while a high-score game's cup is
        // not showing yet.
        cup->SetActive(false);

        record = recordObject->AddComponent<LastHighScoreView>();
        record->CanvasGroup = recordObject->AddComponent<Engine::UI::CanvasGroup>().get();
        auto period = MakeTarget<Text>("Period", *recordObject, {-40, 0}, {10, 30});
        record->PeriodText = period->GetComponent<Text>().get();
        record->PeriodLayoutElement = period->AddComponent<LayoutElement>().get();
        auto value = MakeTarget<Text>("Best", *recordObject, {20, 0}, {60, 30});
        record->HighScoreText = value->GetComponent<Text>().get();
        record->_scoreTextFitter = value->AddComponent<MonospaceSizeTextFitterWithSeparators>().get();
        record->Icon = MakeTarget<Image>("BestIcon", *recordObject, {50, 0}, {24, 24})->GetComponent<Image>().get();
    }
    // The screen state is shared by the whole program, so it is reset on the way out as well, and
    // a profile chosen by one test does not shape the next.
    ~PanelTest() override { Quillfern::Core::ScreenUtils::Reset(); }
    Engine::Vector2 TextAt() const { return RectOf(*scoreText).AnchoredPosition(); }
    // Turns seconds into 60 steps each, rounding to the nearest: 1.85 s is 111 steps and 0.35 s is
    // 21.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }
};

// The position has to be settled before the cup is switched on. The first call finds the cup
// hidden and shifts the text by 20, then shows the cup; the second finds it showing and puts the
// text back at 0.
TEST_F(PanelTest, HighScoreValuesMakeRoomForTheHiddenCupThenShowIt) {
    score->SetValues(1234, true);
    // The comma stays outside the monospace tags, so just the digits take the fixed width.
    EXPECT_EQ(score->ScoreText->GetText(), "<mspace=0.65em>1</mspace>,<mspace=0.65em>234</mspace>");
    EXPECT_EQ(TextAt(), (Engine::Vector2{20, 0}));
    EXPECT_TRUE(cup->ActiveSelf());
    score->SetValues(1300, true);  // the cup shows now
    EXPECT_EQ(TextAt(), (Engine::Vector2{0, 0}));

    score->SetValues(10, false);
    EXPECT_FALSE(cup->ActiveSelf());
    EXPECT_EQ(TextAt(), (Engine::Vector2{0, 0}));
    // The shop layout never shifts the score.
    score->CoinShopOn = true;
    // The call before this one hid the cup, so with the shop switch off this would move the text
    // to 20.
    score->SetValues(10, true);
    EXPECT_EQ(TextAt(), (Engine::Vector2{0, 0}));
}

// Follows the text out and back: room is made at 1.9 s, so nothing has moved at 1.85 s and the
// move is over at 2.2 s. The reset then fades the cup, hides it and returns the text to 0.
TEST_F(PanelTest, CelebrationMovesTheScoreAsideAndTheResetBringsItBack) {
    auto sequence = Engine::Anim::Sequence::Create();
    score->AddAnimation(sequence);
    Run(1.85f);
    EXPECT_EQ(TextAt(), (Engine::Vector2{0, 0}));
    Run(0.35f);
    EXPECT_EQ(TextAt(), (Engine::Vector2{20, 0}));

    // The cup is shown by hand so that the reset has something to fade.
    score->SetCupActive(true);
    auto reset = Engine::Anim::Sequence::Create();
    score->AddResetAnimation(reset, false, 0.3f, Engine::Anim::Ease::Linear);
    Run(0.15f);
    // Halfway through a linear 0.3 s fade the alpha is about 0.5; the tolerance covers a frame or
    // so either way.
    EXPECT_NEAR(score->Icon->GetColor().a, 0.5f, 0.1f);
    Run(0.3f);
    EXPECT_FALSE(cup->ActiveSelf());
    // The alpha is back at 1 although the cup is hidden, so the next showing does not start with a
    // transparent cup.
    EXPECT_FLOAT_EQ(score->Icon->GetColor().a, 1);
    EXPECT_EQ(TextAt(), (Engine::Vector2{0, 0}));

    // High-score games keep the cup and the score where they are.
    score->SetCupActive(true);
    // With the cup showing, 0 would be the resolved position. Starting from 20 therefore reveals a
    // reset that moves the text in a high-score game.
    RectOf(*scoreText).SetAnchoredPosition({20, 0});
    auto kept = Engine::Anim::Sequence::Create();
    score->AddResetAnimation(kept, true, 0.3f, Engine::Anim::Ease::Linear);
    score->AddAnimation(kept);
    // Long enough for the 0.3 s reset and for the move at 1.9 s to finish.
    Run(2.5f);
    EXPECT_TRUE(cup->ActiveSelf());
    EXPECT_EQ(TextAt(), (Engine::Vector2{20, 0}));
}

// The record view has no spacing controller in this fixture, so SetValues must also work without
// one.
TEST_F(PanelTest, RecordPeriodWidthFollowsItsTextAtOnceOrAnimated) {
    record->SetValues("Today", 900, false);
    const float today = record->PeriodText->PreferredWidth();
    ASSERT_GT(today, 0);
    EXPECT_FLOAT_EQ(record->PeriodLayoutElement->PreferredWidth(), today);
    record->SetValues("This week", 5000, true);
    const float week = record->PeriodText->PreferredWidth();
    // An animated change starts from the old width, so nothing differs until a frame has run. The
    // 0.1 s check falls inside the 0.2 s tween and the one at 0.25 s after it.
    EXPECT_FLOAT_EQ(record->PeriodLayoutElement->PreferredWidth(), today);
    Run(0.1f);
    EXPECT_GT(record->PeriodLayoutElement->PreferredWidth(), today);
    Run(0.15f);
    EXPECT_FLOAT_EQ(record->PeriodLayoutElement->PreferredWidth(), week);

    record->CanvasGroup->alpha = 0.2f;
    record->ResetState();
    EXPECT_FLOAT_EQ(record->CanvasGroup->alpha, 1);
    record->CoinShopOn = true;
    // With the coin shop on the request is ignored and the object stays active, because the
    // adapter decides there whether the record shows.
    record->SetActive(false);
    EXPECT_TRUE(recordObject->ActiveSelf());
}

// Both passes use the same views, so the shop pass also proves that the adapter hides what the
// common pass has shown, and shows what it has hidden.
TEST_F(PanelTest, AdapterPicksTheCommonOrTheShopLayout) {
    auto shopScoreObject = MakeRect("ShopScore", *row, {80, 10}, {120, 30});
    auto shopScore = shopScoreObject->AddComponent<CurrentScoreView>();
    auto coins = MakeRect("Coins", *row, {0, 0}, {50, 30});
    for (bool shop : {false, true}) {
        SCOPED_TRACE(shop);
        auto panel = MakeRect("Panel", *canvasObject, {0, 0}, {1, 1});
        // The panel stays inactive while its fields are filled, since the adapter picks the layout
        // once, in Awake, when the panel is activated.
        panel->SetActive(false);
        auto adapter = panel->AddComponent<ScoreViewAdapter>();
        adapter->_currentScoreViewCommon = score.get();
        adapter->_currentScoreViewInApps = shopScore.get();
        adapter->_lastHighScoreView = record.get();
        adapter->_coinsBankView = coins.get();
        std::string placement;
        adapter->_setCoinsBankPlacement = [&](const std::string& p) { placement = p; };
        adapter->CoinShopOn = shop;
        panel->SetActive(true);
        EXPECT_EQ(adapter->GetCurrentScoreView(), shop ? shopScore.get() : score.get());
        // The shop layout has no record view, so callers must expect null from this getter.
        EXPECT_EQ(adapter->GetLastHighScoreView(), shop ? nullptr : record.get());
        EXPECT_EQ(scoreObject->ActiveSelf(), !shop);
        EXPECT_EQ(shopScoreObject->ActiveSelf(), shop);
        EXPECT_EQ(recordObject->ActiveSelf(), !shop);
        EXPECT_EQ(coins->ActiveSelf(), shop);
        EXPECT_EQ(placement, shop ? "game_screen" : "");
    }
    // A template without the common views still gets its layout.
    auto bare = MakeRect("Bare", *canvasObject, {0, 0}, {1, 1});
    bare->SetActive(false);
    auto adapter = bare->AddComponent<ScoreViewAdapter>();
    bare->SetActive(true);
    EXPECT_EQ(adapter->GetCurrentScoreView(), nullptr);
}

// The spacing controller measures the record view of the common layout.
struct SpacingTest : PanelTest {
    std::shared_ptr<ScoreViewAdapter> adapter;
    std::shared_ptr<ScoreSpacingWidthController> spacing;
    LayoutElement* spacerElement = spacer->AddComponent<LayoutElement>().get();

    SpacingTest() {
        // A tall phone screen (the fixture's 400 x 300 counts as a tablet).
        auto phone = Engine::Screen::Profile();
        phone.width = 400;
        phone.height = 860;
        phone.kind = Engine::DeviceKind::Phone;
        Engine::Screen::SetProfile(phone);
        Quillfern::Core::ScreenUtils::Reset();
    }
    void Build() {
        auto panel = MakeRect("Panel", *canvasObject, {0, 0}, {1, 1});
        adapter = panel->AddComponent<ScoreViewAdapter>();
        adapter->_currentScoreViewCommon = score.get();
        adapter->_lastHighScoreView = record.get();
        spacing = panel->AddComponent<ScoreSpacingWidthController>();
        spacing->_scoreViewAdapter = adapter.get();
        spacing->_movesRectTransform = &RectOf(*moves);
        spacing->_container = &RectOf(*row);
        spacing->_spacing3 = spacerElement;
        // The link back to the controller lets the record view ask for a new check of the row
        // whenever its values change.
        record->_scoreSpacingWidthController = spacing.get();
        spacerElement->SetFlexibleWidth(1);
    }
    // Sizes the row so that exactly `free` units stay free beside the record.
    void LeaveFree(float free) {
        const float movesRight = 150 - 110 + 40;  // from the row's left edge
        RectOf(*row).SetSizeDelta({record->PreferredWidth() + movesRight + free, 60});
        RectOf(*moves).SetAnchoredPosition({-RectOf(*row).Size().x / 2 + 80 - 40, 0});
    }
};

// Tests both sides of the limit: 9.9 free units trigger the extra width, while exactly 10 do not.
TEST_F(SpacingTest, ACrowdedRowWidensTheSpacerUntilTheScoreShrinksAgain) {
    Build();
    record->SetValues("Best", 123456, false);
    Run(0.1f);
    float free = 0;
    LeaveFree(9.9f);
    // Checks the helper's arithmetic against the controller's own measurement before anything
    // relies on it.
    ASSERT_TRUE(spacing->TryGetFreeWidth(free));
    EXPECT_NEAR(free, 9.9f, 1e-3);
    spacing->SetDirty();
    // Covers the late frame that checks the row and the 0.2 s tween of the flexible width.
    Run(0.35f);
    EXPECT_TRUE(spacing->IsExtraWidthApplied());
    EXPECT_FLOAT_EQ(spacerElement->FlexibleWidth(), 1.6f);

    // No SetDirty is needed here, because SetValues has the row checked again.
    record->SetValues("Best", 12, false);  // narrower than when the extra width was given
    Run(0.35f);
    EXPECT_FALSE(spacing->IsExtraWidthApplied());
    EXPECT_FLOAT_EQ(spacerElement->FlexibleWidth(), 1.0f);

    LeaveFree(10);
    spacing->SetDirty();
    Run(0.35f);
    EXPECT_FALSE(spacing->IsExtraWidthApplied());
}

TEST_F(SpacingTest, TabletsNeverAdjustTheRow) {
    // Replaces the phone profile set by the fixture, and must come before Build.
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-landscape"));
    Quillfern::Core::ScreenUtils::Reset();
    Build();
    record->SetValues("Best", 123456, false);
    Run(0.1f);
    // One free unit would count as crowded on a phone, so an unchanged spacer shows that the
    // controller has switched itself off.
    LeaveFree(1);
    spacing->SetDirty();
    Run(0.35f);
    EXPECT_FALSE(spacing->Enabled());
    EXPECT_FLOAT_EQ(spacerElement->FlexibleWidth(), 1.0f);
}

}  // namespace
}  // namespace Harrowdeck::Session::Views
