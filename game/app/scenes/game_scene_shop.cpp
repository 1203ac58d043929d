#include "game/app/scenes/game_scene_shop.h"

#include "game/app/scenes/scene_services.h"
#include "game/coins/coins_controller.h"
#include "game/coins/win_coins.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {

GameSceneShop::GameSceneShop(std::shared_ptr<Session::HarrowdeckGame> game, Core::InputLocker& locker)
    : _game(std::move(game)),
      _ads(FindService<Shop::AdsManagerHarrowdeck>()),
      _pacing(FindService<Shop::GsInterDataProvider>()),
      _coins(FindService<Coins::CoinsController>()),
      _analytics(FindService<Events::EventManagerHarrowdeck>()),
      _highScore(FindService<Session::HighScoreProvider>()) {
    if (!_ads) return;
    Shop::PlacementServices services;
    services.Ads = _ads.get();
    services.Data = _pacing.get();
    services.Locker = &locker;
    std::weak_ptr<Session::HarrowdeckGame> current = _game;
    services.CurrentGame = [current] { return current.lock().get(); };
    _startPlacement = std::make_unique<Shop::InterstitialPlacementStartGame>(services);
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
    if (_ads) _ads->HideBanner();
    // High-score stages are paid when the run ends, the tutorial never.
    if (!_coins || _game->Mode() == Core::GameMode::HighScore) return;
    const std::int32_t stage = _highScore ? _highScore->CurrentStage() : 1;
    _winCoins = Coins::CreditWinCoins(*_coins, _game->Mode(), stage, _analytics.get());
}

void GameSceneShop::OnGameLost() {
    if (!_coins || _game->Mode() != Core::GameMode::HighScore) return;
    _winCoins = Coins::CreditWinCoins(*_coins, Core::GameMode::HighScore, _highScore ? _highScore->CurrentStage() : 1,
                                      _analytics.get());
}

void GameSceneShop::BeforeWinScreen(std::function<void()> showWinScreen) {
    ShowThen(_winPlacement.get(), std::move(showWinScreen));
}

void GameSceneShop::Dispose() {
    _lifetime.Renew();
    if (_winPlacement) _winPlacement->Dispose();
    _winPlacement.reset();
    if (_startPlacement) _startPlacement->Dispose();
    _startPlacement.reset();
}

}  // namespace Harrowdeck::App
