#pragma once
// CoinsGiftBadge: the gift badge of the coin balance widget. Shown with
// `animate`, its icon wiggles: a 3 s pause, then six quick turns of ±15°,
// over and over.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

namespace Harrowdeck::Shop {

class CoinsGiftBadge final : public Engine::Behaviour {
public:
    static constexpr float _WigglePause = 3;
    static constexpr float _WiggleTurn = 0.1f;
    static constexpr float _WiggleAngle = 15;

    Engine::UI::Image* _icon = nullptr;

    // Nothing when the badge is already in that state.
    void SetActive(bool value, bool animate);
    [[nodiscard]] bool Shown() const { return _shown; }
    [[nodiscard]] bool IsWiggling() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Engine::Anim::Tween _sequence;
    bool _shown = true;
};

}  // namespace Harrowdeck::Shop
