/*
 * Drives the win animations on tables that are already won and checks what is visible, which
 * effects are out of the pool and what the host is told. The fixture fills the foundations, then
 * builds a controller whose host callbacks count their calls. A test starts an animation, steps
 * the pump by times drawn from the settings or by fixed spans, and reads the counters, the flying
 * clones, the hidden card views and the input lock. The controller is given the table and the pool
 * by reference, so it has to be destroyed before either of them.
 */
#include "game/table/win/card_win_animation_controller.h"

#include <gtest/gtest.h>

#include "game/rules/model/harrowdeck_const.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardSuit;

// A won Klondike table: every card on its foundation.
class WinAnimation : public Testing::DealtTable {
protected:
    // Can be called more than once in a test: it replaces the game, the table and the controller,
    // but leaves the counters as they are, so looping tests clear the ones they check.
    void Build(const std::string& profile = "phone-portrait") {
        // The views of an earlier build go before the game they show.
        win.reset();
        table.reset();
        game = std::make_unique<Core::Testing::RulesTestGame>(Core::Testing::LoadRules("klondike.json"),
                                                              std::vector<Core::CardDataModel>{});
        const CardSuit suits[] = {CardSuit::Hearts, CardSuit::Spades, CardSuit::Diamonds, CardSuit::Clubs};
        // Four foundations of one suit each give the 52 cards that the expectations count on.
        for (int f = 0; f < 4; ++f)
            for (auto rank : Core::HarrowdeckConst::Ranks) game->Put(f, suits[f], rank);
        MakeController(profile);
    }
    // Expects the game to be filled already, because the controller is built on the table that
    // TableOn sets up here.
    void MakeController(const std::string& profile) {
        TableOn(profile);
        std::string error;
        effectSprites = EffectSprites::Load(HD_ART_DIR, error);
        ASSERT_TRUE(effectSprites) << error;
        poolRoot = Engine::GameObject::Create("Pool");
        pool = std::make_unique<EffectPool>(effectSprites, &poolRoot->GetTransform());
        WinAnimationHost host;
        // The flag passed by the controller is ignored; the tests count only how often the end is
        // reported.
        host.OnWinAnimationEnded = [this](bool) { ++ended; };
        host.ShowSkip = [this] { ++skipOffered; };
        host.PlayWinSound = [this] { ++sounds; };
        host.CapturePreWinPicture = [this] {
            ++pictures;
            // The lock is sampled inside the callback, since it may be released by the time the
            // pump returns to the test.
            lockedAtPicture = locker.IsGamePlayInputLocked();
        };
        win = std::make_unique<CardWinAnimationController>(*table, *camera, *pool, settings, host, &locker);
    }
    // A won Spider table: eight full runs on the foundations.
    void BuildSpider(const std::string& profile = "phone-portrait") {
        // Same order as in Build: the controller, then the table, then the game that is replaced
        // below.
        win.reset();
        table.reset();
        auto setup = Core::HarrowdeckGameSetupData::Load(Core::Testing::SourcePath("data/rules/spider_4suits.json"));
        ASSERT_TRUE(setup.Ok()) << setup.ErrorMessage();
        variants = setup.Value().Variants;
        game =
            std::make_unique<Core::Testing::RulesTestGame>(setup.Value().GameRules, std::vector<Core::CardDataModel>{});
        const CardSuit suits[] = {CardSuit::Hearts, CardSuit::Spades, CardSuit::Diamonds, CardSuit::Clubs};
        // Eight foundations share four suits, so f % 4 uses each suit twice: foundations 1 and 5
        // both get spades, 104 cards in all.
        for (int f = 0; f < 8; ++f)
            for (auto rank : Core::HarrowdeckConst::Ranks) game->Put(f, suits[f % 4], rank);
        MakeController(profile);
    }
    void TearDown() override {
        // Destroying the controller hands its effects back, so the pool must still exist at this
        // point; the base class takes down the rest afterwards.
        win.reset();
        pool.reset();
        DealtTable::TearDown();
    }
    // Adds up the opening frames, one launch delay for each of the 52 cards and the three flight
    // phases. Tests step it on top of time already spent, so the opening counted again serves as
    // slack.
    [[nodiscard]] double NewDuration() const {
        const auto& s = settings;
        return s.FramePart1Duration + s.FramePart2Duration + s.FramePart3Duration + s.AutoMoveDelay +
               52 * s.NewWinDelayBetweenCards + s.NewWinMoveToCenterDuration + s.NewWinRotateAroundCenterDuration +
               s.NewWinMoveToWasteDuration;
    }
    // Looks at the table's own card views, not at the clones: a view counts as hidden when its
    // object is inactive.
    [[nodiscard]] int HiddenCardViews() const {
        int n = 0;
        for (const auto& column : table->Columns())
            for (const Core::Card* card : column->Column().Cards())
                n += table->ViewOf(card)->Object().ActiveSelf() ? 0 : 1;
        return n;
    }
    // Keeps the order of the controller's list, so two snapshots can be compared element by
    // element.
    [[nodiscard]] std::vector<Core::Vector3> ClonePositions() const {
        std::vector<Core::Vector3> out;
        for (const CardCloneView* c : win->WinAnimationCards()) out.push_back(c->Position());
        return out;
    }

