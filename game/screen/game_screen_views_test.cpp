// The game screen's win text, stage flash and quest message on the app's
// table, on the test clock: when the win text is fully shown, when the
// stage burst plays, and the quest message that holds the bar once a launch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/stats_controller.h"
#include "game/save/player_profile.h"
#include "game/screen/banner_wafer.h"
#include "game/screen/bramble_message.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/screen/next_stage_view.h"
#include "game/screen/stats_panels.h"
#include "game/screen/testing/screen_app.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/hints/visual_hint_controller.h"
#include "game/table/widgets/new_hint_message.h"
#include "game/table/widgets/numbers_formatter.h"

namespace Harrowdeck::GameScreen {
namespace {

// Both accessors follow the result of Part without a null check, so a test has to open a screen
// with OpenIn before it calls them.
class ScreenViews : public Testing::ScreenApp {
protected:
    Engine::UI::Text& WinTextPart() const {
        return *Part(GameScreenTemplates::WinText)->GetGameObject().GetComponent<Engine::UI::Text>();
    }
    // Handed out as a borrowed raw pointer; the tests ask again at each use rather than keep it
    // across steps.
    BrambleMessage* Quest() const {
        return Part(GameScreenTemplates::QuestMessage)->GetGameObject().GetComponent<BrambleMessage>().get();
    }
};

// Both animations go through the same three samples, placed relative to the moment of full show:
// 1.1 s before it, 0.5 s before it and 0.1 s after it.
TEST_F(ScreenViews, TheWinTextIsFullyShownTwoSecondsAfterTheWinOrFourWithTheNewAnimation) {
    struct Case {
        bool newAnimation;
        // Seconds from OnWin to full opacity.
        float shown;
    };
    for (const Case& c : {Case{false, 2}, Case{true, 4}}) {
        SCOPED_TRACE(c.newAnimation ? "new win animation" : "classic");
        // The win animation is picked in the services while the screen opens, so each case opens a
        // screen of its own.
        OpenIn(Core::GameMode::Random,
               [&](GameScreenServices& s, GameScreenHooks&) { s.WinAnimationNew = c.newAnimation; });
        auto& text = WinTextPart();
        Window().OnWin();
        // Classic: 2 - 1.1 = 0.9 s after the win. New animation: 4 - 1.1 = 2.9 s.
        pump.StepFor(c.shown - 1.1f);
        // Still waiting, then half way through the fade, then fully shown.
        EXPECT_LT(text.GetColor().a, 0.5f);
        // Now at 1.5 s or 3.5 s. The bounds are loose on purpose: they prove a fade in progress
        // without fixing its curve.
        pump.StepFor(0.6f);
        EXPECT_GT(text.GetColor().a, 0.2f);
        EXPECT_LT(text.GetColor().a, 1);
        // The new animation grows the text as well as fading it, so its scale must still be below
        // 1 here; the classic case makes no claim about scale at this point.
        if (c.newAnimation) {
            EXPECT_LT(text.GetTransform().LocalScale().x, 1);
        }
        // Now at 2.1 s or 4.1 s. The spare 0.1 s keeps the exact checks below from depending on
        // which frame ends the fade.
        pump.StepFor(0.6f);
        EXPECT_FLOAT_EQ(text.GetColor().a, 1);
        EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, 1);
        // A second win starts over; hiding the text ends it shown-complete and hidden.
        Window().OnWin();
        // The clock has not moved since OnWin, so the reset to transparent has to happen inside
        // that call.
        EXPECT_FLOAT_EQ(text.GetColor().a, 0);
        Window().HideWellDoneText();
        // Again no step in between: hiding must stop the running fade at once and leave alpha at 1
        // on the inactive object.
        EXPECT_FALSE(text.GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(text.GetColor().a, 1);
    }
}

TEST_F(ScreenViews, TheStageFlashBurstsItsParticlesAtTheNumberAndPutsThemAwayAtTheEnd) {
    OpenIn(Core::GameMode::HighScore);
    auto* view = Window().NextStage();
    // ASSERT rather than EXPECT, because the lines below dereference both pointers.
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_particles, nullptr);
    auto& particles = *view->_particles;
    Window().ShowNextStageView(3);
    EXPECT_EQ(view->StageText(), "Stage 3");
    // Together with the next step this brackets the burst: still quiet at 0.5 s, playing by 0.6 s.
    pump.StepFor(0.5f);
    EXPECT_FALSE(particles.IsPlaying());
    pump.StepFor(0.1f);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_FLOAT_EQ(particles.GetTransform().LocalScale().x, NextStageView::ParticlesScale);
    // The burst is centred on the stage text, wherever the layout has placed it.
    EXPECT_EQ(particles.GetTransform().LocalPosition(), view->_text->GetTransform().LocalPosition());
    // At 0.9 s the system must have live particles, not merely report that it plays; the picture
    // is taken with them in view.
    pump.StepFor(0.3f);
    EXPECT_FALSE(particles.Particles().empty());
    Shoot("next_stage_phone-portrait");

