/*
 * Builds the opening burst of a gift box as one sequence of moves, turns, scalings and fades.
 * Reset first lays the box over the entry's box; GetSequence then plans the whole timeline, in
 * which Append sets the running end and Insert places overlapping parts at fixed keyframes. The
 * durations and the Insert times depend on each other, so changing one length means shifting the
 * later keyframes too. Work done during playback goes through handles, since objects may be gone
 * by then.
 */
#include "sdk/events/types/preparation/ui/gift_box/event_preparation_gift_box_animation.h"

#include <functional>
#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Event::Preparation {

namespace {

namespace Tweens = Engine::UI::Tweens;
using Engine::Vector3;

constexpr float K(int keyframes) {
    return static_cast<float>(keyframes) / EventPreparationGiftBoxAnimation::KeyframesPerSecond;
}

// Depth first, an object's own graphics before those of its children; inactive objects are not
// left out.
void CollectGraphics(Engine::Transform& at, std::vector<Engine::UI::Graphic*>& out) {
    for (const auto& component : at.GetGameObject().Components()) {
        if (auto* graphic = dynamic_cast<Engine::UI::Graphic*>(component.get())) out.push_back(graphic);
    }
    for (std::size_t i = 0; i < at.ChildCount(); ++i) CollectGraphics(at.GetChild(i), out);
}

// Moves the anchored position's y by `delta` from where it is when the move starts.
Engine::Anim::Tween MoveYBy(Engine::UI::RectTransform& rect, float delta, float seconds) {
    Engine::Handle<Engine::UI::RectTransform> h(rect);
    // Shared by both lambdas: the getter stores the starting y and the setter adds to it. Reading
    // it at the start lets moves be chained before their starting points are known. With a height
    // of 60, up(-0.15f) takes y from 100 to 91.
    auto base = std::make_shared<float>(0.0f);
    auto core = std::make_shared<Engine::Anim::Tweener<float>>(
        [h, base] {
            if (auto r = h.Get()) *base = r->AnchoredPosition().y;
            return 0.0f;
        },
        [h, base](float v) {
            if (auto r = h.Get()) r->SetAnchoredPosition({r->AnchoredPosition().x, *base + v});
        },
        0.0f, delta, seconds);
    core->targetAlive = [h] { return h.IsAlive(); };
    return Engine::Anim::Start(std::move(core)).SetTarget(rect);
}

}  // namespace

void EventPreparationGiftBoxAnimation::FindParts() {
    // Parts already set are kept. Without a RectTransform the pointer stays null, which
    // GetSequence checks.
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (_graphics.empty()) CollectGraphics(GetTransform(), _graphics);
}

void EventPreparationGiftBoxAnimation::Reset(Engine::Transform& giftBox) {
    FindParts();
    GetGameObject().SetActive(true);
    auto& self = GetTransform();
    self.SetParent(giftBox.Parent(), Engine::WorldPositionStays::Yes);
    // Set after the change of parent, so that the box's final place and scale do not depend on
    // what reparenting does to them.
    self.SetPosition(giftBox.Position());
    self.SetEulerAngles(giftBox.EulerAngles());
    self.SetLocalScale({1, 1, 1});
    for (auto* graphic : _graphics) graphic->SetColor(Engine::Color{1, 1, 1, 1});
}

Engine::Anim::Sequence EventPreparationGiftBoxAnimation::GetSequence(Engine::UI::RectTransform& target,
                                                                     Engine::Anim::ParticleSystem* particles) {
    // A null system becomes an empty handle, so the callback simply returns; the same happens when
    // the system is destroyed before the burst.
    auto system = particles ? Engine::Handle<Engine::Anim::ParticleSystem>(*particles)
                            : Engine::Handle<Engine::Anim::ParticleSystem>();
    return GetSequence(target, [system](Engine::Vector3 at) {
        auto s = system.Get();
        if (!s) return;
        s->GetTransform().SetPosition(at);
        s->Play();
    });
}