    // Declared ahead of the controller, as the settings and the pool are, because members are
    // destroyed in reverse order and the controller holds the locker's address.
    Core::InputLocker locker;
    WinAnimationSettings settings;
    std::shared_ptr<EffectSprites> effectSprites;
    std::shared_ptr<Engine::GameObject> poolRoot;
    std::unique_ptr<EffectPool> pool;
    std::unique_ptr<CardWinAnimationController> win;
    int ended = 0, skipOffered = 0, sounds = 0, pictures = 0;
    bool lockedAtPicture = false;
};

// Follows one run along its timeline: opening effects, first launch with sound and trail,
// particles on a later card, and then the landing.
TEST_F(WinAnimation, TheNewAnimationFliesEveryCardToTheWasteAndEndsOnce) {
    Build();
    win->StartWinAnimation(true, Core::GameMode::DailyChallenge, false);
    pump.StepFor(0.05);
    EXPECT_EQ(skipOffered, 1);
    EXPECT_EQ(pictures, 0) << "a daily win has no picture of its table";
    EXPECT_EQ(pool->Taken(PoolObjectType::FoundationOutlineAnimation), 1u);
    EXPECT_EQ(pool->Taken(PoolObjectType::CardsGlowWinAnimation), 1u);
    EXPECT_EQ(pool->Taken(PoolObjectType::WasteGlowWinAnimation), 1u);
    // Together with the 0.05 s above, this puts the clock 0.06 s past the end of the opening, just
    // after the first card leaves.
    pump.StepFor(settings.FramePart1Duration + settings.FramePart2Duration + settings.FramePart3Duration +
                 settings.AutoMoveDelay + 0.01);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(win->HasTrail()) << "the trail rides the first card";
    EXPECT_EQ(pool->Taken(PoolObjectType::WinParticles), 0u);
    // The seventh card leaves six delays after the first, so six and a half delays reach past its
    // launch.
    pump.StepFor(6.5 * settings.NewWinDelayBetweenCards);
    EXPECT_EQ(pool->Taken(PoolObjectType::WinParticles), 1u) << "the particles ride the seventh";
    pump.StepFor(NewDuration());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(win->WinAnimationCards().size(), 52u);
    EXPECT_EQ(HiddenCardViews(), 52);
    const Core::Vector3 waste = table->ColumnViewOf(game->FirstWaste())->Position();
    for (const CardCloneView* card : win->WinAnimationCards()) {
        EXPECT_NEAR(card->Position().x, waste.x, 1e-3);
        EXPECT_NEAR(card->Position().y, waste.y, 1e-3);
        EXPECT_EQ(card->Renderer().GetSprite(), table->Skin()->Back()) << "face down on the waste";
    }
    // The extra time would expose a second end report or an effect that is returned late.
    pump.StepFor(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(win->HasEffects()) << "every effect went back to the pool";
    // Hiding deactivates the clones but keeps them in the list, which is why the loop can still
    // visit them.
    win->HideWinAnimationCards();
    for (const CardCloneView* card : win->WinAnimationCards()) EXPECT_FALSE(card->Object().ActiveSelf());
}

// Each clone hangs under a holder, and the tilt and the turn are read from the holder's local z
// angle, not from the card.
TEST_F(WinAnimation, HoldersTiltAwayFromTheWasteHandAndTurnByTheHandsAngle) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left hand" : "right hand");
        Build();
        win->StartWinAnimation(true, Core::GameMode::DailyChallenge, left);
        const auto& s = settings;
        // Stops 0.02 s after the first card reaches the centre, while the wait before the rotation
        // still holds the holder at its plain tilt.
        pump.StepFor(s.FramePart1Duration + s.FramePart2Duration + s.FramePart3Duration + s.AutoMoveDelay +
                     s.NewWinMoveToCenterDuration + 0.02);
        const CardCloneView* first = win->WinAnimationCards().front();
        const Engine::Transform* holder = first->Object().GetTransform().Parent();
        ASSERT_NE(holder, nullptr);
        EXPECT_NEAR(holder->LocalEulerAngles().z, left ? 30 : -30, 1e-3);
        // Covers the wait and the whole turn; the 0.02 s already spent carries the clock just past
        // the end of the turn.
        pump.StepFor(s.NewWinDelayBeforeRotate + s.NewWinRotateAroundCenterDuration);
        // The starting tilt is subtracted so that only the turn remains: a right-hand holder that
        // goes from -30 to -120 has turned by -90.
        const float turned = holder->LocalEulerAngles().z - (left ? 30 : -30);
        // The right hand uses the setting with its sign, the left hand its absolute value: a
        // setting of -90 would mean -90 and 90.
        EXPECT_NEAR(turned, left ? std::fabs(s.NewWinRotateAroundCenterAngle) : s.NewWinRotateAroundCenterAngle, 1e-2);
        win.reset();
    }
}

