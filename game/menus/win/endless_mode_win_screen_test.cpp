/*
 * Opens the high-score win screens from their templates and checks what a player gets: title,
 * sound, reported events, record rows, entrance, node places and drawn pixels. Each test first
 * stores period records and a run's total through the real provider, then opens a window and looks
 * its parts up by name. That order matters, because the window takes its title and rows from what
 * the provider holds. Buttons and final places are tested after the entrance has been played and
 * simulated time has run past its end. The callbacks given to a window write into the test
 * screen's own members, where the tests read them back.
 */
#include "game/menus/win/endless_mode_win_screen_vc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/menus/testing/menu_screen.h"
#include "game/menus/win/endless_mode_win_screen_animation.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"
#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"

namespace Harrowdeck::Menus {
namespace {

using Session::HighScorePeriod;
using Testing::MenuScreen;

// The high-score win screens from the game's templates on a test screen
// (`Screen`: a phone of a size without texts, or a device in a language),
// over a high-score run kept by the real provider.
template <typename Screen>
struct HighScoreScreenOn : Screen, Session::Testing::AppStores {
    // Both bases and the members declared further down are already built when this body runs, so
    // `made`, `provider` and `extra` can be used here.
    template <typename... Args>
    explicit HighScoreScreenOn(Args&&... args) : Screen(std::forward<Args>(args)...) {
        // Both the phone and the tablet lists get the templates, so the same helper serves either
        // kind of device. They are appended, which keeps the controllers the screen already has.
        for (bool tablet : {false, true}) {
            auto& to = (tablet ? Screen::settings->tablet : Screen::settings->phone).ViewControllers;
            const auto& from = (tablet ? made.settings->tablet : made.settings->phone).ViewControllers;
            to.insert(to.end(), from.begin(), from.end());
        }
        // The provider is initialised before it is bound, so nothing can resolve it through the
        // context in an uninitialised state.
        provider->InitInternal(nullptr);
        (void)Quillfern::Core::ProjectContext::GetInstance<Testing::StatsController>();  // the test root is up
        extra->Bind<Session::HighScoreProvider>(provider);
        Quillfern::Core::ProjectContext::RegisterContext(extra);
    }
    // The windows are closed and unloaded while the provider is still registered and the members
    // their callbacks write to are still alive. Members are destroyed only after this body, so
    // leaving the windows open would let them outlast the state they refer to.
    ~HighScoreScreenOn() {
        Screen::manager->CloseAll();
        Screen::manager->Unload();
        Quillfern::Core::ProjectContext::UnregisterContext(extra);
    }
    // Period records as they stood before the game, and the run's total.
    void Records(std::int32_t allTime, std::int32_t month, std::int32_t week, std::int32_t day, std::int32_t total) {
        // Clearing first lets one test call this again for its next case without records left over
        // from the last.
        provider->DebugResetHighScores();
        const std::pair<HighScorePeriod, std::int32_t> records[] = {{HighScorePeriod::AllTime, allTime},
                                                                    {HighScorePeriod::Month, month},
                                                                    {HighScorePeriod::Week, week},
                                                                    {HighScorePeriod::Day, day}};
        // A zero stands for a period without a record: nothing is stored for it, which is not the
        // same as storing a score of 0.
        for (const auto& [period, score] : records)
            if (score > 0) provider->DebugSetNewHighScore(score, period);
        // The records are cached before the total is set, so the cache is taken while only the
        // earlier scores are there. With a week record of 400 and a total of 500, the screen can
        // then still tell that 400 was beaten.
        provider->Record().CacheHighScore();
        provider->SetTotalScore(total);
    }
    // Opens the newer screen unless another type is named, and runs one frame so that the window
    // is set up when it is returned. The result can be null, which the tests assert against before
    // using it.
    template <typename W = EndlessModeWinScreenVcNHS>
    W* Open() {
        WinScreenSettings s;
        s.LevelNumber = 4711;
        // The callbacks capture this object and only note that they were called; no run is started
        // and no menu is opened.
        s.StartNewHighScore = [this](const std::string& placement) { started.push_back(placement); };
        s.GoToMenu = [this] { ++menus; };
        s.SetMenuFirstWindow = [this](int screen) { firstWindow = screen; };
        auto* window = Screen::manager->template Open<W, WinScreenSettings>(s);
        Screen::Step();
        return window;
    }
    // `W` must be the type that was opened, since the controller to unload is looked up by it. A
    // test that opened the older screen has to name it here too.
    template <typename W = EndlessModeWinScreenVcNHS>
    void Close() {
        Screen::manager->CloseAll();
        Screen::manager->UnloadController(Screen::manager->GetController(typeid(W)));
        Screen::Step();
    }
    // Clicks the centre of a window's active part.
    void Press(const Engine::Component& window, const char* part) {
        // Several parts can share a name, as the older screen's two layouts do, so the one that is
        // active together with all its parents is chosen; with more than one such part the last
        // wins.
        Engine::UI::RectTransform* rect = nullptr;
        for (auto* r : Engine::FindParts<Engine::UI::RectTransform>(window, part))
            if (r->GetGameObject().ActiveInHierarchy()) rect = r;
        // A failure here leaves only this method, and the calling test goes on to its next line.
        ASSERT_NE(rect, nullptr) << part;
        // Corners 0 and 2 are opposite ones, lower left and upper right, so their average is the
        // centre: 100 and 300 give 200.
        const auto c = rect->GetWorldCorners();
        Screen::Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    // A missing part gives a text that no expectation matches, so the comparison fails with a
    // readable message instead of a null access.
    static std::string TextOf(const Engine::Component& owner, const char* part) {
        auto* text = Engine::FindPart<Engine::UI::Text>(owner, part);
        return text ? text->GetText() : "<missing>";
    }
    // Looks at the part's own switch and not at its parents', so a part under a hidden layer can
    // still count as active. A missing part counts as inactive.
    static bool Active(const Engine::Component& owner, const char* part) {
        auto* object = Engine::FindPartObject(owner, part);
        return object && object->ActiveSelf();
    }

    WinScreenTemplates made = MakeWinScreenTemplates(Screen::RectOf(Screen::manager->GetGameObject()));
    // The order of these members is part of the design: the provider is built from `*session`, so
    // the session must come first and, as destruction runs in reverse, goes last of the two.
    // `AppStores::settings` is qualified because the screen base has a `settings` of its own.
    std::shared_ptr<Session::HighScoresGameSession> session =
        std::make_shared<Session::HighScoresGameSession>(sessionStore, values, AppStores::settings);
    std::shared_ptr<Session::HighScoreProvider> provider =
        std::make_shared<Session::HighScoreProvider>(*session, recordStore, values, clock);
    std::shared_ptr<Quillfern::Core::ContextBase> extra =
        std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
    std::vector<std::string> started;
    // `firstWindow` starts at -1 because 0 is a real window index; a callback that never ran can
    // thus be told from one that asked for window 0.
    int menus = 0, firstWindow = -1;
};

// A phone screen without texts, or with the packaged texts of `language`.
struct PhoneScreen : MenuScreen {
    // The base always starts without texts, and a language adds them afterwards. With `language`
    // null, text parts show their keys, which is what most title checks compare with.
    explicit PhoneScreen(int width = 432, int height = 936, const char* language = nullptr)
        : MenuScreen(width, height, Testing::NoTexts{}) {
        if (language) data.texts = Testing::PackagedTexts(language);
    }
};
using HighScoreScreen = HighScoreScreenOn<PhoneScreen>;

// A device's screen in a packaged language; like the game scene's win screens, the windows are not
// mirrored by their manager (the win screens mirror their own parts).
struct DeviceScreen : Testing::OnDevice, MenuScreen {
    // `OnDevice` is the first base, so the profile is in force before the arguments of
    // `MenuScreen` ask whether this is a tablet. Swapping the bases would choose the size from
    // whatever device was set before. A tablet gets 1024 x 768 and a phone 375 x 667.
    DeviceScreen(const char* profile, const char* language)
        : OnDevice(profile),
          MenuScreen(Engine::Screen::IsTablet() ? 1024 : 375, Engine::Screen::IsTablet() ? 768 : 667, language) {
        manager->Initialize({settings}, std::make_shared<Testing::FixedDevice>(Engine::Screen::IsTablet()), nullptr);
    }
};

// A new fixture is built for each test, so records and callback counts start fresh there; cases
// looped over inside one test share them.
struct HighScoreWinScreen : ::testing::Test, HighScoreScreen {};

// The longest beaten period gives the title, and a period without a record counts as beaten by a
// positive total. A total of 500 against 1000, 900, 400 and 300 beats week and day, so the week is
// named. A total of 120 with no month record beats month, week and day, so the month is named. A
// total of 0 beats nothing, even with no records at all.
TEST_F(HighScoreWinScreen, TheTitleNamesTheLongestPeriodBeatenOrWithoutARecord) {
    struct Case {
        const char* name;
        std::int32_t allTime, month, week, day, total;
        const char* title;
        const char* screen;
        const char* sound;
    } cases[] = {
        {"nothing at all", 0, 0, 0, 0, 0, "win_screen_title_game_completed", "no_highscore", "WinScreenNoHighscore"},
        {"week and day beaten", 1000, 900, 400, 300, 500, "win_screen_title_best_score_week", "new_highscore",
         "WinScreenHighscore"},
        {"a month without a record", 1000, 0, 100, 50, 120, "win_screen_title_best_score_month", "new_highscore",
         "WinScreenHighscore"},
        {"all time beaten", 100, 90, 80, 70, 150, "win_screen_title_best_score_all_time", "new_highscore",
         "WinScreenHighscore"},
        {"nothing beaten", 1000, 900, 800, 700, 500, "win_screen_title_game_completed", "no_highscore",
         "WinScreenNoHighscore"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and sounds pile up over the cases of this loop. Without clearing them, the exact
        // lists expected below would also hold those of earlier windows.
        data.sink.Events.clear();
        data.playback.Played.clear();
        Records(c.allTime, c.month, c.week, c.day, c.total);
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(*window, "RecordText"), c.title);
        EXPECT_EQ(window->ScreenId(), c.screen);
        const bool beaten = std::string(c.screen) == "new_highscore";
        EXPECT_EQ(Active(*window, "HighscoreIcon"), beaten);
        EXPECT_EQ(Active(*window, "Rays"), beaten);
        EXPECT_EQ(TextOf(*window, "DealText"), "deal_number") << "no texts bound: the key, with no {0} in it";
        EXPECT_EQ(data.Sent("g_win_screen_shown", "type"), (std::vector<std::string>{c.screen}));
        EXPECT_EQ(data.playback.Played, (std::vector<std::string>{c.sound}));
        Close();
    }
}

TEST_F(HighScoreWinScreen, TheRecordsTableShowsTheBetterScoreAndTheDifference) {
    Records(0, 1200, 600, 0, 900);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* stats = Engine::FindPart<NHSStats>(*window, "Stats");
    ASSERT_NE(stats, nullptr);
    // Each row shows the larger of record and total, and the difference is the total minus the
    // record. With a total of 900, the month's 1200 stays and gives 900 - 1200 = -300, while the
    // week's 600 gives way and gives 300. Periods without a record count from 0, so their
    // difference is the whole 900. The panel is off for the negative difference, though its text
    // is still filled in.
    struct Row {
        HighScorePeriod period;
        const char* score;
        bool panel;
        const char* diff;
    } rows[] = {{HighScorePeriod::AllTime, "900", true, "900"},
                {HighScorePeriod::Month, "1,200", false, "-300"},
                {HighScorePeriod::Week, "900", true, "300"},
                {HighScorePeriod::Day, "900", true, "900"}};
    // The search below starts from `_cells[0]`, so the count has to be settled first.
    ASSERT_EQ(stats->_cells.size(), 4u);
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.period));
        const auto* cell = &stats->_cells[0];
        // Cells are matched by their period, so this test does not depend on their order in the
        // table.
        for (const auto& c : stats->_cells)
            if (c.period == row.period) cell = &c;
        EXPECT_EQ(cell->score->GetText(), row.score);
        EXPECT_EQ(cell->diffPanel->ActiveSelf(), row.panel);
        EXPECT_EQ(cell->diff->GetText(), row.diff);
    }
}

