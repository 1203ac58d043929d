#pragma once
// The timings of every card animation and the duration of one card move from
// its type and the distance it travels.

#include "engine/anim/ease.h"
#include "game/rules/model/game_view_data.h"
#include "game/rules/moves/move.h"

namespace Harrowdeck::GameView {

struct CardAnimationDuration {
    float AnimationSpeed = 0;  // world units per second; 0 = instant
    float MinAnimationDuration = 0;
    float MaxAnimationDuration = 0;
};

// The table's animation settings record. The values are the game's own tuning.
struct CardAnimationSettings {
    CardAnimationDuration Move{40, 0.12f, 0.3f};
    CardAnimationDuration Open{30, 0.15f, 0.3f};
    CardAnimationDuration Distribute{18, 0.25f, 0.55f};
    CardAnimationDuration AutoMove{30, 0.15f, 0.35f};
    CardAnimationDuration AutoMoveToFoundation{30, 0.15f, 0.35f};
    CardAnimationDuration TurnBack{40, 0.12f, 0.3f};
    CardAnimationDuration WasteReposition{30, 0.08f, 0.2f};
    CardAnimationDuration SwapBack{40, 0.1f, 0.25f};
    float OpenDuration = 0.2f;
    float OpenDelay = 0.1f;
    float AutoMoveDelay = 0.12f;
    float AutoMoveToFoundationDelay = 0.15f;
    float FailedAnimationDuration = 0.3f;
    // The refused-move shake: the punch of the card's position, its swings and how far each
    // swing back reaches (0..1).
    Core::Vector3 FailedShakeDirection{0.12f, 0, 0};
    int Vibrato = 8;
    float Elasticity = 1;
    Engine::Anim::CubicBezier CardMoveLinear{0, 1, 1, 0};
    Engine::Anim::CubicBezier CardMoveCustom{0.01f, 0, 0.25f, 1};

    [[nodiscard]] Engine::Anim::CubicBezier GetCurve(bool isNewAnimation) const {
        return isNewAnimation ? CardMoveCustom : CardMoveLinear;
    }
    // The duration entry a move type is timed by (Move for the types without their own).
    [[nodiscard]] const CardAnimationDuration& For(Core::MoveType type) const;
};

class ICardMoveTimeProvider {
public:
    virtual ~ICardMoveTimeProvider() = default;
    [[nodiscard]] virtual float GetMoveTime(Core::MoveType type, Core::Vector3 start, Core::Vector3 end) const = 0;
};

// Distance over speed, clamped to the entry's limits; 0 for no distance or no speed.
class CardMoveTimeProvider final : public ICardMoveTimeProvider {
public:
    explicit CardMoveTimeProvider(const CardAnimationSettings& settings) : _cardAnimationSettings(settings) {}
    [[nodiscard]] float GetMoveTime(Core::MoveType type, Core::Vector3 start, Core::Vector3 end) const override;

private:
    const CardAnimationSettings& _cardAnimationSettings;
};

}  // namespace Harrowdeck::GameView
