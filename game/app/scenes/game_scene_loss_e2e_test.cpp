// A lost attempt in the running app reaches the feature that owns the level:
// the no-moves and restart popups tell the live-ops module of a live-ops
// level, the daily challenge of a daily deal (the loss, then the day's
// progress back to 0); a live-ops level given up keeps the boosters it used
// for the level's win report and goes back to the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/game_scene_loss_report.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/rules/model/game_stats.h"
#include "game/screen/popups/game_screen_popups.h"
#include "sdk/core/subscription.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::App {
namespace {

using GameScreen::GameScreenVc;
using Testing::GameScreenApp;
using Testing::Service;

// What the live-ops module and the daily challenge heard, in order.
class LossApp : public GameScreenApp {
protected:
    // A deal of the table played as a game of `mode` (what the games manager starts for its feature).
    void OpenAs(Core::GameMode mode, std::uint64_t seed) {
        OpenIn(mode, seed);
        Scene()->Game()->GameMode = mode;
    }
    void Listen() {
        auto liveOps = Service<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender>();
        auto daily = Service<Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender>();
        ASSERT_NE(liveOps, nullptr);
        ASSERT_NE(daily, nullptr);
        _tokens.push_back(liveOps->LiveOpsLevelFailed().Subscribe([this](const std::string& level, float progress, int,
                                                                         int stage) {
            heard.push_back("live-ops lost " + level + " " + std::to_string(progress) + " " + std::to_string(stage));
        }));
        _tokens.push_back(daily->LevelFailed().Subscribe([this](const Engine::DateTime& date, float progress) {
            heard.push_back("daily lost " + Day(date) + " " + std::to_string(progress));
        }));
        _tokens.push_back(daily->LevelProgressChanged().Subscribe([this](const Engine::DateTime& date, float progress) {
            heard.push_back("daily progress " + Day(date) + " " + std::to_string(progress));
        }));
    }
    void Silence() { _tokens.clear(); }
    static std::string Day(const Engine::DateTime& date) {
        return std::to_string(date.Month()) + "/" + std::to_string(date.Day());
    }
    // The daily date the game plays, as the module names it.
    static std::string SelectedDay() {
        const auto date = Service<Adapters::DailyChallenge::HarrowdeckDailyChallengesManager>()->LastSelectedDate();
        return std::to_string(date.Date.Month) + "/" + std::to_string(date.Date.Day);
    }
    static std::string Percent(float value) { return std::to_string(value); }
    // The loss reports heard, each with the report that came right after it (the saves report
    // progress of their own around them).
    [[nodiscard]] std::vector<std::string> Losses() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            if (heard[i].find(" lost ") == std::string::npos) continue;
            out.push_back(heard[i]);
            if (heard[i].rfind("daily", 0) == 0) out.push_back(i + 1 < heard.size() ? heard[i + 1] : "(nothing)");
        }
        return out;
    }

    // Every report, in order.
    std::vector<std::string> heard;

private:
    std::vector<Quillfern::Core::Subscription> _tokens;
};

