// The win and lose screens with the real module behind them, opened through
// the host's windows manager on a phone held upright and a tablet held
// sideways, in English and Arabic: what they draw, injected taps on their
// buttons, the back key, the hide and the calendar hand-over, the opening
// and closing analytics, and the per-frame rays and fades.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/result/testing/result_screen_fixture.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Testing::ResultScreenTest;

Engine::UI::RectTransform& RectNamed(const Engine::Component& window, const char* name) {
    auto* rect = UI::FindRect(window, name);
    // The name goes into the failure message, since many lookups share this helper.
    EXPECT_NE(rect, nullptr) << name;
    return *rect;
}

class DailyChallengeResultScreensTest : public ResultScreenTest {
protected:
    void Tap(const Engine::Component& window, const char* name) {
        // The press is given as a point on the screen, not as a call to the handler, so the
        // button's place and its subscription are tested as well. The frame after it lets the
        // press take effect before the checks.
        Screen->Click(UI::Testing::UiScreen::CentreOf(RectNamed(window, name)));
        Screen->Frames(1);
    }
    // A probe a little above or below the star's centre, in screen pixels.
    Engine::Vector2 StarPoint(const Engine::Component& window, float up) {
        // The offset is in canvas units and is multiplied by the canvas scale, so 25 becomes 50
        // pixels at a scale of 2. The same number therefore meets the same spot of the star on the
        // phone and on the tablet.
        const float scale = Screen->canvas->ScaleFactor();
        return UI::Testing::UiScreen::CentreOf(RectNamed(window, "Star")) + Engine::Vector2{0, up * scale};
    }
};

// Full progress (1.0) should fill the whole star, so it is probed both at its centre and above it.
TEST_F(DailyChallengeResultScreensTest, TheWinScreenShowsTheFullStarTheDateAndTheCalendarButtonOnPhoneAndTablet) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        auto& window = Open<DailyChallengeWinScreen>(MakeSettings(1.0F), 100);
        // The deal's date (March 12) in the sentence.
        EXPECT_EQ(window.Description()->GetText(), "Challenge of March 12 complete!");
        // Compared with the language table and not with a fixed word, so a changed translation
        // does not break the test.
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(window, "CalendarLabel")->GetText(),
                  Language->GetValueByKey("main_screen_continue"));
        // Shot has to come before the probes, which read the pixels of LastShot.
        Shot(std::string("DailyChallengeWinScreen-") + device);
        const auto safe = Engine::Screen::SafeArea();
        UI::Testing::ExpectPixel(*LastShot, safe, StarPoint(window, 0), ThemedParts::Color("banner_star_unlocked"),
                                 "the filled star", 40);
        UI::Testing::ExpectPixel(*LastShot, safe, StarPoint(window, 25), ThemedParts::Color("banner_star_unlocked"),
                                 "the star's top", 40);
        UI::Testing::ExpectPixel(*LastShot, safe,
                                 UI::Testing::UiScreen::CentreOf(RectNamed(window, "CalendarButton")) +
                                     Engine::Vector2{-120, 0} * Screen->canvas->ScaleFactor(),
                                 ThemedParts::Color("banner_play_button"), "the calendar button", 8);
        // Everything inside the screen: the button above the bottom edge, the star below the top.
        const auto button = RectNamed(window, "CalendarButton").GetWorldCorners();
        // Heights grow upwards: corner 0 is taken as a bottom corner and corner 1 as a top one.
        // The limits are those of the safe area, not of the full screen.
        EXPECT_GE(button[0].y, safe.y);
        EXPECT_LE(RectNamed(window, "Star").GetWorldCorners()[1].y, safe.YMax());
    }
}

// A quarter of progress separates the two halves of the star: the centre lies at half its height,
// so a point above the centre must be empty.
TEST_F(DailyChallengeResultScreensTest, TheLoseScreenFillsTheStarToTheProgressAndTitlesIt) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        auto& window = Open<DailyChallengeLoseScreen>(MakeSettings<DailyChallengeLoseScreenSettings>(0.25F), 100);
        EXPECT_EQ(window.Title()->GetText(), "Out of moves at 25%");
        Shot(std::string("DailyChallengeLoseScreen-") + device);
        const auto safe = Engine::Screen::SafeArea();
        UI::Testing::ExpectPixel(*LastShot, safe, StarPoint(window, -30), ThemedParts::Color("banner_star_unlocked"),
                                 "the filled bottom quarter", 40);
        // Above the fill the empty star shows (its half-transparent white over the flares).
        const auto empty = LastShot->GetPixel(static_cast<int>(StarPoint(window, 20).x),
                                              LastShot->Height() - 1 - static_cast<int>(StarPoint(window, 20).y));
        const auto filled = ThemedParts::Color("banner_star_unlocked");
        // Just the blue channel is compared, and by distance from the filled colour. The empty
        // star is half transparent, so its exact colour depends on the flares behind it.
        EXPECT_GT(std::abs(empty.b - filled.b), 0.3F) << "the top of the star is not filled";
        UI::Testing::ExpectPixel(*LastShot, safe,
                                 UI::Testing::UiScreen::CentreOf(RectNamed(window, "RestartButton")) +
                                     Engine::Vector2{-120, 0} * Screen->canvas->ScaleFactor(),
                                 ThemedParts::Color("button_tonal_background"), "the restart button", 8);
    }
}