    // A new flash while one plays: the first one ends first (its particles put away), then it starts over.
    bool firstDone = false;
    // Captures a local by reference, which is fine because the restart on the next line runs the
    // callback while the local still exists.
    view->PlayAnimation([&] { firstDone = true; });
    view->PlayAnimation();
    // No time has passed since the restart, so ending the first flash, reporting it done and
    // clearing its particles all happen within the second PlayAnimation call.
    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.Particles().empty());
    // Counted from the restart, with 0.1 s to spare; the particle object must be inactive at the
    // end, not just emptied.
    pump.StepFor(NextStageView::Duration + 0.1f);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_FALSE(particles.GetGameObject().ActiveSelf());
}

TEST_F(ScreenViews, TheQuestMessageHoldsTheBarOncePerLaunch) {
    OpenIn(Core::GameMode::Random);
    auto profile = Window().Menu().profile;
    ASSERT_NE(profile, nullptr);
    // Outside a quest game nothing shows.
    EXPECT_FALSE(ShowBrambleMessage(Window()));
    // The mode is switched on the game already open, so the answer changes from refusal to showing
    // with no reopening.
    Game().GameMode = Core::GameMode::Bramble;
    // Stores the session before the current one as the last that showed the message. With session
    // 7 the stored value is 6, so the message may show; showing it stores 7, and the last call of
    // this test is refused.
    profile->Analytics.SetSessionShowMessageFtc(profile->Analytics.Session() - 1);
    ASSERT_TRUE(ShowBrambleMessage(Window()));
    EXPECT_EQ(profile->Analytics.SessionShowMessageFtc(), profile->Analytics.Session());
    EXPECT_TRUE(Quest()->IsShown());
    pump.StepFor(0.5f);
    Shoot(std::string("quest_message_") + Engine::Screen::Profile().name);

    // The bar takes no presses while the message shows.
    const int hints = Game().Stats.UsedHintsCount;
    TapPart(BottomBarParts::Hint);
    EXPECT_EQ(Game().Stats.UsedHintsCount, hints);
    // A tap on the message closes it and gives the bar back.
    TapPart(GameScreenTemplates::QuestMessage);
    EXPECT_FALSE(Quest()->IsShown());
    // The same tap as before, now counted: this proves that the bar was blocked by the message and
    // not inactive for another reason.
    TapPart(BottomBarParts::Hint);
    EXPECT_EQ(Game().Stats.UsedHintsCount, hints + 1);
    // Shown this launch already.
    EXPECT_FALSE(ShowBrambleMessage(Window()));
}

TEST_F(ScreenViews, TheQuestMessageEndsByItselfAndPicturesOnATablet) {
    // The device is chosen before the screen opens, so the layout is built for the tablet.
    OnDevice("tablet-landscape");
    OpenIn(Core::GameMode::Random);
    Game().GameMode = Core::GameMode::Bramble;
    auto profile = Window().Menu().profile;
    profile->Analytics.SetSessionShowMessageFtc(profile->Analytics.Session() - 1);
    ASSERT_TRUE(ShowBrambleMessage(Window()));
    // Lets the message appear before its place is measured and the picture taken.
    pump.StepFor(0.5f);
    // Above the bar, which the banner strip lifts.
    EXPECT_GT(Window().BannerWaferHeight().value_or(0), 0);
    // Corner 0 is the lower left and corner 1 the upper left, so this compares the message's
    // bottom edge with the bar's top edge, allowing one unit of rounding.
    EXPECT_GE(Part(GameScreenTemplates::QuestMessage)->GetWorldCorners()[0].y,
              Window().BottomAnchor()->GetWorldCorners()[1].y - 1);
    Shoot("quest_message_tablet-landscape");
    // Covers a fade in, the time on show and a fade out. The 0.5 s already stepped is the margin,
    // and no tap is involved.
    pump.StepFor(BrambleMessage::ShowTime + 2 * BrambleMessage::FadeDuration);
    EXPECT_FALSE(Quest()->IsShown());

    Game().GameMode = Core::GameMode::HighScore;
    Window().ShowNextStageView(4);
    pump.StepFor(1.2f);
    Shoot("next_stage_tablet-landscape");
}

