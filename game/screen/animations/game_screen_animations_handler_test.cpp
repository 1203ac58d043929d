#include "game/screen/animations/game_screen_animations_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/animations/game_screen_animation.h"
#include "game/screen/animations/game_screen_fade_animations.h"
#include "game/screen/animations/nmm_stage_animation.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::UI::Testing::UiFixture;

// An animation of a fixed length that writes its name into a shared log when it starts.
class LoggedAnimation final : public GameScreenAnimation {
public:
    // Not owned and not checked for null, so it must be set before Play runs.
    std::vector<std::string>* Log = nullptr;
    std::string Label;
    int OrderValue = 0;
    float Seconds = 0.2f;
    int ForceCompletes = 0;
    int Stops = 0;

    [[nodiscard]] bool IsPlaying() const override { return _tween.IsPlaying(); }
    [[nodiscard]] int Order() const override { return OrderValue; }
    void Play() override {
        Log->push_back(Label);
        _tween = Engine::Anim::DelayedCall(Seconds, [this] { OnComplete.Raise(); });
    }
    // Stop and ForceComplete both kill the tween with completion, so OnComplete is raised at once
    // and not lost; the two counters tell which way the queue ended the animation.
    void Stop() override {
        ++Stops;
        _tween.Kill(Engine::Anim::Complete::Yes);
    }
    void ForceComplete() override {
        ++ForceCompletes;
        _tween.Kill(Engine::Anim::Complete::Yes);
    }

private:
    Engine::Anim::Tween _tween;
};

// A celebration whose record a test can beat at will. Order 2 ranks it above the fixture's stage
// animation (1), and the expected logs have it follow the fade-in.
class HighScoreStandIn final : public NewHighScoreAnimationBase {
public:
    std::vector<std::string>* Log = nullptr;
    int Record = 100;
    int Inits = 0;
    [[nodiscard]] bool IsPlaying() const override { return _tween.IsPlaying(); }
    [[nodiscard]] int Order() const override { return 2; }
    void Init() override { ++Inits; }
    void Play() override {
        Log->push_back("highscore");
        _tween = Engine::Anim::DelayedCall(0.3f, [this] { OnComplete.Raise(); });
    }
    void Stop() override { _tween.Kill(Engine::Anim::Complete::Yes); }
    void PreInit(Engine::UI::RectTransform&) override {}
    // Strictly greater: against a Record of 100, a score of 150 celebrates, while 100 and the
    // fixture's starting score of 0 don't.
    bool ShouldPlay(int score) override { return score > Record; }
    void SetLastHighscoreActive(bool) override {}

private:
    Engine::Anim::Tween _tween;
};

// The game clock's pause state.
struct Clock final : Core::ISecondsCounter {
    bool paused = false;
    void Start() override { paused = false; }
    void Pause() override { paused = true; }
    void UnPause() override { paused = false; }
    [[nodiscard]] bool IsPaused() const { return paused; }
};

