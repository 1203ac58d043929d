/*
 * Decides whether an interstitial may appear at a given moment of play and runs the show. The base
 * class fixes the sequence of checks and the handling of the input lock, while the subclasses
 * supply the placement, the rule and what happens once a show was requested. All of them read the
 * app through the PlacementServices they were built with, whose members may be null and are tested
 * before use. The in-progress placements share the pacing clock held by the ads manager.
 */
#include "game/shop/ads/interstitial_placements.h"

#include "game/rules/model/card.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/move.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/gs_inter_data_provider.h"

namespace Harrowdeck::Shop {

using Quillfern::Ads::AdState;

// --- base -------------------------------------------------------------------------

bool InterstitialPlacementBase::IsAvailable() const {
    return _services.Ads && _services.Ads->IsPlacementAvailable(Placement());
}

// The cache check comes last because it sends a show request when nothing is cached; a placement
// refused by its own rule must not send one.
bool InterstitialPlacementBase::CanShowPlacement() {
    return IsAvailable() && ShouldShowInterstitial() && IsInterstitialCached();
}

// Needs a non-null Ads. CanShowPlacement and ShowInterstitial ensure that by calling IsAvailable
// first.
bool InterstitialPlacementBase::IsInterstitialCached() {
    auto& ads = *_services.Ads;
    if (ads.IsInterstitialReady(Placement())) return true;
    if (IsInProgressPlacement(Placement())) {
        (void)ads.ShowInProgressInterstitialReadyFalse();
    } else {
        (void)ads.ShowInterstitial(Placement());
    }
    return false;
}

void InterstitialPlacementBase::ShowInterstitial(std::function<void()> onFinished,
                                                 std::function<void(AdState)> onAdStateChanged) {
    // Foundation is checked here without looking at the last move again: the pacing rule and a
    // made move are enough. The trigger card is tested only through CanShowPlacement.
    const bool allowed = Placement() == AdPlacement::Foundation
                             ? IsAvailable() && ShouldShowInterstitialBeforeShow() && IsInterstitialCached()
                             : CanShowPlacement();
    if (!allowed) {
        if (onFinished) onFinished();
        return;
    }
    std::shared_ptr<Core::InputLock> lock = _services.Locker ? _services.Locker->LockInput(true) : nullptr;
    // std::function copies its callable, so onFinished sits behind a shared pointer: all copies of
    // the callback then see it emptied after the first run.
    auto finished = std::make_shared<std::function<void()>>(std::move(onFinished));
    _services.Ads->ShowInterstitial(Placement(), [lock, finished, onAdStateChanged](AdState state) mutable {
        if (onAdStateChanged) onAdStateChanged(state);
        // Other states, such as shown, are passed on above but leave the lock held.
        if (state != AdState::closed && state != AdState::noads) return;
        // Input is released before onFinished runs, so that the code it calls does not find this
        // lock still held.
        if (lock) lock->Unlock();
        lock.reset();
        // Taken out and cleared before the call, so a second closed or noads finds nothing to run.
        auto run = std::move(*finished);
        *finished = nullptr;
        if (run) run();
    });
    // Runs as soon as the show was requested, without waiting for the shown state.
    OnAdStartedToShow();
}

// --- in progress ------------------------------------------------------------------

bool InterstitialPlacementInProgress::IsAvailable() const {
    return _services.Data && _services.Data->InterstitialsInProgressEnabled() &&
           InterstitialPlacementBase::IsAvailable();
}

bool InterstitialPlacementInProgress::ShouldShowInterstitial() const {
    auto* game = _services.CurrentGame ? _services.CurrentGame() : nullptr;
    // With no current game this check is passed over and the pacing rule alone decides.
    if (game && game->Stats.AutoSolveShowed) return false;
    return _services.Ads && _services.Ads->IsProgressInterstitialReady();
}

void InterstitialPlacementInProgress::OnAdStartedToShow() {
    if (_services.Ads) _services.Ads->SetGsInterTimestamp();
}

void InterstitialPlacementInProgress::Dispose() {
    // Drops the callbacks into the game scene. Afterwards Foundation refuses, since it needs a
    // game.
    _services.CurrentGame = nullptr;
    _services.LastMove = nullptr;
}

bool InterstitialPlacementFoundation::ShouldShowInterstitialBeforeShow() const {
    auto* game = _services.CurrentGame ? _services.CurrentGame() : nullptr;
    // The qualified call is required: a virtual one would reach this class's
    // ShouldShowInterstitial, which calls back here without end.
    return InterstitialPlacementInProgress::ShouldShowInterstitial() && game && !game->Moves.empty();
}

bool InterstitialPlacementFoundation::ShouldShowInterstitial() const {
    if (!ShouldShowInterstitialBeforeShow()) return false;
    const auto move = _services.LastMove ? _services.LastMove() : std::nullopt;
    // CurrentGame() can be dereferenced because the check above already required a game.
    return move && IsMoveContainsTriggerCards(*move, *_services.CurrentGame());
}

bool InterstitialPlacementFoundation::IsMoveContainsTriggerCards(const Core::Move& move, const Core::GameBase& game) {
    if (!move.Target || move.Target->ColumnType() != Core::ColumnType::Foundation) return false;
    // Sevens are looked for before Kings, so a move holding both triggers whatever the number of
    // Kings.
    for (const auto rank : DefaultTriggerFoundationInterRanks) {
        for (const auto* card : move.Cards()) {
            if (!card || card->Rank() != rank) continue;
            if (rank == Core::CardRank::R7) return true;
            const auto* foundations =
                game.ColumnProvider ? game.ColumnProvider->TryGetColumns(Core::ColumnType::Foundation) : nullptr;
            // Without known foundations a King triggers; with an empty list it does not.
            if (!foundations) return true;
            if (foundations->empty()) return false;
            std::size_t kings = 0;
            for (const auto* column : *foundations) {
                for (const auto* c : column->Cards()) kings += c && c->Rank() == Core::CardRank::K ? 1 : 0;
            }
            // The moved King is already on its foundation and is counted. With four foundations
            // the third King gives 3 != 4 and triggers, the fourth gives 4 and does not.
            return kings != foundations->size();
        }
    }
    return false;
}

// --- start of a game ----------------------------------------------------------------

bool InterstitialPlacementStartGame::ShouldShowInterstitial() const {
    auto* game = _services.CurrentGame ? _services.CurrentGame() : nullptr;
    if (!game || game->Mode() == Core::GameMode::Tutorial) return false;
    const auto& settings = game->SessionSettings;
    return !(settings && settings->OpenScreen == Session::TutorialExit::SettingsScreen);
}

}  // namespace Harrowdeck::Shop