TEST_F(LossApp, TheNoMovesPopupTellsTheFeatureThatOwnsTheLevel) {
    struct Case {
        Core::GameMode mode;
        bool liveOps;
        bool daily;
    };
    for (const Case c : {Case{Core::GameMode::LiveOps, true, false}, Case{Core::GameMode::DailyChallenge, false, true},
                         Case{Core::GameMode::Random, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        OpenAs(c.mode, 515151);
        PlayOneMove();
        const float progress = Scene()->Game()->Progress();
        const std::string level = std::to_string(Scene()->Game()->LevelNumber());
        heard.clear();
        Listen();
        Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
        pump.StepFor(0.6);
        ASSERT_NE(Top<GameScreen::NoMovesVc>(), nullptr);
        std::vector<std::string> expected;
        if (c.liveOps) expected.push_back("live-ops lost " + level + " " + Percent(0.0f) + " -1");
        if (c.daily) {
            expected.push_back("daily lost " + SelectedDay() + " " + Percent(progress));
            expected.push_back("daily progress " + SelectedDay() + " " + Percent(0.0f));
        }
        // The game's end under the popup adds no second report.
        EXPECT_EQ(Game().Result, Core::GameResult::Lost);
        EXPECT_EQ(Losses(), expected);
        Silence();
    }
}

TEST_F(LossApp, ARestartedDailyDealIsReportedLostWithItsProgressThenSetBackToZero) {
    OpenAs(Core::GameMode::DailyChallenge, 626262);
    PlayOneMove();
    const float progress = Scene()->Game()->Progress();
    Listen();
    Window().hooks.OpenRestartPopup("restart");
    pump.StepFor(0.6);
    auto* popup = Top<GameScreen::RestartPopupVc>();
    ASSERT_NE(popup, nullptr);
    TapIn(*popup, "RestartButton");
    EXPECT_EQ(Losses(), (std::vector<std::string>{"daily lost " + SelectedDay() + " " + Percent(progress),
                                                  "daily progress " + SelectedDay() + " " + Percent(0.0f)}));
    Silence();
    WaitForAFreshDeal();
    EXPECT_EQ(Game().Stats.MovesCount, 0);
}

TEST_F(LossApp, AGivenUpLiveOpsLevelKeepsItsBoostersForItsWinAndGoesBackToTheMenu) {
    OpenAs(Core::GameMode::LiveOps, 737373);
    auto* root = ProjectContextHarrowdeck::Instance();
    ASSERT_NE(root, nullptr);
    root->LiveOpsData = Session::PlayRequestData{4, "A7", 7};
    const int eventId = Service<LiveOps::LiveOpsController>()->CurrentEventId();
    const std::string key = LiveOpsBoostersKey(eventId, "A7");
    EXPECT_EQ(key, "liveops_booster_save_" + std::to_string(eventId) + "_A7");
    auto data = Service<Quillfern::DataManagement::IDataProvider>();
    ASSERT_NE(data, nullptr);
    // An earlier try used a joker and two hints.
    Core::LiveOpsStatsSave before;
    before.JokersCount = 1;
    before.UsedHintsCount = 2;
    data->SetValue<Core::LiveOpsStatsSave>(key, before);
    PlayOneMove();
    auto& stats = Scene()->Game()->Stats;
    stats.UsedHintsCount = 3;
    stats.UsedUndoCount = 1;
    stats.AcesBoosterCount = 1;
    stats.FaceUpsCount = 2;

    Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
    pump.StepFor(0.6);
    auto* popup = Top<GameScreen::NoMovesVc>();
    ASSERT_NE(popup, nullptr);
    TapIn(*popup, "NewGameButton");
    const auto after = data->GetValue<Core::LiveOpsStatsSave>(key, Core::LiveOpsStatsSave{});
    EXPECT_EQ(after.JokersCount, 1);
    EXPECT_EQ(after.UsedHintsCount, 5);
    EXPECT_EQ(after.UsedUndoCount, 1);
    EXPECT_EQ(after.UsedAcesCount, 1);
    EXPECT_EQ(after.UsedFaceUpsCount, 2);
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600))
        << "the given-up level did not go back to the menu";
}

// A live-ops game whose play request is gone (a damaged or stale start) keeps no booster
// record, and giving it up still goes back to the menu.
TEST_F(LossApp, AGivenUpLiveOpsLevelWithoutItsRequestKeepsNothingAndStillGoesBackToTheMenu) {
    OpenAs(Core::GameMode::LiveOps, 737373);
    auto* root = ProjectContextHarrowdeck::Instance();
    ASSERT_NE(root, nullptr);
    root->LiveOpsData.reset();
    const int eventId = Service<LiveOps::LiveOpsController>()->CurrentEventId();
    auto data = Service<Quillfern::DataManagement::IDataProvider>();
    ASSERT_NE(data, nullptr);
    PlayOneMove();
    Scene()->Game()->Stats.UsedHintsCount = 3;

    Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
    pump.StepFor(0.6);
    auto* popup = Top<GameScreen::NoMovesVc>();
    ASSERT_NE(popup, nullptr);
    TapIn(*popup, "NewGameButton");
    EXPECT_FALSE(data->HasKey(LiveOpsBoostersKey(eventId, "")));
    EXPECT_FALSE(data->HasKey(LiveOpsBoostersKey(eventId, "A7")));
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600))
        << "the given-up level did not go back to the menu";
}

}  // namespace
}  // namespace Harrowdeck::App
