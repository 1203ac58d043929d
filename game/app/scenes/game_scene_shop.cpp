/*
 * Connects a running game to the ads, coins and analytics services, each of which may be absent.
 * The constructor builds one interstitial placement per occasion, and the requests made here to
 * show one end in a continuation that carries the game on. Requests raised by the card mover
 * arrive through two subscriptions and may be held until the move has finished, while requests
 * before a move go through the game screen, hiding and restoring its UI. Dispose detaches the
 * mover, renews the lifetime that guards the callbacks and then drops the placements.
 */
#include "game/app/scenes/game_scene_shop.h"

#include "game/app/scenes/game_scene_context.h"
#include "game/coins/coins_controller.h"
#include "game/coins/win_coins.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "game/table/mover/cards_mover.h"

namespace Harrowdeck::App {

GameSceneShop::GameSceneShop(std::shared_ptr<Session::HarrowdeckGame> game, Core::InputLocker& locker)
    : _game(std::move(game)),
      _ads(GameSceneContext::AppServices().Ads.Get()),
      _pacing(GameSceneContext::AppServices().Pacing.Get()),
      _coins(GameSceneContext::AppServices().Coins.Get()),
      _analytics(GameSceneContext::AppServices().Hub.Get()),
      _highScore(PartOf(GameSceneContext::AppServices().Session.Get(), &Session::SessionRoot::HighScore)) {
    // Without ads no placement is built, so all the placement pointers stay null and ShowThen goes
    // straight to its continuation.
    if (!_ads) return;
    Shop::PlacementServices services;
    // These are raw pointers: the shop's own shared pointers keep ads and pacing alive for the
    // placements, but the locker belongs to the caller and must outlive them.
    services.Ads = _ads.get();
    services.Data = _pacing.get();
    services.Locker = &locker;
    // A weak capture keeps the placements from prolonging the game's life; once the game is gone
    // the lookup yields null.
    std::weak_ptr<Session::HarrowdeckGame> current = _game;
    services.CurrentGame = [current] { return current.lock().get(); };
    // The foundation placement asks for the move that just ended: the mover's.
    services.LastMove = [this]() -> std::optional<Core::Move> {
        // The mover is read at call time, not captured, because the placements are built before
        // AttachMover supplies one and may be asked again after it is detached.
        if (_mover == nullptr) return std::nullopt;
        return _mover->CurrentMove();
    };
    _startPlacement = std::make_unique<Shop::InterstitialPlacementStartGame>(services);
    _wastePlacement = std::make_unique<Shop::InterstitialPlacementWaste>(services);
    _foundationPlacement = std::make_unique<Shop::InterstitialPlacementFoundation>(services);
    _dealPlacement = std::make_unique<Shop::InterstitialPlacementDealCards>(services);
    _spiderFoundationPlacement = std::make_unique<Shop::InterstitialPlacementSpiderFoundation>(services);
    // This must stay the last placement built, since it moves the shared settings away instead of
    // copying them.
    _winPlacement = std::make_unique<Shop::InterstitialPlacementGameWin>(std::move(services));
}

GameSceneShop::~GameSceneShop() {
    Dispose();
}

void GameSceneShop::RestartInterstitialPacing() {
    if (_ads && !IsTutorial()) _ads->SetGsInterTimestamp();
}

void GameSceneShop::ShowStartInterstitial(std::function<void()> onFinished) {
    ShowThen(_startPlacement.get(), std::move(onFinished));
}

void GameSceneShop::ShowThen(Shop::InterstitialPlacementBase* placement, std::function<void()> then) {
    // A null placement still has to run the continuation, or the win screen or the move waiting on
    // it would never come.
    if (!placement) {
        if (then) then();
        return;
    }
    // The placement calls back at once when nothing shows, else when the ad has closed.
    placement->ShowInterstitial(_lifetime.Guard([then = std::move(then)] {
        if (then) then();
    }));
}

void GameSceneShop::ShowBanner() {
    if (_ads && !IsTutorial()) _ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, "bottom");
}

void GameSceneShop::HideBanner() {
    if (_ads) _ads->HideBanner();
}

void GameSceneShop::OnFocusChanged(bool hasFocus) {
    if (_ads) _ads->OnApplicationFocusChanged(hasFocus);
}

void GameSceneShop::OnGameWon() {
    // The banner goes before the coin checks, so it is hidden in the high-score mode and without a
    // coins service too.
    if (_ads) _ads->HideBanner();
    // High-score stages are paid when the run ends, the tutorial never.
    if (!_coins || _game->Mode() == Core::GameMode::HighScore) return;
    // Without a high-score provider the win is credited as stage 1.
    const std::int32_t stage = _highScore ? _highScore->CurrentStage() : 1;
    _winCoins = Coins::CreditWinCoins(*_coins, _game->Mode(), stage, _analytics.get());
}

void GameSceneShop::OnGameLost() {
    // The opposite test to OnGameWon's, so a high-score run is credited only through its loss and
    // other modes only through a win.
    if (!_coins || _game->Mode() != Core::GameMode::HighScore) return;
    _winCoins = Coins::CreditWinCoins(*_coins, Core::GameMode::HighScore, _highScore ? _highScore->CurrentStage() : 1,
                                      _analytics.get());
}

void GameSceneShop::BeforeWinScreen(std::function<void()> showWinScreen) {
    ShowThen(_winPlacement.get(), std::move(showWinScreen));
}

