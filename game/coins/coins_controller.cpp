/*
 * Keeps the coin balance in the shop record and changes it along one path: the start grant, both
 * timed claims and the multiplier video all end in SetCoins, which stores the value, saves the
 * record and tells listeners. Marks and claim times are therefore set on the wrapper first, so
 * that the same save carries them. The next-ready times live in memory and are rebuilt from the
 * stored claim times at construction. The display offset is memory only too, so a new controller
 * shows the full balance.
 */
#include "game/coins/coins_controller.h"

#include <cmath>
#include <memory>

#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Coins {
namespace {

constexpr std::int64_t TicksPerMinute = 60 * Engine::DateTime::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;

// With a 4-hour timeout, a negative stored value gives a next time of 1601 plus 4 hours, long
// past, so the bonus counts as ready.
Engine::DateTime FromFileTime(std::int64_t fileTime) {
    // A stored time before 1601 cannot come from a claim; treat it as the epoch.
    return Engine::DateTime::FromFileTimeUtc(std::max<std::int64_t>(fileTime, 0));
}

}  // namespace

CoinsController::CoinsController(Core::Data::PlayerShopWrapper& shopWrapper, const CoinsProvider& coinsProvider,
                                 CoinsRewardDataContainer coinsReward, BoostersPerCoinsBalance boostersPerCoinsBalance,
                                 IRewardVideo* rewardedManager, Events::EventManagerHarrowdeck* analytics,
                                 Quillfern::Native::IQuillUtils* quillUtils, UtcClock utcNow)
    : _shopWrapper(shopWrapper),
      _coinsProvider(coinsProvider),
      _coinsReward(std::move(coinsReward)),
      _boosters(boostersPerCoinsBalance),
      _rewardedManager(rewardedManager),
      _analytics(analytics),
      _quillUtils(quillUtils),
      _utcNow(std::move(utcNow)) {
    // The grant runs before anyone can subscribe to CoinsValueChanged, so widgets must read the
    // balance themselves when they are created.
    if (!_shopWrapper.IsClaimedStartCoins()) {
        // The mark goes into the same record write as the coins: a kill
        // between two writes would grant the start coins again next launch.
        _shopWrapper.SetIsClaimedStartCoins(true);
        SetCoins(Coins() + _coinsReward.StartCoins);
    }
    const auto now = Now();
    // The record holds the time of the claim, and the timeout is added afresh: a claim at 10:00
    // with 4 hours gives 14:00, but 16:00 if the config says 6 at the next launch.
    _nextHourlyDateTime = _shopWrapper.IsClaimedFreeCoins()
                              ? FromFileTime(_shopWrapper.LastClaimedFreeCoinsTime())
                                    .AddTicks(_coinsProvider.BonusTimeoutFree() * TicksPerHour)
                              : now;
    _nextAdsDateTime = _shopWrapper.IsClaimedAdsCoins()
                           ? FromFileTime(_shopWrapper.LastClaimedAdsCoinsTime())
                                 .AddTicks(_coinsProvider.BonusTimeoutRew() * TicksPerMinute)
                           : now;
}

void CoinsController::SetCoins(std::int64_t value) {
    _shopWrapper.SetCoinsCount(value);
    _shopWrapper.Save();
    RaiseChanged();
}

void CoinsController::SetTemporaryChangeCoins(std::int64_t value) {
    _temporaryChangeCoins = value;
    RaiseChanged();
}

void CoinsController::RaiseChanged() {
    CoinsValueChanged.Raise(static_cast<float>(Coins()), static_cast<float>(DisplayCoins()));
}

bool CoinsController::IsHourBonusReady() const {
    // The flag is needed beside the time: on a new install the next time is the moment of
    // construction, and the strict comparison alone would say no at that same instant.
    return !_shopWrapper.IsClaimedFreeCoins() || Now() > _nextHourlyDateTime;
}

bool CoinsController::IsAdsBonusReady() const {
    return !_shopWrapper.IsClaimedAdsCoins() || Now() > _nextAdsDateTime;
}

std::int64_t CoinsController::ClaimHourBonus() {
    if (!IsHourBonusReady()) return 0;
    // Claim time and coins are saved in one write (see the start coins).
    const auto now = Now();
    // Both setters must stay ahead of SetCoins. Set after it, they would miss its save, and a
    // relaunch could offer the bonus again.
    _shopWrapper.SetLastClaimedFreeCoinsTime(now.ToFileTimeUtc());
    _shopWrapper.SetIsClaimedFreeCoins(true);
    SetCoins(Coins() + _coinsReward.CoinsFreeValue);
    _nextHourlyDateTime = now.AddTicks(_coinsProvider.BonusTimeoutFree() * TicksPerHour);
    return _coinsReward.CoinsFreeValue;
}