// Half of the 52 cards fly as clones, which gives 26, yet all 52 table views end up hidden.
TEST_F(WinAnimation, TheOldAnimationFliesEveryOtherCard) {
    Build();
    win->StartWinAnimation(false, Core::GameMode::DailyChallenge, false);
    pump.StepFor(30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(win->WinAnimationCards().size(), 26u);
    EXPECT_EQ(HiddenCardViews(), 52);
    int shown = 0;
    for (const CardCloneView* card : win->WinAnimationCards()) shown += card->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "each landing hides the card before it";
    EXPECT_FALSE(win->HasEffects());
}

// One card in four of 104 gives 26 clones. Two profiles are used because the target point comes
// from the table's view data and must be off screen in both layouts.
TEST_F(WinAnimation, TheSpiderAnimationFliesOneCardInFourOffTheTable) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        // The fixture lives through both rounds, so counts from the first profile would otherwise
        // add to the second.
        ended = skipOffered = sounds = 0;
        BuildSpider(profile);
        ASSERT_TRUE(CardWinAnimationController::IsSpiderGame(*game->GameRules));
        const Core::Vector3 target = table->ViewData().CardsWinAnimTarget;
        // Viewport heights run from 0 at the bottom edge to 1 at the top, so a value under -0.05
        // is more than a twentieth of the view height below the edge.
        const Engine::Vector3 onScreen = camera->WorldToViewportPoint({target.x, target.y, 0});
        EXPECT_LT(onScreen.y, -0.05) << "the target lies below the view";
        win->StartSpiderWinAnimation(Core::GameMode::Random);
        pump.StepFor(0.5);
        EXPECT_EQ(skipOffered, 0) << "Spider offers no skip";
        EXPECT_EQ(sounds, 1);
        // Far longer than the animation should need, so the checks below see its final state.
        pump.StepFor(60);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(win->IsSpider());
        EXPECT_EQ(win->WinAnimationCards().size(), 26u);
        EXPECT_EQ(HiddenCardViews(), 104);
        for (const CardCloneView* card : win->WinAnimationCards()) {
            EXPECT_NEAR(card->Position().x, target.x, 1e-3);
            EXPECT_NEAR(card->Position().y, target.y, 1e-3);
        }
        EXPECT_FALSE(locker.IsGamePlayInputLocked());
        win.reset();
    }
}

// Loads the real rule files, so a change in the rules data that alters which animation is chosen
// shows up here.
TEST(WinAnimationRules, OnlyRulesWhoseTableauxSendFullRunsAwayPlaySpider) {
    for (const auto& [file, spider] : std::vector<std::pair<const char*, bool>>{{"klondike.json", false},
                                                                                {"freecell.json", false},
                                                                                {"spider_1suit.json", true},
                                                                                {"spider_2suits.json", true},
                                                                                {"spider_4suits.json", true}}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(CardWinAnimationController::IsSpiderGame(Core::Testing::LoadRules(file)), spider);
    }
}

// Skips in the middle of the flights and checks the result without stepping the pump, so the
// clean-up must happen within the call itself.
TEST_F(WinAnimation, ASkipEndsEverythingAtOnce) {
    Build();
    win->StartWinAnimation(true, Core::GameMode::DailyChallenge, false);
    pump.StepFor(2.0);
    // These two assertions make sure there is something to stop; without them the later checks
    // could pass on an animation that had not begun.
    ASSERT_TRUE(win->HasEffects());
    ASSERT_FALSE(win->Sequences().empty());
    win->SkipWinAnimation();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(win->IsStarted());
    EXPECT_FALSE(win->HasEffects());
    for (auto type : {PoolObjectType::WinGlow, PoolObjectType::WinParticles, PoolObjectType::CardsGlowWinAnimation,
                      PoolObjectType::WasteGlowWinAnimation, PoolObjectType::FoundationOutlineAnimation})
        EXPECT_EQ(pool->Taken(type), 0u);
    // Finished sequences stay in the list, so the test asks whether each is active rather than
    // whether the list is empty.
    for (const auto& seq : win->Sequences()) EXPECT_FALSE(seq.IsActive()) << "each flight jumped to its end";
    EXPECT_EQ(HiddenCardViews(), 52);
    int shown = 0;
    for (const CardCloneView* card : win->WinAnimationCards()) shown += card->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one card stands face down on the waste";
    pump.StepFor(10);
    EXPECT_EQ(ended, 1) << "the stopped routine never ends again";
}