TEST_F(HighScoreWinScreen, NewGameStartsARunForItsPlacementAndMainOpensTheMenusMainWindow) {
    Records(100, 0, 0, 0, 300);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    // The button is pressed only once the entrance is over, which the next line confirms.
    RunFor(3);
    ASSERT_FALSE(window->IsAnimating());
    Press(*window, "NewGameButton");
    EXPECT_EQ(started, (std::vector<std::string>{"new_highscore_screen"}));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(data.Sent("g_win_screen_action", "type"), (std::vector<std::string>{"new_highscore"}));
    EXPECT_EQ(data.Sent("g_win_screen_action", "best_score_scroll"), (std::vector<std::string>{"0"}));

    // This time 300 beats none of the four records, so the menu button is tried on the screen
    // without a new record. The first window is closed and its controller unloaded before the
    // second is opened.
    Records(1000, 900, 800, 700, 300);
    Close();
    window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    RunFor(3);
    Press(*window, "MainButton");
    EXPECT_EQ(menus, 1);
    // Compared with the starting value of -1, a 0 here proves that the callback ran and asked for
    // the first window.
    EXPECT_EQ(firstWindow, 0);
}

TEST_F(HighScoreWinScreen, TheOlderScreenComparesTheTotalWithTheAllTimeRecordOnly) {
    // The older screen's rule differs from the newer one in two ways. Reaching the all-time record
    // is enough, so 500 against 500 counts as beaten, and so does 0 with no record. The shorter
    // periods have no say: 500 against an all-time 600 is no new record, although it is above the
    // day's 100.
    struct Case {
        const char* name;
        std::int32_t allTime, day, total;
        bool beaten;
    } cases[] = {{"no record at all", 0, 0, 0, true},
                 {"equal to the all-time record", 500, 100, 500, true},
                 {"below it, above the day's record", 600, 100, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data.sink.Events.clear();
        data.playback.Played.clear();
        Records(c.allTime, 0, 0, c.day, c.total);
        auto* window = Open<EndlessModeWinScreenVc>();
        ASSERT_NE(window, nullptr);
        const char* screen = c.beaten ? "new_highscore" : "no_highscore";
        EXPECT_EQ(window->ScreenId(), screen);
        EXPECT_FALSE(window->IsWidgets()) << "no tournament: the layout without widgets";
        EXPECT_TRUE(Engine::FindPartObject(*window, "DefaultRoot")->ActiveSelf());
        // The win layer stays off until the entrance is played, which this test never does. The
        // texts and icons below are therefore checked as they were filled in on opening.
        EXPECT_FALSE(Engine::FindPartObject(*window, "WinLayer")->ActiveSelf());
        // Both layouts' parts show the same.
        for (const char* part : {"RecordText", "ScoreText", "DealText"}) {
            SCOPED_TRACE(part);
            const auto texts = Engine::FindParts<Engine::UI::Text>(*window, part);
            // One part belongs to each of the two layouts. Both must be found, including those
            // under inactive parents.
            ASSERT_EQ(texts.size(), 2u);
            // The score here is the plain number without a thousands separator, unlike the rows of
            // the newer screen.
            const std::string want = std::string(part) == "RecordText"
                                         ? (c.beaten ? "win_screen_new_record" : "game_score")
                                     : std::string(part) == "ScoreText" ? std::to_string(c.total)
                                                                        : "deal_number";
            for (const auto* text : texts) EXPECT_EQ(text->GetText(), want);
        }
        for (const char* part : {"HighscoreIcon", "Rays"}) {
            SCOPED_TRACE(part);
            const auto objects = Engine::FindParts<Engine::UI::RectTransform>(*window, part);
            ASSERT_EQ(objects.size(), 2u);
            // The part's own switch is compared, because the layout not in use and the win layer
            // are hidden, which would make a check through the parents false for both outcomes.
            for (const auto* object : objects) EXPECT_EQ(object->GetGameObject().ActiveSelf(), c.beaten);
        }
        EXPECT_EQ(data.Sent("g_win_screen_shown", "type"), (std::vector<std::string>{screen}));
        EXPECT_EQ(data.playback.Played,
                  (std::vector<std::string>{c.beaten ? "WinScreenHighscore" : "WinScreenNoHighscore"}));
        Close<EndlessModeWinScreenVc>();
    }
}

TEST_F(HighScoreWinScreen, TheOlderScreensNodesSlideToTheirPlacesThenItsButtonsLeadOn) {
    Records(100, 0, 0, 0, 300);
    auto* window = Open<EndlessModeWinScreenVc>();
    ASSERT_NE(window, nullptr);
    int ready = 0;
    // The listener is added before the entrance starts, so a second raise would be counted as well
    // and fail the check for exactly one.
    window->ScreenReady.Add([&] { ++ready; });
    auto* top = Engine::FindPart<Engine::UI::RectTransform>(*window, "TopNode");
    auto* bottom = Engine::FindPart<Engine::UI::RectTransform>(*window, "BottomNode");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    window->PlayAnimations(nullptr);
    // The fade-in (0.4 s), the picture's shrink (0.5 s) and the layer's fade (1 s): the nodes wait off screen.
    RunFor(1.5f);
    // The signs follow from each node's own edge: the top node is above the window at a positive
    // height and comes down to a negative one, while the bottom node rises from below zero to a
    // positive one.
    EXPECT_GT(top->AnchoredPosition().y, 0) << "the top node waits above the window";
    EXPECT_LT(bottom->AnchoredPosition().y, 0) << "the bottom node waits below it";
    // The top node moves for 1 s, then the bottom one for 1 s; the popups follow the last step's start.
    RunFor(3);
    // 432 x 936 is narrower than 0.56: the long phone's places.
    EXPECT_EQ(window->GetFinalPositions(), (std::pair<float, float>{-101, 52}));
    // By now 4.5 s have run. The top node moves from 1.9 s to 2.9 s and the bottom one from 2.9 s
    // to 3.9 s, so both have arrived.
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, -101);
    EXPECT_FLOAT_EQ(bottom->AnchoredPosition().y, 52);
    EXPECT_EQ(ready, 1) << "the popup chain ran once";
    // The picture used for the shrink has to be gone once the entrance is over.
    EXPECT_FALSE(Active(*window, "DefaultGameViewFake"));
    Press(*window, "NewGameButton");
    EXPECT_EQ(started, (std::vector<std::string>{"new_highscore_screen"}));
    EXPECT_EQ(data.Sent("g_win_screen_action", "best_score_scroll"), (std::vector<std::string>{"0"}));
    EXPECT_FALSE(window->IsShown());
}

