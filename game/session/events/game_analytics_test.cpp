/*
 * Drives the analytics observer with app state changes and checks the names of the events that end
 * up in the recording sink. The fixture starts a random game and then empties the sink, so each
 * test sees just what it caused itself. The first test uses the app's own observer; the other two
 * build a second one on the same hub and manager, with most services left null.
 */
#include "game/session/events/game_analytics.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"
#include "game/session/testing/session_app.h"

namespace Harrowdeck::Events {
namespace {

using Session::Testing::SessionApp;
using Session::Testing::SessionDisk;

struct FakeAds final : Session::IAdsState {
    bool IsInterstitialShown() const override { return Interstitial; }
    bool IsRewardedShown() const override { return false; }
    Session::AdState CurrentAdState() const override { return Session::AdState::noads; }
    void SetLevelAttempt(std::int32_t) override {}
    // The one answer a test changes; the other queries stay fixed.
    bool Interstitial = false;
};

class GameAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<SessionApp>(disk, Core::Testing::LoadRules("klondike.json"));
        app->Manager->StartNewRandom("main_screen_new_game", Session::DifficultGame::None);
        app->Pump();
        // Starting the game has already sent events, and the tests compare whole name lists.
        disk.Sink.Events.clear();
    }
    std::vector<std::string> Names() const { return disk.Sink.Names(); }

    // Declared before app, which is built on it, so that app is destroyed first.
    SessionDisk disk;
    std::unique_ptr<SessionApp> app;
};

TEST_F(GameAnalyticsTest, BackgroundSendsQuitOnceAndForegroundContinues) {
    app->AppState.Raise(QuillAppState::background);
    app->AppState.Raise(QuillAppState::background);
    EXPECT_EQ(Names(), std::vector<std::string>{"g_game_quit"});
    EXPECT_TRUE(disk.Values.HasKey("quit_timestamp_Random_1"));
    // The continue event carries the seconds since the quit, so 40 here must come back as time_1s.
    disk.Clock.Now += 40;
    app->AppState.Raise(QuillAppState::foreground);
    ASSERT_EQ(Names(), (std::vector<std::string>{"g_game_quit", "g_game_continue"}));
    EXPECT_EQ(std::get<std::int64_t>(*disk.Sink.Events[1].Find("time_1s")), 40);
    // After one quit, every return to the foreground in the game scene sends
    // a continue; leaving the game scene clears that.
    app->Analytics.Dispose();
}

TEST_F(GameAnalyticsTest, NoQuitWhileAnAdShowsOrOutsideTheGameScene) {
    FakeAds ads;
    ads.Interstitial = true;
    Quillfern::Core::Event<QuillAppState> appState;
    GameAnalytics observer({nullptr, nullptr, nullptr, nullptr, nullptr, &ads, nullptr, &app->Hub, nullptr,
                            [this] { return app->CurrentScene; }, nullptr});
    observer.Init(*app->Manager, &appState);
    // Each blocking condition is tried alone: first an ad in the game scene, then no ad but
    // another scene.
    appState.Raise(QuillAppState::background);
    appState.Raise(QuillAppState::foreground);
    ads.Interstitial = false;
    app->CurrentScene = "MenuScene";
    appState.Raise(QuillAppState::background);
    appState.Raise(QuillAppState::foreground);
    // Init on a started game sends an event of its own, so the list isn't empty and the loop looks
    // just for the quit.
    for (const auto& name : Names()) EXPECT_NE(name, "g_game_quit");
    // The interstitial about to be tried is announced with the game.
    ads.OnTryInterstitialStart.Raise();
    EXPECT_EQ(Names().back(), "g_game_message");
}

TEST_F(GameAnalyticsTest, BackgroundHandlingIsPostedToTheMainThread) {
    std::vector<std::function<void()>> mainQueue;
    // Held by pointer so that the test can destroy it while an action is still queued.
    auto observer = std::make_unique<GameAnalytics>(GameAnalyticsServices{
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &app->Hub, nullptr,
        [this] { return app->CurrentScene; }, [&](std::function<void()> action) { mainQueue.push_back(action); }});
    observer->Init(*app->Manager, nullptr);
    disk.Sink.Events.clear();  // following a started game announces it as continued
    observer->OnAppStateChanged(QuillAppState::background);
    EXPECT_TRUE(Names().empty()) << "nothing happens on the reporting thread";
    ASSERT_EQ(mainQueue.size(), 1u);
    mainQueue[0]();
    EXPECT_EQ(Names(), std::vector<std::string>{"g_game_quit"});
    observer->OnAppStateChanged(QuillAppState::foreground);
    observer.reset();
    // This is the action posted for the foreground change; the count stays at 1 because no
    // continue follows.
    mainQueue[1]();  // runs after the observer is gone: nothing happens
    EXPECT_EQ(Names().size(), 1u);
}

}  // namespace
}  // namespace Harrowdeck::Events
