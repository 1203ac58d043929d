/*
 * Opens the classic win screen through the windows manager over a won game with fixed figures,
 * then clicks, rotates the device or lets time run, and reads back texts, sizes, sent events and
 * callback counts. A shared fixture sets the device first, then builds the test screen, then makes
 * templates at the size of the manager's rectangle and adds them to the screen's settings. Scores,
 * modes, texts and statistics are put in place before the window is opened. Tests that open it
 * again unload the controller and step first. The last test captures pictures and compares button
 * pixels with the backdrop.
 */
#include "game/menus/win/win_screen_vc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/common/windows_touch_block.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/menus/testing/menu_screen.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Menus {
namespace {

using Core::DrawMode;
using Core::ETypeScore;
using Core::GameMode;
using Testing::MenuScreen;

// Tests that need a tablet set the screen's device before the test screen copies it.
struct Device {
    // The profile lookup is dereferenced at once, so the name must be one the lookup knows. The
    // reset comes after the profile is set, so that the screen helpers start from the new device.
    explicit Device(const char* profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Quillfern::Core::ScreenUtils::Reset();
    }
    // As the first base of the fixture this is destroyed last, after the fixture's members and the
    // test screen, so the reset cannot disturb a window that is still up.
    ~Device() { Quillfern::Core::ScreenUtils::Reset(); }
};

// The classic win screen from the game's own templates, over a won game.
struct WinScreenScreen : Device, MenuScreen {
    // Bases are built in the order they are declared: the device, then the screen that copies it,
    // then the members, whose templates need the screen's manager. Without packaged texts the
    // window shows the localization keys themselves, which is why most tests expect strings such
    // as "game_score".
    WinScreenScreen(const char* profile, int width, int height)
        : Device(profile), MenuScreen(width, height, Testing::NoTexts{}) {
        // Both lists are filled whatever the device is, so the same fixture serves phones and
        // tablets. The insert appends and keeps the controllers already in the settings.
        for (bool tablet : {false, true}) {
            auto& from = tablet ? made.settings->tablet : made.settings->phone;
            auto& to = tablet ? settings->tablet : settings->phone;
            to.ViewControllers.insert(to.ViewControllers.end(), from.ViewControllers.begin(),
                                      from.ViewControllers.end());
        }
        // The tests expect these figures in their shown form: 1250 as "1,250", and 187 seconds as
        // "03:07", since 3 × 60 + 7 = 187.
        game.Stats.Score = 1250;
        game.Stats.MovesCount = 96;
        game.Stats.TimeInSeconds = 187;
    }

    // The window gets a pointer to the fixture's game, so a test changes score, scoring or draw
    // mode before calling this. Each callback only counts, which lets a test tell which way the
    // window was left. The step lets the opening take effect before the pointer is handed out; the
    // tests assert that it is not null.
    WinScreenVc* Open() {
        WinScreenSettings s;
        s.Game = &game;
        s.StartNewRandom = [this] { ++newDeals; };
        s.RestartCurrentGame = [this] { ++sameDeals; };
        s.GoToMenu = [this] { ++menus; };
        auto* window = manager->Open<WinScreenVc, WinScreenSettings>(s);
        Step();
        return window;
    }
    // A missing part gives a marker with its name instead of a null access, so the failed
    // comparison says which part was not found.
    [[nodiscard]] std::string TextOf(const WinScreenVc& window, const char* part) const {
        auto* text = Engine::FindPart<Engine::UI::Text>(window, part);
        return text ? text->GetText() : "<missing " + std::string(part) + ">";
    }
    // Reads the part's own flag, not that of its parents. A part that does not exist counts as
    // inactive.
    [[nodiscard]] static bool Active(const WinScreenVc& window, const char* part) {
        auto* object = Engine::FindPartObject(window, part);
        return object && object->ActiveSelf();
    }
    // The part must exist: the result of the search is not checked.
    [[nodiscard]] static Engine::Vector2 SizeOf(const WinScreenVc& window, const char* part) {
        return Engine::FindPart<Engine::UI::RectTransform>(window, part)->SizeDelta();
    }
    // The centre of a part on the screen, for clicks.
    [[nodiscard]] static Engine::Vector2 CentreOf(const Engine::Component& window, const char* part) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and
        // (300, 100) give (200, 70).
        const auto corners = Engine::FindPart<Engine::UI::RectTransform>(window, part)->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Initialised after the bases and before the constructor's body, so the manager already exists
    // here and the body can copy from it.
    WinScreenTemplates made = MakeWinScreenTemplates(RectOf(manager->GetGameObject()));
    Core::GameBase game;
    int newDeals = 0, sameDeals = 0, menus = 0;
};

struct PhoneWinScreen : ::testing::Test, WinScreenScreen {
    PhoneWinScreen() : WinScreenScreen("phone-portrait", 432, 936) {}
};

// The best time is stored for Draw 3 alone, so "02:30" (150 seconds) can only appear if the window
// looks up the statistics by the game's draw mode. The best score of 4000 lies above the game's
// 1250, so this win is no new best.
TEST_F(PhoneWinScreen, ShowsTheWonGamesScoreMovesAndTimeWithTheBestTimeOfItsDrawMode) {
    Core::Data::StatsModel draw3;
    draw3.BestTime = 150;
    draw3.BestStandardScore = 4000;
    data.stats->SetStats(DrawMode::Draw3, draw3);
    game.DrawMode = DrawMode::Draw3;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ScreenId(), "win_screen");
    // Both score texts (the headline and the statistics row) show the grouped score.
    for (auto* text : Engine::FindParts<Engine::UI::Text>(*window, "ScoreText")) EXPECT_EQ(text->GetText(), "1,250");
    EXPECT_EQ(TextOf(*window, "MovesText"), "96");
    EXPECT_EQ(TextOf(*window, "TimeText"), "03:07");
    EXPECT_EQ(TextOf(*window, "BestTimeText"), "02:30");
    EXPECT_TRUE(data.updates->IsPaused()) << "the game's clock stops while the win screen is up";
    // Comparing with a list of one value also proves that the event was sent exactly once. The
    // mode is the game's default, as the test sets none.
    EXPECT_EQ(data.Sent("g_win_screen_shown", "score"), (std::vector<std::string>{"1250"}));
    EXPECT_EQ(data.Sent("g_win_screen_shown", "mode"), (std::vector<std::string>{"Random"}));
}

