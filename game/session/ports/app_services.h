#pragma once
// Narrow views of app services that the session reads: the A/B groups, the
// ads facade and the coins. The app binds its real services behind them.

#include <cstdint>

#include "sdk/core/event.h"

namespace Harrowdeck::Session {

enum class NewLoopGroup : std::int32_t { ab_newloop_out = 0, ab_newloop_on = 1, ab_newloop_off = 2 };

class IAbTests {
public:
    virtual ~IAbTests() = default;
    [[nodiscard]] virtual NewLoopGroup GetNewLoopGroup() const = 0;
    [[nodiscard]] bool NewLoopOn() const { return GetNewLoopGroup() == NewLoopGroup::ab_newloop_on; }
};

enum class AdState : std::int32_t { noads = 0, showing = 1, shown = 2, cached = 3 };

class IAdsState {
public:
    virtual ~IAdsState() = default;
    [[nodiscard]] virtual bool IsInterstitialShown() const = 0;
    [[nodiscard]] virtual bool IsRewardedShown() const = 0;
    [[nodiscard]] virtual AdState CurrentAdState() const = 0;
    // Tells the native ads module the current level-attempt number.
    virtual void SetLevelAttempt(std::int32_t number) = 0;
    // Raised when an interstitial is about to be tried.
    Quillfern::Core::Event<> OnTryInterstitialStart;
};

class ICoins {
public:
    virtual ~ICoins() = default;
    [[nodiscard]] virtual std::int64_t Coins() const = 0;
    [[nodiscard]] virtual bool CoinsEnabled() const = 0;
};

}  // namespace Harrowdeck::Session
