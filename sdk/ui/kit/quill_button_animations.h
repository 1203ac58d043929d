#pragma once
// Press animations of the kit's animated button: the default one changes the
// colours only, the scale animation also shrinks the button while pressed
// (keeping a mirrored button mirrored). A transition to the look the button
// already shows does nothing; otherwise the button's running tweens are
// killed (their kill steps run) and a new sequence starts, or the look is
// set at once when instant.

#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "sdk/ui/kit/ui_kit_settings.h"

namespace Quillfern::UI::Elements {

class QuillAnimatedButton;

class IQuillButtonAnimation {
public:
    virtual ~IQuillButtonAnimation() = default;
    virtual std::optional<Engine::Anim::Tween> TransitionToPressed(QuillAnimatedButton& button, bool instant) = 0;
    virtual std::optional<Engine::Anim::Tween> TransitionToNormal(QuillAnimatedButton& button, bool instant) = 0;
    virtual std::optional<Engine::Anim::Tween> TransitionToDisabled(QuillAnimatedButton& button, bool instant) = 0;
    virtual std::optional<Engine::Anim::Tween> UpdateColors(QuillAnimatedButton& button, QuillButtonState state,
                                                            float duration, bool instant) = 0;
};

struct QuillButtonDefaultAnimationSettings {
    float Duration = 0.15f;
    float DurationBack = 0.3f;
    Engine::Anim::CubicBezier DefaultCurve = Constants::DefaultCurve();
};

struct QuillButtonScaleAnimationSettings {
    float Duration = 0.15f;
    float DurationBack = 0.3f;
    float PressedScale = 0.9f;
    Engine::Anim::CubicBezier DefaultCurve = Constants::DefaultCurve();
};

// What both press animations share: the colour update and the kill of the
// button's running tweens.
class QuillButtonAnimationBase : public IQuillButtonAnimation {
public:
    std::optional<Engine::Anim::Tween> UpdateColors(QuillAnimatedButton& button, QuillButtonState state, float duration,
                                                    bool instant) override;
    virtual void KillAnimations(QuillAnimatedButton& button);

protected:
    [[nodiscard]] virtual Engine::Anim::CubicBezier Curve() const = 0;
};

class QuillButtonDefaultAnimation : public QuillButtonAnimationBase {
public:
    QuillButtonDefaultAnimationSettings Settings;

    QuillButtonDefaultAnimation() = default;
    explicit QuillButtonDefaultAnimation(QuillButtonDefaultAnimationSettings settings) : Settings(settings) {}

    std::optional<Engine::Anim::Tween> TransitionToPressed(QuillAnimatedButton& button, bool instant) override;
    std::optional<Engine::Anim::Tween> TransitionToNormal(QuillAnimatedButton& button, bool instant) override;
    std::optional<Engine::Anim::Tween> TransitionToDisabled(QuillAnimatedButton& button, bool instant) override;

protected:
    [[nodiscard]] Engine::Anim::CubicBezier Curve() const override { return Settings.DefaultCurve; }

private:
    std::optional<Engine::Anim::Tween> To(QuillAnimatedButton& button, QuillButtonState state, float duration,
                                          bool instant);
};

class QuillButtonScaleAnimation : public QuillButtonAnimationBase {
public:
    QuillButtonScaleAnimationSettings Settings;

    QuillButtonScaleAnimation() = default;
    explicit QuillButtonScaleAnimation(QuillButtonScaleAnimationSettings settings) : Settings(settings) {}

    std::optional<Engine::Anim::Tween> TransitionToPressed(QuillAnimatedButton& button, bool instant) override;
    std::optional<Engine::Anim::Tween> TransitionToNormal(QuillAnimatedButton& button, bool instant) override;
    std::optional<Engine::Anim::Tween> TransitionToDisabled(QuillAnimatedButton& button, bool instant) override;

protected:
    [[nodiscard]] Engine::Anim::CubicBezier Curve() const override { return Settings.DefaultCurve; }

private:
    std::optional<Engine::Anim::Tween> To(QuillAnimatedButton& button, QuillButtonState state, float scale,
                                          float duration, bool instant, bool setScaleOnKill);
};

}  // namespace Quillfern::UI::Elements