// The first two cases fix the boundary: a score of 1250 against a best of 1250 counts as a new
// best, against 1251 it does not. The Vegas and high-score cases have a best of 0, which 1250
// beats, and still get the plain label, so the mark belongs to standard scoring.
TEST_F(PhoneWinScreen, TheScoreLabelMarksANewBestScoreAndTheDescriptionNamesScoringAndDrawMode) {
    struct Case {
        const char* name;
        ETypeScore scoring;
        DrawMode draw;
        GameMode mode;
        std::int64_t best;
        const char* label;
        bool bestPanel;
        const char* description;
    } cases[] = {
        {"equal to the best", ETypeScore::Standard, DrawMode::Draw1, GameMode::Random, 1250,
         "game_result_label_newbestscore", true, "settings_scorringmode_standard, settings_drawmode_draw1"},
        {"one point under", ETypeScore::Standard, DrawMode::Draw3, GameMode::Random, 1251, "game_score", false,
         "settings_scorringmode_standard, settings_drawmode_draw3"},
        {"vegas", ETypeScore::Vegas, DrawMode::Draw1, GameMode::Random, 0, "game_score", false,
         "settings_game_vegas, settings_drawmode_draw1"},
        {"prank", ETypeScore::Prank, DrawMode::Draw1, GameMode::Random, 1250, "game_iq", false,
         "settings_scorringmode_prank, settings_drawmode_draw1"},
        {"high score", ETypeScore::HighScore, DrawMode::Draw1, GameMode::HighScore, 0, "game_score", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core::Data::StatsModel stats;
        stats.BestStandardScore = c.best;
        // Stored under the case's own draw mode, the one the window will look up, and before the
        // window opens.
        data.stats->SetStats(c.draw, stats);
        game.ScoreMode = c.scoring;
        game.DrawMode = c.draw;
        game.GameMode = c.mode;
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(*window, "ScoreLabel"), c.label);
        EXPECT_EQ(TextOf(*window, "DescriptionLabel"), c.description);
        // Every score type shows the grouped score (a prank game's as its IQ).
        for (auto* text : Engine::FindParts<Engine::UI::Text>(*window, "ScoreText"))
            EXPECT_EQ(text->GetText(), "1,250");
        // The best-score text is filled in every case, also where its panel is expected to be
        // hidden.
        EXPECT_EQ(TextOf(*window, "BestScoreText"), "1,250");
        // The best-score parts and the plain score parts exclude each other: one pair is active
        // exactly when the other is not. The prank case makes no statement about them.
        if (c.scoring != ETypeScore::Prank) {
            EXPECT_EQ(Active(*window, "BestScorePanel"), c.bestPanel);
            EXPECT_EQ(Active(*window, "BestScoreIcon"), c.bestPanel);
            EXPECT_EQ(Active(*window, "StatsScoreText"), !c.bestPanel);
            EXPECT_EQ(Active(*window, "ScoreIcon"), !c.bestPanel);
        }
        // Closing alone leaves the controller loaded. Unloading it and stepping lets the next case
        // start from a fresh window, with nothing left from the labels and panels of this one.
        manager->CloseAll();
        manager->UnloadController(manager->GetController(typeid(WinScreenVc)));
        Step();
    }
}