TEST(HighScoreWinScreenDirection, InArabicTheRecordRowsReadRightToLeftLikeTheRestOfTheScreen) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool arabic = std::string(language) == "ar";
        HighScoreScreen screen(432, 936, language);
        screen.Records(1000, 0, 0, 0, 300);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        auto* stats = Engine::FindPart<NHSStats>(*window, "Stats");
        ASSERT_NE(stats, nullptr);
        for (const auto& cell : stats->_cells) {
            SCOPED_TRACE(static_cast<int>(cell.period));
            // The label has no field of its own in the cell, so it is reached as a sibling of the
            // score, through their shared parent.
            auto* labelTransform = cell.score->GetTransform().Parent()->Find("Label");
            ASSERT_NE(labelTransform, nullptr);
            auto label = labelTransform->GetGameObject().GetComponent<Engine::UI::Text>();
            ASSERT_NE(label, nullptr);
            // Only the sign of the horizontal position is used: below zero is the left half and
            // above zero the right half. English must have the label left and the score right, and
            // Arabic the reverse.
            const float labelX = static_cast<Engine::UI::RectTransform&>(label->GetTransform()).AnchoredPosition().x;
            const float scoreX =
                static_cast<Engine::UI::RectTransform&>(cell.score->GetTransform()).AnchoredPosition().x;
            // The label leads: on the left in English, on the right in Arabic; the value on the other side.
            EXPECT_EQ(labelX > 0, arabic);
            EXPECT_EQ(scoreX < 0, arabic);
            // Moving the label is not enough: its text must also be aligned to the side it now
            // stands on, or a short label would drift away from its edge.
            EXPECT_EQ(label->Settings().horizontal,
                      arabic ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left);
            EXPECT_EQ(cell.score->Settings().rightToLeft, arabic);
        }
    }
}

