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
#include <optional>

#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/harrowdeck_game.h"
#include "game/shop/ads/interstitial_placements.h"
#include "game/table/controller/table_services.h"
#include "game/table/mover/move_interstitials.h"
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

namespace Harrowdeck::GameView {
class CardsMover;
}
namespace Harrowdeck::GameScreen {
class GameScreenVc;
}

namespace Harrowdeck::App {

// In play, after a waste turn-back or a Seven or King sent home the card mover asks for the
// in-progress interstitial (`GsInter`), which shows when due and cached; before a Spider deal or a
// finished run going home it may show behind the hidden game screen. Each move also sends its stage
// event ("g_stage_finish" with the game's level number).
class GameSceneShop final : public GameView::IGameEndServices, public GameView::IMoveInterstitials {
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

    // The table's mover (null detaches): without a game screen its after-move interstitial
    // requests show here once the move has finished; `clock` pauses while one is up. The
    // mover asks this shop about placements through GameController::SetMoveInterstitials.
    void AttachMover(GameView::CardsMover* mover, Core::ISecondsCounter* clock);
    // The game screen hidden while an interstitial shows before a move (null: none to hide).
    void SetGameScreen(std::function<GameScreen::GameScreenVc*()> screen) { _gameScreen = std::move(screen); }
    // A placement due after a move, for the game screen's animation queue.
    void ShowMoveInterstitial(GameView::MoveInterstitial placement, std::function<void()> onFinished);
    bool CanShowPlacement(GameView::MoveInterstitial placement) override;
    void ShowBeforeMove(GameView::MoveInterstitial placement, std::function<void()> onFinished) override;
    void SendStageFinish(const std::string& sublevelId) override;
    void Dispose();

    // The coins credited for the finished game (0 before its end or without coins).
    [[nodiscard]] std::int64_t WinCoins() const { return _winCoins; }

private:
    [[nodiscard]] bool IsTutorial() const { return _game->Mode() == Core::GameMode::Tutorial; }
    // Shows the placement's interstitial when it may, then runs `then` (at once without one).
    void ShowThen(Shop::InterstitialPlacementBase* placement, std::function<void()> then);
    [[nodiscard]] Shop::InterstitialPlacementBase* PlacementOf(GameView::MoveInterstitial placement) const;
    void ShowAfterMove(GameView::MoveInterstitial placement);

    std::shared_ptr<Session::HarrowdeckGame> _game;
    std::shared_ptr<Shop::AdsManagerHarrowdeck> _ads;
    std::shared_ptr<Shop::GsInterDataProvider> _pacing;
    std::shared_ptr<Coins::CoinsController> _coins;
    std::shared_ptr<Events::EventManagerHarrowdeck> _analytics;
    std::shared_ptr<Session::HighScoreProvider> _highScore;
    std::unique_ptr<Shop::InterstitialPlacementGameWin> _winPlacement;
    std::unique_ptr<Shop::InterstitialPlacementStartGame> _startPlacement;
    std::unique_ptr<Shop::InterstitialPlacementWaste> _wastePlacement;
    std::unique_ptr<Shop::InterstitialPlacementFoundation> _foundationPlacement;
    std::unique_ptr<Shop::InterstitialPlacementDealCards> _dealPlacement;
    std::unique_ptr<Shop::InterstitialPlacementSpiderFoundation> _spiderFoundationPlacement;
    GameView::CardsMover* _mover = nullptr;
    Core::ISecondsCounter* _clock = nullptr;
    Quillfern::Core::Subscription _gsInter;
    Quillfern::Core::Subscription _moveFinished;
    std::optional<GameView::MoveInterstitial> _pendingMoveInterstitial;
    std::function<GameScreen::GameScreenVc*()> _gameScreen;
    std::int64_t _winCoins = 0;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::App