TEST_F(DailyChallengeResultScreensTest, TheProgressBarTakesItsShareOfItsWidth) {
    OpenScreen("phone-portrait");
    auto& window = Open<DailyChallengeLoseScreen>(MakeSettings<DailyChallengeLoseScreenSettings>(0.25F));
    auto& bar = RectNamed(window, "ProgressBar");
    const float w = RectNamed(window, "Star").GetRect().width;
    // The size is relative to the span of the anchors, so the unfilled part appears as a negative
    // number: a star 200 wide at 0.25 gives 200 * 0.25 - 200 = -150. The bar's height is worked
    // out from the star's width.
    EXPECT_EQ(bar.SizeDelta(), (Engine::Vector2{0, w * 0.25F - w}));
}

TEST_F(DailyChallengeResultScreensTest, TheCompletionPercentIsCutAndBounded) {
    const struct {
        float progress;
        int percent;
    } cases[] = {{0.456F, 45}, {1.2F, 100}, {-0.3F, 0}, {0, 0}, {0.999F, 99}, {1, 100}, {NAN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(DailyChallengeLoseScreen::CompletedPercent(c.progress), c.percent);
    }
}

// Runs the hand-over with and without the hide animation. Either way the calendar must be asked
// for once, and not before the hide is over.
TEST_F(DailyChallengeResultScreensTest, TheCalendarButtonHidesTheScreenAndThenHandsOverTheStar) {
    const struct {
        bool hideAnimation;
        float calendarAfter;  // seconds after the tap
    } cases[] = {{true, 0.8F}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hideAnimation);
        OpenScreen("phone-portrait");
        // The fixture's log lasts through both rounds, so the first round's "calendar" has to go.
        Log.clear();
        auto& window = Open<DailyChallengeWinScreen>(MakeSettings(1.0F, c.hideAnimation), 30);
        ASSERT_TRUE(window.IsSubscribed());
        auto* background = UI::FindPart<Engine::UI::Image>(window, "HiddenElements");
        Tap(window, "CalendarButton");
        // The buttons are released at the tap, not at the end of the fade, so a second tap during
        // the animation has nothing to act on.
        EXPECT_FALSE(window.IsSubscribed());
        if (c.hideAnimation) {
            EXPECT_TRUE(Log.empty());
            // At 0.45 s the background has faded but the hide is not finished, so the log must
            // still be empty. A further 0.4 s, 0.85 s in all, brings the calendar.
            Seconds(0.45F);
            EXPECT_NEAR(background->GetColor().a, 0, 0.01) << "faded out in 0.4 s";
            EXPECT_TRUE(Log.empty());
            Seconds(0.4F);
        }
        // Without the animation, the single frame inside Tap is enough to get here.
        EXPECT_EQ(Log, (std::vector<std::string>{"calendar"}));
        EXPECT_FALSE(window.GetGameObject().ActiveSelf());
    }
}

