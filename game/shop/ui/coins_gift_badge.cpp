/*
 * Switches the gift badge on or off and, if asked, keeps its icon wiggling with an endless tween
 * sequence. A change of state kills the running sequence before a new one may start, so two never
 * turn the icon at once.
 */
#include "game/shop/ui/coins_gift_badge.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Harrowdeck::Shop {

void CoinsGiftBadge::SetActive(bool value, bool animate) {
    // `_shown` starts out true, so the badge has to be hidden once before a call to show it can
    // start the wiggle.
    if (value == _shown) return;
    _shown = value;
    _sequence.Kill();
    _sequence = {};
    GetGameObject().SetActive(value);
    if (!value || !animate || _icon == nullptr) return;
    auto& icon = _icon->GetGameObject().GetTransform();
    // Angles are tweened as signed values: the transform keeps its angles in
    // [0, 360), and reading -15 back as 345 would turn the long way round.
    auto turn = [&icon](float from, float to) {
        return Engine::Anim::Float(from, to, _WiggleTurn,
                                   [&icon](float angle) {
                                       auto euler = icon.LocalEulerAngles();
                                       euler.z = angle;
                                       icon.SetLocalEulerAngles(euler);
                                   })
            .SetEase(Engine::Anim::Ease::InOutQuad);
    };
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.AppendInterval(_WigglePause);
    float from = 0;
    // The turns run 0 to 15, 15 to -15, -15 to 15 and so on; each starts where the last ended, so
    // the icon does not jump between them.
    for (int i = 0; i < 6; ++i) {
        const float to = i % 2 == 0 ? _WiggleAngle : -_WiggleAngle;
        sequence.Append(turn(from, to));
        from = to;
    }
    sequence.SetLoops(-1, Engine::Anim::LoopType::Restart).SetLink(GetGameObject());
    _sequence = sequence;
}

}  // namespace Harrowdeck::Shop
