/*
 * Drives a code-built button through real presses and simulated time, with the ads answers set by
 * ChangeAds and the network by an override. The fixture counts Clicked and Completed, and the
 * tests compare those counts and the visible looks after each stretch of time. Together they cover
 * waiting offline, a video watched or closed early, and a video that never shows.
 */
#include "game/screen/boosters/play_with_joker_button.h"

#include <gtest/gtest.h>

#include "engine/net/network_reachability.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/testing/popup_fixture.h"

namespace Harrowdeck::Boosters::UI {
namespace {

// The button on a test screen over the ads facade and the stand-in's instant answers.
class PlayWithJoker : public Quillfern::Ads::Testing::PopupFixture {
protected:
    // The base fixture comes first, since the screen and the ads manager used here belong to it.
    // Start must have run before a press counts, because it hooks the click; the short run at the
    // end gives it time.
    void SetUp() override {
        PopupFixture::SetUp();
        button = &BuildPlayWithJokerButton(*screen->canvasObject, {0, 0}, "Play with a joker");
        button->Ads = ads.get();
        earned = button->Completed.Subscribe([this] { ++completed; });
        asked = button->Clicked.Subscribe([this] { ++clicked; });
        button->Initialize();
        Run(0.1);
    }
    void TearDown() override {
        // The override is static and would otherwise carry over into the next test.
        Engine::NetworkReachability::SetOverride(std::nullopt);
        PopupFixture::TearDown();
    }
    [[nodiscard]] bool NormalShown() const { return button->Button->GetGameObject().ActiveSelf(); }
    [[nodiscard]] std::string Count() const { return button->CountdownText->GetText(); }

    PlayWithJokerButton* button = nullptr;
    Quillfern::Core::Subscription earned, asked;
    int completed = 0, clicked = 0;
};

TEST_F(PlayWithJoker, OfflineWithoutAVideoItWaitsDisabledAndComesBackWithTheNetwork) {
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = false; });
    Pump();
    // A button in its normal look does not poll, so the loss of network has to be noticed by an
    // explicit call.
    button->UpdateState();
    EXPECT_FALSE(NormalShown());
    EXPECT_TRUE(button->DisabledLook->ActiveSelf());
    EXPECT_TRUE(button->IsWaiting());
    Run(2.2);
    EXPECT_FALSE(NormalShown()) << "still offline";
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    // Re-checks come a second apart, so 1.1 seconds hold at least one.
    Run(1.1);
    EXPECT_TRUE(NormalShown());
    EXPECT_FALSE(button->DisabledLook->ActiveSelf());
    EXPECT_FALSE(button->IsWaiting());
}

TEST_F(PlayWithJoker, AWatchedVideoEarnsTheJokerOnceAndAnUnwatchedOneNothing) {
    struct Case {
        const char* name;
        bool watched;
        int earned;
    };
    for (const Case& c : {Case{"watched", true, 1}, Case{"closed early", false, 0}}) {
        SCOPED_TRACE(c.name);
        ChangeAds([&](nlohmann::json& a) { a["rewarded_watched"] = c.watched; });
        completed = clicked = 0;
        Press(button->Button);
        EXPECT_EQ(clicked, 1);
        // Half a second is too short for even one countdown step, so a joker counted here can only
        // come from the closed video.
        Run(0.5);
        EXPECT_EQ(completed, c.earned);
        // Cleared: the normal look is back and the countdown stopped.
        EXPECT_TRUE(NormalShown());
        EXPECT_FALSE(button->CountdownLook->ActiveSelf());
        EXPECT_FALSE(button->IsStarted());
        // Longer than the whole countdown, so one left running would show up as an extra joker.
        Run(8);
        EXPECT_EQ(completed, c.earned) << "the countdown was stopped by the shown video";
    }
}

TEST_F(PlayWithJoker, AVideoThatNeverShowsStillEarnsTheJokerAfterTheCountdown) {
    ChangeAds([](nlohmann::json& a) { a["rewarded_show_fails"] = true; });
    Press(button->Button);
    EXPECT_TRUE(button->CountdownLook->ActiveSelf());
    EXPECT_EQ(Count(), "7");
    // The extra 0.05 puts each reading just past a full second: 1.05 shows 6, 6.05 shows 1 and
    // 7.05 has earned the joker.
    Run(1.05);
    EXPECT_EQ(Count(), "6");
    Run(5);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(completed, 0);
    Run(1);
    EXPECT_EQ(completed, 1);
    Run(3);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Harrowdeck::Boosters::UI
