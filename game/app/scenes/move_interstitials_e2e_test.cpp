// The in-play interstitial and the stage events in the whole app, driven by
// taps on the stock: turning the waste back reports the waste stage
// ("g_stage_finish", sublevel "waste"), and while the in-progress pacing is
// not yet due (a first deal, no solved game, the default 150 s) the turn-back
// asks the native ads for no interstitial although one is cached.

#include <gtest/gtest.h>

#include <algorithm>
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
        for (int tap = 0; tap < 40 && StageEvents("waste") == 0; ++tap) {
            Tap(Table().Table().ColumnViewOf(stock)->Position());
            Settle();
            Sdk->WaitIdle();
        }
        ASSERT_GT(StageEvents("waste"), 0u) << "the waste was never turned back";
    }
};

TEST_F(MoveInterstitialsApp, ATurnBackReportsTheWasteStageAndAsksForNoInterstitialBeforePacingAllowsIt) {
    Settings.Ads["interstitial_ready"] = true;
    StartApp();
    OpenTable(Klondike(20261228));
    Sdk->Recorder().ClearCalls();
    (void)TakeEvents();
    TurnTheWasteBack();
    EXPECT_EQ(StageEvents("waste"), 1u) << "one turn-back, one stage event";
    EXPECT_EQ(ProgressInterstitialsAsked(), 0u);
    // Play goes on after it.
    PlayOneMove();
}

}  // namespace
}  // namespace Harrowdeck::App