void GameSceneShop::AttachMover(GameView::CardsMover* mover, Core::ISecondsCounter* clock) {
    // The old subscriptions and any held request are dropped before the pointers change, so a
    // request from the previous mover can't be shown against the next one.
    _gsInter.Reset();
    _moveFinished.Reset();
    _pendingMoveInterstitial.reset();
    _mover = mover;
    _clock = clock;
    if (_mover == nullptr) return;
    // Without a game screen (whose animation queue fades around it) the placement shows here,
    // once the move that asked for it has finished: a request raised while the mover is still
    // ending a move waits for its MoveFinished. The game's clock stands still while it is up.
    _gsInter = _mover->GsInter.Subscribe(_lifetime.Guard([this](GameView::MoveInterstitial placement, bool) {
        if (_gameScreen && _gameScreen()) return;
        if (_mover != nullptr && _mover->IsDeferredEvents) {
            _pendingMoveInterstitial = placement;
            return;
        }
        ShowAfterMove(placement);
    }));
    _moveFinished = _mover->MoveFinished.Subscribe(_lifetime.Guard([this] {
        if (!_pendingMoveInterstitial) return;
        const GameView::MoveInterstitial placement = *_pendingMoveInterstitial;
        // Cleared before showing, so each held request is used once. For example, a Waste request
        // held during a move shows at that move's MoveFinished, and the next MoveFinished finds
        // nothing.
        _pendingMoveInterstitial.reset();
        // Asked again because a game screen may have been set since the request was held; the
        // request is then dropped here.
        if (_gameScreen && _gameScreen()) return;
        ShowAfterMove(placement);
    }));
}

void GameSceneShop::ShowAfterMove(GameView::MoveInterstitial placement) {
    auto* shown = PlacementOf(placement);
    // Returning before the pause keeps the clock running when there is no placement to show.
    if (shown == nullptr) return;
    if (_clock != nullptr) _clock->Pause();
    ShowThen(shown, [this] {
        // The clock is read again when the ad is over, as AttachMover may have cleared it
        // meanwhile.
        if (_clock != nullptr) _clock->UnPause();
    });
}

Shop::InterstitialPlacementBase* GameSceneShop::PlacementOf(GameView::MoveInterstitial placement) const {
    switch (placement) {
        case GameView::MoveInterstitial::Waste:
            return _wastePlacement.get();
        case GameView::MoveInterstitial::Foundation:
            return _foundationPlacement.get();
        case GameView::MoveInterstitial::DealCards:
            return _dealPlacement.get();
        case GameView::MoveInterstitial::SpiderFoundation:
            return _spiderFoundationPlacement.get();
    }
    return nullptr;
}

void GameSceneShop::ShowMoveInterstitial(GameView::MoveInterstitial placement, std::function<void()> onFinished) {
    ShowThen(PlacementOf(placement), std::move(onFinished));
}

bool GameSceneShop::CanShowPlacement(GameView::MoveInterstitial placement) {
    if (IsTutorial()) return false;
    auto* shown = PlacementOf(placement);
    return shown != nullptr && shown->CanShowPlacement();
}

// With a game screen the steps run in a chain: hide the UI, show the interstitial, bring the UI
// back, then run `onFinished`. Without one only the interstitial and `onFinished` remain.
void GameSceneShop::ShowBeforeMove(GameView::MoveInterstitial placement, std::function<void()> onFinished) {
    auto* screen = _gameScreen ? _gameScreen() : nullptr;
    auto* shown = PlacementOf(placement);
    if (screen == nullptr) {
        ShowThen(shown, std::move(onFinished));
        return;
    }
    std::function<void()> finished = _lifetime.Guard([this, onFinished = std::move(onFinished)] {
        // The screen is looked up afresh instead of captured, since it may have gone while the
        // interstitial was up; the move then continues without a UI to restore.
        auto* again = _gameScreen ? _gameScreen() : nullptr;
        if (again == nullptr) {
            if (onFinished) onFinished();
            return;
        }
        again->ShowUI(false, onFinished);
    });
    screen->HideUI(false, _lifetime.Guard([shown, finished] {
        // The UI is already hidden by now, so even without a placement `finished` must run to
        // bring it back.
        if (shown == nullptr) {
            finished();
            return;
        }
        shown->ShowInterstitial(finished);
    }));
}

void GameSceneShop::SendStageFinish(const std::string& sublevelId) {
    if (_analytics) _analytics->SendStageFinish(_game->LevelNumber(), sublevelId);
}

// The destructor calls this as well, so it has to bear a second run: the null checks skip
// placements already released.
void GameSceneShop::Dispose() {
    // Detaching comes first, so the mover's events no longer reach the shop while the placements
    // are being torn down.
    AttachMover(nullptr, nullptr);
    _lifetime.Renew();
    if (_winPlacement) _winPlacement->Dispose();
    _winPlacement.reset();
    if (_startPlacement) _startPlacement->Dispose();
    _startPlacement.reset();
    // The list only borrows the pointers, so all four are disposed through it before the resets
    // below destroy them.
    const std::initializer_list<Shop::InterstitialPlacementBase*> inPlay = {
        _wastePlacement.get(), _foundationPlacement.get(), _dealPlacement.get(), _spiderFoundationPlacement.get()};
    for (Shop::InterstitialPlacementBase* placement : inPlay) {
        if (placement) placement->Dispose();
    }
    _wastePlacement.reset();
    _foundationPlacement.reset();
    _dealPlacement.reset();
    _spiderFoundationPlacement.reset();
}

}  // namespace Harrowdeck::App