// The first case sits on the limit itself: 560 / 1000 is 0.56 and is expected to take the long
// phone's scale. 600 / 1000 = 0.6 takes the ordinary one, and 432 / 936, about 0.46, is clearly
// long.
TEST(HighScoreRays, PhonesNarrowerThanOneToPointFiveSixTakeTheLongPhoneScale) {
    struct Case {
        int width, height;
        float scale;
    } cases[] = {{560, 1000, EndlessModeWinScreenVcNHS::RaysScalePhoneLong},
                 {600, 1000, EndlessModeWinScreenVcNHS::RaysScalePhone},
                 {432, 936, EndlessModeWinScreenVcNHS::RaysScalePhoneLong}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        HighScoreScreen screen(c.width, c.height);
        // With no records, any positive total is a new record, so the rays are shown and their
        // scale can be read from the part as well.
        screen.Records(0, 0, 0, 0, 10);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->RaysScale(), c.scale);
        EXPECT_FLOAT_EQ(Engine::FindPartObject(*window, "Rays")->GetTransform().LocalScale().x, c.scale);
        screen.Close();
        // The older screen follows the same rule, and puts its nodes by it.
        auto* older = screen.Open<EndlessModeWinScreenVc>();
        ASSERT_NE(older, nullptr);
        EXPECT_FLOAT_EQ(older->RaysScale(), c.scale);
        // The expected places follow from the case's scale and not from the window, so scale and
        // places are held to the same limit. The comparison is exact because `scale` was copied
        // from these constants.
        const auto places = c.scale == EndlessModeWinScreenVc::RaysScalePhone
                                ? EndlessModeWinScreenVc::PhonePositions
                                : EndlessModeWinScreenVc::PhoneLongPositions;
        EXPECT_EQ(older->GetFinalPositions(), (std::pair<float, float>{places.x, places.y}));
    }
}