// The high-score panel names the next record to beat with its period; on a phone the period's label is
// at most 65 wide, its text shrunk into it.
TEST_F(ScreenViews, TheHighScorePanelShowsTheRecordToBeatWithItsPeriod) {
    // The device is set and the screen reopened in each pass, so nothing measured on the phone
    // carries over to the tablet.
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        OnDevice(profile);
        OpenIn(Core::GameMode::HighScore);
        auto* panel = dynamic_cast<StatsNHSVariables2*>(Window().Stats());
        ASSERT_NE(panel, nullptr);
        auto* highScore = Window().Services().HighScore;
        ASSERT_NE(highScore, nullptr);
        // The caption is checked against whatever period this holds after the call, so the test
        // does not assume which record comes next.
        Session::HighScorePeriod period = Session::HighScorePeriod::AllTime;
        const int record = highScore->GetNextHighScore(period);
        // The parts are read after two more frames, once the panel has had a chance to fill its
        // texts and lay them out.
        pump.Step(Frame);
        pump.Step(Frame);
        auto* label = Part(StatsParts::LastHighScoreLabel);
        auto* value = Part(StatsParts::LastHighScore);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(label->GetGameObject().GetComponent<Engine::UI::Text>()->GetText(),
                  Text(HarrowdeckLocalKeys::TargetHighscoreKeys(period).GameScreen));
        EXPECT_EQ(value->GetGameObject().GetComponent<Engine::UI::Text>()->GetText(),
                  Widgets::NumbersFormatter::GetFormattedScoreMono(record));
        if (std::string(profile) == "phone-portrait") {
            EXPECT_LE(label->GetRect().width, StatsNHSVariables2::_MaxWidthHighScoreLabel);
        }
        // Inside the panel, clear of the stage line on its left.
        const auto cell = label->GetWorldCorners();
        const auto stage = Part(StatsParts::Stage)->GetWorldCorners();
        // Compares left edges: the period's label must not start further left than the stage part.
        EXPECT_GE(cell[0].x, stage[0].x);
        Shoot(std::string("high_score_panel_") + profile);
    }
}

// A run continued past the all-time record has no record left to name: the panel starts without
// the record's cell, and the score takes its room next to the stage.
TEST_F(ScreenViews, ARunPastTheAllTimeRecordStartsWithoutTheRecordToBeat) {
    OpenIn(Core::GameMode::HighScore, [](GameScreenServices& s, GameScreenHooks&) {
        // A failed ASSERT inside the lambda leaves the lambda, not the test, so it protects just
        // the lines below it.
        ASSERT_NE(s.HighScore, nullptr);
        auto& record = s.HighScore->Record();
        // Loaded before the updates, so that the loaded data cannot replace the records set here.
        record.LoadData();
        record.UpdateHighscore(Session::HighScorePeriod::Day, 300);
        record.UpdateHighscore(Session::HighScorePeriod::Week, 400);
        record.UpdateHighscore(Session::HighScorePeriod::Month, 500);
        record.UpdateHighscore(Session::HighScorePeriod::AllTime, 600);
        record.CacheHighScore();
        // 900 beats all four records (300, 400, 500 and 600), which leaves no next one to name. A
        // total of 550 would still have the 600 to beat.
        s.HighScore->SetTotalScore(900);
        // Kept equal to the all-time record above, so that both sources tell the panel the same
        // thing.
        s.CachedAllTimeHighScore = 600;
        s.NewLoopOn = true;
        s.ShopEnabled = false;
    });
    pump.Step(Frame);
    pump.Step(Frame);
    auto* cell = Part("LastHighScoreCell");
    auto* score = Part(std::string(StatsParts::Score) + "Cell");
    auto* stage = Part("StageCell");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(stage, nullptr);
    // The cell still exists in the layout; it is switched off rather than removed, hence the null
    // check first.
    EXPECT_FALSE(cell->GetGameObject().ActiveInHierarchy());
    // Corner 0 is the score cell's lower left and corner 3 the stage cell's lower right: their
    // edges meet within one unit, with no gap left by the hidden cell.
    EXPECT_NEAR(score->GetWorldCorners()[0].x, stage->GetWorldCorners()[3].x, 1)
        << "the score's cell begins where the stage's ends";
    Shoot("high_score_panel_all_time_fallen_phone-portrait");
}