// The description names scoring and draw mode as a list of two, joined as the packaged language joins a
// list: Arabic by its own comma, not the Latin one.
TEST(WinScreenDescription, ScoringAndDrawModeAreJoinedByTheLanguagesListSeparator) {
    const std::pair<const char*, const char*> cases[] = {{"en", "Standard, Draw 1"}, {"ar", "قياسي، سحب 1"}};
    for (const auto& [language, description] : cases) {
        SCOPED_TRACE(language);
        // Each language gets its own screen, because the texts have to be replaced before the
        // window is opened.
        WinScreenScreen screen("phone-portrait", 432, 936);
        screen.data.texts = Testing::PackagedTexts(language);
        screen.game.DrawMode = DrawMode::Draw1;
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(screen.TextOf(*window, "DescriptionLabel"), description);
    }
}

// The lookup is static, so no window or device is needed. The high-score variants share the
// standard key, and SpiderHighScore is accepted although plain Spider throws.
TEST(WinScreenKeys, EveryKlondikeScoreTypeHasADescriptionAndSpiderIsRefused) {
    EXPECT_EQ(WinScreenVc::GetModeDescriptionLocalizationKey(ETypeScore::Standard), "settings_scorringmode_standard");
    EXPECT_EQ(WinScreenVc::GetModeDescriptionLocalizationKey(ETypeScore::HighScore), "settings_scorringmode_standard");
    EXPECT_EQ(WinScreenVc::GetModeDescriptionLocalizationKey(ETypeScore::SpiderHighScore),
              "settings_scorringmode_standard");
    EXPECT_EQ(WinScreenVc::GetModeDescriptionLocalizationKey(ETypeScore::Vegas), "settings_game_vegas");
    EXPECT_EQ(WinScreenVc::GetModeDescriptionLocalizationKey(ETypeScore::Prank), "settings_scorringmode_prank");
    // The exception is caught by hand because its message is checked too. If nothing is thrown the
    // added failure reports it; an exception of another type leaves the test and fails it.
    try {
        (void)WinScreenVc::GetModeDescriptionLocalizationKey(ETypeScore::Spider);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No Key for score type Spider");
    }
}

