#include "game/menus/win/endless_mode_win_screen_vc.h"

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/testing/menu_screen.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"
#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"

namespace Harrowdeck::Menus {
namespace {

using Session::HighScorePeriod;
using Testing::MenuScreen;

// The high-score win screen from the game's templates, over a high-score run kept by the real provider.
struct HighScoreScreen : MenuScreen, Session::Testing::AppStores {
    explicit HighScoreScreen(int width = 432, int height = 936) : MenuScreen(width, height, Testing::NoTexts{}) {
        auto& phone = MenuScreen::settings->phone.ViewControllers;
        phone.insert(phone.end(), made.settings->phone.ViewControllers.begin(),
                     made.settings->phone.ViewControllers.end());
        provider->InitInternal(nullptr);
        (void)Quillfern::Core::ProjectContext::GetInstance<Testing::StatsController>();  // the test root is up
        extra->Bind<Session::HighScoreProvider>(provider);
        Quillfern::Core::ProjectContext::RegisterContext(extra);
    }
    ~HighScoreScreen() {
        manager->CloseAll();
        manager->Unload();
        Quillfern::Core::ProjectContext::UnregisterContext(extra);
    }
    // Period records as they stood before the game, and the run's total.
    void Records(std::int32_t allTime, std::int32_t month, std::int32_t week, std::int32_t day, std::int32_t total) {
        provider->DebugResetHighScores();
        const std::pair<HighScorePeriod, std::int32_t> records[] = {{HighScorePeriod::AllTime, allTime},
                                                                    {HighScorePeriod::Month, month},
                                                                    {HighScorePeriod::Week, week},
                                                                    {HighScorePeriod::Day, day}};
        for (const auto& [period, score] : records)
            if (score > 0) provider->DebugSetNewHighScore(score, period);
        provider->Record().CacheHighScore();
        provider->SetTotalScore(total);
    }
    EndlessModeWinScreenVcNHS* Open() {
        WinScreenSettings s;
        s.LevelNumber = 4711;
        s.StartNewHighScore = [this](const std::string& placement) { started.push_back(placement); };
        s.GoToMenu = [this] { ++menus; };
        s.SetMenuFirstWindow = [this](int screen) { firstWindow = screen; };
        auto* window = manager->Open<EndlessModeWinScreenVcNHS, WinScreenSettings>(s);
        Step();
        return window;
    }
    static std::string TextOf(const Engine::Component& owner, const char* part) {
        auto* text = Engine::FindPart<Engine::UI::Text>(owner, part);
        return text ? text->GetText() : "<missing>";
    }
    static bool Active(const Engine::Component& owner, const char* part) {
        auto* object = Engine::FindPartObject(owner, part);
        return object && object->ActiveSelf();
    }

    WinScreenTemplates made = MakeWinScreenTemplates(RectOf(manager->GetGameObject()));
    std::shared_ptr<Session::HighScoresGameSession> session =
        std::make_shared<Session::HighScoresGameSession>(sessionStore, values, AppStores::settings);
    std::shared_ptr<Session::HighScoreProvider> provider =
        std::make_shared<Session::HighScoreProvider>(*session, recordStore, values, clock);
    std::shared_ptr<Quillfern::Core::ContextBase> extra =
        std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
    std::vector<std::string> started;
    int menus = 0, firstWindow = -1;
};

struct HighScoreWinScreen : ::testing::Test, HighScoreScreen {};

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
        manager->CloseAll();
        manager->UnloadController(manager->GetController(typeid(EndlessModeWinScreenVcNHS)));
        Step();
    }
}

TEST_F(HighScoreWinScreen, TheRecordsTableShowsTheBetterScoreAndTheDifference) {
    Records(0, 1200, 600, 0, 900);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* stats = Engine::FindPart<NHSStats>(*window, "Stats");
    ASSERT_NE(stats, nullptr);
    struct Row {
        HighScorePeriod period;
        const char* score;
        bool panel;
        const char* diff;
    } rows[] = {{HighScorePeriod::AllTime, "900", true, "900"},
                {HighScorePeriod::Month, "1,200", false, "-300"},
                {HighScorePeriod::Week, "900", true, "300"},
                {HighScorePeriod::Day, "900", true, "900"}};
    ASSERT_EQ(stats->_cells.size(), 4u);
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.period));
        const auto* cell = &stats->_cells[0];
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
    RunFor(3);
    ASSERT_FALSE(window->IsAnimating());
    const auto corners = Engine::FindPart<Engine::UI::RectTransform>(*window, "NewGameButton")->GetWorldCorners();
    Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(started, (std::vector<std::string>{"new_highscore_screen"}));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(data.Sent("g_win_screen_action", "type"), (std::vector<std::string>{"new_highscore"}));
    EXPECT_EQ(data.Sent("g_win_screen_action", "best_score_scroll"), (std::vector<std::string>{"0"}));

    Records(1000, 900, 800, 700, 300);
    manager->CloseAll();
    manager->UnloadController(manager->GetController(typeid(EndlessModeWinScreenVcNHS)));
    Step();
    window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    RunFor(3);
    const auto main = Engine::FindPart<Engine::UI::RectTransform>(*window, "MainButton")->GetWorldCorners();
    Click({(main[0].x + main[2].x) / 2, (main[0].y + main[2].y) / 2});
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(firstWindow, 0);
}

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
        screen.Records(0, 0, 0, 0, 10);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->RaysScale(), c.scale);
        EXPECT_FLOAT_EQ(Engine::FindPartObject(*window, "Rays")->GetTransform().LocalScale().x, c.scale);
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