// Focus changes arrive in the order loss, gain, loss, gain; the first loss has no gain before it
// and must not pause the animation.
TEST_F(WinAnimation, AFocusLossPausesTheFlightsAndTheEffectsAndDropsTheTrail) {
    Build();
    win->OnFocusChanged(false);  // a loss before any gain is ignored
    win->StartWinAnimation(true, Core::GameMode::DailyChallenge, false);
    // This gain is what makes the next loss count.
    win->OnFocusChanged(true);
    pump.StepFor(1.5);
    ASSERT_TRUE(win->HasTrail());
    // The number of clones is kept because a pause must hold back new launches as well as the
    // cards in the air.
    const std::size_t flying = win->WinAnimationCards().size();
    win->OnFocusChanged(false);
    EXPECT_FALSE(win->HasTrail());
    const auto before = ClonePositions();
    pump.StepFor(3);
    // The positions are compared exactly: a paused clone may not drift even by a rounding step.
    EXPECT_EQ(ClonePositions(), before) << "nothing moves";
    EXPECT_EQ(win->WinAnimationCards().size(), flying) << "no new card starts";
    EXPECT_EQ(ended, 0);
    win->OnFocusChanged(true);
    pump.StepFor(0.1);
    EXPECT_NE(ClonePositions().back().y, before.back().y);
    EXPECT_FALSE(win->HasTrail()) << "the trail does not come back";
    // The time spent paused does not count towards the animation, so a full duration is stepped
    // again.
    pump.StepFor(NewDuration());
    EXPECT_EQ(ended, 1);
}

// Random takes one picture and holds the lock until then, Tutorial stays locked until the end, and
// the other two modes neither take a picture nor lock.
TEST_F(WinAnimation, PictureAndLocksFollowTheGameMode) {
    struct Case {
        Core::GameMode mode;
        int pictures;
        bool lockedDuring;
    };
    const Case cases[] = {{Core::GameMode::Random, 1, false},
                          {Core::GameMode::HighScore, 0, false},
                          {Core::GameMode::DailyChallenge, 0, false},
                          {Core::GameMode::Tutorial, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        pictures = 0;
        ended = 0;
        Build();
        win->StartWinAnimation(false, c.mode, false);
        // Early enough that the picture has not been taken yet; the next step, to 1.1 s, goes past
        // it.
        pump.StepFor(0.1);
        if (c.pictures > 0) {
            EXPECT_TRUE(locker.IsGamePlayInputLocked()) << "held until the picture";
        }
        pump.StepFor(1.0);
        EXPECT_EQ(pictures, c.pictures);
        if (c.pictures > 0) {
            EXPECT_TRUE(lockedAtPicture);
        }
        // By now Random has released its lock while Tutorial still holds its own, so the table's
        // last column decides.
        EXPECT_EQ(locker.IsGamePlayInputLocked(), c.lockedDuring);
        pump.StepFor(30);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(locker.IsGamePlayInputLocked());
        win.reset();
    }
}

// Destruction is not an end: the host hears nothing, but the effects still go back to the pool,
// which outlives the controller here.
TEST_F(WinAnimation, AControllerDestroyedMidAnimationLeavesNothingRunning) {
    Build();
    win->StartWinAnimation(true, Core::GameMode::Random, false);
    pump.StepFor(2);
    win.reset();
    // A routine or flight left behind by the destroyed controller would get its chance to run in
    // these ten seconds.
    pump.StepFor(10);
    EXPECT_EQ(ended, 0);
    for (auto type : {PoolObjectType::WinGlow, PoolObjectType::WinParticles, PoolObjectType::CardsGlowWinAnimation})
        EXPECT_EQ(pool->Taken(type), 0u);
}

// Makes no expectation of its own about the animation; it stops at 2.2 s and passes the frame to
// Shoot under a name that includes the profile.
TEST_F(WinAnimation, ScreenshotsOfAWinAnimationFrame) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Build(profile);
        win->StartWinAnimation(true, Core::GameMode::DailyChallenge, false);
        pump.StepFor(2.2);
        Shoot(std::string("win_animation_") + profile);
        win.reset();
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView
