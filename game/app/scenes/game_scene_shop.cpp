#include "game/app/scenes/game_scene_shop.h"

#include "game/coins/coins_controller.h"
#include "game/coins/win_coins.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

template <typename T>
std::shared_ptr<T> Find() {
    std::shared_ptr<T> found;
    Quillfern::Core::ProjectContext::TryGetInstance(found);
    return found;
}

}  // namespace

GameSceneShop::GameSceneShop(std::shared_ptr<Session::HarrowdeckGame> game, Core::InputLocker& locker)
    : _game(std::move(game)),
      _ads(Find<Shop::AdsManagerHarrowdeck>()),
      _pacing(Find<Shop::GsInterDataProvider>()),
      _coins(Find<Coins::CoinsController>()),
      _analytics(Find<Events::EventManagerHarrowdeck>()),
      _highScore(Find<Session::HighScoreProvider>()) {
    if (!_ads) return;
    Shop::PlacementServices services;
    services.Ads = _ads.get();
    services.Data = _pacing.get();
    services.Locker = &locker;
    std::weak_ptr<Session::HarrowdeckGame> current = _game;
    services.CurrentGame = [current] { return current.lock().get(); };
    _winPlacement = std::make_unique<Shop::InterstitialPlacementGameWin>(std::move(services));
}

GameSceneShop::~GameSceneShop() {
    Dispose();
}

void GameSceneShop::OnGameStarted() {
    if (!_ads || IsTutorial()) return;
    _ads->SetGsInterTimestamp();
    _ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, "bottom");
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
    if (!_winPlacement) {
        if (showWinScreen) showWinScreen();
        return;
    }
    // The placement calls back at once when nothing shows, else when the ad has closed.
    _winPlacement->ShowInterstitial(_lifetime.Guard([show = std::move(showWinScreen)] {
        if (show) show();
    }));
}

void GameSceneShop::Dispose() {
    _lifetime.Renew();
    if (_winPlacement) _winPlacement->Dispose();
    _winPlacement.reset();
}

}  // namespace Harrowdeck::App