TEST(HighScoreWinScreenTurn, TurningATabletWhileTheTopNodeMovesSendsItToItsNewPlaceAndLeavesTheWaitingOne) {
    HighScoreScreenOn<DeviceScreen> screen("tablet-landscape", "en");
    screen.Records(900, 0, 0, 0, 1250);
    auto* window = screen.Open<EndlessModeWinScreenVc>();
    ASSERT_NE(window, nullptr);
    auto* top = Engine::FindPart<Engine::UI::RectTransform>(*window, "TopNode");
    auto* bottom = Engine::FindPart<Engine::UI::RectTransform>(*window, "BottomNode");
    window->PlayAnimations(nullptr);
    // The fade-in (0.4 s), the shrink (0.5 s) and the layer's fade (1 s): the top node is on its way.
    screen.RunFor(2.2f);
    // At 2.2 s the top node is 0.3 s into its one-second move, and the bottom node does not start
    // before 2.9 s. The assertion makes sure that the turn really falls into this gap.
    const auto& moving = window->NodeAnimation()->TopNodeTweener();
    ASSERT_TRUE(moving && moving->IsActive());
    const float waiting = bottom->AnchoredPosition().y;
    Engine::Screen::SetSize(768, 1024);
    // One frame lets the window react to the new size. The moving node gets a new target, while
    // the waiting one must keep its place off screen, or it would show before its turn.
    screen.Step();
    EXPECT_FLOAT_EQ(bottom->AnchoredPosition().y, waiting) << "the bottom node has not started: it is not moved";
    screen.RunFor(3);
    // The portrait places of the template's tablet layout.
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, -120);
    EXPECT_FLOAT_EQ(bottom->AnchoredPosition().y, 60);
    // The screen size is reached through static calls and not through `screen`, so the sideways
    // size is put back before the test ends.
    Engine::Screen::SetSize(1024, 768);
}

