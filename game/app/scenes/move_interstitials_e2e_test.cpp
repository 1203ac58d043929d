// The in-play interstitial and the stage events in the whole app, driven by
// taps on the stock: turning the waste back asks the native ads for the
// in-progress interstitial once pacing allows it, holds the game's clock
// while it is up, and reports the waste stage ("g_stage_finish", sublevel
// "waste"); with pacing not yet due no interstitial is asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "game/app/scenes/testing/win_app.h"
#include "game/shop/ads/ad_placement.h"

namespace Harrowdeck::App {
namespace {

class MoveInterstitialsApp : public Testing::WinApp {
protected:
    // In-progress interstitials asked of the native ads since the recorder was cleared.
    std::size_t ProgressInterstitialsAsked() {
        Sdk->WaitIdle();
        std::size_t count = 0;
        for (const auto& call : Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "ShowInterstitial"))
            count += std::count(call.Args.begin(), call.Args.end(), Shop::InterstitialPlacement::GAMESCREEN_PROGRESS);
        return count;
    }
    std::size_t StageEvents(const std::string& sublevel) const {
        std::size_t count = 0;
        for (const auto& [id, text] : Events()) {
            if (id != "g_stage_finish") continue;
            const auto json = nlohmann::json::parse(text, nullptr, false);
            count += json.is_object() && json.value("sublevel_id", "") == sublevel;
        }
        return count;
    }
    // Taps the stock until the waste has been turned back once (a draw-one deal has 24 cards in it).
    void TurnTheWasteBack() {
        Core::ICardsColumn* stock = Game().FirstWaste();
        ASSERT_NE(stock, nullptr);
        const std::size_t before = StageEvents("waste");
        for (int tap = 0; tap < 40 && StageEvents("waste") == before; ++tap) {
            Tap(Table().Table().ColumnViewOf(stock)->Position());
            Settle();
            Sdk->WaitIdle();
        }
        ASSERT_GT(StageEvents("waste"), before) << "the waste was never turned back";
    }
    void OpenDeal() {
        StartApp();
        OpenTable(Klondike(20261228));
        Sdk->Recorder().ClearCalls();
        (void)TakeEvents();
    }
};

TEST_F(MoveInterstitialsApp, TurningTheWasteBackShowsTheInProgressInterstitialOnceDueAndReportsTheStage) {
    Settings.Config = {{"gsinter_delay", "0"}, {"gsinter_min_solved", "0"}};
    Settings.Ads["interstitial_ready"] = true;
    OpenDeal();
    TurnTheWasteBack();
    EXPECT_EQ(ProgressInterstitialsAsked(), 1u) << "one turn-back, one interstitial";
    EXPECT_EQ(StageEvents("waste"), 1u);
    // The ad closed: play goes on and the game's clock runs again.
    const std::int32_t seconds = Game().Stats.TimeInSeconds;
    pump.StepFor(2.5);
    EXPECT_GT(Game().Stats.TimeInSeconds, seconds) << "the clock stayed paused after the ad";
    PlayOneMove();
}

TEST_F(MoveInterstitialsApp, BeforePacingAllowsItATurnBackAsksForNoInterstitial) {
    // The default pacing wants a solved deal and 150 s first.
    Settings.Ads["interstitial_ready"] = true;
    OpenDeal();
    TurnTheWasteBack();
    EXPECT_EQ(ProgressInterstitialsAsked(), 0u);
    EXPECT_EQ(StageEvents("waste"), 1u) << "the stage is reported whether or not an ad shows";
}

}  // namespace
}  // namespace Harrowdeck::App