// Goes through the three ways out in turn: back, calendar and restart. For each it expects one
// close event with its own action, and checks where the player ends up.
TEST_F(DailyChallengeResultScreensTest, TheLoseScreenReportsHowItIsLeft) {
    OpenScreen("phone-portrait");
    // The false turns off the hide animation, so a few frames are enough for each exit.
    auto settings = MakeSettings<DailyChallengeLoseScreenSettings>(0.5F, false);
    settings->OnCheckForRestart = [] { return true; };
    // Bound to the real controller, so the restart can be followed all the way to the host's log.
    settings->OnRestart = [this] { Root->RestartLevelFromLoseScreen(); };
    // This stored progress comes back at the end of the test as the 0.500000 the host is started
    // with.
    Root->DataController()->UpdateProgressForDay(DateTime(2024, 3, 12), 0.5F);
    // The events sent so far are taken out, so that the counts below concern this screen's
    // closing.
    Take();

    // The back key: one close with "back", none with "calendar", then the calendar.
    auto& window = Open<DailyChallengeLoseScreen>(settings, 30);
    Screen->manager->BackKey();
    Screen->Frames(2);
    auto closes = TakeNamed("dc_lose_screen_close");
    // A count of one matters here: OnBack runs through NextLevel, which would add a "calendar"
    // event if _backing did not stop it.
    ASSERT_EQ(closes.size(), 1U);
    EXPECT_NE(closes[0].find("\"action\":\"back\""), std::string::npos) << closes[0];
    EXPECT_EQ(Log, (std::vector<std::string>{"calendar"}));

    // The calendar button of a new opening: "calendar".
    Screen->manager->CloseAll();
    Screen->Frames(2);
    Log.clear();
    Open<DailyChallengeLoseScreen>(settings, 30);
    Tap(window, "CalendarButton");
    closes = TakeNamed("dc_lose_screen_close");
    ASSERT_EQ(closes.size(), 1U);
    EXPECT_NE(closes[0].find("\"action\":\"calendar\""), std::string::npos) << closes[0];

    // Restart: the close event, the screen hides and the host starts the day again.
    Screen->manager->CloseAll();
    Screen->Frames(2);
    Log.clear();
    // The host has a log of its own, separate from the fixture's; it is emptied so that the start
    // caused by the restart stands alone.
    HostSide->Log.clear();
    Open<DailyChallengeLoseScreen>(settings, 30);
    Tap(window, "RestartButton");
    closes = TakeNamed("dc_lose_screen_close");
    ASSERT_EQ(closes.size(), 1U);
    EXPECT_NE(closes[0].find("\"action\":\"restart\""), std::string::npos) << closes[0];
    EXPECT_FALSE(window.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Log.empty()) << "a restart does not lead to the calendar";
    // The entry carries day 12, the stored progress, and the lose screen as the place the start
    // came from.
    EXPECT_EQ(HostSide->Log, (std::vector<std::string>{"start 12 0.500000 lose_screen local"}));
}

// With plain settings the cast in Open gives null. There is then no opening event, and a restart
// press sends its close event but finds neither permission to close nor a callback, so the screen
// stays open and subscribed.
TEST_F(DailyChallengeResultScreensTest, ALoseScreenWithPlainSettingsOnlyReportsTheRestartPress) {
    OpenScreen("phone-portrait");
    Take();
    auto& window = Open<DailyChallengeLoseScreen>(MakeSettings(0.5F), 30);
    EXPECT_TRUE(TakeNamed("dc_lose_screen").empty()) << "no opening event without lose settings";
    Tap(window, "RestartButton");
    EXPECT_EQ(TakeNamed("dc_lose_screen_close").size(), 1U);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.IsSubscribed());
}

TEST_F(DailyChallengeResultScreensTest, OpeningSendsTheDayAndItsDistanceFromToday) {
    OpenScreen("phone-portrait");
    Take();
    // The fixture's last requested day is March 12 and its today is March 15, hence "past" and -3.
    // The month is reported by its first day, and "default" is the type without widgets.
    Open<DailyChallengeWinScreen>(MakeSettings(1.0F));
    auto wins = TakeNamed("dc_win_screen");
    ASSERT_EQ(wins.size(), 1U);
    for (const char* part : {"\"type\":\"default\"", "\"level_id\":\"dc_7\"", "\"month\":\"2024-03-01\"",
                             "\"day\":\"past\"", "\"day_diff\":\"-3\""}) {
        EXPECT_NE(wins[0].find(part), std::string::npos) << part << " in " << wins[0];
    }
    Screen->manager->CloseAll();
    Screen->Frames(2);
    // Moving the requested day to today turns the kind to "current" and the difference to 0.
    Root->LastRequestedLevelDate = DateTime(2024, 3, 15);
    Open<DailyChallengeLoseScreen>(MakeSettings<DailyChallengeLoseScreenSettings>(0.456F));
    auto loses = TakeNamed("dc_lose_screen");
    ASSERT_EQ(loses.size(), 1U);
    // The progress of 0.456 is reported as 45, cut in the same way as the title.
    for (const char* part : {"\"issue\":45", "\"day\":\"current\"", "\"day_diff\":\"0\""}) {
        EXPECT_NE(loses[0].find(part), std::string::npos) << part << " in " << loses[0];
    }
}

TEST_F(DailyChallengeResultScreensTest, ASecondShowOfTheSameScreenOnlyShowsItAgain) {
    OpenScreen("phone-portrait");
    auto settings = MakeSettings(1.0F, false);
    int subscribes = 0;
    // Counts subscriptions through the settings' own hook, which shows whether a second show
    // subscribes the screen again.
    settings->InternalSubscribe = [&](const Ui::Widgets::WidgetTerminationRequestDelegate&) { ++subscribes; };
    auto& window = Open<DailyChallengeWinScreen>(settings, 30);
    EXPECT_EQ(subscribes, 1);
    EXPECT_TRUE(window.IsInternalSubscribed());
    auto* particles = window.ParticleSystemInstance();
    ASSERT_NE(particles, nullptr) << "the first show makes the particles";
    // With no hide animation the tap hides the screen within its frame, and both the internal
    // subscription and the particles are gone.
    Tap(window, "CalendarButton");
    EXPECT_FALSE(window.IsInternalSubscribed());
    EXPECT_EQ(window.ParticleSystemInstance(), nullptr) << "hiding removes them";

    int shown = 0;
    // Show is called on the window itself, without the manager and without new settings. The
    // screen must subscribe again and call back once, but the particles belong to the first show.
    window.Show(true, [&] { ++shown; });
    Screen->Frames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(subscribes, 2);
    EXPECT_EQ(window.ParticleSystemInstance(), nullptr) << "no new particles";
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
}

