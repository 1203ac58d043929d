#pragma once
// The parts of a window template that the sliding transitions move and
// darken: its content, and a blackout image over the content that fades while
// the window is covered or uncovered.

#include <memory>

#include "engine/anim/ease.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

enum class QuillTransitionType : int { Forward = 0, Back = 1 };

class IAnimatedTransitionWindow {
public:
    virtual ~IAnimatedTransitionWindow() = default;
    [[nodiscard]] virtual Engine::UI::RectTransform* GetContent() const = 0;
    virtual void PlayContentBlackoutFade(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) = 0;
    virtual void DisableBlackout() = 0;
};

class TransitionWindowBehaviour : public Engine::Behaviour, public IAnimatedTransitionWindow {
public:
    Engine::UI::RectTransform* _contentRect = nullptr;
    Engine::UI::Image* _contentBlackout = nullptr;  // normally inactive

    [[nodiscard]] Engine::UI::RectTransform* GetContent() const override { return _contentRect; }
    // Back: from its own colour to transparent, then the image's alpha is
    // restored and it hides. Forward: from transparent to its alpha, then it
    // hides. Throws std::out_of_range naming "type" for other types.
    void PlayContentBlackoutFade(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) override;
    void DisableBlackout() override;
};

}  // namespace Quillfern::UI
