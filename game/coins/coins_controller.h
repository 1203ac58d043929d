#pragma once
// CoinsController: the player's coin balance, kept in the shop record
// ("Shop_data"), with the display offset that lets fly animations count the
// shown value up to the true one, the start, free and video coins on their
// timers, the win and stage rewards, the win-multiplier video and the coin
// texts. Made after the A/B groups arrive, whether or not coins are on; all
// calls and events run on the main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "game/coins/coins_provider.h"
#include "game/coins/coins_settings.h"
#include "game/coins/reward_video.h"
#include "game/rules/model/card_enums.h"
#include "game/save/player_profile_wrappers.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "sdk/core/event.h"

namespace Quillfern::Native {
class IQuillUtils;
}
namespace Harrowdeck::Shop {
class CoinsBankView;
}

namespace Harrowdeck::Coins {

class CoinsController final : public Session::ICoins {
public:
    using UtcClock = std::function<Engine::DateTime()>;

    // Grants the start coins once per install (whether or not coins are on)
    // and works out when the free and video coins are next ready.
    // `rewardedManager`, `analytics` and `quillUtils` may be null: the
    // multiplier video then reports no payout, and nothing is sent or hidden.
    CoinsController(Core::Data::PlayerShopWrapper& shopWrapper, const CoinsProvider& coinsProvider,
                    CoinsRewardDataContainer coinsReward, BoostersPerCoinsBalance boostersPerCoinsBalance,
                    IRewardVideo* rewardedManager, Events::EventManagerHarrowdeck* analytics = nullptr,
                    Quillfern::Native::IQuillUtils* quillUtils = nullptr, UtcClock utcNow = &Engine::DateTime::UtcNow);

    // The stored balance. Setting it saves the shop record and raises CoinsValueChanged.
    [[nodiscard]] std::int64_t Coins() const override { return _shopWrapper.CoinsCount(); }
    void SetCoins(std::int64_t value);
    [[nodiscard]] bool CoinsEnabled() const override { return _coinsProvider.CoinsEnabled(); }
    // The balance the widgets show: Coins − TemporaryChangeCoins.
    [[nodiscard]] std::int64_t DisplayCoins() const { return Coins() - _temporaryChangeCoins; }
    [[nodiscard]] std::int64_t TemporaryChangeCoins() const { return _temporaryChangeCoins; }
    void SetTemporaryChangeCoins(std::int64_t value);

    [[nodiscard]] std::int64_t CoinsFreeValue() const { return _coinsReward.CoinsFreeValue; }
    [[nodiscard]] std::int64_t CoinsAdsValue() const { return _coinsReward.CoinsAdsValue; }
    [[nodiscard]] const CoinsProvider& Provider() const { return _coinsProvider; }
    [[nodiscard]] const BoostersPerCoinsBalance& BoostersPerCoinsBalanceSettings() const { return _boosters; }
    [[nodiscard]] Engine::DateTime NextHourlyDateTime() const { return _nextHourlyDateTime; }
    void SetNextHourlyDateTime(Engine::DateTime value) { _nextHourlyDateTime = value; }
    [[nodiscard]] Engine::DateTime NextAdsDateTime() const { return _nextAdsDateTime; }
    void SetNextAdsDateTime(Engine::DateTime value) { _nextAdsDateTime = value; }
    // The balance widget created last; popups lift it above themselves. Borrowed, may be null.
    [[nodiscard]] Shop::CoinsBankView* BankView() const { return _bankView; }
    void SetBankView(Shop::CoinsBankView* view) { _bankView = view; }
    // The device utilities the reward videos hide and show the status bar
    // through; borrowed, may be null.
    [[nodiscard]] Quillfern::Native::IQuillUtils* QuillUtils() const { return _quillUtils; }

    // Free coins: ready when never claimed or strictly after the next time.
    [[nodiscard]] bool IsHourBonusReady() const;
    // Credits and returns the free coins; 0 and no change when not ready.
    std::int64_t ClaimHourBonus();
    [[nodiscard]] bool IsAdsBonusReady() const;
    // Credits and returns the video coins after a watched video; 0 when not ready.
    std::int64_t ClaimAdsBonus();

    // The reward of a won game: 0 in high-score mode, else CoinsRewardForLevel.
    [[nodiscard]] std::int64_t GetCoinsForGame(Core::GameMode mode) const;
    // The rewards of high-score stages 1..stageNum; 0 below 1 or with an empty table.
    [[nodiscard]] std::int64_t GetCoinsForGame(std::int32_t stageNum) const;

    // Offers the "game_mult_rew" video; when it completes, `amount` is credited
    // a second time with the display offset raised alike. `onComplete` hears
    // once, at FinallyDone or Error, whether the video paid out.
    void ShowWinCoinsPopup(std::int64_t amount, std::function<void(bool)> onComplete);

    // "N0" in en-US: 1234567 → "1,234,567".
    [[nodiscard]] static std::string CoinsToStrWithoutAbb(std::int64_t amount);
    [[nodiscard]] static std::string CoinsToStr(std::int64_t amount) { return CoinsToStrWithoutAbb(amount); }
    [[nodiscard]] std::string CoinsFormatStr() const { return CoinsToStr(Coins()); }
    // Nearest whole number (halves to even), then to a multiple of ten (5–9 up, 1–4 down).
    [[nodiscard]] static std::int64_t RoundCoins(float value);

    // Raised with the balance and the display value after every change of either.
    Quillfern::Core::Event<float, float> CoinsValueChanged;

private:
    void RaiseChanged();
    [[nodiscard]] Engine::DateTime Now() const { return _utcNow(); }

    Core::Data::PlayerShopWrapper& _shopWrapper;
    const CoinsProvider& _coinsProvider;
    CoinsRewardDataContainer _coinsReward;
    BoostersPerCoinsBalance _boosters;
    IRewardVideo* _rewardedManager;
    Events::EventManagerHarrowdeck* _analytics;
    Quillfern::Native::IQuillUtils* _quillUtils;
    UtcClock _utcNow;
    Engine::DateTime _nextHourlyDateTime;
    Engine::DateTime _nextAdsDateTime;
    std::int64_t _temporaryChangeCoins = 0;
    Shop::CoinsBankView* _bankView = nullptr;
};

}  // namespace Harrowdeck::Coins