// The screen of a run that beat its all-time record, once its entrance has ended.
template <typename Screen>
EndlessModeWinScreenVcNHS* OpenWithABeatenRecord(Screen& screen) {
    // 1250 is above the all-time 900 and the other periods have no record, so the rays and the
    // new-record title are shown. Null is returned when the window did not open, and the callers
    // assert on that.
    screen.Records(900, 0, 0, 0, 1250);
    auto* window = screen.Open();
    if (!window) return nullptr;
    window->PlayAnimations(nullptr);
    screen.RunFor(5);
    return window;
}

// A beaten record lights the table's picture from behind: the light is strongest by the picture and fades out
// before the edges of its square, so no square of it stands round the picture on phones and tablets.
TEST(HighScoreWinScreenLooks, TheLightBehindABeatenRecordsPictureFadesOutBeforeItsSquaresCorners) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        HighScoreScreenOn<DeviceScreen> screen(profile, "en");
        auto* window = OpenWithABeatenRecord(screen);
        ASSERT_NE(window, nullptr);
        auto* rays = Engine::FindPart<Engine::UI::RectTransform>(*window, "Rays");
        auto* frame = Engine::FindPart<Engine::UI::RectTransform>(*window, "GameViewBorder");
        ASSERT_TRUE(rays && frame);
        ASSERT_TRUE(rays->GetGameObject().ActiveInHierarchy());
        auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(picture);
        std::string error;
        // The picture is saved before any pixel is checked, so it is there to look at when a check
        // below fails.
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*picture, std::string("HighScoreWinScreen-") + profile, error))
            << error;
        // World heights grow upwards while the picture's rows run down from the top, hence the
        // flip: in a picture 667 high, a height of 0 reads row 666.
        const auto pixel = [&](float x, float y) {
            return picture->GetPixel(static_cast<int>(x), screen.height - 1 - static_cast<int>(y));
        };
        // Adds up the differences of red, green and blue, so 0 means equal and 765 is the most
        // possible.
        const auto off = [](Engine::Color32 a, Engine::Color32 b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };
        const auto r = rays->GetWorldCorners();
        const auto f = frame->GetWorldCorners();
        // The probes lie 4% of the square's width inside its corners, 20 pixels for a width of
        // 500, so they test the square's own area and not the backdrop beside it.
        const float inset = (r[2].x - r[0].x) * 0.04f;
        // The square's upper corners (the records' rows may cover the lower ones). The backdrop is a vertical
        // gradient: each probe is held against the window's edge on its own row.
        for (const auto& corner :
             {Engine::Vector2{r[0].x + inset, r[2].y - inset}, Engine::Vector2{r[2].x - inset, r[2].y - inset}}) {
            SCOPED_TRACE(testing::Message() << "corner " << corner.x << ", " << corner.y);
            // A probe outside the picture would say nothing about the light, so the square's upper
            // corners have to lie on the screen for this check to count.
            ASSERT_TRUE(corner.x > 1 && corner.x < screen.width && corner.y > 0 && corner.y < screen.height);
            EXPECT_LT(off(pixel(corner.x, corner.y), pixel(1, corner.y)), 12) << "the light's square shows";
        }
        // Beside the frame's side the light shows.
        const float y = (f[0].y + f[2].y) / 2;
        // Taken 4 pixels outside the frame at half its height. Without this check, rays that draw
        // nothing would pass the corner probes.
        EXPECT_GT(off(pixel(f[2].x + 4, y), pixel(1, y)), 40) << "no light by the picture";
    }
}

