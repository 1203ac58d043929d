#pragma once
// EventPreparationGiftBoxAnimation: the burst of an opening reward's gift
// box. The reveal on the event screen clones a reward entry's gift box (the
// clone carries this component), puts the clone on the entry's box with
// Reset and appends GetSequence: the box winds up, hops to the field,
// squashes and stretches, shakes, then swells and fades out while the
// particles burst from it.
//
// The timeline counts keyframes at 59 a second (keyframe k at k/59 s) and
// lasts 91 keyframes; the particles fire at keyframe 70, the graphics are
// transparent at 80, the scale grows until 91. Moves up and down are
// relative to the anchored position's y, in multiples of the box's height
// when the sequence is built. Main thread only.

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine {
class Transform;
}
namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationGiftBoxAnimation : public Engine::Behaviour {
public:
    static constexpr float KeyframesPerSecond = 59;
    static constexpr int LengthKeyframes = 91;
    static constexpr int ParticlesKeyframe = 70;
    // The moment at which the new-look reveal plays its opening sound.
    static constexpr float Duration28 = 28.0f / 60.0f;

    // Taken from the object (its rect and every graphic below it) on first
    // use, unless set.
    Engine::UI::RectTransform* _rectTransform = nullptr;
    std::vector<Engine::UI::Graphic*> _graphics;

    EventPreparationGiftBoxAnimation() = default;
    // A clone finds its own rect and graphics.
    EventPreparationGiftBoxAnimation(const EventPreparationGiftBoxAnimation& other) : Engine::Behaviour(other) {}
    EventPreparationGiftBoxAnimation& operator=(const EventPreparationGiftBoxAnimation&) = delete;

    // Puts this box on `giftBox`: active, under the box's parent at the box's
    // world position and rotation, at scale one, every graphic opaque white.
    void Reset(Engine::Transform& giftBox);
    // A new burst toward `target` (the field's rect); `particles` (may be
    // null) is placed at the box's world position and played at keyframe 70.
    [[nodiscard]] Engine::Anim::Sequence GetSequence(Engine::UI::RectTransform& target,
                                                     Engine::Anim::ParticleSystem* particles);
    // The same burst; at keyframe 70 `burst` (may be empty) gets the box's
    // world position, for effects of another kind than a single system.
    [[nodiscard]] Engine::Anim::Sequence GetSequence(Engine::UI::RectTransform& target,
                                                     std::function<void(Engine::Vector3)> burst);

private:
    void FindParts();
};

}  // namespace Quillfern::Event::Preparation
