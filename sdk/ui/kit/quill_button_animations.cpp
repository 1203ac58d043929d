/*
 * Moves an animated button between its normal, pressed and disabled looks. The public transitions
 * choose the target state, scale and duration and hand them to To, which gives up if button.State
 * already equals the target, kills the button's running tweens, and then either sets the look at
 * once or returns a new sequence. The sequences are tagged with the button's game object, and the
 * kill step uses that tag to find them. button.State is read here but never written, so that
 * comparison relies on the state being recorded elsewhere.
 */
#include "sdk/ui/kit/quill_button_animations.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/kit/quill_animated_button.h"

namespace Quillfern::UI::Elements {

namespace {

Engine::Anim::Sequence ButtonSequence(QuillAnimatedButton& button) {
    auto sequence = Engine::Anim::Sequence::Create();
    // The id must be the same game object that KillAnimations passes to Kill; with another id an
    // old sequence would run on and fight the new one over the same colours and scale.
    sequence.SetId(button.GetGameObject()).SetLink(button.GetGameObject());
    return sequence;
}

Engine::Anim::Tween Eased(Engine::Anim::Tween tween, Engine::Anim::CubicBezier curve) {
    tween.SetEase(curve);
    return tween;
}

// The same in both animations: the colours of the state, at once or tweened.
std::optional<Engine::Anim::Tween> TweenColors(QuillAnimatedButton& button, QuillButtonState state, float duration,
                                               bool instant, Engine::Anim::CubicBezier curve) {
    const auto colors = button.GetButtonColors(state);
    // Without colours for the state there is nothing to tween; the scale animation still runs its
    // scale part in that case.
    if (!colors) return std::nullopt;
    if (instant) {
        button.SetColors(*colors);
        return std::nullopt;
    }
    auto sequence = ButtonSequence(button);
    sequence.Join(Eased(Engine::UI::Tweens::Color(*button.Background, colors->Background, duration), curve))
        .Join(Eased(Engine::UI::Tweens::Color(*button.Text, colors->Text, duration), curve));
    // Only the shadow is optional. Background and Text are dereferenced without a check, so a
    // button must have both before it is animated.
    if (button.Shadow) sequence.Join(Eased(Engine::UI::Tweens::Color(*button.Shadow, colors->Shadow, duration), curve));
    Engine::Handle<QuillAnimatedButton> self(button);
    // Killing the sequence midway still leaves the button in the final colours of its state, not
    // in a blend. The colours are captured by value because the local ones are gone by then, and
    // the button through a handle because it may have been destroyed.
    sequence.OnKill([self, c = *colors] {
        if (auto b = self.Get()) b->SetColors(c);
    });
    return sequence;
}

}  // namespace

std::optional<Engine::Anim::Tween> QuillButtonAnimationBase::UpdateColors(QuillAnimatedButton& button,
                                                                          QuillButtonState state, float duration,
                                                                          bool instant) {
    // Curve() is virtual, so each animation's own settings supply the easing while the colour code
    // stays shared.
    return TweenColors(button, state, duration, instant, Curve());
}

void QuillButtonAnimationBase::KillAnimations(QuillAnimatedButton& button) {
    Engine::Anim::Kill(button.GetGameObject());
}

// ---- colour only ----

std::optional<Engine::Anim::Tween> QuillButtonDefaultAnimation::To(QuillAnimatedButton& button, QuillButtonState state,
                                                                   float duration, bool instant) {
    // The check comes before the kill: asking again for the state already recorded leaves a
    // running tween undisturbed.
    if (button.State == state) return std::nullopt;
    KillAnimations(button);
    return UpdateColors(button, state, duration, instant);
}

std::optional<Engine::Anim::Tween> QuillButtonDefaultAnimation::TransitionToPressed(QuillAnimatedButton& button,
                                                                                    bool instant) {
    return To(button, QuillButtonState::Pressed, Settings.Duration, instant);
}
std::optional<Engine::Anim::Tween> QuillButtonDefaultAnimation::TransitionToNormal(QuillAnimatedButton& button,
                                                                                   bool instant) {
    return To(button, QuillButtonState::Normal, Settings.DurationBack, instant);
}
std::optional<Engine::Anim::Tween> QuillButtonDefaultAnimation::TransitionToDisabled(QuillAnimatedButton& button,
                                                                                     bool instant) {
    return To(button, QuillButtonState::Disabled, Settings.Duration, instant);
}

// ---- colour and scale ----

std::optional<Engine::Anim::Tween> QuillButtonScaleAnimation::To(QuillAnimatedButton& button, QuillButtonState state,
                                                                 float scale, float duration, bool instant,
                                                                 bool setScaleOnKill) {
    if (button.State == state) return std::nullopt;
    KillAnimations(button);
    auto* rect = button.AnimationRect;
    // Keeps a mirrored button mirrored by carrying over the sign of x: with x at -1 and a scale of
    // 0.9 the target is (-0.9, 0.9, 1). An x of exactly 0 counts as mirrored. Without a rect the
    // sign is computed but the target is never applied.
    const float sign = rect && rect->LocalScale().x > 0 ? 1.0f : -1.0f;
    const Engine::Vector3 target{sign * scale, scale, 1};
    if (instant) {
        // With instant set, UpdateColors writes the colours directly and returns no tween, so its
        // result can be dropped.
        UpdateColors(button, state, 0, true);
        if (rect) rect->SetLocalScale(target);
        return std::nullopt;
    }
    auto sequence = ButtonSequence(button);
    if (rect) sequence.Append(Eased(Engine::UI::Tweens::Scale(*rect, target, duration), Settings.DefaultCurve));
    // Joined, not appended, so that colour and scale change side by side over the same duration.
    // Without a rect the colours are the whole sequence.
    if (auto colors = UpdateColors(button, state, duration, false)) sequence.Join(*colors);
    // Normal and Disabled snap to their full size when killed, but Pressed does not: a button
    // released halfway, say at 0.95, grows back from there and does not first jump down to 0.9.
    if (setScaleOnKill) {
        Engine::Handle<QuillAnimatedButton> self(button);
        sequence.OnKill([self, target] {
            if (auto b = self.Get(); b && b->AnimationRect) b->AnimationRect->SetLocalScale(target);
        });
    }
    return sequence;
}

std::optional<Engine::Anim::Tween> QuillButtonScaleAnimation::TransitionToPressed(QuillAnimatedButton& button,
                                                                                  bool instant) {
    return To(button, QuillButtonState::Pressed, Settings.PressedScale, Settings.Duration, instant, false);
}
std::optional<Engine::Anim::Tween> QuillButtonScaleAnimation::TransitionToNormal(QuillAnimatedButton& button,
                                                                                 bool instant) {
    return To(button, QuillButtonState::Normal, 1, Settings.DurationBack, instant, true);
}
std::optional<Engine::Anim::Tween> QuillButtonScaleAnimation::TransitionToDisabled(QuillAnimatedButton& button,
                                                                                   bool instant) {
    return To(button, QuillButtonState::Disabled, 1, Settings.Duration, instant, true);
}

}  // namespace Quillfern::UI::Elements