// The rows of a picture of the screen where a part draws: where the picture differs from one taken with the
// part hidden (top row first, as the picture is seen).
struct DrawnRows {
    // Both ends are included, and -1 in both means that the part changed no pixel.
    int first = -1;
    int last = -1;
};
// A picture of the screen after a frame, kept apart from the canvases' own.
template <typename Screen>
std::shared_ptr<Engine::Texture> PictureOf(Screen& screen) {
    // The frame comes before the capture so that a part just hidden or shown is already taken into
    // account.
    screen.Step();
    auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
    auto copy = Engine::Texture::Create(picture->Width(), picture->Height());
    copy->Blit(*picture, 0, 0);
    return copy;
}
// Anything else that changes between the two pictures would count as the part's drawing, so the
// window's entrance must be over. The part is expected to be active and is left active. Pixels
// covered by something else do not differ, so only what is really visible is found.
template <typename Screen>
DrawnRows RowsWherePartDraws(Screen& screen, Engine::GameObject& part) {
    const auto with = PictureOf(screen);
    part.SetActive(false);
    const auto without = PictureOf(screen);
    part.SetActive(true);
    screen.Step();
    DrawnRows rows;
    for (int y = 0; y < with->Height(); ++y)
        for (int x = 0; x < with->Width(); ++x) {
            const Engine::Color32 a = with->GetPixel(x, y), b = without->GetPixel(x, y);
            // Transparency is left out of the comparison; only the visible colour counts.
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            // One differing pixel settles a row, so the rest of it is skipped. If rows 40 to 59
            // differ, `first` is set once at 40 and `last` moves on to 59.
            if (rows.first < 0) rows.first = y;
            rows.last = y;
            break;
        }
    return rows;
}

