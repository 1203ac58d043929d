/*
 * Drives the tutorial overlay built by the template through pointer presses and raised step
 * events, and checks what the player sees and what the window is told. Make wires each handler and
 * service to the fixture's log, counters and strings, so a test reads the order of calls from
 * `log` and the rest from the counters. Time moves only when a test steps the pump, which is why a
 * wait follows the presses that start an animation. The camera anchor test stands apart and works
 * on the container alone.
 */
#include "game/screen/tutorial/tutorial_vc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/screen/tutorial/tutorial_template.h"
#include "sdk/ads/popup/testing/popup_fixture.h"

namespace Harrowdeck::GameScreen {
namespace {

// The app's tutorial overlay over a felt backdrop, with the packaged English texts,
// pressed by injected pointer input.
class Tutorial : public ::testing::Test {
protected:
    // Builds the felt, the overlay on it and the recording services, then opens the start popup.
    // With `firstLaunch` false the skip buttons carry the text of a replayed tutorial.
    void Make(int width, int height, bool firstLaunch = true,
              const TutorialTemplate::PictureLookup& picture = nullptr) {
        screen = std::make_unique<Engine::UI::Testing::UiFixture>(width, height);
        w = width;
        h = height;
        auto felt = Engine::UI::Testing::UiFixture::MakeTarget<Engine::UI::Image>(
            "Felt", *screen->canvasObject, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        felt->GetComponent<Engine::UI::Image>()->SetColor({0.09f, 0.27f, 0.18f, 1});
        // The raw pointer is captured by the text function, which the overlay keeps. It stays
        // valid because `look` belongs to the fixture and is destroyed after the overlay.
        auto* texts = look.Texts.get();
        const auto text = [texts](const std::string& key) { return texts->GetValueByKey(key); };
        made = TutorialTemplate::Build(*felt, text, picture);
        auto* o = made.Overlay;
        o->OnOpenTutorial = [this] { log.push_back("open"); };
        o->OnStartTutorial = [this] { log.push_back("start"); };
        o->OnStep = [this](int i) { log.push_back("step " + std::to_string(i)); };
        o->OnSkipTutorial = [this](int i) { log.push_back("skip " + std::to_string(i)); };
        o->OnNewGame = [this](int i) { log.push_back("new game " + std::to_string(i)); };
        o->OnFinish = [this] { log.push_back("finish"); };
        TutorialServices s;
        s.Text = text;
        s.ClickSound = [this] { ++clicks; };
        s.FinishTutorial = [this] { ++finished; };
        s.SetCurrentScreenId = [this](const std::string& id) { screenId = id; };
        s.SetCurrentUIPlacement = [this](const std::string& p) { placement = p; };
        s.SendTutorialDisplay = [this](const std::string& sc) { log.push_back("display " + sc); };
        s.WhiteFadeIn = [this](std::function<void()> whenWhite) {
            // With holdWhite set the screen never turns white by itself, and the test chooses the
            // moment by calling whiteDone. Otherwise the new game starts within the press.
            if (holdWhite) {
                whiteDone = std::move(whenWhite);
            } else {
                whenWhite();
            }
        };
        s.ContinueAfterTutorial = [this] { log.push_back("continue"); };
        s.StepTutorialKing = &steps;
        s.StartedFromFirstLaunch = firstLaunch;
        o->Init(std::move(s));
        // Activated only after Init, so the log opens with "display start_window" and then "open".
        made.Root->SetActive(true);
        // Longer than the popup's ShowDuration of 0.5 seconds, so the buttons have reached full
        // size before they are pressed.
        screen->pump.StepFor(0.6);
    }
    // Clicks the middle of the button, taken from two opposite corners. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    void Press(Engine::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        const auto c = static_cast<Engine::UI::RectTransform&>(button->GetTransform()).GetWorldCorners();
        screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    void Shoot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
    [[nodiscard]] bool Shown(const Engine::GameObject* o) const { return o && o->ActiveInHierarchy(); }

    // Members are destroyed in reverse order: first `made` with the overlay, then `screen`, then
    // the step event and the texts that the overlay uses.
    Quillfern::Ads::Testing::PackagedLook look;
    Quillfern::Core::Event<> steps;
    std::unique_ptr<Engine::UI::Testing::UiFixture> screen;
    TutorialTemplate made;
    std::vector<std::string> log;
    std::string screenId, placement;
    int clicks = 0, finished = 0, w = 0, h = 0;
    // The white fade keeps its end for the test to run.
    bool holdWhite = false;
    std::function<void()> whiteDone;
};

// Beside each text stands the coach's picture (the cheering one beside the last).
TEST_F(Tutorial, TheCoachBesideTheTextsIsThePackagedPicture) {
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> art;
    for (const char* name : {TutorialTemplate::CoachPicture, TutorialTemplate::CoachCheerPicture}) {
        auto texture = Engine::Texture::Create(168, 216);
        // One flat colour is enough to recognise the picture later by a single pixel.
        texture->Fill({200, 60, 60, 255});
        art[name] = Engine::Sprite::FromTexture(texture);
    }
    // The count check matters, since operator[] alone would add an empty entry for an unknown
    // name.
    Make(375, 667, true, [&art](const std::string& name) { return art.count(name) ? art[name] : nullptr; });
    const auto& kings = made.Overlay->Kings;
    // There is one figure more than there are texts. OnStepTutorial stops at that last figure, so
    // it has no text of its own and is left out of the loop.
    ASSERT_EQ(kings.size(), static_cast<std::size_t>(TutorialTemplate::StepCount + 1));
    for (int i = 0; i < TutorialTemplate::StepCount; ++i) {
        SCOPED_TRACE(i);
        const auto image = kings[static_cast<std::size_t>(i)]->GetComponent<Engine::UI::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Sprite(), i == TutorialTemplate::StepCount - 1 ? art[TutorialTemplate::CoachCheerPicture]
                                                                        : art[TutorialTemplate::CoachPicture]);
        EXPECT_EQ(image->GetColor(), Engine::Color::White()) << "the picture keeps its own colours";
    }
    Press(made.Overlay->StartButton);
    // Outlasts the HideDuration of 0.25 seconds, so the start popup no longer covers the figure.
    screen->pump.StepFor(0.4);
    auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
    ASSERT_TRUE(shot);
    const auto c = static_cast<Engine::UI::RectTransform&>(kings[0]->GetTransform()).GetWorldCorners();
    // The rows of the shot are counted against the world's y: in a shot 667 high, a centre at y
    // 100 is read from row 566.
    const auto got =
        shot->GetPixel(static_cast<int>((c[0].x + c[2].x) / 2), h - 1 - static_cast<int>((c[0].y + c[2].y) / 2));
    // The bounds leave room around the fill's red of 200 and green of 60, so slight blending does
    // not fail the test.
    EXPECT_GT(got.r, 180);
    EXPECT_LT(got.g, 90) << "the coach's picture shows beside the bubble";
}

// Plays the whole route without a skip: start, each text, the step after the last text, the win
// and the new game.
TEST_F(Tutorial, StartShowsOneBubblePerStepUntilTheFiguresRunOutThenTheWinPopup) {
    Make(375, 667);
    auto* o = made.Overlay;
    EXPECT_EQ(log, (std::vector<std::string>{"display start_window", "open"}));
    EXPECT_EQ(screenId, "tutorial_popup");
    EXPECT_EQ(o->SkipText->GetText(), "Skip");
    EXPECT_EQ(o->Title->GetText(), "Welcome to Solitaire!");
    Shoot("TutorialStart-phone-portrait");

    log.clear();
    Press(o->StartButton);
    // Both entries come from the press itself. The first step is shown without any event from the
    // controller.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step 0"}));
    EXPECT_EQ(screenId, "game_screen");
    screen->pump.StepFor(0.4);
    EXPECT_FALSE(Shown(o->StartPopup));
    EXPECT_TRUE(Shown(o->Bubble));
    EXPECT_TRUE(Shown(o->Kings[0]));
    EXPECT_EQ(o->BubbleText->GetText(), "Tap a card to send it to its foundation");
    Shoot("TutorialBubble-phone-portrait");

    // Each text call of the script shows the next text with its own figure.
    std::vector<std::string> expected{"start", "step 0"};
    for (int i = 1; i < TutorialTemplate::StepCount; ++i) {
        SCOPED_TRACE(testing::Message() << "text " << i);
        steps.Raise();
        // The state is already one ahead of the text on show, because it goes up at the end of
        // each step.
        EXPECT_EQ(o->CurrentState(), i + 1);
        EXPECT_TRUE(Shown(o->Kings[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(Shown(o->Kings[static_cast<std::size_t>(i - 1)]));
        // The check after this one reads both sides from the same table, so it alone would also
        // pass if the lookup gave back the key. This one rules that out.
        EXPECT_NE(o->BubbleText->GetText(), TutorialTemplate::StepKeys[i]) << "no packaged text";
        EXPECT_EQ(o->BubbleText->GetText(), look.Texts->GetValueByKey(TutorialTemplate::StepKeys[i]));
        expected.push_back("step " + std::to_string(i));
    }
    steps.Raise();  // the texts have run out: bubble and skip go
    EXPECT_FALSE(Shown(o->Bubble));
    EXPECT_FALSE(Shown(&o->InGameSkipButton->GetGameObject()));
    EXPECT_EQ(log, expected);

    log.clear();
    o->WinEnded(true);
    screen->pump.StepFor(0.6);
    EXPECT_TRUE(Shown(o->CompletePopup));
    EXPECT_EQ(screenId, "tutorial_popup");
    EXPECT_EQ(finished, 1);
    Shoot("TutorialComplete-phone-portrait");
    Press(o->NewGameButton);
    // "finish" comes from WinEnded, the other two from the press. The 6 is the state after six
    // texts, which the closing event left as it was.
    EXPECT_EQ(log, (std::vector<std::string>{"finish", "new game 6", "continue"}));
    EXPECT_EQ(placement, "tutorial");
    // WinEnded finished the tutorial once and the new-game press did so again.
    EXPECT_EQ(finished, 2);
    EXPECT_GE(clicks, 2);
}

TEST_F(Tutorial, SkippingFromTheStartPopupOrDuringPlayFinishesTheTutorial) {
    // Both rounds share one fixture object, so the log and the finish count are cleared by hand at
    // the start of each.
    for (const bool during : {false, true}) {
        SCOPED_TRACE(during ? "during play" : "start popup");
        log.clear();
        finished = 0;
        Make(375, 667, false);
        auto* o = made.Overlay;
        EXPECT_EQ(o->InGameSkipText->GetText(), "Done") << "a replayed tutorial is done, not skipped";
        if (during) {
            Press(o->StartButton);
            screen->pump.StepFor(0.4);
            steps.Raise();
            Press(o->InGameSkipButton);
        } else {
            Press(o->SkipButton);
        }
        // Start shows text 0 and the event text 1, which makes 2. From the start popup nothing has
        // been shown yet, which makes 0.
        EXPECT_EQ(log.back(), during ? "skip 2" : "skip 0");
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(placement, "tutorial");
        // The overlay goes before its screen, and both before the next Make, which would otherwise
        // build a new screen while the old one still stood.
        made.Root.reset();
        screen.reset();
    }
}

TEST_F(Tutorial, AnOverlayGoneBeforeTheScreenTurnsWhiteStartsNoNewGame) {
    holdWhite = true;
    Make(375, 667);
    made.Overlay->WinEnded(true);
    screen->pump.StepFor(0.6);
    log.clear();
    Press(made.Overlay->NewGameButton);
    ASSERT_TRUE(whiteDone);
    EXPECT_TRUE(log.empty()) << "nothing before the screen is white";
    // WinEnded has already finished the tutorial, so the test compares with this count and not
    // with zero.
    const int finishedBefore = finished;
    Engine::Destroy(*made.Root);
    made.Root.reset();
    // Gives the destruction a frame to take effect before the late callback runs.
    screen->pump.Step();
    // The callback was wrapped by the overlay's lifetime guard, so calling it now must not reach
    // NewGameAction.
    whiteDone();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(finished, finishedBefore);
}

TEST(TutorialCameraAnchors, TheTutorialLayoutUsesItsOwnListWhateverTheHighScoreFlag) {
    Engine::UI::Testing::UiFixture world;
    auto ownObject = Engine::UI::RectTransform::Create("TutorialCards");
    auto statsObject = Engine::UI::RectTransform::Create("StatsCards");
    auto* own = static_cast<Engine::UI::RectTransform*>(&ownObject->GetTransform());
    auto* stats = static_cast<Engine::UI::RectTransform*>(&statsObject->GetTransform());
    TutorialCameraAnchorsContainer container;
    // The stats lists get an entry for each type used here, so a fallback to either of them would
    // show up as a non-null anchor.
    for (auto type :
         {AnchorsType::Phone, AnchorsType::PhoneLong, AnchorsType::TabletPortrait, AnchorsType::TabletLandscape}) {
        container._defaultStatsAnchors.push_back({type, stats, stats});
        container._highscoreStatsAnchors.push_back({type, stats, stats});
    }
    for (const bool highscore : {false, true}) {
        SCOPED_TRACE(highscore);
        container.Init(false, highscore);
        EXPECT_EQ(container.GetCameraAnchorsForCurrentDevice().cardsAnchor, nullptr) << "no tutorial entry yet";
    }
    // The entry is added under whatever type the container worked out for this screen, so the test
    // does not depend on the fixture's size.
    container._tutorialAnchors.push_back({container.GetCameraAnchorsType(), own, own});
    EXPECT_EQ(container.GetCameraAnchorsForCurrentDevice().cardsAnchor, own);
}

TEST_F(Tutorial, TheOverlayCarriesItsCardsAnchorAndTheAutoSolveAnchorOnScreen) {
    Make(375, 667);
    auto* o = made.Overlay;
    ASSERT_TRUE(o->CameraAnchorsContainer.IsInited());
    auto* cards = o->CameraAnchorsContainer.GetCameraAnchorsForCurrentDevice().cardsAnchor;
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(o->AutosolveAncor, nullptr);
    // Both inside the screen: the cards start near the top, the auto-solve button above the bubble.
    const auto top = cards->GetWorldCorners();
    const auto bubble = static_cast<Engine::UI::RectTransform&>(o->Bubble->GetTransform()).GetWorldCorners();
    const auto autosolve = o->AutosolveAncor->GetWorldCorners();
    // Sorted by value, so the checks hold whichever way the corners run.
    const float y0 = std::min(top[0].y, top[2].y), y1 = std::max(top[0].y, top[2].y);
    EXPECT_GT(y0, 0);
    EXPECT_LT(y1, static_cast<float>(h));
    const float bubbleTop = std::max(bubble[0].y, bubble[2].y);
    const float bubbleBottom = std::min(bubble[0].y, bubble[2].y);
    const float at = (autosolve[0].y + autosolve[2].y) / 2;
    // World y grows upwards or downwards depending on the canvas; the anchor lies beyond the bubble either way.
    EXPECT_TRUE(at > bubbleTop || at < bubbleBottom);
}

TEST_F(Tutorial, TabletLandscapeScreenshots) {
    // Only the screen has a tablet's size: Make leaves IsTablet at false. Besides the press, the
    // test asks no more than that both shots can be taken and saved.
    Make(1024, 768);
    Shoot("TutorialStart-tablet-landscape");
    Press(made.Overlay->StartButton);
    screen->pump.StepFor(0.4);
    Shoot("TutorialBubble-tablet-landscape");
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
