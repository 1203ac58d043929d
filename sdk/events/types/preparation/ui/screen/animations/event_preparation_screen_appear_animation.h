#pragma once
// EventPreparationScreenAppearAnimation: the event screen's show animation.
// A cover picture over the whole window starts opaque when the window shows
// and fades out in 0.3 s (in-out quadratic); then it is put away and the
// window manager is told the show ended. A new show replaces a running fade;
// stopping the fade (Stop, or the window's object going away) puts the cover
// away at once. The cover is set by the template (`_animationImage`).

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/template_parts.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class Image;
}

namespace Quillfern::Event::Preparation {

class EventPreparationScreenAppearAnimation : public Engine::Behaviour, public UI::IShowAnimation {
public:
    static constexpr float FadeSeconds = 0.3f;

    Engine::UI::Image* _animationImage = nullptr;

    EventPreparationScreenAppearAnimation() = default;
    // A window's copy points its cover at its own picture on Awake.
    EventPreparationScreenAppearAnimation(const EventPreparationScreenAppearAnimation& other)
        : Engine::Behaviour(other),
          _animationImage(other._animationImage),
          _animationImagePath(other, other._animationImage) {}
    EventPreparationScreenAppearAnimation& operator=(const EventPreparationScreenAppearAnimation&) = delete;

    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;
    // Ends a running fade without its completion; the cover goes away.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _animation.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override { _animation.Kill(); }

private:
    Engine::RelativePart _animationImagePath;
    Engine::Anim::Tween _animation;
};

}  // namespace Quillfern::Event::Preparation