// The records' last row never draws behind the buttons: on a sideways tablet the picture's slot takes the
// picture's smaller side, so the whole table stands above them; where the content is taller than its
// view (a small phone) the rows are cut at the view's lower edge until scrolled.
TEST(HighScoreWinScreenLooks, TheLastRecordsRowDrawsAboveTheButtons) {
    struct Case {
        const char* profile;
        bool wholeRowShown;
    } cases[] = {{"tablet-landscape", true}, {"phone-portrait", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        HighScoreScreenOn<DeviceScreen> screen(c.profile, "en");
        auto* window = OpenWithABeatenRecord(screen);
        ASSERT_NE(window, nullptr);
        auto* last = Engine::FindPartObject(*window, "Cell3");
        auto* buttons = Engine::FindPartObject(*window, "Buttons");
        ASSERT_TRUE(last && buttons);
        const DrawnRows row = RowsWherePartDraws(screen, *last);
        const DrawnRows under = RowsWherePartDraws(screen, *buttons);
        ASSERT_GE(under.first, 0) << "the buttons draw nothing";
        // Rows are counted from the top, so a smaller number is higher up. On a phone the row may
        // be cut off entirely, which leaves -1 and nothing to compare.
        if (row.first >= 0) EXPECT_LT(row.last, under.first) << "the last row draws behind the buttons";
        if (c.wholeRowShown) {
            ASSERT_GE(row.first, 0) << "the last row is not shown";
            const auto corners = Engine::FindPart<Engine::UI::RectTransform>(*window, "Cell3")->GetWorldCorners();
            // The number of rows drawn is `last - first + 1`; the further 1 allows for an edge
            // that falls between pixels. For a height of 40, 39 drawn rows still pass and 38 do
            // not.
            EXPECT_GE(row.last - row.first + 2, static_cast<int>(corners[1].y - corners[0].y)) << "the row is cut";
        }
    }
}

// The title, the total and the deal stand in front of the light of a beaten record: where the total's
// letters are white, the light does not tint them.
TEST(HighScoreWinScreenLooks, TheLightOfABeatenRecordLiesBehindTheTotal) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        HighScoreScreenOn<DeviceScreen> screen(profile, "en");
        auto* window = OpenWithABeatenRecord(screen);
        ASSERT_NE(window, nullptr);
        auto* rays = Engine::FindPartObject(*window, "Rays");
        auto* score = Engine::FindPart<Engine::UI::RectTransform>(*window, "ScoreText");
        ASSERT_TRUE(rays && score && rays->ActiveInHierarchy());
        // The same screen is taken with and without the rays, so a difference at a given pixel
        // comes from the light alone.
        const auto lit = PictureOf(screen);
        rays->SetActive(false);
        const auto unlit = PictureOf(screen);
        rays->SetActive(true);
        const auto c = score->GetWorldCorners();
        int letters = 0, changed = 0;
        for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[1].y); ++y)
            for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x) {
                const int row = screen.height - 1 - y;  // the picture's rows run from the top
                const Engine::Color32 a = unlit->GetPixel(x, row), b = lit->GetPixel(x, row);
                // Letters are picked from the picture without the light, so a pixel turned white
                // by the light is not mistaken for one. (252, 251, 250) counts, while (249, 255,
                // 255) does not.
                if (a.r < 250 || a.g < 250 || a.b < 250) continue;
                ++letters;
                // Letters' soft edges blend with what lies behind them; a letter's own white does not change.
                if (std::abs(a.r - b.r) > 6 || std::abs(a.g - b.g) > 6 || std::abs(a.b - b.b) > 6) ++changed;
            }
        // With no letters found, the count of changed pixels would be 0 as well and the next check
        // would pass without having tested anything.
        ASSERT_GT(letters, 100) << "no white letters of the total";
        EXPECT_EQ(changed, 0) << "the light draws over " << changed << " of the total's " << letters
                              << " letter pixels";
    }
}

// The older screen, which the game does not open, as a player would see it: phones and tablets, English and
// Arabic, into the test screenshots.
TEST(HighScoreWinScreenLooks, TheOlderScreenOnPhonesAndTablets) {
    struct Shot {
        const char* profile;
        const char* language;
    };
    for (const Shot& shot : {Shot{"phone-portrait", "en"}, Shot{"phone-portrait", "ar"}, Shot{"tablet-landscape", "en"},
                             Shot{"tablet-landscape", "ar"}}) {
        SCOPED_TRACE(std::string(shot.profile) + " " + shot.language);
        HighScoreScreenOn<DeviceScreen> screen(shot.profile, shot.language);
        screen.Records(900, 0, 0, 0, 1250);
        auto* window = screen.Open<EndlessModeWinScreenVc>();
        ASSERT_NE(window, nullptr);
        window->PlayAnimations(nullptr);
        // The bottom node arrives at 3.9 s, so after 5 s the nodes stand at their final places for
        // the picture and the checks below.
        screen.RunFor(5);
        EXPECT_EQ(screen.TextOf(*window, "RecordText"), shot.language[0] == 'a' ? "رقم قياسي جديد!" : "New record!");
        auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(picture);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(
            *picture, std::string("EndlessModeWinScreen-") + shot.profile + "-" + shot.language, error))
            << error;
        // Every node lies on the screen.
        for (const char* part : {"TopNode", "MiddleNode", "BottomNode"}) {
            SCOPED_TRACE(part);
            const auto c = Engine::FindPart<Engine::UI::RectTransform>(*window, part)->GetWorldCorners();
            // Two opposite corners are enough for an upright rectangle. Touching the screen's edge
            // is allowed.
            EXPECT_GE(c[0].x, 0);
            EXPECT_GE(c[0].y, 0);
            EXPECT_LE(c[2].x, static_cast<float>(screen.width));
            EXPECT_LE(c[2].y, static_cast<float>(screen.height));
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
