#pragma once
// Interstitial placements: the moments of play at which a full-screen
// interstitial may appear. Each decides whether one is allowed now and shows
// it through the game's ads manager while holding an input lock that also
// blocks card play, until the ad reports closed or noads.
//
//   InterstitialPlacementStartGame        LevelStart   before play starts
//   InterstitialPlacementGameWin          GameWin      after the win animation
//   InterstitialPlacementWaste            Waste        after the waste is turned back
//   InterstitialPlacementFoundation       Foundation   after a Seven or a King reaches a foundation
//   InterstitialPlacementDealCards        SpiderDealCards   (never: not listed by the manager)
//   InterstitialPlacementSpiderFoundation SpiderFoundation  (never: not listed by the manager)
//
// The in-progress ones (the last four) obey the pacing rule and restart its
// clock. With nothing cached a show request is still sent under the
// placement's name (or "gamescreen_progress_is_ready_false") for the native
// side's statistics; its answer is ignored and no lock is taken. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "game/rules/model/card_enums.h"
#include "game/shop/ads/ad_placement.h"
#include "sdk/ads/ad_types.h"

namespace Harrowdeck::Core {
class InputLocker;
class InputLock;
class GameBase;
class Move;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Session {
class HarrowdeckGame;
}

namespace Harrowdeck::Shop {

class AdsManagerHarrowdeck;
class GsInterDataProvider;

// What the placements read of the app and the game scene.
struct PlacementServices {
    AdsManagerHarrowdeck* Ads = nullptr;
    GsInterDataProvider* Data = nullptr;
    Core::InputLocker* Locker = nullptr;
    // The game in play (the games manager's), or null.
    std::function<Session::HarrowdeckGame*()> CurrentGame;
    // The game's last saved move rebuilt into a live move (the scene's move executor), or none.
    std::function<std::optional<Core::Move>()> LastMove;
};

class InterstitialPlacementBase {
public:
    explicit InterstitialPlacementBase(PlacementServices services) : _services(std::move(services)) {}
    virtual ~InterstitialPlacementBase() = default;

    [[nodiscard]] virtual AdPlacement Placement() const { return AdPlacement::None; }
    [[nodiscard]] virtual bool IsAvailable() const;
    [[nodiscard]] virtual bool ShouldShowInterstitial() const { return true; }
    [[nodiscard]] virtual bool ShouldShowInterstitialBeforeShow() const { return false; }
    virtual void OnAdStartedToShow() {}
    virtual void Dispose() {}

    // IsAvailable, ShouldShowInterstitial, then IsInterstitialCached, stopping at the first false.
    [[nodiscard]] bool CanShowPlacement();
    // Whether an ad is cached; when none is, still sends a show request (see above).
    bool IsInterstitialCached();
    // Shows the ad when allowed; onFinished runs once, at once when not allowed, else at closed or noads.
    void ShowInterstitial(std::function<void()> onFinished = nullptr,
                          std::function<void(Quillfern::Ads::AdState)> onAdStateChanged = nullptr);

protected:
    PlacementServices _services;
};

class InterstitialPlacementInProgress : public InterstitialPlacementBase {
public:
    using InterstitialPlacementBase::InterstitialPlacementBase;
    // "gsinter_state" is 1 and the manager lists the placement.
    [[nodiscard]] bool IsAvailable() const override;
    // Not after auto-solve was offered in this game; otherwise the pacing rule.
    [[nodiscard]] bool ShouldShowInterstitial() const override;
    // Restarts the pacing clock.
    void OnAdStartedToShow() override;
    void Dispose() override;
};

class InterstitialPlacementWaste final : public InterstitialPlacementInProgress {
public:
    using InterstitialPlacementInProgress::InterstitialPlacementInProgress;
    [[nodiscard]] AdPlacement Placement() const override { return AdPlacement::Waste; }
};

class InterstitialPlacementFoundation final : public InterstitialPlacementInProgress {
public:
    static constexpr Core::CardRank DefaultTriggerFoundationInterRanks[] = {Core::CardRank::R7, Core::CardRank::K};
    using InterstitialPlacementInProgress::InterstitialPlacementInProgress;
    [[nodiscard]] AdPlacement Placement() const override { return AdPlacement::Foundation; }
    // The in-progress rule, a move made, and the last move holds a trigger card.
    [[nodiscard]] bool ShouldShowInterstitial() const override;
    [[nodiscard]] bool ShouldShowInterstitialBeforeShow() const override;
    // A Seven moved to a foundation, or a King while some foundation still has none.
    [[nodiscard]] static bool IsMoveContainsTriggerCards(const Core::Move& move, const Core::GameBase& game);
};

class InterstitialPlacementDealCards final : public InterstitialPlacementInProgress {
public:
    using InterstitialPlacementInProgress::InterstitialPlacementInProgress;
    [[nodiscard]] AdPlacement Placement() const override { return AdPlacement::SpiderDealCards; }
};

class InterstitialPlacementSpiderFoundation final : public InterstitialPlacementInProgress {
public:
    using InterstitialPlacementInProgress::InterstitialPlacementInProgress;
    [[nodiscard]] AdPlacement Placement() const override { return AdPlacement::SpiderFoundation; }
};

class InterstitialPlacementGameWin final : public InterstitialPlacementBase {
public:
    using InterstitialPlacementBase::InterstitialPlacementBase;
    [[nodiscard]] AdPlacement Placement() const override { return AdPlacement::GameWin; }
};

class InterstitialPlacementStartGame final : public InterstitialPlacementBase {
public:
    using InterstitialPlacementBase::InterstitialPlacementBase;
    [[nodiscard]] AdPlacement Placement() const override { return AdPlacement::LevelStart; }
    // No game, a tutorial game, or a game started to return to the settings screen: none.
    [[nodiscard]] bool ShouldShowInterstitial() const override;
    void Dispose() override { _services.CurrentGame = nullptr; }
};

}  // namespace Harrowdeck::Shop