Engine::Anim::Sequence EventPreparationGiftBoxAnimation::GetSequence(Engine::UI::RectTransform& target,
                                                                     std::function<void(Engine::Vector3)> burst) {
    FindParts();
    auto sequence = Engine::Anim::Sequence::Create();
    // An empty sequence, in which `burst` is never called.
    if (_rectTransform == nullptr) return sequence;
    auto& box = *_rectTransform;
    // Taken once, so every vertical move uses the same height.
    const float h = box.GetRect().height;
    const auto scale = [&box](Vector3 to, int keyframes) { return Tweens::Scale(box, to, K(keyframes)); };
    const auto rotate = [&box](float to, int keyframes) { return Tweens::RotateZ(box, to, K(keyframes)); };
    const auto up = [&box, h](float f, int keyframes) { return MoveYBy(box, f * h, K(keyframes)); };

    // Wind up, then duck.
    sequence.Append(rotate(10, 10)).Join(scale({1.28f, 1.28f, 1.28f}, 10));
    sequence.Append(rotate(0, 5)).Join(scale({0.85f, 0.85f, 0.85f}, 5)).Join(up(-0.15f, 5));
    // The hop to the field, squashing on take-off.
    sequence.Append(Tweens::Move(box, target.Position(), K(10)));
    // The hop fills keyframes 15 to 25, and these two scalings split it as 3 + 7. Its goal is the
    // target's position at build time; a later move of the target is not followed.
    sequence.Insert(K(15), scale({0.8f, 1.14f, 0.88f}, 3));
    sequence.Insert(K(18), scale({1, 1, 1}, 7));
    // Landing.
    sequence.Append(up(-0.24f, 10));
    sequence.Insert(K(25), scale({0.8f, 1.14f, 0.88f}, 5));
    sequence.Insert(K(30), scale({1.15f, 0.83f, 1}, 5));
    // Stretch up, drop and swell.
    sequence.Append(up(0.69f, 10)).Join(scale({1.39f, 2.08f, 1.49f}, 10));
    sequence.Append(up(-0.36f, 5)).Join(scale({2, 2, 2}, 5));
    // The shake.
    sequence.Append(scale({2.29f, 1.78f, 1.43f}, 13));
    sequence.Insert(K(50), rotate(-8.74f, 3));
    sequence.Insert(K(53), rotate(9.7f, 4));
    sequence.Insert(K(57), rotate(-8.74f, 3));
    sequence.Insert(K(60), rotate(-4.37f, 3));
    sequence.Insert(K(63), rotate(0, 3));
    // This and the last turn end at 66, past the 13-keyframe scaling that ends at 63. They
    // lengthen the sequence, so the next Append starts at 66 and the burst falls at 66 + 4 = 70.
    sequence.Insert(K(63), scale({1, 1, 1}, 3));
    // The burst: particles, rise and fade while the box keeps swelling.
    sequence.Append(up(0.77f, 4)).Join(scale({2.34f, 2.28f, 2.5f}, 4));
    Engine::Handle<Engine::UI::RectTransform> boxHandle(box);
    sequence.AppendCallback([boxHandle, burst = std::move(burst)] {
        auto at = boxHandle.Get();
        if (at && burst) burst(at->Position());
    });
    sequence.Append(up(0.32f, 10));
    for (auto* graphic : _graphics) sequence.Join(Tweens::Fade(*graphic, 0, K(10)));
    // The scale rests from 70 to 81. These steps run 81 to 83, 83 to 86 and 86 to 91, after the
    // fade has ended at 80, and so set the total length.
    sequence.Insert(K(81), scale({2.74f, 2.71f, 2.6f}, 2));
    sequence.Insert(K(83), scale({3.13f, 2.5f, 2.71f}, 3));
    sequence.Insert(K(86), scale({3.34f, 2.48f, 3}, 5));
    return sequence;
}

}  // namespace Quillfern::Event::Preparation
