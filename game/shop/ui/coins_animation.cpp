/*
 * Streams pooled coin copies from a start object to an end object. StartAnimation checks the
 * parts, fills the pool and gives each coin its tweens through FlyCoin, all at once; staggered
 * delays then make the stream. The coins share one flag, which the last one sets and the returned
 * wait polls. Callbacks, end object and pool belong to the component and not to a single stream,
 * so one stream should land before the next starts.
 */
#include "game/shop/ui/coins_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/ui_tweens.h"

namespace Harrowdeck::Shop {

// Rounded down, so 100 in eight coins leaves 87 after the first (87.5) and 75 after the second.
// The last coin has c equal to n, which gives exactly 0.
int CoinsAnimation::ValueLeft(std::int32_t value, int c, int n) {
    return static_cast<int>(std::floor((1.0 - static_cast<double>(c) / n) * value));
}

std::optional<Engine::Wait::Until> CoinsAnimation::StartAnimation(std::int32_t value, std::function<void(int)> startFly,
                                                                  std::function<void(int)> endFly) {
    if (value < 1 || CoinTemplate == nullptr || _animationStart == nullptr || _animationEnd == nullptr)
        return std::nullopt;
    _endCoin = _animationEnd;
    _coinStartFly = std::move(startFly);
    _coinEndFly = std::move(endFly);
    // A small value gets one coin per unit: 3 flies three coins, 100 flies eight.
    const int n = std::min<std::int32_t>(value, _CountCoinsInAnimation);
    // The pool only grows; later streams reuse the hidden copies.
    while (_coins.size() < static_cast<std::size_t>(n)) {
        auto coin = Engine::Instantiate(*CoinTemplate, &GetGameObject().GetTransform());
        coin->SetActive(false);
        _coins.push_back(std::move(coin));
    }
    auto ended = std::make_shared<bool>(false);
    for (int i = 0; i < n; ++i) FlyCoin(i, n, value, ended);
    return Engine::Wait::Until([ended] { return *ended; });
}

void CoinsAnimation::FlyCoin(int i, int n, std::int32_t value, const std::shared_ptr<bool>& ended) {
    // Worked in world space: the path is the same affine construction as in
    // the component's own space, without a round trip through the screen.
    const auto start = _animationStart->GetTransform().Position();
    const auto end = _animationEnd->GetTransform().Position();
    // The way from start to end turned a quarter to the left and cut to a tenth: a way of (300, 0)
    // gives a bend of (0, 30).
    const Engine::Vector3 bend{-0.1f * (end.y - start.y), 0.1f * (end.x - start.x), 0};
    auto* coin = _coins[static_cast<std::size_t>(i)].get();
    auto& transform = coin->GetTransform();
    transform.SetPosition(start);
    transform.SetLocalScale({1, 1, 0});
    const float delay = _CoinAppearDelay * static_cast<float>(i);
    const auto& curve = EllipseCurve;

    auto progress = Engine::Anim::Float(0, 1, _CoinFlyDuration, [&transform, start, end, bend, &curve](float z) {
        // Three tweens share this scale: this one writes z, the two below write x and y. Each
        // reads the current scale first so as not to undo the others.
        auto scale = transform.LocalScale();
        scale.z = z;
        transform.SetLocalScale(scale);
        const float along = std::clamp(z, 0.0f, 1.0f);
        // Maps the flight to 0 at both ends and 1 halfway: z = 0.25 evaluates the curve at 0.5.
        // Without curve keys the coin flies straight.
        const float side = curve.Keys().empty() ? 0 : curve.Evaluate(1 - std::abs(z - 0.5f) * 2);
        transform.SetPosition({start.x + (end.x - start.x) * along + bend.x * side,
                               start.y + (end.y - start.y) * along + bend.y * side, start.z});
    });
    progress.SetDelay(delay)
        .SetEase(Engine::Anim::Ease::OutQuad)
        .SetLink(*coin)
        .OnStart([this, coin, i, n, value] {
            // Shown only when its delay is over, so waiting coins do not pile up on the start
            // object.
            coin->SetActive(true);
            if (_coinStartFly) _coinStartFly(ValueLeft(value, i + 1, n));
        })
        .OnComplete([this, coin, i, n, value, ended] {
            if (_coinEndFly) _coinEndFly(ValueLeft(value, i + 1, n));
            if (_endCoin != nullptr) {
                _tweens.push_back(Engine::UI::Tweens::Scale(_endCoin->GetTransform(), 1.2f, 0.2f)
                                      .SetEase(Engine::Anim::Ease::InOutCubic)
                                      .SetLoops(2, Engine::Anim::LoopType::Yoyo)
                                      .SetLink(*_endCoin));
            }
            coin->SetActive(false);
            // The delay grows with the index, so coin n - 1 lands last. With eight coins that is
            // after 7 × 0.4 + 0.17 = 2.97 s.
            if (i == n - 1) *ended = true;
        });
    _tweens.push_back(progress);
    for (const int axis : {0, 1}) {
        // Grows the coin to 1.4 in the first half of the flight and back to 1 in the second, one
        // tween per axis.
        _tweens.push_back(Engine::Anim::Float(1, 1.4f, _CoinFlyDuration / 2,
                                              [&transform, axis](float v) {
                                                  auto scale = transform.LocalScale();
                                                  (axis == 0 ? scale.x : scale.y) = v;
                                                  transform.SetLocalScale(scale);
                                              })
                              .SetDelay(delay)
                              .SetEase(Engine::Anim::Ease::Linear)
                              .SetLoops(2, Engine::Anim::LoopType::Yoyo)
                              .SetLink(*coin));
    }
    // Drops finished tweens, so the list does not grow with every stream.
    std::erase_if(_tweens, [](const Engine::Anim::Tween& t) { return !t.IsActive(); });
}

void CoinsAnimation::OnDestroy() {
    // The tween callbacks hold this component and its curve, so none may run after it is gone.
    for (auto& tween : _tweens) tween.Kill();
    _tweens.clear();
}

}  // namespace Harrowdeck::Shop
