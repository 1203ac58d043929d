/*
 * Keeps a stored amount and its label in step. SetValues writes both at once, while
 * AddCurrencyAnimated moves only the label and stores the target through SetValues when the tween
 * completes.
 */
#include "game/shop/ui/currency_shop_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace Harrowdeck::Shop {

void CurrencyShopItem::SetValues(std::int32_t amount) {
    _amount = amount;
    if (_text != nullptr) _text->SetText(GetCountString(amount));
}

void CurrencyShopItem::AddCurrencyAnimated(std::int32_t count) {
    if (count == 0) return;
    const std::int32_t start = _amount;
    const std::int32_t target = start + count;
    // A count of 5 runs for 5 × 0.02 = 0.1 s; from 10 up the cap of 0.2 s holds.
    const float duration = std::min(static_cast<float>(count) * _AddDuration, _CounterMaxDuration);
    _tweener =
        Engine::Anim::Float(
            0, 1, duration,
            [this, start, count, target](float progress) {
                const auto value = static_cast<std::int32_t>(
                    std::floor(static_cast<float>(start) + static_cast<float>(count) * progress));
                if (_text != nullptr) {
                    // Only the label moves here, so Amount() still gives the old value until
                    // completion. The clamp keeps float rounding from showing a number outside
                    // start and target.
                    _text->SetText(GetCountString(std::clamp(value, std::min(start, target), std::max(start, target))));
                }
            })
            .SetEase(Engine::Anim::Ease::Linear)
            .SetLink(GetGameObject())
            .OnComplete([this, target] { SetValues(target); });
}

void CurrencyShopItem::ForceCompleteAnimation() {
    if (_tweener.IsActive()) _tweener.CompleteNow();
}

}  // namespace Harrowdeck::Shop
