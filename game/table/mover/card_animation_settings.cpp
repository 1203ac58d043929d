/*
 * Works out how long a card's movement takes: For picks the speed and limits of a move type, and
 * GetMoveTime divides the distance by that speed and keeps the result within those limits.
 */
#include "game/table/mover/card_animation_settings.h"

#include <cmath>

namespace Harrowdeck::GameView {

const CardAnimationDuration& CardAnimationSettings::For(Core::MoveType type) const {
    using Core::MoveType;
    switch (type) {
        case MoveType::Open:
            return Open;
        case MoveType::TurnBack:
            return TurnBack;
        case MoveType::Distribute:
            return Distribute;
        case MoveType::AutoMove:
            return AutoMove;
        case MoveType::WasteReposition:
            return WasteReposition;
        case MoveType::SwapBack:
            return SwapBack;
        case MoveType::AutoMoveToFoundation:
            return AutoMoveToFoundation;
        // Types without a case of their own, such as HintMove, share the Move timing.
        default:
            return Move;
    }
}

float CardMoveTimeProvider::GetMoveTime(Core::MoveType type, Core::Vector3 start, Core::Vector3 end) const {
    const CardAnimationDuration& d = _cardAnimationSettings.For(type);
    // Speed 0 means an instant move; returning here also keeps it out of the division below.
    if (d.AnimationSpeed == 0) return 0;
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A card already in place takes no time, rather than the minimum duration.
    if (distance == 0) return 0;
    const float t = distance / d.AnimationSpeed;
    if (t < d.MinAnimationDuration) return d.MinAnimationDuration;
    if (t > d.MaxAnimationDuration) return d.MaxAnimationDuration;
    return t;
}

}  // namespace Harrowdeck::GameView
