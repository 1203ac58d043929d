#pragma once
// CurrencyShopItem: the shop's counter of one booster count; counts its
// number up when boosters land.

#include <cstdint>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Shop {

class CurrencyShopItem final : public Engine::Behaviour {
public:
    static constexpr float _AddDuration = 0.02f;
    static constexpr float _CounterMaxDuration = 0.2f;

    Engine::UI::Text* _text = nullptr;

    void Show(std::int32_t amount) { SetValues(amount); }
    void SetValues(std::int32_t amount);
    // Counts from the shown amount up by `count` over min(count × 0.02, 0.2) s.
    void AddCurrencyAnimated(std::int32_t count);
    void ForceCompleteAnimation();
    [[nodiscard]] std::int32_t Amount() const { return _amount; }
    [[nodiscard]] static std::string GetCountString(std::int32_t value) {
        return "<mspace=0.65em>" + std::to_string(value) + "</mspace>";
    }

private:
    std::int32_t _amount = 0;
    Engine::Anim::Tween _tweener;
};

}  // namespace Harrowdeck::Shop