// Follows one path through both windows: an early click that must do nothing, the same click after
// the entrance, and then a choice on the sheet that ends in the callback given to the win screen.
TEST_F(PhoneWinScreen, ButtonsWaitForTheAnimationsThenNewGameOpensTheSheetWhoseChoiceLeavesTheWinScreen) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    int transitions = 0;
    window->PlayAnimations([&] { ++transitions; });
    // No step lies between the call and this check, so the firework has to start within
    // PlayAnimations itself.
    EXPECT_EQ(data.playback.Played, (std::vector<std::string>{"Firework"}));
    Click(CentreOf(*window, "NewGameButton"));
    EXPECT_EQ(manager->GetTop(), window) << "inert while the entrance runs";
    // Three seconds are enough for the whole entrance. The count of 1 shows that the callback ran,
    // and ran once.
    RunFor(3);
    EXPECT_EQ(transitions, 1);
    EXPECT_FALSE(window->IsAnimating());

    Click(CentreOf(*window, "NewGameButton"));
    auto* sheet = window->ActionSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(manager->GetTop(), sheet);
    // One single entry also shows that the click made during the entrance reported no action.
    EXPECT_EQ(data.Sent("g_win_screen_action", "action"), (std::vector<std::string>{"new_game"}));
    EXPECT_EQ(data.Sent("g_win_screen_action", "statistic_scroll"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(data.navigator->Placement, "win_screen");
    // The fixture makes its templates with the default options, where the daily challenge is off,
    // so the sheet has no such button at all.
    EXPECT_FALSE(Engine::FindPartObject(*sheet, "DailyGameButton")) << "no daily challenge in this game";
    RunFor(0.5f);
    Click(CentreOf(*sheet, "RestartThisGameButton"));
    // The sheet's restart button must reach RestartCurrentGame, which the fixture counts here, and
    // not the new random deal.
    EXPECT_EQ(sameDeals, 1);
    EXPECT_FALSE(window->IsShown()) << "the choice leaves the win screen";
}

// Touches wait from the start of the entrance to the end of the rows' reveal; a window that goes while
// its entrance runs gives them back.
TEST_F(PhoneWinScreen, TheEntranceHoldsAnInputLockUntilTheRowsAreRevealed) {
    // The locker is made before the window so that it is there when the entrance asks for its
    // lock. Opening alone must not lock; only PlayAnimations does.
    Core::InputLocker locker;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(locker.IsLocked());
    window->PlayAnimations(nullptr);
    EXPECT_TRUE(locker.IsLocked());
    ASSERT_NE(window->AnimationLock(), nullptr);
    // The entrance's lock does not claim to lock gameplay input, though the locker as a whole
    // reports being locked.
    EXPECT_FALSE(window->AnimationLock()->GameplayInputLocked);
    RunFor(3);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(window->AnimationLock(), nullptr);

    // The second half needs a new window, so the first one, whose entrance has ended, is unloaded.
    manager->CloseAll();
    manager->UnloadController(manager->GetController(typeid(WinScreenVc)));
    Step();
    window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    // At 0.2 seconds the entrance is still running. The assertion makes sure of it; otherwise the
    // release checked below would prove nothing about a window that goes early.
    RunFor(0.2f);
    ASSERT_TRUE(locker.IsLocked());
    manager->CloseAll();
    manager->UnloadController(manager->GetController(typeid(WinScreenVc)));
    Step();
    EXPECT_FALSE(locker.IsLocked()) << "the lock goes with the window";
}

// The lock holds the window's own buttons, not only the screen's handlers: a press reaches no button
// until the rows are revealed.
TEST_F(PhoneWinScreen, TheEntranceLockKeepsTouchesOffTheWindowsButtons) {
    // Unlike the plain locker of the test before, this one is built with the windows' touch block,
    // so that a lock also reaches the buttons inside windows.
    Core::InputLocker locker(WindowsTouchBlock::ForInputLocker());
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* button = Engine::FindPart<Engine::UI::Button>(*window, "MainButton");
    ASSERT_NE(button, nullptr);
    int presses = 0;
    // This listener counts presses of the button itself, while `menus` counts what the window does
    // with them. Both must stay at 0: a window that merely ignored the press would still raise the
    // first.
    button->onClick.Add([&] { ++presses; });
    window->PlayAnimations(nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(locker.IsLocked());
    Click(CentreOf(*window, "MainButton"));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(menus, 0);
    RunFor(3);
    // Asserted before the second click, so that a lock held too long is reported as such and not
    // as a dead button.
    ASSERT_FALSE(locker.IsLocked());
    Click(CentreOf(*window, "MainButton"));
    EXPECT_EQ(presses, 1);
}

// The entrance is run to its end first, so the back key is ignored by the window's own choice and
// not because input is still locked.
TEST_F(PhoneWinScreen, MenuLeavesForTheMenuAndTheBackKeyIsIgnored) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    RunFor(3);
    manager->BackKey();
    Step();
    EXPECT_EQ(manager->GetTop(), window);
    Click(CentreOf(*window, "MainButton"));
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(data.Sent("g_win_screen_action", "action"), (std::vector<std::string>{"main_screen"}));
}

// Being seen is worked out only when SetTargetRectShown is called, so the test calls it after each
// move of the content. The three positions are out, in and out again, and the last one must not
// clear the flag.
TEST_F(PhoneWinScreen, TheStatisticsCountAsSeenOnlyOnceAllFourCornersAreInsideTheScrollBox) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* content = Engine::FindPart<Engine::UI::RectTransform>(*window, "Content");
    const auto rest = content->AnchoredPosition();
    // Scrolled so far up that the statistics' top edge leaves the box: not seen.
    content->SetAnchoredPosition({rest.x, rest.y + 500});
    window->SetTargetRectShown();
    EXPECT_FALSE(window->IsTargetRectShown());
    content->SetAnchoredPosition(rest);
    window->SetTargetRectShown();
    EXPECT_TRUE(window->IsTargetRectShown());
    content->SetAnchoredPosition({rest.x, rest.y + 500});
    window->SetTargetRectShown();
    EXPECT_TRUE(window->IsTargetRectShown()) << "once seen, it stays seen";
}

// The border keeps 210 by 210 when 432 × 936 becomes 936 × 432. On a tablet the same turn changes
// the size.
TEST_F(PhoneWinScreen, RotatingAPhoneKeepsThePictureSide) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SizeOf(*window, "GameViewBorder"), (Engine::Vector2{210, 210}));
    Engine::Screen::SetSize(936, 432);
    // Two steps give the window time to notice the new size, so an unchanged border is not just a
    // rotation that has yet to arrive.
    Step();
    Step();
    EXPECT_EQ(SizeOf(*window, "GameViewBorder"), (Engine::Vector2{210, 210}));
}

