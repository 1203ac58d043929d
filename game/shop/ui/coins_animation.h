#pragma once
// CoinsAnimation: a stream of up to eight coin copies flying from a start
// object to an end object along a path bent to one side, one every 0.4 s.
// Each coin's start and landing are reported with the value still to come
// (it reaches 0 with the last coin); the end object pulses at each landing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Harrowdeck::Shop {

class CoinsAnimation final : public Engine::Behaviour {
public:
    static constexpr float _CoinFlyDuration = 0.17f;
    static constexpr float _CoinAppearDelay = 0.4f;
    static constexpr int _CountCoinsInAnimation = 8;

    // Template parts.
    Engine::GameObject* CoinTemplate = nullptr;
    // Bends the path: 0 at both ends, 1 in the middle.
    Engine::Anim::AnimationCurve EllipseCurve;
    Engine::GameObject* _animationStart = nullptr;
    Engine::GameObject* _animationEnd = nullptr;

    // Runs a stream for `value`; the wait completes when the last coin has
    // landed. Nothing (and no wait) when `value` is below 1 or a part is missing.
    std::optional<Engine::Wait::Until> StartAnimation(std::int32_t value, std::function<void(int)> startFly = {},
                                                      std::function<void(int)> endFly = {});

    [[nodiscard]] std::size_t PooledCoins() const { return _coins.size(); }
    [[nodiscard]] Engine::GameObject* Coin(std::size_t i) const { return _coins.at(i).get(); }

    // The value still to come after coin `c` (1-based) of `n` has flown.
    [[nodiscard]] static int ValueLeft(std::int32_t value, int c, int n);

protected:
    void OnDestroy() override;

private:
    void FlyCoin(int i, int n, std::int32_t value, const std::shared_ptr<bool>& ended);

    std::vector<std::shared_ptr<Engine::GameObject>> _coins;
    Engine::GameObject* _endCoin = nullptr;
    std::function<void(int)> _coinStartFly, _coinEndFly;
    std::vector<Engine::Anim::Tween> _tweens;
};

}  // namespace Harrowdeck::Shop