TEST_F(DailyChallengeResultScreensTest, TheRaysFadeOverOneWorldUnitOfScrolling) {
    OpenScreen("phone-portrait");
    auto& window = Open<DailyChallengeWinScreen>(MakeSettings(1.0F), 30);
    auto* ray = UI::FindPart<Engine::UI::Image>(window, "Ray");
    EXPECT_FLOAT_EQ(ray->GetColor().a, 1);
    auto& content = RectNamed(window, "Content");
    // The fade is measured in world units, while the content moves in its own units. Dividing the
    // move by the world scale converts it: at a scale of 0.01, half a unit is a move of 50.
    const float scale = content.LossyScale().y;
    const struct {
        float move;  // world units from the start
        float alpha;
    } cases[] = {{0.005F, 1}, {0.5F, 0.5F}, {2, 0}, {0, 1}};
    const auto start = content.AnchoredPosition();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        content.SetAnchoredPosition({start.x, start.y + c.move / scale});
        // The alpha is updated per frame, so frames must run after the move before it is read.
        Screen->Frames(2);
        EXPECT_NEAR(ray->GetColor().a, c.alpha, 0.011);
        EXPECT_NEAR(window.CachedRaysAlpha(), c.alpha, 0.011);
    }
}

// Without widgets the content fits the tablet's view. Vertical scrolling is then off, and the
// gradients that hint at more content stay invisible.
TEST_F(DailyChallengeResultScreensTest, ContentShorterThanItsViewDoesNotScrollOrFade) {
    OpenScreen("tablet-landscape");
    auto& window = Open<DailyChallengeWinScreen>(MakeSettings(1.0F), 30);
    auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(window, "Scroll");
    EXPECT_FALSE(scroll->vertical);
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::CanvasGroup>(window, "TopGradient")->alpha, 0);
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::CanvasGroup>(window, "BottomGradient")->alpha, 0);
}

TEST_F(DailyChallengeResultScreensTest, WithoutAMainCameraTheStarCornersStayAtTheOrigin) {
    OpenScreen("phone-portrait");
    auto& window = Open<DailyChallengeWinScreen>(MakeSettings(1.0F));
    // These corners go to the calendar callback, so with no camera to convert them the call still
    // has to return usable zeros.
    const auto corners = window.GetStarRectTransformCorners();
    EXPECT_EQ(corners[0], (Engine::Vector2{0, 0}));
    EXPECT_EQ(corners[1], (Engine::Vector2{0, 0}));
}

// Repeats the setup of the tests above in another language; the fixture takes the language from
// this override.
class DailyChallengeResultScreensArabicTest : public DailyChallengeResultScreensTest {
protected:
    [[nodiscard]] const char* LanguageCode() const override { return "ar"; }
};

TEST_F(DailyChallengeResultScreensArabicTest, TheTextsAreShapedForRightToLeft) {
    ASSERT_TRUE(Language->IsArabic());
    // The expected texts go through the same shaper as the screen's, since what is drawn is the
    // shaped form and would not match the plain sentence.
    const auto shaped = [&](const std::string& text) {
        return Localization::ArabicShaper::Shape(text, false, Language->UseHindu(), false, false);
    };
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        auto& win = Open<DailyChallengeWinScreen>(MakeSettings(1.0F), 100);
        // The sentence is shaped with the date already in it, which matches the order in
        // ShowLogic: fill in first, shape last.
        EXPECT_EQ(win.Description()->GetText(), shaped("اكتمل تحدي 12 مارس!"));
        Shot(std::string("DailyChallengeWinScreen-") + device + "-arabic");
        // The win screen is closed before the lose screen opens, so that it does not show up in
        // the second shot.
        Screen->manager->CloseAll();
        Screen->Frames(2);
        auto& lose = Open<DailyChallengeLoseScreen>(MakeSettings<DailyChallengeLoseScreenSettings>(0.5F), 100);
        EXPECT_EQ(lose.Title()->GetText(), shaped("نفدت النقلات عند 50%"));
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(lose, "RestartLabel")->GetText(),
                  shaped(Language->GetValueByKey("game_screen_button_restart")));
        Shot(std::string("DailyChallengeLoseScreen-") + device + "-arabic");
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
