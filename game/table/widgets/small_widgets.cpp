/*
 * Bodies of the small screen widgets; each acts directly on the objects it was given.
 */
#include "game/table/widgets/small_widgets.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Widgets {

void ProgressFill::SetFill(float fill) {
    // Stored before the null check, so FillValue reports it even without an image.
    _fillValue = fill;
    if (!_fill) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_fill->GetTransform()))
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, std::max(_minWidth, _maxWidth * fill));
}

void ParticlePlayer::Play() {
    for (auto* particle : _particles) {
        if (!particle) continue;
        particle->GetGameObject().SetActive(true);
        particle->Play();
    }
}

void Badge::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

Engine::Vector3 Vector3Extension::EasedValue(Engine::Vector3 a, Engine::Vector3 b, float t, Engine::Anim::Ease ease) {
    // Only the eased progress k is applied: from 10 to 20 with k = 0.25 gives 12.5, and a k above
    // 1 passes b.
    const float k = Engine::Anim::Evaluate(ease, t);
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}

}  // namespace Harrowdeck::Widgets