std::int64_t CoinsController::ClaimAdsBonus() {
    if (!IsAdsBonusReady()) return 0;
    const auto now = Now();
    _shopWrapper.SetLastClaimedAdsCoinsTime(now.ToFileTimeUtc());
    _shopWrapper.SetIsClaimedAdsCoins(true);
    SetCoins(Coins() + _coinsReward.CoinsAdsValue);
    _nextAdsDateTime = now.AddTicks(_coinsProvider.BonusTimeoutRew() * TicksPerMinute);
    return _coinsReward.CoinsAdsValue;
}

std::int64_t CoinsController::GetCoinsForGame(Core::GameMode mode) const {
    // High score is paid by stage through the overload below. Other modes, the tutorial included,
    // get the flat reward, so callers must screen out modes that pay nothing.
    return mode == Core::GameMode::HighScore ? 0 : _coinsReward.CoinsRewardForLevel;
}

std::int64_t CoinsController::GetCoinsForGame(std::int32_t stageNum) const {
    const auto& table = _coinsReward.CoinsRewardForStage;
    // An empty table has no last entry to repeat: it pays nothing.
    if (stageNum < 1 || table.empty()) return 0;
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < stageNum; ++i) {
        // Stages past the end repeat the last entry: with {100, 200}, stage 3 pays 100 + 200 + 200
        // = 500.
        sum += table[std::min<std::size_t>(static_cast<std::size_t>(i), table.size() - 1)];
    }
    return sum;
}

void CoinsController::ShowWinCoinsPopup(std::int64_t amount, std::function<void(bool)> onComplete) {
    auto paid = std::make_shared<bool>(false);
    if (_rewardedManager == nullptr) {
        if (onComplete) onComplete(false);
        return;
    }
    // The flow may outlive this call; the controller lives as long as the app.
    // The status bar is hidden while the video plays and comes back when it
    // completes, and also when it ends early or fails (it would stay hidden).
    auto hidden = std::make_shared<bool>(false);
    // Clearing the flag makes this work once per hide: after CompletedAd has shown the bar,
    // ClosedAd and FinallyDone do nothing more. The flag is shared because this lambda and the
    // callback each hold a copy.
    const auto showStatusBar = [utils = _quillUtils, hidden] {
        if (!*hidden) return;
        *hidden = false;
        if (utils != nullptr) utils->ShowStatusBar();
    };
    _rewardedManager->GetReward("game_mult_rew",
                                [this, amount, paid, hidden, showStatusBar, onComplete](RewardedState state) {
                                    switch (state) {
                                        case RewardedState::ShownAd:
                                            *hidden = true;
                                            if (_quillUtils != nullptr) _quillUtils->HideStatusBar();
                                            break;
                                        case RewardedState::CompletedAd:
                                            showStatusBar();
                                            SetCoins(Coins() + amount);
                                            // The offset rises with the credit, so the shown value
                                            // ends where it was: 5400 − 400 becomes 5800 − 800,
                                            // both 5000.
                                            SetTemporaryChangeCoins(_temporaryChangeCoins + amount);
                                            *paid = true;
                                            if (_analytics != nullptr) _analytics->SendGotRewardCoins(amount);
                                            break;
                                        case RewardedState::ClosedAd:
                                            showStatusBar();
                                            break;
                                        case RewardedState::FinallyDone:
                                        case RewardedState::Error:
                                            showStatusBar();
                                            // The flag is still false unless CompletedAd came
                                            // first, so closing early or an error reports no
                                            // payout.
                                            if (onComplete) onComplete(*paid);
                                            break;
                                        default:
                                            break;
                                    }
                                });
}

std::string CoinsController::CoinsToStrWithoutAbb(std::int64_t amount) {
    const bool negative = amount < 0;
    // Digits of the magnitude, without overflowing on the smallest value.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: 12345 gets one at i = 2, with 3 left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::int64_t CoinsController::RoundCoins(float value) {
    // Rounding in two steps can carry: 4.6 becomes 5 and then 10, while 4.5 goes to the even 4 and
    // then to 0.
    const auto whole = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(value)));
    const std::int64_t last = whole % 10;
    return last >= 5 ? whole - last + 10 : whole - last;
}

}  // namespace Harrowdeck::Coins