struct TabletWinScreen : ::testing::Test, WinScreenScreen {
    TabletWinScreen() : WinScreenScreen("tablet-landscape", 1241, 931) {}
};

// The border goes from 226 in landscape to 300 in portrait. The sheet is opened before the turn,
// because its place depends on an anchor that moves with the layout.
TEST_F(TabletWinScreen, RotatingATabletResizesThePictureAndReplacesAnOpenSheet) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SizeOf(*window, "GameViewBorder"), (Engine::Vector2{226, 226}));
    window->PlayAnimations(nullptr);
    RunFor(3);
    Click(CentreOf(*window, "NewGameButton"));
    ASSERT_NE(window->ActionSheet(), nullptr);
    Engine::Screen::SetSize(931, 1241);
    RunFor(0.2f);
    EXPECT_EQ(SizeOf(*window, "GameViewBorder"), (Engine::Vector2{300, 300}));
    // The sheet is asked for again after the turn, since the one opened before has been replaced
    // and its pointer must not be kept. Half a unit of tolerance allows for rounding in the
    // layout.
    const auto anchor = Engine::FindPart<Engine::UI::RectTransform>(*window, "ActionSheetAnchor")->Position();
    const auto sheet = Engine::FindPart<Engine::UI::RectTransform>(*window->ActionSheet(), "Content")->Position();
    EXPECT_NEAR(sheet.x, anchor.x, 0.5f);
    EXPECT_NEAR(sheet.y, anchor.y, 0.5f);
}

// Screenshots for looking at: the classic screen once its entrance has ended, on a phone and on a
// tablet, in English and in Arabic. The buttons lie inside the screen and are drawn there: their centres are not the
// colour of the screen around them.
TEST(WinScreenLooks, TheClassicScreenAfterItsEntranceShowsItsButtonsInsideTheScreen) {
    struct Case {
        const char* profile;
        int width, height;
        const char* language;
    } cases[] = {{"phone-portrait", 432, 936, "en"},
                 {"phone-portrait", 432, 936, "ar"},
                 {"tablet-landscape", 1241, 931, "en"},
                 {"tablet-landscape", 1241, 931, "ar"}};
    // Every device is paired with both languages, and each pair gets its own screen and its own
    // picture name.
    for (const auto& c : cases) {
        const std::string name = std::string("ClassicWinScreen-") + c.profile + "-" + c.language;
        SCOPED_TRACE(name);
        WinScreenScreen screen(c.profile, c.width, c.height);
        screen.data.texts = Testing::PackagedTexts(c.language);
        Core::Data::StatsModel draw1;
        draw1.BestTime = 150;
        draw1.BestStandardScore = 4000;
        screen.data.stats->SetStats(DrawMode::Draw1, draw1);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        // The picture is taken only after the entrance has ended, as the buttons may not be fully
        // shown before that.
        window->PlayAnimations(nullptr);
        screen.RunFor(3);
        ASSERT_FALSE(window->IsAnimating());
        auto shot = Engine::UI::Testing::CaptureCanvases(c.width, c.height);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
        // A point two pixels from the left edge, at half height, stands for the colour of the
        // screen around the buttons.
        const auto backdrop = shot->GetPixel(2, c.height / 2);
        for (const char* button : {"NewGameButton", "MainButton"}) {
            SCOPED_TRACE(button);
            const auto centre = WinScreenScreen::CentreOf(*window, button);
            // These bounds also keep the pixel lookup inside the picture. With a height of 936, a
            // centre at y = 100.5 is read from row 936 − 1 − 100 = 835.
            ASSERT_GT(centre.x, 0);
            ASSERT_LT(centre.x, c.width);
            ASSERT_GT(centre.y, 0);
            ASSERT_LT(centre.y, c.height);
            // Screen y runs upwards in world corners and downwards in the picture.
            const auto pixel = shot->GetPixel(static_cast<int>(centre.x), c.height - 1 - static_cast<int>(centre.y));
            // The differences of the three channels are added up. (200, 100, 50) against (190, 90,
            // 45) gives 25 and would fail, so a faint tint does not pass as a button.
            const int diff =
                std::abs(pixel.r - backdrop.r) + std::abs(pixel.g - backdrop.g) + std::abs(pixel.b - backdrop.b);
            EXPECT_GT(diff, 30) << "the button's face is drawn";
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