// Holds the queue, its animations and the plain fields behind its services. The service callbacks
// capture this fixture, so a test steers the queue by writing score, deferred, autoFoundation or
// canSpawnJoker, even after Start.
class QueueTest : public ::testing::Test {
protected:
    // The scene's services outlive the screen's objects.
    Core::InputLocker locker;
    Clock clock;
    Core::GameBase game;
    Quillfern::Core::Event<> moveFinished;
    UiFixture screen{400, 300};
    std::shared_ptr<Engine::GameObject> root = UiFixture::MakeRect("Screen", *screen.canvasObject, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> controls = UiFixture::MakeRect("Controls", *root, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> fade = UiFixture::MakeRect("Fade", *root, {0, 0}, {400, 300});
    std::shared_ptr<Engine::UI::CanvasGroup> group = controls->AddComponent<Engine::UI::CanvasGroup>();
    std::shared_ptr<Engine::UI::Image> fadeImage = fade->AddComponent<Engine::UI::Image>();
    std::shared_ptr<GameScreenAnimationsHandler> queue = root->AddComponent<GameScreenAnimationsHandler>();
    std::shared_ptr<GameScreenFadeOutAnimation> fadeOut = root->AddComponent<GameScreenFadeOutAnimation>();
    std::shared_ptr<GameScreenFadeInAnimation> fadeIn = root->AddComponent<GameScreenFadeInAnimation>();
    std::shared_ptr<LoggedAnimation> stage = root->AddComponent<LoggedAnimation>();
    std::shared_ptr<HighScoreStandIn> highScore = root->AddComponent<HighScoreStandIn>();

    std::vector<std::string> log;
    int score = 0;
    bool deferred = false;
    bool autoFoundation = false;
    bool canSpawnJoker = false;
    // Empty until the placement runs, so ASSERT_TRUE(finishAd) also proves that the fade-out ended
    // and the ad was asked for.
    std::function<void()> finishAd;  // the ad on screen, until called

    void SetUp() override {
        fadeImage->SetColor({0, 0, 0, 0});
        FadeSettings s{group.get(), fadeImage.get()};
        fadeOut->Setup(s);
        fadeIn->Setup(s);
        fadeOut->OnStart.Add([this] { log.push_back("fade-out"); });
        fadeIn->OnComplete.Add([this] { log.push_back("fade-in done"); });
        stage->Log = &log;
        stage->Label = "stage";
        stage->OrderValue = 1;
        highScore->Log = &log;
        queue->SetParts({fadeIn.get(), fadeOut.get(), stage.get()});
    }

    // InterstitialRequested is left null, so the tests ask for interstitials by calling
    // ScheduleInterstitial themselves.
    void Start(Core::GameMode mode, bool newLoop) {
        GameScreenAnimationsServices s;
        s.Locker = &locker;
        s.Clock = &clock;
        s.Game = &game;
        s.Mode = mode;
        s.NewLoopOn = newLoop;
        s.MoveFinished = &moveFinished;
        s.IsDeferredEvents = [this] { return deferred; };
        s.AutoFoundationStarted = [this] { return autoFoundation; };
        s.TotalScore = [this] { return score; };
        s.CanSpawnJoker = [this] { return canSpawnJoker; };
        queue->Init(std::move(s), highScore.get());
        queue->Subscribe();
    }

    // A finished move that asked for an interstitial while it was being finished.
    void MoveWithInterstitial() {
        // The flag is up just for the request, which makes the queue keep the interstitial until
        // the move has finished. With it down, the fades would start at once, before moveFinished
        // is raised.
        deferred = true;
        queue->ScheduleInterstitial(
            [this](std::function<void()> done) {
                log.push_back("ad");
                finishAd = std::move(done);
            },
            true);
        deferred = false;
        moveFinished.Raise();
    }

    std::shared_ptr<LoggedAnimation> Extra(const std::string& label, int order) {
        auto a = root->AddComponent<LoggedAnimation>();
        a->Log = &log;
        a->Label = label;
        a->OrderValue = order;
        return a;
    }

    void Run(float seconds) { screen.pump.StepFor(seconds); }
};

// Orders 3, 7, 3, 1 sort to d, a, c, b, and playing from the back gives b, c, a, d. Four
// animations of 0.2 s take 0.8 s, well inside the 2 s run.
TEST_F(QueueTest, ABatchPlaysHighestOrderFirstEqualOrdersAsAddedAndARepeatedRequestOnce) {
    Start(Core::GameMode::Random, true);
    auto a = Extra("a", 3), b = Extra("b", 7), c = Extra("c", 3), d = Extra("d", 1);
    for (auto* x : {a.get(), b.get(), c.get(), d.get()}) EXPECT_TRUE(queue->AddAnimation(x));
    EXPECT_FALSE(queue->AddAnimation(b.get()));
    queue->StartCollect();
    screen.pump.Step();
    EXPECT_TRUE(log.empty());  // collected over two ends of frame
    Run(2.0f);
    // Equal orders sort in addition order (a before c); the last of the list plays first.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_FALSE(queue->IsRunning());
}

TEST_F(QueueTest, AnInterstitialAndABeatenRecordPlayFadeOutAdFadeInThenTheCelebration) {
    Start(Core::GameMode::HighScore, true);
    score = 150;
    MoveWithInterstitial();
    // One second ends inside the 1.1 s fade-out, so the ad isn't due yet, but the input lock and
    // the clock pause must already be in force.
    Run(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out"}));
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    EXPECT_TRUE(clock.IsPaused());
    Run(0.3f);  // 0.5 + 0.5 + 0.1 s of fade-out
    ASSERT_TRUE(finishAd);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_NEAR(fadeImage->GetColor().a, 1, 1e-4);
    Run(2.0f);  // the ad on screen holds the queue
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out", "ad"}));
    finishAd();
    Run(1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out", "ad", "fade-in done", "highscore"}));
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(fadeImage->GetColor().a, 0);
}

// The first case meets every condition and each of the others breaks exactly one, so a wrong
// celebration points to a single cause.
TEST_F(QueueTest, HighScoreAnimationsOnlyInTheHighScoreModeWithTheNewLoopAndNotDuringAutoFoundation) {
    struct Case {
        Core::GameMode mode;
        bool newLoop;
        bool autoFoundation;
        bool celebrates;
    };
    for (const Case c :
         {Case{Core::GameMode::HighScore, true, false, true}, Case{Core::GameMode::HighScore, false, false, false},
          Case{Core::GameMode::Random, true, false, false}, Case{Core::GameMode::HighScore, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << c.newLoop << c.autoFoundation);
        queue->Unsubscribe();
        log.clear();
        Start(c.mode, c.newLoop);
        autoFoundation = c.autoFoundation;
        score = 500;
        MoveWithInterstitial();
        Run(1.2f);
        ASSERT_TRUE(finishAd);
        finishAd();
        // Cleared so that the next pass's assertion needs a fresh ad and can't succeed on the old
        // callback.
        finishAd = nullptr;
        Run(1.5f);
        std::vector<std::string> want{"fade-out", "ad", "fade-in done"};
        if (c.celebrates) want.emplace_back("highscore");
        EXPECT_EQ(log, want);  // the interstitial fades run in every case
        autoFoundation = false;
    }
}

TEST_F(QueueTest, TheNoMoreMovesStageDropsTheInterstitialAndRequestsThePopupOnce) {
    Start(Core::GameMode::Random, true);
    int requested = 0;
    const auto subscription = queue->NoMoreMovesPopupRequested.Subscribe([&] { ++requested; });
    queue->IsNoMoreMovesStage = true;
    // This raises moveFinished once and the next line raises it again, so a count of one means the
    // second finish finds no stage left to report. The 2 s run outlasts the 1.1 s fade-out, so an
    // empty log means the interstitial was dropped, not late.
    MoveWithInterstitial();
    moveFinished.Raise();
    Run(2.0f);
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(finishAd);
}

TEST_F(QueueTest, AnInterstitialAskedOutsideAMoveRunsAtOnce) {
    Start(Core::GameMode::Random, true);
    // The placement calls done before it returns, so the queue must cope with an ad that ends
    // inside the call that shows it. 1.1 s out and 0.5 s in make 1.6 s.
    queue->ScheduleInterstitial([](std::function<void()> done) { done(); }, true);
    Run(2.5f);  // no ad: the fade-in follows the fade-out directly
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out", "fade-in done"}));
    EXPECT_FALSE(locker.IsLocked());
}

TEST_F(QueueTest, ALostHighScoreGameWithoutAJokerPlaysTheStageUnderALock) {
    for (const bool joker : {true, false}) {
        SCOPED_TRACE(joker);
        queue->Unsubscribe();
        log.clear();
        Start(Core::GameMode::HighScore, true);
        canSpawnJoker = joker;
        // The result has to be in place before ChangeState, since the state change is what the
        // queue reacts to.
        game.Result = Core::GameResult::Lost;
        game.ChangeState(Core::GameState::Finished);
        screen.pump.Step();
        // After a single step the batch is still being collected, yet the lock must be on, so that
        // no input gets in before the stage plays.
        EXPECT_EQ(locker.IsGamePlayInputLocked(), !joker);
        Run(1.0f);
        EXPECT_EQ(log, joker ? std::vector<std::string>{} : std::vector<std::string>{"stage"});
        EXPECT_FALSE(locker.IsLocked());
        // Back to InProgress so that Finished is a real change of state again in the next pass.
        game.ChangeState(Core::GameState::InProgress);
    }
}

TEST_F(QueueTest, ANewBatchForceCompletesTheRunningOne) {
    Start(Core::GameMode::Random, true);
    auto slow = Extra("slow", 3);
    // Five seconds outlasts the whole 2 s test, so the log can move on to "next" only if "slow"
    // was forced to its end.
    slow->Seconds = 5;
    auto next = Extra("next", 1);
    queue->AddAnimation(slow.get());
    queue->StartCollect();
    Run(0.5f);
    queue->AddAnimation(next.get());
    queue->StartCollect();
    Run(0.5f);
    EXPECT_EQ(slow->ForceCompletes, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"slow", "next"}));
    Run(1.0f);
    EXPECT_FALSE(queue->IsRunning());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(QueueTest, ABatchArrivingWhileTheAdIsUpKeepsTheFadeInSoTheClockAndInputComeBack) {
    Start(Core::GameMode::Random, true);
    auto later = Extra("later", 1);
    MoveWithInterstitial();
    Run(0.7f);  // half way through the fade-out
    // The new batch may cut the fade-out short, but it must not push out the fade-in still owed:
    // without that, the controls would stay at alpha 0, the clock paused and the input locked.
    // "later" is added twice in all and must play once, after the fade-in.
    queue->AddAnimation(later.get());
    queue->StartCollect();
    Run(1.0f);
    ASSERT_TRUE(finishAd);
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out", "ad"}));
    queue->AddAnimation(later.get());  // and another while the ad is on screen
    queue->StartCollect();
    Run(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out", "ad"}));
    finishAd();
    Run(1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"fade-out", "ad", "fade-in done", "later"}));
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_FALSE(queue->IsRunning());
}

TEST_F(QueueTest, NothingIsQueuedBeforeInitOrAfterUnsubscribe) {
    moveFinished.Raise();  // before Init: no-op
    Start(Core::GameMode::HighScore, true);
    queue->Unsubscribe();
    // In high-score mode with the new loop, 999 would celebrate, so the empty log is down to
    // Unsubscribe.
    score = 999;
    moveFinished.Raise();
    Run(1.0f);
    EXPECT_TRUE(log.empty());
}

class PlainFadeTest : public QueueTest {
protected:
    // Setup isn't called here, so each test decides whether the fade has a canvas group.
    std::shared_ptr<GameScreenFadeAnimation> plain = root->AddComponent<GameScreenFadeAnimation>();
};

TEST_F(PlainFadeTest, HideTakesOnePointOneSecondsAndAShowDuringItCompletesTheHideFirst) {
    plain->Setup({group.get(), fadeImage.get()});
    std::vector<std::string> calls;
    plain->Hide([&] { calls.push_back("hidden"); });
    Run(0.6f);
    EXPECT_TRUE(plain->IsPlaying());
    // At 0.6 s of the 1.1 s hide, Show completes it first, so "hidden" is logged before Show
    // returns; the show itself then needs 0.5 s.
    plain->Show([&] { calls.push_back("shown"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));
    Run(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "shown"}));
    EXPECT_EQ(group->alpha, 1);

    plain->Hide([&] { calls.push_back("hidden2"); });
    // 1.05 s is just short of 0.5 + 0.5 + 0.1 s and the next 0.1 s crosses it, which pins the
    // length from both sides.
    Run(1.05f);
    EXPECT_EQ(calls.size(), 2u);
    Run(0.1f);
    EXPECT_EQ(calls.back(), "hidden2");

    plain->ShowInstant();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(fadeImage->GetColor().a, 0);
    plain->HideInstant();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(fadeImage->GetColor().a, 1);
}

// Without Setup the group pointer is null, and both calls return before they build a sequence.
// Their callbacks are dropped, not run late, so a caller can't rely on them to go on.
TEST_F(PlainFadeTest, WithoutACanvasGroupNothingStartsAndNoCallbackRuns) {
    int calls = 0;
    plain->Hide([&] { ++calls; });
    plain->Show([&] { ++calls; });
    Run(2.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Harrowdeck::GameScreen

namespace Harrowdeck::GameScreen {
namespace {

TEST_F(QueueTest, TheQueuedStageAnimationRunsTwoSecondsThenOpensTheEndScreen) {
    auto backdrop = UiFixture::MakeRect("Backdrop", *root, {0, 0}, {400, 300});
    auto text = UiFixture::MakeRect("NoMoreMovesText", *backdrop, {0, 0}, {200, 40});
    backdrop->SetActive(false);
    text->SetActive(false);
    auto real = root->AddComponent<NMMStageAnimation>();
    real->Backdrop = backdrop.get();
    real->Text = text.get();
    real->Setup({[this] { log.push_back("sound"); }, [this] { log.push_back("loss"); },
                 [this] { log.push_back("end screen"); }});
    queue->SetParts({fadeIn.get(), fadeOut.get(), real.get()});
    Start(Core::GameMode::HighScore, true);
    game.Result = Core::GameResult::Lost;
    game.ChangeState(Core::GameState::Finished);
    Run(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"sound"}));
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    // 0.3 + 1.5 = 1.8 s is still short of the 2.0 s stage; the next 0.4 s reaches 2.2 s, which
    // leaves room for the frames spent collecting.
    Run(1.5f);
    EXPECT_EQ(log.size(), 1u) << "2.0 s with the defaults";
    Run(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"sound", "loss", "end screen"}));
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_FALSE(locker.IsLocked());
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