TEST_F(ScreenViews, TheClassicPanelFollowsThePlayersSettingOutsideTheNewLoop) {
    // The statistics controller is taken from the project context, which needs the app started,
    // before a screen is opened.
    StartApp();
    auto stats = Quillfern::Core::ProjectContext::GetInstance<Scripts::Klondike::Statistics::StatsController>();
    ASSERT_NE(stats, nullptr);
    for (bool setting : {true, false}) {
        SCOPED_TRACE(setting ? "shown" : "hidden");
        // Set before OpenIn, so the panel is checked as it starts and not for a change made while
        // it is open.
        stats->SetShowDefaultStatsInGame(setting);
        OpenIn(Core::GameMode::DailyChallenge, [](GameScreenServices& s, GameScreenHooks&) { s.NewLoopOn = false; });
        auto* panel = dynamic_cast<StatsDefault*>(Window().Stats());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Object().ActiveInHierarchy(), setting);
    }
    // The last pass leaves the setting off on a controller that outlives the screens opened here,
    // so it is turned on again.
    stats->SetShowDefaultStatsInGame(true);
}

TEST_F(ScreenViews, TheCaptionOfAHintOfSeveralMovesFollowsTheTableAndGoesAtItsEnd) {
    OpenIn(Core::GameMode::Random);
    auto* hints = Window().Services().VisualHints;
    ASSERT_NE(hints, nullptr);
    Window().ShowHintText(Window().MoveXOfY(1, 3), false);
    // Shown once the caption's start delay and rise are over.
    const auto& timings = Window().HintMessage()->_hintAnimationSettings;
    pump.StepFor(timings.StartHintDelayKlondike + timings.ShowMessageDurationKlondike + 0.2f);
    // The event counts finished moves: 1 of 3 brings up the caption for move 2 of 3.
    hints->HintChanged.Raise(1, 3);
    EXPECT_EQ(Caption(), Window().MoveXOfY(2, 3));
    // Guards the check above: if the text did not contain the move's number, both captions would
    // be equal and prove nothing.
    EXPECT_NE(Window().MoveXOfY(2, 3), Window().MoveXOfY(1, 3));
    auto& text = *Window().HintMessage()->_text;
    // Changing the text must not restart the fade, so the caption is still well visible.
    EXPECT_GT(text.GetColor().a, 0.5f);
    hints->HintAnimationsFinished.Raise();
    pump.StepFor(1.5f);
    EXPECT_FALSE(Window().HintMessage()->GetGameObject().ActiveSelf());
}

TEST_F(ScreenViews, TheHighScorePanelShowsItsMultipliersOnlyWithARecordAndUnlessTheRunHidesThem) {
    struct Case {
        const char* name;
        int allTime;
        bool hide;
        bool shown;
    };
    // Shown needs both conditions: a record above 0 and a run that does not hide the badges. 1200
    // with hiding on gives false, as does 0 with hiding off.
    for (const Case& c : {Case{"no record yet", 0, false, false}, Case{"a record", 1200, false, true},
                          Case{"hidden by the run", 1200, true, false}}) {
        SCOPED_TRACE(c.name);
        OpenIn(Core::GameMode::HighScore, [&](GameScreenServices& s, GameScreenHooks&) {
            s.CachedAllTimeHighScore = c.allTime;
            if (s.HighScore) s.HighScore->SetHideVariables2Multipliers(c.hide);
        });
        auto* panel = dynamic_cast<StatsNHSVariables2*>(Window().Stats());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->MultipliersShown(), c.shown);
        for (const char* name :
             {StatsParts::StageMultiplier, StatsParts::TimeMultiplier, StatsParts::MovesMultiplier}) {
            SCOPED_TRACE(name);
            auto* badge = Part(name);
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge->GetGameObject().ActiveInHierarchy(), c.shown);
            // The value text is checked in all three cases, so a hidden badge has to be filled in
            // too.
            auto* value = Engine::FindPart<Engine::UI::Text>(*badge, "Value");
            ASSERT_NE(value, nullptr);
            EXPECT_FALSE(value->GetText().empty());
            EXPECT_NE(value->GetText().find_first_of("0123456789"), std::string::npos) << value->GetText();
        }
        if (c.shown) Shoot("high_score_panel_multipliers-phone-portrait");
        // Clears the run's flag so that it does not reach whatever opens next.
        if (auto* highScore = Window().Services().HighScore) highScore->SetHideVariables2Multipliers(false);
    }
}

