#pragma once
// GameSceneShop: what the game scene asks of the shop services bound at
// start-up. On entry a non-tutorial game restarts the interstitial pacing
// clock; before play the start interstitial may show, and the banner shows
// once the game runs; a won game hides the banner and credits its
// win coins (not in the high-score mode, whose stages are paid when the run
// ends: a lost run pays the stages it completed); after the win animation the win interstitial shows when one is
// available and cached, and the win screen follows when it has closed (at
// once when none shows). Without the shop services it does nothing and the
// win screen follows at once.

#include <functional>
#include <memory>

#include "game/rules/model/input_locker.h"
#include "game/session/harrowdeck_game.h"
#include "game/shop/ads/interstitial_placements.h"
#include "game/table/controller/table_services.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Shop {
class AdsManagerHarrowdeck;
class GsInterDataProvider;
}  // namespace Harrowdeck::Shop
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class HighScoreProvider;
}

namespace Harrowdeck::App {

class GameSceneShop final : public GameView::IGameEndServices {
public:
    // Looks the shop services up in the project container.
    GameSceneShop(std::shared_ptr<Session::HarrowdeckGame> game, Core::InputLocker& locker);
    ~GameSceneShop() override;
    GameSceneShop(const GameSceneShop&) = delete;
    GameSceneShop& operator=(const GameSceneShop&) = delete;

    // The table was made: the game-screen interstitial pacing clock restarts (not in the tutorial).
    void RestartInterstitialPacing();
    // The start-of-game interstitial when one is due and cached; `onFinished` runs once, at once when none shows.
    void ShowStartInterstitial(std::function<void()> onFinished);
    // The bottom banner (not in the tutorial).
    void ShowBanner();
    void HideBanner();
    // Background time is left out of the interstitial pacing.
    void OnFocusChanged(bool hasFocus);
    void OnGameWon() override;
    // A lost high-score run pays the stages it completed.
    void OnGameLost() override;
    void BeforeWinScreen(std::function<void()> showWinScreen) override;
    void Dispose();

    // The coins credited for the finished game (0 before its end or without coins).
    [[nodiscard]] std::int64_t WinCoins() const { return _winCoins; }

private:
    [[nodiscard]] bool IsTutorial() const { return _game->Mode() == Core::GameMode::Tutorial; }
    // Shows the placement's interstitial when it may, then runs `then` (at once without one).
    void ShowThen(Shop::InterstitialPlacementBase* placement, std::function<void()> then);

    std::shared_ptr<Session::HarrowdeckGame> _game;
    std::shared_ptr<Shop::AdsManagerHarrowdeck> _ads;
    std::shared_ptr<Shop::GsInterDataProvider> _pacing;
    std::shared_ptr<Coins::CoinsController> _coins;
    std::shared_ptr<Events::EventManagerHarrowdeck> _analytics;
    std::shared_ptr<Session::HighScoreProvider> _highScore;
    std::unique_ptr<Shop::InterstitialPlacementGameWin> _winPlacement;
    std::unique_ptr<Shop::InterstitialPlacementStartGame> _startPlacement;
    std::int64_t _winCoins = 0;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::App