TEST(StatsNHSVariables2Multiplier, TheValueReadsAsItsShortestText) {
    // 1.0 drops both the zero and the point, while 2.25 keeps two decimals. 1.2f is not exact in
    // binary (about 1.2000000477), so printing all its digits would fail.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {1.0f, "1"}, {1.5f, "1.5"}, {1.2f, "1.2"}, {2.25f, "2.25"}, {0.8f, "0.8"}}) {
        EXPECT_EQ(StatsNHSVariables2Multiplier::Format(value), text);
    }
}

TEST_F(ScreenViews, TheTourHighlightsTheValueTextOrItsBadgeWhicheverIsWider) {
    OpenIn(Core::GameMode::HighScore, [](GameScreenServices& s, GameScreenHooks&) { s.CachedAllTimeHighScore = 1200; });
    auto* panel = dynamic_cast<StatsNHSVariables2*>(Window().Stats());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->BottomElements().size(), 4u);
    // A copy of the element, but its pointers still lead to the live text and badge, so the
    // changes below reach the panel and the copy sees them.
    StatsNHSVariables2BottomElement time = panel->BottomElements()[1];
    ASSERT_EQ(time._type, StatsElementType::Time);
    ASSERT_NE(time._multiplier, nullptr);
    auto& text = static_cast<Engine::UI::RectTransform&>(time._text->GetTransform());
    const auto wide = time.GetHighlightTuple();
    EXPECT_EQ(wide.transform, &text);
    EXPECT_EQ(wide.upperRight, time._TextOffsetMax);
    // A text wider than its rectangle: the highlight reaches out to its left end.
    time._text->SetText("<mspace=0.7em>123456789012");
    pump.Step(Frame);
    // How far the text sticks out of its rectangle: 130 preferred in a rectangle of 100 gives 30,
    // and the highlight's left end is then -30 plus the offset.
    const float overflow = time._text->PreferredWidth() - text.GetRect().width;
    ASSERT_GT(overflow, 0);
    EXPECT_FLOAT_EQ(time.GetHighlightTuple().lowerLeft.x, -overflow + StatsNHSVariables2BottomElement::_TextOffset);
    // A badge wider than the text: around the badge.
    time._multiplier->SetSizeDelta({text.GetRect().width + 20, time._multiplier->SizeDelta().y});
    const auto badge = time.GetHighlightTuple();
    EXPECT_EQ(badge.transform, time._multiplier);
    EXPECT_EQ(badge.lowerLeft, time._MultiplierOffsetMin);
}

// The native banner keeps its pixels when the window is resized while the layout units change:
// the strip is sized again for the banner at the canvas's new scale, and the banner on show is
// asked to follow, so the bar stays clear of it.
TEST_F(ScreenViews, AResizedWindowSizesTheBannerStripAgainAndRefitsTheBanner) {
    OnDevice("tablet-landscape");
    constexpr float BannerPixels = 90;
    int refits = 0;
    // Null until the screen is open. The banner callback holds it by reference: it answers with a
    // scale of 1 during opening and with the canvas's current scale afterwards.
    Engine::UI::Canvas* canvas = nullptr;
    OpenIn(Core::GameMode::Random, [&](GameScreenServices& s, GameScreenHooks& h) {
        s.Banner = [&canvas]() -> std::optional<BannerWaferInput> {
            BannerWaferInput in;
            in.BannerHeightPixels = BannerPixels;
            in.DeviceScale = canvas ? canvas->ScaleFactor() : 1.0f;
            in.AdaptiveBanners = true;
            in.SafeAreaBannerEnabled = true;
            return in;
        };
        h.RefitBanner = [&refits] { ++refits; };
    });
    canvas = Window().GetGameObject().GetComponentInParent<Engine::UI::Canvas>().get();
    ASSERT_NE(canvas, nullptr);
    // The sizes differ in shape as well as in area (4:3, portrait, 2:1), so the canvas scale has
    // to be worked out anew.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{600, 900}, std::pair{1400, 700}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const int before = refits;
        Resize(width, height);
        pump.StepFor(0.2f);
        // The first size is exempt from needing a refit; the two that follow change the window's
        // shape and must cause one.
        if (width != 1024) EXPECT_GT(refits, before) << "the banner was not asked to follow";
        const auto strip = Part(GameScreenTemplates::BannerWafer)->GetWorldCorners();
        EXPECT_GE(strip[1].y - strip[0].y, BannerPixels) << "the strip is lower than the banner";
        EXPECT_GE(Part(GameScreenTemplates::BottomRoot)->GetWorldCorners()[0].y, BannerPixels - 1)
            << "the bar sits on the banner";
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
